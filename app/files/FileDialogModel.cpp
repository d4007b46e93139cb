#include "app/files/FileDialogModel.h"

#include "app/config/PreferenceStore.h"
#include "app/files/Files.h"
#include "app/frame/FilesDialogs.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace TarnIndex {

const QString FileDialogModel::kChooseAFile =
    QStringLiteral("Please select a file from the \"Files\" list above.");

namespace {

const QString kFileDialogModelSource = QStringLiteral("frmFilesDialog");

QString CleanFolder(const QString& folder) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

// "True" or a number other than 0.
bool ReadsAsTrue(const QString& text) {
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    bool number = false;
    const int value = text.toInt(&number);
    return number && value != 0;
}

} // namespace

FileDialogModel::FileDialogModel() : m_locations(ProgramPreferences().IndexFolder) {
    SetFilters(QStringLiteral("All Files:*.*"));
}

void FileDialogModel::Apply(const platform::FileRequest& r, Style style) {
    Setstyle(style);
    SetTitle(r.title);
    SetDefaultExtension(r.defaultExtension);
    try {
        SetDefaultPath(r.startFolder);
    } catch (const platform::Error&) {
        // The lists keep their folder.
    }
    SetDefaultFilename(r.fileName);
    SetRequireExtension(QString::number(r.requireExtension));
    SetFilters(r.filters);
    SetFilterIndex(qint16(r.selectedFilter));
    SetButtonCaption(r.buttonCaption);
    if (r.flags & platform::fdAllowMultiSelect) SetAllowMultiSelect(true);
    if (r.flags & platform::fdOverwritePrompt) SetOverwritePrompt(true);
}

void FileDialogModel::SetAllowMultiSelect(bool value) {
    m_allowMultiSelect = m_style == OpenStyle && value;
}

void FileDialogModel::SetDefaultExtension(const QString& extension) {
    m_defaultExtension = extension.startsWith(u'.') ? extension.mid(1) : extension;
}

void FileDialogModel::SetDefaultFilename(const QString& name) {
    m_defaultFilename = name;
    m_name = name;
}

void FileDialogModel::SetDefaultPath(const QString& path) {
    m_defaultPath = path;
    SetFolder(path);
}

void FileDialogModel::SetFilterIndex(qint16 index) {
    m_filterIndex = index;
    ApplyFilterIndex();
}

void FileDialogModel::SetFilters(const QString& text) {
    if (text.isEmpty()) return;
    m_filters.clear();
    for (const QString& piece : text.split(u'\t')) {
        const QStringList parts = piece.split(u':');
        m_filters.push_back({parts.value(0), parts.value(1)});
    }
    ApplyFilterIndex();
}

void FileDialogModel::Setstyle(qint32 style) {
    m_style = style;
    m_allowMultiSelect = false;
}

void FileDialogModel::ApplyFilterIndex() {
    if (m_filters.empty() || m_filterIndex == 0) {
        m_selectedFilter = -1;
        return;
    }
    m_selectedFilter = m_filterIndex <= qsizetype(m_filters.size()) ? m_filterIndex - 1 : 0;
}

QStringList FileDialogModel::FilterLines() const {
    QStringList lines;
    for (const FileFilter& filter : m_filters)
        lines << filter.Description + QStringLiteral(" (") + filter.Pattern + u')';
    return lines;
}

void FileDialogModel::SelectFilter(int line) {
    if (line >= 0 && line < int(m_filters.size())) m_selectedFilter = line;
}

QString FileDialogModel::Pattern() const {
    return m_selectedFilter < 0 ? QStringLiteral("*.*") : m_filters[m_selectedFilter].Pattern;
}

bool FileDialogModel::MatchesPattern(const QString& name, const QString& pattern) {
    for (const QString& piece : pattern.split(u';', Qt::SkipEmptyParts)) {
        const QString wildcard = piece.trimmed();
        if (wildcard == QStringLiteral("*.*")) return true;
        const QRegularExpression expression(
            QRegularExpression::wildcardToRegularExpression(wildcard),
            QRegularExpression::CaseInsensitiveOption);
        if (expression.match(name).hasMatch()) return true;
    }
    return false;
}

QStringList FileDialogModel::Drives() {
    QStringList drives{QStringLiteral("/"), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) drives << volume.rootPath();
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end());
    return drives;
}

QString FileDialogModel::DriveOf(const QString& path) {
    QString found = QStringLiteral("/");
    for (const QString& drive : Drives())
        if (drive.size() > found.size() && (path == drive || path.startsWith(drive + u'/')))
            found = drive;
    return found;
}

void FileDialogModel::SetFolder(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        platform::Raise(platform::errPathNotFound, kFileDialogModelSource);
    const QString clean = CleanFolder(folder);
    m_currentFolder = clean;
    if (clean == m_folder) return;
    m_folder = clean;
    if (m_style == OpenStyle) m_name.clear();
}

void FileDialogModel::SetDrive(const QString& drive) {
    try {
        SetFolder(drive);
    } catch (const platform::Error& error) {
        platform::MsgBox(
            QStringLiteral("The drive could not be changed because of the following error:\r\n"
                           "\r\n") +
                error.Description(),
            platform::vbInformation, QStringLiteral("Notice"));
        m_folder = m_currentFolder;
    }
}

