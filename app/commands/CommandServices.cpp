#include "app/commands/CommandServices.h"

#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGL.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "core/format/Sorting.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

CommandServices& Services() {
    static CommandServices services;
    return services;
}

void ReportMissingService(const QString& Service) {
    platform::MsgBox(QStringLiteral("This command needs ") + Service +
                         QStringLiteral(", which is not available."),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
}

CommandSettings::CommandSettings() {
    const Galley::iLocatorInfo defaults;
    IgnoredXrefWords = defaults.IgnoredXrefWords();
    GeneralXRefIdentifiers = defaults.GeneralXRefIdentifiers();
}

CommandSettings& CommandOptions() {
    static CommandSettings settings;
    return settings;
}

void LoadCommandOptions(IndexSettings& Settings) {
    CommandSettings& options = CommandOptions();
    options.SmartSwapWords = Settings.SmartSwapList;
    options.UseSmartSwap = Settings.SmartSwapUse;
    options.AdjustCaps = Settings.AutoCapsAdjustCaps;
    options.IgnoredXrefWords = Settings.LocatorInfo().IgnoredXrefWords();
    options.GeneralXRefIdentifiers = Settings.LocatorInfo().GeneralXRefIdentifiers();
}

namespace App {

EditFunctions& EditFunctionsObj() {
    static EditFunctions object;
    return object;
}

EditFunctions_Grid& EditFunctionsGridObj() {
    static EditFunctions_Grid object;
    return object;
}

EditFunctions_GL& EditFunctionsGLObj() {
    static EditFunctions_GL object;
    return object;
}

RecordList& SelectedRecords() {
    static RecordList list;
    return list;
}

} // namespace App

bool RefuseWhileSortingByPage(const QString& Command) {
    const auto& db = App::DB();
    if (!db || !db->SortingObj() || !db->SortingObj()->SortByPage()) return false;
    platform::MsgBox(QStringLiteral("The %1 command cannot be used when the \"Sort this heading by "
                                    "page\" sorting option is in use. If you wish to use the "
                                    "feature, please turn off the sorting by page by choosing "
                                    "\"Options|Index Options\".")
                         .arg(Command),
                     platform::vbOKOnly, QStringLiteral("Notice"));
    return true;
}

int IndexSubheadingLevels() {
    const auto& db = App::DB();
    return db ? db->SubheadingLevels() : 1;
}

void ShowLevelsNeededMessage(int N, int S) {
    platform::MsgBox(QStringLiteral("The requested action would require %1 subheading levels "
                                    "and only %2 are available.\r\n\r\nPlease increase the "
                                    "number of subheading levels and try again.")
                         .arg(N)
                         .arg(S),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Notice"));
}

RecordList AddRecordCopies(TNP7Recordset& Cursor, const RecordList& Records, qint32 SnapshotLevel,
                           qint32 MarkCopyLevel, bool Report) {
    struct Original {
        QString entry;
        QString page;
        bool found = false;
    };
    std::vector<Original> originals(Records.size());
    for (std::size_t i = 0; i < Records.size(); ++i) {
        if (!Cursor.FindRecord(Records[i])) continue;
        originals[i] = {Cursor.Entry(), Cursor.Page(), true};
    }
    RecordList copies(Records.size(), 0);
    for (std::size_t i = 0; i < Records.size(); ++i) {
        if (!originals[i].found) continue;
        QString entry = originals[i].entry;
        if (MarkCopyLevel >= 0) {
            LevelArray levels = SplitEntry(entry, smDropTrailingEmpty, 0, 0);
            while (levels.size() <= MarkCopyLevel)
                levels.append(QString());
            levels[MarkCopyLevel] += QStringLiteral(" (copy)");
            entry = JoinEntry(levels);
        }
        try {
            copies[i] = Cursor.AddEntry(entry, originals[i].page);
            if (copies[i] != 0) App::UndoObject().AddUndoRecord(copies[i], SnapshotLevel, false);
        } catch (const platform::Error& e) {
            if (!Report) throw;
            copies[i] = 0;
            Errors::ShowUnexpectedError(e, QStringLiteral("EditMenu"), QStringLiteral("Duplicate"),
                                        QStringLiteral("Duplication Failed"));
        }
    }
    return copies;
}

ToolCursor::ToolCursor(const QString& Name, qint32 RecordsetType) {
    if (const auto& db = App::DB(); db && db->IsOpen())
        m_cursor = db->OpenTNP7Recordset(Name, RecordsetType);
}

bool ToolCursor::Find(qint32 Record) const {
    return m_cursor && m_cursor->SeekRecord(Record);
}

ToolCursor::~ToolCursor() {
    if (!m_cursor) return;
    try {
        if (const auto& db = App::DB()) db->CloseRecordset(m_cursor);
    } catch (const platform::Error&) {
    }
}

} // namespace TarnIndex
