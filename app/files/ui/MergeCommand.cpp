#include "app/files/ui/MergeCommand.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/Files.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/ui/JetIndexConversion.h"
#include "app/frame/FilesDialogs.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace TarnIndex {

namespace {

const QString kMergeCommandNotice = QStringLiteral("Notice");

// Splits pieces[from..] into `count` names that exist in the folder; false when none does.
bool SplitFrom(const QDir& folder, const QStringList& pieces, int from, int count,
               QStringList& names) {
    if (from == pieces.size()) return count == 0;
    if (count == 0) return false;
    QString name;
    for (int end = from; end < pieces.size(); ++end) {
        name += (end == from ? QString() : QStringLiteral("; ")) + pieces[end];
        if (!QFileInfo(folder.filePath(name)).isFile()) continue;
        names << name;
        if (SplitFrom(folder, pieces, end + 1, count - 1, names)) return true;
        names.removeLast();
    }
    return false;
}

} // namespace

QStringList SplitChosenNames(const QString& Folder, const QString& Joined, int Count) {
    const QStringList pieces = Joined.split(QStringLiteral("; "));
    QStringList names;
    if (pieces.size() != Count && SplitFrom(QDir(Folder), pieces, 0, Count, names)) return names;
    return pieces;
}

MergeOutcome MergeAnyIndexFile(TNP7DB& Target, TNP7Recordset& Main, const QString& Path,
                               const std::function<void(qint64, qint64)>& Progress,
                               const JetOpener& Jet) {
    if (Files::SameFile(Path, Target.FullPath())) return MergeOutcome::SameFile;
    if (ProbeJetFile(Path, Jet).Kind != IndexFileKind::JetIndex)
        return MergeIndexFile(Target, Main, Path, Progress);
    QTemporaryDir folder(platform::SpecialFolder(platform::Folder::Temp) +
                         QStringLiteral("/merge-XXXXXX"));
    if (!folder.isValid())
        platform::Raise(platform::errPathFileAccess, QStringLiteral("MergeIndexFiles"),
                        folder.errorString());
    const QString copy = folder.filePath(QFileInfo(Path).fileName());
    QString error;
    if (!ConvertJetIndex(Path, copy, error, Jet))
        platform::Raise(platform::errPathFileAccess, QStringLiteral("MergeIndexFiles"), error);
    return MergeIndexFile(Target, Main, copy, Progress);
}

void MergeIndexFiles(IndexWindowHost& Host, const JetOpener& Jet) {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db || !App::GridRS()) {
        platform::MsgBox(QStringLiteral("You must first open an index to use the Merge function. "
                                        "The Merge function will merge additional files into "
                                        "the currently open index."),
                         platform::vbInformation, kMergeCommandNotice);
        return;
    }
    DataViewHost& views = App::ViewHost();
    views.GridCommitAll();
    const QString answer = FilesDialogs::ShowOpenFileDialog(
        QStringLiteral("Select File To Merge"), 4636, QStringLiteral("tr7"),
        ProgramPreferences().IndexFolder, {}, QStringLiteral("Tarn Index v7.0:*.tr7"), 1, 1, {}, 0,
        0, {}, QStringLiteral("Merge"));

    if (!answer.isEmpty()) {
        const QStringList parts = answer.split(u'\t');
        const QString folder = parts.value(1);
        const QStringList names =
            SplitChosenNames(folder, parts.mid(2).join(u'\t'), parts.value(0).toInt());
        Host.SetBusy(true);
        for (const QString& name : names) {
            TNP7Recordset& main = *App::GridRS();
            const QString path = QDir(folder).filePath(name);
            MergeOutcome outcome = MergeOutcome::Merged;
            try {
                outcome = MergeAnyIndexFile(
                    *db, main, path,
                    [&](qint64 n, qint64 total) {
                        if (n == 1)
                            views.ReportProgress(QStringLiteral("Merging: ") + name +
                                                     QStringLiteral("..."),
                                                 0, 0, qint32(total));
                        views.UpdateProgress(qint32(n));
                        Host.LetEventsRun();
                    },
                    Jet);
            } catch (const platform::Error& e) {
                views.ClearStatus();
                platform::MsgBox(QStringLiteral("The records of '") + name +
                                     QStringLiteral("' could not be merged; none of them were "
                                                    "added. ") +
                                     e.Description(),
                                 platform::vbCritical, QStringLiteral("Error"));
                continue;
            }
            views.ClearStatus();
            if (outcome == MergeOutcome::SameFile) {
                platform::Beep();
                platform::MsgBox(QStringLiteral("You cannot merge an index into itself."),
                                 platform::vbCritical, kMergeCommandNotice);
                break;
            }
            if (outcome == MergeOutcome::Empty) {
                platform::Beep();
                platform::MsgBox(QStringLiteral("The database you chose: '") + name +
                                     QStringLiteral("' is empty."),
                                 platform::vbOKOnly, kMergeCommandNotice);
            } else if (outcome == MergeOutcome::NotAnIndex) {
                platform::MsgBox(QStringLiteral("The file: '") + name +
                                     QStringLiteral("' is not an index and was not merged."),
                                 platform::vbInformation, kMergeCommandNotice);
            }
            Host.LetEventsRun();
        }
        Host.SetBusy(false);
    }

    // The grid goes back to its first row and shows the last; every view is requeried and both
    // panes redrawn.
    views.GridRefresh(false);
    qint32 level = hlUnknownLevel;
    db->RequeryRecordsets(true, 0, -1, level);
}

} // namespace TarnIndex
