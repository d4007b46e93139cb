// The heading restructuring commands: the host does the record work, the pane settles pending
// edits first and shows the record the host answers.
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/system/Prompts.h"

#include <exception>

namespace Galley {

bool GalleyPane::SendHeadingEdit(gleEditCommands Action, gleHeadingLevel& Level, bool Commit,
                                 bool Selection, bool Duplicate, bool Group, qint32& NewRecNo) {
    m_s.mCurRec = CurBookmark();
    if (!Selection && !SettleBeforeCommand(Commit)) return false;
    qint16 selStart = 0;
    qint16 selLength = 0;
    QString text;
    if (Selection) {
        if (TarnTextbox::TarnTextbox* box = EditingBox()) {
            selStart = qint16(box->SelStart());
            selLength = qint16(box->SelLength());
            text = box->TextTarn();
            // Reading the text ends in-place editing, which commits the pending edits.
            if (m_editInPlace) {
                CommitEdits();
                CloseInPlaceEditor();
            }
        } else {
            selStart = -1;
            if (m_s.source.FindRecord(m_s.mCurRec)) text = m_s.source.QueryField(qint16(Level + 1));
        }
    }
    NewRecNo = 0;
    m_s.source.Host().CMDDoEdit(Action, m_s.mCurRec, Level, NewRecNo, selStart, selLength, text,
                                Duplicate, Group);
    return NewRecNo != 0;
}

bool GalleyPane::HeadingEdit(gleEditCommands Action, gleHeadingLevel& Level, bool Commit,
                             bool Selection, bool Duplicate, bool Group, qint32 ShowOffset,
                             bool ShowAtMain) {
    qint32 newRecNo = 0;
    if (!SendHeadingEdit(Action, Level, Commit, Selection, Duplicate, Group, newRecNo))
        return false;
    RedisplayRecord(newRecNo, ShowAtMain ? hlMainLevel : Level + ShowOffset);
    return true;
}

bool GalleyPane::SettleBeforeCommand(bool Commit) {
    if (m_editInPlace && m_ipe->isVisible()) return CommitBeforeMove();
    return !Commit || !m_strip->HeadingChanged() || CheckForChanges();
}

bool GalleyPane::BeyondSubheadingLimit(qint32 Level) {
    if (Level < m_s.mSubheadingLevels) return false;
    platform::MsgBox(
        QStringLiteral(
            "Adding a new subentry would exceed the index's currently configured limit."),
        platform::vbInformation, QStringLiteral("Action Cancelled"));
    return true;
}

void GalleyPane::Swap(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    const qint32 index = m_s.mCurPos.LineIndex;
    const bool children = index >= 1 && size_t(index) < m_s.mPreview.size() &&
                          m_s.mPreview[size_t(index)].HasChildren;
    // A main heading can only change places with a subheading.
    if (Level == hlMainLevel && !children) return platform::Beep();
    HeadingEdit(gecSwap, Level, true, false, Duplicate, Group, 0);
}

void GalleyPane::SwapAcronym(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    HeadingEdit(gecSwapAcronym, Level, true, false, Duplicate, Group, 0);
}

void GalleyPane::ToggleSeeSeeAlso(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    HeadingEdit(gecToggleSeeSeeAlso, Level, true, false, Duplicate, Group, -1);
}

void GalleyPane::ConvertCrossReference(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    HeadingEdit(gecConvertCrossRef, Level, true, false, Duplicate, Group, 0, true);
}

void GalleyPane::SwapAndCombine(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    if (Level == hlMainLevel) return platform::Beep();
    HeadingEdit(gecSwapAndCombine, Level, true, false, Duplicate, Group, -1);
}

void GalleyPane::RemoveSubsKeepLocators(gleHeadingLevel& Level) {
    HeadingEdit(gecRemoveSubsKeepLocators, Level, true, false, false, false, 0);
}

void GalleyPane::Promote(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    if (Level == hlMainLevel) return platform::Beep();
    const TarnTextbox::TarnTextbox* box = EditingBox();
    if (box && box->SelStart() == 0 && box->SelLength() == 0) {
        platform::MsgBox(QStringLiteral("You cannot promote the entire heading."));
        return;
    }
    HeadingEdit(gecPromote, Level, false, true, Duplicate, Group, -1);
}

void GalleyPane::Demote(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    // A heading demoted out of another one is named where it now stands.
    if (HeadingEdit(gecDemote, Level, false, true, Duplicate, Group, 0) && m_editInPlace &&
        CurrentHeading() == QLatin1String("<Edit Me>"))
        ShowInplaceEditor();
}

void GalleyPane::Split_(gleHeadingLevel& Level) {
    HeadingEdit(gecSplit, Level, false, true, false, false, 0);
}

void GalleyPane::CountedHeadingEdit(gleEditCommands Action, gleHeadingLevel& Level, bool Group,
                                    int Reason, qint32 ShowOffset) {
    qint32 newRecNo = 0;
    if (!SendHeadingEdit(Action, Level, true, false, false, Group, newRecNo)) return;
    if (Reason >= 0) {
        gleNewRecordCountReasons reason = gleNewRecordCountReasons(Reason);
        m_s.source.Host().NewRecordCount(reason);
    }
    DisplayTopicByRecNo(newRecNo, Level + ShowOffset, true);
}

void GalleyPane::DuplicateHeading(gleHeadingLevel& Level, bool& Group) {
    CountedHeadingEdit(gecDuplicate, Level, Group, glAddedRecords, 0);
}

void GalleyPane::CutHeading(gleHeadingLevel& Level) {
    CountedHeadingEdit(gecCutHeading, Level, false, glDeletedRecords, 0);
}

void GalleyPane::CopyHeading(gleHeadingLevel& Level) {
    CountedHeadingEdit(gecCopyHeading, Level, false, -1, 0);
}

void GalleyPane::PasteHeading(gleHeadingLevel& Level) {
    CountedHeadingEdit(gecPasteHeading, Level, false, glAddedRecords, 1);
}

void GalleyPane::NewChildTakeParentLocator(gleHeadingLevel& Level) {
    if (BeyondSubheadingLimit(Level)) return;
    m_s.mCurRec = CurBookmark();
    if (!SettleBeforeCommand(true)) return;
    // Failing steps are passed over, so that every locator gets its child.
    qint32 count = -1;
    std::vector<qint32> recNos;
    QStringList locators;
    try {
        locators =
            m_engine.Edits().CollectHeadingLocators(m_s.mCurRec, this->Level(), count, recNos);
    } catch (const std::exception&) {
    }
    qint32 first = 0;
    for (qint32 k = 0; k <= count; ++k) {
        try {
            qint32 newRecNo = 0;
            bool duplicate = false;
            bool group = false;
            m_s.source.Host().CMDDoEdit(gecNewChildTakeLocator, recNos[size_t(k)], Level, newRecNo,
                                        0, 0, locators[k], duplicate, group);
            if (k == 0) first = newRecNo;
        } catch (const std::exception&) {
        }
    }
    if (first == 0) return;
    // Naming the new children starts at once, on the first one.
    SkipFailure([&] { RedisplayRecord(first, Level + 1); });
    SkipFailure([&] { ReopenInPlaceEditor(); });
}

void GalleyPane::ShiftRight(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    if (HeadingEdit(gecShiftRight, Level, true, false, Duplicate, Group, 0)) ReopenInPlaceEditor();
}

void GalleyPane::ShiftLeft(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    if (Level <= hlMainLevel) return platform::Beep();
    HeadingEdit(gecShiftLeft, Level, true, false, Duplicate, Group, -1);
}

void GalleyPane::ShiftLeftToMain(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    HeadingEdit(gecShiftLeftToMain, Level, true, false, Duplicate, Group, 0, true);
}

void GalleyPane::Combine(gleHeadingLevel& Level, bool& Duplicate, bool& Group) {
    if (Level == hlMainLevel) return platform::Beep();
    if (m_strip->HeadingChanged()) {
        platform::MsgBox(QStringLiteral("You have modified this entry, you must commit the "
                                        "change before you can Promote or Demote"));
        return;
    }
    HeadingEdit(gecCombine, Level, false, true, Duplicate, Group, -1);
}

void GalleyPane::DeleteHeading() {
    gleHeadingLevel level = gleHeadingLevel(m_s.mCurLevel);
    qint32 newRecNo = 0;
    if (!SendHeadingEdit(gecDeleteHeading, level, true, false, false, false, newRecNo)) return;
    if (!m_s.source.FindRecord(newRecNo)) return;
    if (level != hlMainLevel) level = gleHeadingLevel(level - 1);
    gleNewRecordCountReasons reason = glDeletedRecords;
    m_s.source.Host().NewRecordCount(reason);
    const std::vector<QString> levels = EntryGathering::SplitEntry(GetCurrentEntry(level));
    const bool filled = !levels[size_t(qBound(0, qint32(level), 6))].isEmpty();
    DisplayTopicByRecNo(newRecNo, filled ? level : hlUnknownLevel, true);
}

void GalleyPane::NewHeading(bool& Subentry) {
    if (!SettleBeforeCommand(true)) return;
    if (Subentry && BeyondSubheadingLimit(m_engine.Gathering().RecordLowestLevel(m_s.mCurRec)))
        return;
    const qint32 lineLevel = m_s.mCurLevel;
    qint32 newRecNo = 0;
    gleAddNewAction action = Subentry ? ganNewChild : ganNewSameLevel;
    m_s.source.Host().CMDAddNew(m_s.mCurRec, newRecNo, action, gleHeadingLevel(lineLevel),
                                QString(), QString());
    if (newRecNo == 0) return;
    SetActiveEditBox(m_editInPlace ? acIPHeading : acHeading);
    RedisplayRecord(newRecNo, lineLevel + (Subentry ? 1 : 0));
    m_s.mNewHeadingRecNo = newRecNo;
    ReopenInPlaceEditor();
}

} // namespace Galley