QStringList FileDialogModel::FileList() const {
    QStringList names;
    const QString pattern = Pattern();
    for (const QString& name : QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (MatchesPattern(name, pattern)) names << name;
    return names;
}

void FileDialogModel::ClickFiles(const QStringList& selected, const QString& current) {
    if (m_allowMultiSelect) {
        m_selectedFiles = selected;
        if (!selected.isEmpty()) {
            m_name = selected.join(QStringLiteral("; "));
            return;
        }
    }
    m_name = current;
}

qint16 FileDialogModel::SelectedFileCount() const {
    return m_allowMultiSelect ? qint16(m_selectedFiles.size()) : 0;
}

QString FileDialogModel::SelectedFiles(int Index) const {
    return Index >= 1 && Index <= SelectedFileCount() ? m_selectedFiles[Index - 1] : QString();
}

bool FileDialogModel::SelectedFileExists() const {
    Files files;
    files.SetFilePath(QDir(m_folder).filePath(m_name));
    return files.Status() == Files::fsValid && files.FileExists();
}

QString FileDialogModel::SelectedPath() const {
    if (m_name.isEmpty()) return {};
    if (m_allowMultiSelect) return m_name;
    return QDir(m_folder).filePath(m_name);
}

QString FileDialogModel::Result() const {
    const QString path = SelectedPath();
    if (path.isEmpty() || !m_allowMultiSelect) return path;
    return QString::number(SelectedFileCount()) + u'\t' + m_folder + u'\t' + path;
}

void FileDialogModel::Load() {
    m_locations.Load(ProgramPreferences().RecentDirectories);
    m_name.clear();
    m_nameEnabled = true;
    m_selectedFiles.clear();
    m_selectedFilter = -1;
    m_folder = m_currentFolder = QDir::currentPath();
}

bool FileDialogModel::Activate() {
    const QString remembered = FilesDialogs::RememberedFolder();
    if (!remembered.isEmpty()) {
        try {
            SetFolder(remembered);
        } catch (const platform::Error&) {
            // A remembered folder that is gone leaves the starting folder.
        }
    }
    m_nameEnabled = m_style != OpenStyle;
    if (m_style == OpenStyle) {
        m_name = kChooseAFile;
        if (!m_allowMultiSelect && FileList().contains(m_defaultFilename))
            m_name = m_defaultFilename;
    }
    m_savedTitle = m_title;
    if (m_buttonCaption != QStringLiteral("Open") || m_filters.empty() ||
        m_filters.front().Description != QStringLiteral("Tarn Index v7.0"))
        return false;
    const QStringList files = QDir(m_defaultPath).entryList(QDir::Files);
    return std::any_of(files.cbegin(), files.cend(), [](const QString& name) {
        return MatchesPattern(name, QStringLiteral("*.trx"));
    });
}

bool FileDialogModel::Ok() {
    m_locations.Add(m_folder, ProgramPreferences().IndexFolder);
    SaveLocations();
    FilesDialogs::SetRememberedFolder(m_folder);
    if (m_style == OpenStyle) return OpenChecks();
    return SaveChecks();
}

bool FileDialogModel::OpenChecks() {
    if (m_name == kChooseAFile) return false;
    const qsizetype point = m_name.lastIndexOf(u'.');
    if (!ReadsAsTrue(m_requireExtension) || point < 0) return true;
    const QString extension = m_name.mid(point + 1).toLower();
    QStringList endings;
    for (const FileFilter& filter : m_filters) {
        for (const QString& piece : filter.Pattern.split(u';'))
            if (piece.toLower().mid(2) == extension) return true;
        endings << filter.Pattern.right(3).toUpper();
    }
    platform::MsgBox(QStringLiteral("You must select a file with an extension of '") +
                         endings.join(QStringLiteral(" or ")) + QStringLiteral("'."),
                     platform::vbInformation, QStringLiteral("Notice"));
    return false;
}

bool FileDialogModel::SaveChecks() {
    const QString ending = u'.' + m_defaultExtension;
    if (m_name.contains(u'.') && m_name.right(4) == ending && m_name.chopped(4).contains(u'.')) {
        platform::MsgBox(QStringLiteral("You may not use a period in the filename. Please remove "
                                        "the period and try again."));
        return false;
    }
    // No extension, no point: "Report." would name another file than "Report".
    if (!m_name.contains(u'.') && !m_defaultExtension.isEmpty()) m_name += ending;
    if (m_overwritePrompt && SelectedFileExists() &&
        platform::MsgBox(QStringLiteral("The file you selected already exists. Do you wish to "
                                        "overwrite the file: '") +
                             SelectedPath() + QStringLiteral("'?"),
                         platform::vbYesNo + platform::vbExclamation,
                         QStringLiteral("Please Confirm")) != platform::vbYes)
        return false;
    return true;
}

void FileDialogModel::SaveLocations() {
    ProgramPreferences().RecentDirectories = m_locations.Save();
}

void FileDialogModel::DeleteLocation(int n) {
    m_locations.Delete(n);
    SaveLocations();
}

void FileDialogModel::ClickLocation(int label) {
    const QString caption = m_locations.At(label + 1).Name;
    if (caption.isEmpty()) return;
    for (int n = 1; n <= PreviousLocations::kCount; ++n) {
        if (m_locations.At(n).Name != caption) continue;
        try {
            SetFolder(m_locations.At(n).Path);
        } catch (const platform::Error& error) {
            platform::MsgBox(error.Description(), platform::vbInformation,
                             QStringLiteral("Path does not exist"));
            DeleteLocation(n);
            return;
        }
    }
}

void FileDialogModel::RightClickLocation(int label) {
    const PreviousLocation& entry = m_locations.At(label + 1);
    if (platform::MsgBox(
            QStringLiteral("Delete the location '") + entry.Name + QStringLiteral("'?"),
            platform::vbYesNo + platform::vbQuestion, QStringLiteral("Delete?")) == platform::vbYes)
        DeleteLocation(label + 1);
}

QString FileDialogModel::HoverCaption(int label) const {
    if (label < 0) return m_savedTitle;
    return m_locations.At(label + 1).Path;
}

} // namespace TarnIndex
