#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGL.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "platform/system/Prompts.h"

#include <algorithm>

namespace TarnIndex {

// ---- The heading clipboard

void EditFunctions_GL::CopyHeading(qint32 CurRecNo, qint32 Level) {
    RecordList& listed = App::SelectedRecords();
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, listed)) return;
    const auto& rs = App::PreviewRS();
    const int s = IndexSubheadingLevels();
    // A new copy replaces the old one whole, so no item of an earlier copy is pasted again.
    m_clipboard.clear();
    m_clipboardFilled = true;
    for (qint32 record : listed) {
        if (!rs->FindRecord(record)) continue;
        const LevelArray levels = TarnIndex::SplitEntry(rs->Entry(), smGivenSize, s, 0);
        QStringList heading;
        for (int i = Level; i <= s; ++i)
            if (!levels[i].isEmpty()) heading << levels[i];
        m_clipboard.push_back({record, heading.join(u'\t'), rs->Page()});
    }
}

qint32 EditFunctions_GL::CutHeading(qint32 CurRecNo, qint32 Level) {
    CopyHeading(CurRecNo, Level);
    return DeleteHeading(CurRecNo, Level);
}

qint32 EditFunctions_GL::PasteHeading(qint32 CurRecNo, qint32 Level) {
    if (!m_clipboardFilled || m_clipboard.empty()) {
        platform::MsgBox(QStringLiteral("Can't paste. You must copy a heading first."),
                         platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
        return 0;
    }
    return PasteHeadingRecords(CurRecNo, Level);
}

qint32 EditFunctions_GL::PasteHeadingRecords(qint32 CurRecNo, qint32 Level) {
    const auto& rs = App::PreviewRS();
    if (!rs || Level < 0 || Level > 6) return 0;
    // The target must exist and the pasted heading must fit below it, before anything is added.
    if (!rs->FindRecord(CurRecNo)) {
        EditFunctions_Grid::ReportRecordNotFound(CurRecNo, QStringLiteral("EditFunctions_GL"),
                                                 QStringLiteral("PasteHeading"));
        return 0;
    }
    const QString prefix =
        TarnIndex::SplitEntry(rs->Entry(), smGivenSize, Level, 0).join(u'\t') + u'\t';
    int deepest = 0;
    for (const ClipboardItem& item : m_clipboard)
        deepest = std::max(deepest, int(item.heading.count(u'\t')) + 1);
    const int needed = Level + 1 + deepest;
    const int available = IndexSubheadingLevels();
    if (needed > available + 1) {
        ShowLevelsNeededMessage(needed, available);
        return 0;
    }
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsAdded, QStringLiteral("Paste Heading"),
                   App::ViewHost().PaneCurBookmark(), hlUnknownLevel);
    qint32 result = 0;
    for (const ClipboardItem& item : m_clipboard) {
        const qint32 added = rs->AddEntry(prefix + item.heading, item.page);
        undo.AddUndoRecord(added, Level, false);
        if (result == 0) result = added;
    }
    step.End();
    qint32 paneLevel = hlUnknownLevel;
    App::DB()->RequeryRecordsets(false, 0, -1, paneLevel);
    return result;
}

qint32 EditFunctions_GL::DuplicateHeading(qint32 CurRecNo, qint32 Level, bool Group) {
    RecordList& listed = App::SelectedRecords();
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, listed)) return 0;
    if (!Group) return Do_DuplicateSelectedRecs(Level, listed, true);
    const qint32 first = Do_DuplicateSelectedRecs(Level, listed, false);
    if (first != 0) GroupOn(listed);
    return first;
}

// ---- New headings

qint32 EditFunctions_GL::NewEntry(qint32 CurRecNo, qint32 Level, bool IsChild, const QString& Page,
                                  const QString& Text) {
    const qint32 added = App::EditFunctionsGridObj().NewEntry(CurRecNo, Level, IsChild, Page, Text);
    if (added != 0)
        if (const auto& grid = App::GridRS()) grid->Requery();
    return added;
}

qint32 EditFunctions_GL::NewChildTakeLocator(qint32 CurRecNo, qint32 Level,
                                             const QString& Locator) {
    return App::EditFunctionsGridObj().TakeLocatorIntoChild(CurRecNo, Level, Locator);
}

// ---- Locators, labels and renaming

void EditFunctions_GL::CollectAllPages(qint32 CurRec, qint32 Level, QString& Pages,
                                       QString& RecNos) {
    Pages.clear();
    RecNos.clear();
    RecordList& listed = App::SelectedRecords();
    if (!App::EditFunctionsObj().SelectEntry(CurRec, Level, listed)) return;
    const auto& rs = App::PreviewRS();
    for (qint32 record : listed) {
        if (!rs->FindRecord(record)) continue;
        const QString page = rs->Page();
        if (page.isEmpty()) continue;
        if (!Pages.isEmpty()) {
            Pages += u'\t';
            RecNos += u'\t';
        }
        Pages += page;
        RecNos += QString::number(record);
    }
}

qint32 EditFunctions_GL::DeleteAllPagesForEntry(qint32 CurRecNo, qint32 Level) {
    RecordList& listed = App::SelectedRecords();
    if (!App::EditFunctionsObj().SelectEntry(CurRecNo, Level, listed) || listed.empty()) return 0;
    return Do_RemovePagesFromSelectedRecs(CurRecNo, Level);
}

