#pragma once

#include "app/files/PreviousLocations.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace platform {
struct FileRequest;
}

namespace TarnIndex {

// One line of the file-type box: "Acronyms" and "*.acr", several patterns joined by ";".
struct FileFilter {
    QString Description;
    QString Pattern;
};

// The rules of the program's file dialog without its window: its settings, the filters, the
// shown folder and the file and folder lists, the name box, OK and Cancel, the previous
// locations. The window shows this state and passes the user's actions in. Paths are Linux
// paths: a folder has no trailing "/" except the root.
class FileDialogModel {
public:
    enum Style : qint32 { SaveStyle = 0, OpenStyle = 1 };

    // The name box's text in open style until a file is chosen.
    static const QString kChooseAFile;

    FileDialogModel();

    // Fills the settings from a request as the open and save wrappers do; a starting folder that
    // does not exist is passed over.
    void Apply(const platform::FileRequest& request, Style style);

    const QString& RequireExtension() const { return m_requireExtension; }
    void SetRequireExtension(const QString& value) { m_requireExtension = value; }
    bool OverwritePrompt() const { return m_overwritePrompt; }
    void SetOverwritePrompt(bool value) { m_overwritePrompt = value; }
    // Multiple selection exists in open style only.
    bool AllowMultiSelect() const { return m_allowMultiSelect; }
    void SetAllowMultiSelect(bool value);
    const QString& ButtonCaption() const { return m_buttonCaption; }
    void SetButtonCaption(const QString& caption) { m_buttonCaption = caption; }
    const QString& DefaultExtension() const { return m_defaultExtension; }
    // A leading "." is dropped.
    void SetDefaultExtension(const QString& extension);
    const QString& DefaultFilename() const { return m_defaultFilename; }
    // Also puts the name into the name box.
    void SetDefaultFilename(const QString& name);
    const QString& DefaultPath() const { return m_defaultPath; }
    // Shows the folder; error 76 when it does not exist (the lists keep their folder).
    void SetDefaultPath(const QString& path);
    qint16 FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(qint16 index);
    const std::vector<FileFilter>& Filters() const { return m_filters; }
    // "Description:pattern" pieces joined by TAB; an empty text changes nothing.
    void SetFilters(const QString& text);
    qint32 style() const { return m_style; }
    // Also clears multiple selection.
    void Setstyle(qint32 style);
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }

    // The file-type box: one line per filter, "Description (pattern)"; the selected line (from
    // 0), -1 for none.
    QStringList FilterLines() const;
    int SelectedFilter() const { return m_selectedFilter; }
    void SelectFilter(int line);
    // The patterns the file list shows; "*.*" when no filter is selected.
    QString Pattern() const;
    // Whether a file name matches a pattern of several ";"-separated wildcards, without regard
    // to case; "*.*" matches every name.
    static bool MatchesPattern(const QString& name, const QString& pattern);

    // The drive list: "/", the home folder and the mounted volumes.
    static QStringList Drives();
    // The drive of the list that holds `path` (the longest that contains it).
    static QString DriveOf(const QString& path);
    // The shown folder; the folder list shows it and its subfolders, the file list its files.
    const QString& SelectedFolder() const { return m_folder; }
    const QString& CurrentFolder() const { return m_currentFolder; }
    // Shows a folder; error 76 when it does not exist. In open style the name box is emptied.
    void SetFolder(const QString& folder);
    // Changes the drive: shows its folder. A failure is reported under "Notice" and the lists go
    // back to CurrentFolder.
    void SetDrive(const QString& drive);
    // The shown folder's files matching the pattern, sorted; names beginning with "." are
    // hidden. Its subfolders show in the folder tree (FolderTree).
    QStringList FileList() const;

    // The name box.
    const QString& SelectedFileName() const { return m_name; }
    void SetName(const QString& text) { m_name = text; }
    bool NameEnabled() const { return m_nameEnabled; }
    bool OkEnabled() const { return !m_name.isEmpty(); }
    // A click in the file list: `selected` are the selected names in list order (multiple
    // selection), `current` the clicked list's current name.
    void ClickFiles(const QStringList& selected, const QString& current);
    qint16 SelectedFileCount() const;
    // Name Index (from 1) of the multiple selection; "" outside.
    QString SelectedFiles(int Index) const;
    bool SelectedFileExists() const;
    // "" when the name box is empty; the names as typed with multiple selection; else the
    // shown folder, "/" and the name.
    QString SelectedPath() const;
    // The wrappers' answer: SelectedPath, with multiple selection preceded by the count, TAB,
    // the shown folder and TAB; "" when cancelled.
    QString Result() const;
    // Always "".
    QString Filter() const { return {}; }

    // Each load of the window: the previous locations are read, the name box emptied, the lists
    // on the process's current folder.
    void Load();
    // The first activation after a load: the remembered folder, the name box, the saved title.
    // Returns whether the version-6 notice is due.
    bool Activate();
    const QString& SavedTitle() const { return m_savedTitle; }
    // OK: returns true when the dialog hides; false when it stays open (a check failed, or the
    // name box still asks for a file).
    bool Ok();
    // Cancel: the name box is emptied.
    void Cancel() { m_name.clear(); }

    // The previous locations, labels 0 to 9 showing entries 1 to 10.
    const PreviousLocations& Locations() const { return m_locations; }
    // A click on label `label`: shows the folder of the entry of that name; a folder that no
    // longer exists is reported under "Path does not exist" and its entry deleted.
    void ClickLocation(int label);
    // A right click on label `label`: asks "Delete?" and deletes the entry on Yes.
    void RightClickLocation(int label);
    // The caption while the mouse is over label `label` (-1: over none): the entry's folder, or
    // the saved title when over none; "" (the caption stays) over an entry without a folder.
    QString HoverCaption(int label) const;

private:
    void ApplyFilterIndex();
    bool OpenChecks();
    bool SaveChecks();
    void SaveLocations();
    void DeleteLocation(int n);

    QString m_requireExtension = QStringLiteral("True");
    bool m_overwritePrompt = true;
    bool m_allowMultiSelect = false;
    QString m_defaultExtension = QStringLiteral("txt");
    QString m_defaultFilename;
    QString m_defaultPath;
    qint16 m_filterIndex = 1;
    std::vector<FileFilter> m_filters;
    int m_selectedFilter = -1;
    QString m_currentFolder;
    QString m_folder;
    QString m_savedTitle;
    QStringList m_selectedFiles;
    qint32 m_style = OpenStyle;
    QString m_title = QStringLiteral("Select File");
    QString m_buttonCaption = QStringLiteral("OK");
    QString m_name;
    bool m_nameEnabled = true;
    PreviousLocations m_locations;
};

} // namespace TarnIndex
