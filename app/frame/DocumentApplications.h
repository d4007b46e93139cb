#pragma once

#include <QString>
#include <QStringList>

namespace TarnIndex {

struct ProgramSettings;

// A program of the desktop that opens documents: its name and its command lines (desktop-entry
// form, "%f" standing for the file).
struct DocumentApplication {
    QString Name;
    QString OpenCommand;
    QString PrintCommand;
};

// Where the desktop keeps its programs and their MIME associations: the "applications" folders
// and the "mimeapps.list" files, in the order the desktop reads them, and the folders searched
// for programs (PATH). The defaults follow the XDG base-directory variables.
struct DesktopFolders {
    QStringList ApplicationFolders;
    QStringList MimeAppsLists;
    QStringList ProgramFolders;
    static DesktopFolders Current();
};

// The program the desktop opens a MIME type with: the user's or system's default, else the
// first program that declares the type; empty when there is none.
DocumentApplication
DefaultApplicationFor(const QString& mimeType,
                      const DesktopFolders& folders = DesktopFolders::Current());

// Fills the lists (index 0 stays empty) with the desktop's programs for RTF, plain text and
// HTML, each once, the default program of each type first; when no desktop entry opens RTF, an
// office suite found in the program folders (soffice, libreoffice) comes first in their place.
// Sets the print command only when the user has none (the first program that can print from its
// command line), and chooses the word processor (the first program for RTF) only when none is
// chosen.
void FindDocumentApplications(QStringList& Names, QStringList& OpenCommands,
                              QStringList& PrintCommands, ProgramSettings& settings,
                              const DesktopFolders& folders = DesktopFolders::Current());

// Where the person sets the word processor, as the notices of the commands that need one say it.
QString WordProcessorSettingPlace();
// The notice of a command that needs the word processor when none is set.
QString NoWordProcessorNotice();

// The program and arguments of a command line for a file: the file is one argument in place of
// "%f", "%F", "%u" or "%U" (added at the end when the command names none); no shell is used.
QStringList DocumentCommandArguments(const QString& command, const QString& file);
// Starts the command for the file, with further arguments before the file; False when it cannot
// start.
bool StartDocumentCommand(const QString& command, const QString& file,
                          const QStringList& options = {});
// The arguments that open a PDF program at a named destination: "--named-dest=" for the readers
// that take it, nothing for the others (they open the first page).
QStringList NamedDestinationOptions(const QString& command, const QString& destination);

} // namespace TarnIndex