qint32 EditFunctions_GL::Do_RemovePagesFromSelectedRecs(qint32 CurRecNo, qint32 Level) {
    Q_UNUSED(Level);
    const auto& rs = App::PreviewRS();
    const RecordList& listed = App::SelectedRecords();
    // Every record must be there before any locator is emptied.
    if (!rs || std::any_of(listed.begin(), listed.end(),
                           [&](qint32 record) { return !rs->FindRecord(record); }))
        return 0;
    Undo& undo = App::UndoObject();
    {
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Remove Locators"), CurRecNo,
                       hlUnknownLevel);
        for (qint32 record : listed) {
            rs->FindRecord(record);
            undo.AddUndoRecord(record, 7, false);
            rs->SetPage({});
        }
        step.End();
    }
    if (listed.size() > 1) {
        UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Delete Records"), CurRecNo,
                       hlUnknownLevel);
        for (std::size_t i = 1; i < listed.size(); ++i) {
            if (!rs->FindRecord(listed[i])) continue;
            undo.AddUndoRecord(listed[i], 7, false);
            rs->DeleteCurrentRecord();
        }
        step.End();
    }
    return CurRecNo;
}

qint32 EditFunctions_GL::RemoveAllLocators(qint32 CurRecNo, qint32 Level) {
    const auto& rs = App::PreviewRS();
    RecordList& listed = App::SelectedRecords();
    if (!rs || !rs->FindRecord(CurRecNo)) return 0;
    if (!App::EditFunctionsObj().SelectEntry(CurRecNo, Level, listed) || listed.empty()) return 0;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Remove all locators"), CurRecNo,
                   hlUnknownLevel);
    for (qint32 record : listed) {
        if (!rs->FindRecord(record)) continue;
        undo.AddUndoRecord(record, Level, false);
        rs->DeleteCurrentRecord();
    }
    step.End();
    return rs->EOF_() || rs->BOF() ? 0 : rs->Record();
}

qint32 EditFunctions_GL::ToggleLabel(qint32 CurRecNo, qint32 Level, qint32 LabelID) {
    if (LabelID == -1) {
        if (!Services().ActiveLabelIndex) {
            ReportMissingService(QStringLiteral("the active label"));
            return 0;
        }
        LabelID = Services().ActiveLabelIndex();
    }
    const auto& rs = App::PreviewRS();
    qint32 label = 0;
    if (rs && rs->FindRecord(CurRecNo)) {
        const qint32 current = rs->LabelID();
        label = current >= 1 && current == LabelID ? 0 : LabelID;
    }
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, App::SelectedRecords())) return 0;
    return Do_LabelSelectedRecs(Level, label);
}

qint32 EditFunctions_GL::Do_LabelSelectedRecs(qint32 Level, qint32 LabelID) {
    const auto& rs = App::PreviewRS();
    if (!rs) return 0;
    Undo& undo = App::UndoObject();
    qint32 result = 0;
    {
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Label Record(s)"));
        const RecordList& listed = App::SelectedRecords();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (!rs->FindRecord(listed[i])) continue;
            if (i == 0) result = listed[i];
            undo.AddUndoRecord(listed[i], Level, false);
            rs->SetLabelID(qint16(LabelID));
        }
        step.End();
    }
    App::DB()->RecreateRecordsets(false, 0, hlUnknownLevel);
    return result;
}

qint32 EditFunctions_GL::RenameHeading(qint32 CurRecNo, qint32 Level, const QString& NewText) {
    const auto& rs = App::PreviewRS();
    if (!rs || Level < 0 || Level > 6) return 0;
    QString oldText;
    if (rs->FindRecord(CurRecNo)) oldText = LevelText(rs->Entry(), Level);
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, App::SelectedRecords())) return 0;
    const qint32 result = Do_RenameSelectedRecs(CurRecNo, Level, NewText);
    if (Services().AutoCompleteAdd)
        Services().AutoCompleteAdd(NewText, oldText);
    else
        ReportMissingService(QStringLiteral("the auto-completion list"));
    return result;
}

qint32 EditFunctions_GL::Do_RenameSelectedRecs(qint32 CurRecNo, qint32 Level,
                                               const QString& NewText) {
    const auto& rs = App::PreviewRS();
    if (!rs || Level < 0 || Level > 6) return 0;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Edit Heading"), CurRecNo, hlUnknownLevel);
    qint32 result = 0;
    const RecordList& listed = App::SelectedRecords();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (!rs->FindRecord(listed[i])) continue;
        if (i == 0) result = listed[i];
        undo.AddUndoRecord(listed[i], Level, false);
        QStringList levels = rs->Entry().split(u'\t');
        while (levels.size() <= Level)
            levels.append(QString());
        levels[Level] = NewText;
        rs->SetEntry(levels.join(u'\t'));
    }
    step.End();
    return result;
}

qint32 EditFunctions_GL::ConsumeSubheadings(qint32 CurRecNo, qint32 Level) {
    return App::EditFunctionsGridObj().FoldSubheadings(
        CurRecNo, Level, QStringLiteral("Remove Subs, Keep Locators"));
}

} // namespace TarnIndex
