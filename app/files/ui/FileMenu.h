#pragma once

#include "app/files/ui/IndexFileKind.h"
#include "app/frame/ui/Toolbars.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace TarnIndex {

class IndexWindowHost;
class TNP7DB;
struct IndexSettings;
struct WorkingTime;

// True when another opener (another copy of the program, or this one) holds the index's journal
// lock: such an index is not opened, deleted, replaced or renamed.
bool IndexHeldElsewhere(const QString& Path);

// Copies an index file byte for byte: into a temporary file in the target's folder, flushed to
// the disk, then renamed over the target, so an existing file there is replaced only by a whole
// copy. A failure is raised as the run-time error of its cause (76, 70, 61 or 75) and leaves the
// target as it was.
void CopyIndexFile(const QString& Source, const QString& Target);

// Index files replaced whole: a file renamed over the target in one step (the target is never
// deleted first), and an index rewritten through the engine's compaction into Copy (a new file
// beside it), checked (the engine's integrity check, the record table opens) and only then renamed
// over Index. Failures are raised; a copy that fails its check is removed, one whose renaming
// failed stays. Index is untouched unless the call succeeds.
// With Replace false an existing file at To is kept and the move refused (error 58).
void ReplaceIndexFile(const QString& From, const QString& To, bool Replace = true);
// A hidden name of its own in Target's folder ("." Target's name, a unique id, "." Suffix) for a
// file built there before it is renamed over Target.
QString WorkingNameBeside(const QString& Target, const QString& Suffix);
// Removes one file (a missing one is no failure); a failure is raised as its run-time error.
void DeleteIndexFile(const QString& Path);
// Compacted (when given) tells whether the compaction itself succeeded.
void ReplaceWithCompactedCopy(const QString& Index, const QString& Copy, bool* Compacted = nullptr);
// When another copy of the program holds Path, says that it cannot be `Action` ("repaired") and
// gives true.
bool RefuseIndexHeldElsewhere(const QString& Path, const QString& Action);

// The File menu's commands: opening, creating, closing and backing up the index of the main
// window, and the states of the tools that need an open index. Every command that makes an index
// the open one goes through OpenFile; every command that replaces or reopens the open index file
// closes it with CloseFile first, and stops, reported, when that close fails.
class FileMenu {
public:
    FileMenu(IndexWindowHost& Host, std::shared_ptr<TNP7DB> Database);

    // Makes FileName (empty: asked with the Open dialog) the open index. SkipResortCheck is True
    // when the program has just written the index itself.
    void OpenFile(QString FileName, bool SkipResortCheck = false);
    // Closes the open index, saving its configuration, grid layout and time worked first; safe
    // with none open. Failures pass to the caller, the index then still open.
    void CloseFile();
    // The New command: asks for the file, creates the index and opens it; errors are shown.
    void NewFile(const QString& Title, const QString& DefaultName);
    void NewIndex(const QString& Title, const QString& DefaultName);
    // Opens entry n of the recent-files list; an empty entry does nothing.
    void LastFile(qint16 n);
    // Copies the closed index to a backup file (asked for when BackupPath is empty) and opens
    // it again in the view it was in. Gives the target whenever a copy was attempted, else "".
    QString Backup(const QString& BackupPath = {});
    // Writes the XML backup shell (the declaration, the document type and an empty index
    // element) to a file asked for, closing the index for it and opening it again.
    void XML_Backup();

    // Save As: the closed index copied whole to a file asked for, which becomes the open index;
    // the open index itself, by any path, is refused. While the views are grouped the user may
    // save only the records the grid shows instead.
    void SaveAs();
    // Rewrites the index through the engine's compaction (the open one when IndexPath is empty,
    // closed for it and reopened in its view); the outcome is shown.
    void Compact(const QString& IndexPath = {});
    // Hands the generated index (generated first when missing or out of date) to the word
    // processor's print command, the file one argument.
    void PrintDraft();
    // Print Setup: the printer chosen in the printer setup dialog becomes the printer the program
    // prints on (Linux has no system default a program may set), and "Print to File (PDF)" makes
    // every print go to that file until a printer is chosen again; Cancel changes nothing. The
    // choice is stored in the preferences at once, so it outlives the program.
    void PrintSetup();

    // The states of the File menu's tools and the other tools that need an open index, and the
    // Print Draft shortcut.
    void UpdateMenus();
    void SetIndexCommandsEnabled(bool IndexOpen);
    void SetKeyboardShortcuts(qint32 PaneMode);
    void Enable();
    void Disable();

    // The drive, folder and file name without extension of the open index.
    const QString& IndexBasePath() const { return m_indexBasePath; }

    // The default backup name: the index's file name without extension, a blank and the date
    // and time in parentheses ("Birds (20240305-0905)").
    static QString DefaultBackupName(const QString& FileNameWithoutExtension,
                                     const QDateTime& When);
    // Adds the time worked since the open to the index's stored time, carrying seconds and
    // minutes of 60 or more.
    static void AddTimeWorked(IndexSettings& Settings, const WorkingTime& Worked);

    // Later subsystems' steps: converting a version-6 index into a new file (FileName becomes
    // its path; true on success) and repairing an index the data layer cannot open. Empty: a
    // version-6 file is not opened, and no repair runs.
    std::function<bool(QString& FileName, bool HasV60d)> ConvertV6Index;
    std::function<void(const QString& FileName)> RepairIndex;
    // Reads Jet files; empty for the real reader.
    JetOpener OpenJet;

private:
    // Closes the open index for a command that replaces or reopens it; a failure is reported and
    // ends the command (false).
    bool CloseForCommand(const QString& Procedure);
    void FinishOpen(bool KeysOnly);
    void SetUpOpenIndex(const QString& FileName, bool SkipResortCheck);
    // Asks, then converts the older Jet-format index FileName into "<name> (converted).tr7"
    // beside it (an existing one replaced only when the user agrees); FileName becomes the new
    // index. Failures are shown: false.
    bool ConvertJetIndexFile(QString& FileName);
    void RemoveFromOpenList(const QString& Path);
    void ListAsOpen(const QString& Path);
    void SetOpenIndexTitle();
    // Closing's steps while an index is open; failures reach the caller.
    void CloseOpenIndex();
    // Save As of the grid's records only: a new index with those records, in the grid's order
    // and with every field, replaces the target only when whole, opens, and takes the options
    // of the index it was saved from. A failure is shown with the source still open and the
    // target as it was.
    void SaveGroupedRecordsAs(const QString& Target);

    IndexWindowHost& m_host;
    std::shared_ptr<TNP7DB> m_db;
    QString m_indexBasePath;
    // The first open that meets a listed path ends silently; later ones say so.
    bool m_openListChecked = false;
    MenuState m_state;
};

} // namespace TarnIndex
