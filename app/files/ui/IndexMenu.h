#pragma once

#include "app/frame/ui/Toolbars.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// The commands of the Index menu: generating the finished index beside the index file, opening
// it in the word processor, resorting and the number of subheading levels. They work on the main
// window's views and the open index's settings (Application::Views).
class IndexMenu {
public:
    void Disable();
    void Enable();
    void UpdateMenus() {}

    // Opens the output file in the word processor, generating it first when the index changed.
    void EditPrint();
    // Writes the output file when forced or when the index changed since it was last written.
    void GenerateIndex(bool ForceGenerate);
    void ImportFormattedIndex(const QString& FileName) { Q_UNUSED(FileName); }
    void Resort() { ResortIndex(false); }
    // Rebuilds every record's sort and page keys in transactions of at most 2000 records. A
    // record whose keys cannot be saved is passed over and counted; the count is reported in a
    // "Warning" at the end. Gives how many records failed.
    int ResortIndex(bool ShowNotice);
    // Sets the number of subheading levels, pushes the configuration to the views, shows the
    // grid's subheading columns to match and resorts with the notice.
    void SubheadingLevels(qint16 Levels);

    // The output file: the index's path with the output format's extension in place of its own.
    static QString OutputFilePath();
    // Why the finished index may not be written to the output file (one of the program's own
    // files, the open index or its undo journal by any path, another folder); empty when it may.
    static QString OutputRefusal();
    // Whether the finished index may be written to the output file; when not, says why.
    static bool OutputFileAccepted();
    // The word processor's command line with its "%1" placeholder, quoted or not, as the
    // desktop-entry file code, so the file is always passed as one argument (appended when the
    // command names no placeholder) and no shell sees it.
    static QString WordProcessorCommand(const QString& OpenString);
    // Starts the word processor on a file; when it cannot start, says so and gives false.
    static bool StartWordProcessor(const QString& OpenString, const QString& Path);

private:
    MenuState m_state;
};

// The program's Index menu object.
IndexMenu& TheIndexMenu();

namespace Application {
// Switches the open index to another sort method with its default character classes (a
// non-empty text replaces its class), applies the change and resorts without the notice.
void ChangeSortMethod(qint32 SortMethod, const QString& IgnoredChars, const QString& SpaceChars,
                      const QString& SymbolChars, const QString& FullStopChars);
} // namespace Application

// Fills the main window's dispatch-free services of the Index menu: its menu refresh and the
// record commands' subheading-level service.
void RegisterIndexMenu();

} // namespace TarnIndex
