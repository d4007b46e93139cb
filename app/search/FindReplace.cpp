#include "app/search/FindReplace.h"

#include "app/commands/CommandServices.h"
#include "app/commands/EditFunctions.h"
#include "app/config/iSearchData.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/BusyState.h"
#include "app/search/ReplaceText.h"
#include "controls/findreplace/model/SearchEnums.h"
#include "core/text/SegmentCollection.h"
#include "core/text/TarnText.h"
#include "core/text/cReplaceData.h"
#include "core/text/iStyle.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <algorithm>

namespace TarnIndex {

using namespace TarnFindReplace;

namespace {

int LineCount(const iSearchData& search) {
    return std::clamp<int>(search.FindDataCount(), 0, MaxFindLines);
}

// Whether two attempts on one record gave the same outcome line by line.
bool SameOutcome(const LineResults& a, const LineResults& b, int count) {
    for (int i = 1; i <= count; ++i) {
        if (a[i].Matched != b[i].Matched || a[i].Field != b[i].Field ||
            a[i].BeginOffset != b[i].BeginOffset || a[i].EndOffset != b[i].EndOffset)
            return false;
    }
    return true;
}

} // namespace

QString EntryUpToField(const QString& text, qint32 fieldIndex) {
    if (text.isEmpty() || fieldIndex == PageFieldIndex || fieldIndex < 0) return {};
    const int last = fieldIndex > PageFieldIndex ? fieldIndex - 1 : fieldIndex;
    QStringList fields = text.split(QLatin1Char('\t'));
    while (fields.size() <= last)
        fields.append(QString());
    return fields.mid(0, last + 1).join(QLatin1Char('\t'));
}

FindReplace::FindReplace() : m_text(std::make_unique<TarnTextbox::TarnText>()) {}
FindReplace::~FindReplace() = default;

bool FindReplace::Find(iSearchData& Search, bool Continue, bool FromMenu, qint32 Direction,
                       qint32 StartRecNo) {
    const Application::SearchScope running;
    m_searchDefined = true;
    m_search = &Search;
    m_fromMenu = FromMenu;
    DataViewHost& host = App::ViewHost();
    const qint32 mode = host.PaneMode();
    m_editView = mode == vmMaster;
    m_cursor = m_editView ? App::DB()->PreviewRS() : App::DB()->GridRS();
    if (!Continue) InitializeFind();
    if (Direction == -1) Direction = Search.Direction();
    // A replace-all's searches share its slice: however close its hits lie, the message loop
    // turns at least once a slice.
    if (!m_replaceAllRunning) m_slice.start();
    const bool found = RunSearch(Continue, Direction, StartRecNo);
    if (!FromMenu && (!found || m_cancelled || !m_lastStepReplace))
        host.UpdateFindButtonStates(!found || m_cancelled ? 0 : 2);
    // The place after a replacement serves the one search that follows it.
    m_lastStepReplace = false;
    return found;
}

void FindReplace::InitializeFind() {
    ResetLastHit();
    m_paneRecordAtHit = 0;
    m_replaceCount = 0;
    m_lastStepReplace = false;
    m_wholeRecordHit = false;
    m_order.clear();
    m_marks.clear();
    m_place.clear();
    if (m_editView) {
        // The pane's order, taken once for this search in one read of the record numbers;
        // nothing is written to the records.
        m_cursor->Requery();
        auto order = m_cursor->RecordsetObject()->BookmarksWithField(QStringLiteral("Record"));
        m_order.reserve(order.size());
        m_marks.reserve(order.size());
        m_place.reserve(qsizetype(order.size()));
        for (auto& [mark, value] : order) {
            const qint32 record = value.toInt();
            m_place.insert(record, qint64(m_order.size()));
            m_order.push_back(record);
            m_marks.push_back(std::move(mark));
        }
    }
    for (LineResult& result : m_results)
        result = LineResult{};
    m_snapshot = m_results;
    m_search->MatchData().Clear();
}

bool FindReplace::Backward() const {
    return m_search->Direction() == 2;
}

bool FindReplace::RunSearch(bool Continue, qint32 Direction, qint32 StartRecNo) {
    DataViewHost& host = App::ViewHost();
    if (m_editView)
        host.PaneCheckForChanges();
    else
        host.GridCommitAll();
    m_hitFound = false;
    m_cancelled = false;
    m_search->SetDirection(Direction);
    const bool grouping = m_search->GroupResults();
    if (!Continue) m_groupHits.clear();

    PositionCursor(Continue, Direction, StartRecNo);
    if (!Continue) {
        m_shownField = -3;
        m_shownBegin = 0;
    }
    // A replace-all keeps one display from its first search to its end.
    if (!m_replaceAllRunning || !m_progressShown) StartProgress(grouping);
    m_progress =
        m_editView ? m_orderIndex : (EndOfSearchReached() ? 0 : m_cursor->AbsolutePosition());

    LoadRecordText();
    if (Continue) {
        if (m_skipRecord || m_wholeRecordHit ||
            NextHitInOtherRecord(m_snapshot, LineCount(*m_search)) || grouping ||
            m_matcher.MatchPlacement() != 0) {
            Continue = false;
            MoveToNextRecord();
        } else if (m_emptyFieldHit) {
            ResetPendingPlus();
            ResetLastHit();
            Continue = false;
            MoveToNextRecord();
        }
    }

    m_skipRecord = false;
    while (true) {
        if (EndOfSearchReached()) break;
        if (EscapeNow()) break;
        if (SearchRecords(Continue)) {
            if (!grouping) {
                m_hitFound = true;
                break;
            }
            m_groupHits.push_back(m_cursor->Record());
            MoveToNextRecord();
        }
        if (m_cancelled) break;
        Continue = false;
        YieldSlice();
    }
    if (!m_cancelled) Finish(grouping);
    if (!m_replaceAllRunning || !m_hitFound || m_cancelled) ClearProgress();
    return m_hitFound && !m_cancelled;
}

void FindReplace::StartProgress(bool grouping) {
    const qint64 count = m_editView ? qint64(m_order.size()) : m_cursor->RecordCount();
    KeepingPlace([&] {
        App::ViewHost().ReportProgress(grouping ? QStringLiteral("Grouping...")
                                                : QStringLiteral("Searching..."),
                                       0, -1, qint32(std::min<qint64>(count, INT32_MAX)));
    });
    m_progressShown = true;
}

void FindReplace::ClearProgress() {
    if (!m_progressShown) return;
    m_progressShown = false;
    KeepingPlace([] { App::ViewHost().ClearStatus(); });
}

void FindReplace::KeepingPlace(const std::function<void()>& events) {
    if (m_editView) {
        events();
        // The edit view's walk stands on its place in the order taken for this search.
        if (!EndOfSearchReached()) GotoPlace(m_orderIndex);
        return;
    }
    const bool before = m_cursor->BOF();
    const bool after = m_cursor->EOF_();
    QByteArray mark;
    if (!before && !after) {
        try {
            mark = m_cursor->RecordsetObject()->Bookmark();
        } catch (const platform::Error&) {
            // No current record (deleted under the search): there is no place to keep.
        }
    }
    events();
    if (!mark.isEmpty()) {
        m_cursor->GotoBookmark(QVariant(mark));
    } else if (after && !before) {
        m_cursor->MoveLast();
        m_cursor->MoveNext();
    } else if (before && !after) {
        m_cursor->MoveFirst();
        m_cursor->MovePrevious();
    }
}

void FindReplace::PositionCursor(bool Continue, qint32 Direction, qint32 StartRecNo) {
    DataViewHost& host = App::ViewHost();
    const qint32 current =
        HitRecordIfShown(Continue, m_editView ? host.PaneCurBookmark() : host.GridRowBookmark());
    bool placed = false;
    if (Direction == 0 && !Continue) {
        // All: from the first record of the view.
        if (m_editView) {
            m_orderIndex = -1;
            MoveToNextRecord();
        } else {
            m_cursor->MoveFirst();
        }
        placed = true;
    } else if (Direction == 0 || m_replaceAllRunning) {
        // A replace-all shows none of its hits, so the views stay where it began: it goes on
        // from the hit it has just replaced.
        placed = GotoRecord(m_lastFoundRecNo);
    } else {
        placed = GotoRecord(current);
    }
    if (StartRecNo != 0) placed = GotoRecord(HitRecordIfShown(Continue, StartRecNo)) || placed;
    if (placed) return;
    // No usable start: from the end the direction starts at.
    if (m_editView) {
        m_orderIndex = Backward() ? qint64(m_order.size()) : -1;
        MoveToNextRecord();
    } else if (Backward()) {
        m_cursor->MoveLast();
    } else {
        m_cursor->MoveFirst();
    }
}

qint32 FindReplace::HitRecordIfShown(bool Continue, qint32 current) const {
    // The pane stands on the line that prints the hit, and a line that records share belongs to
    // the first of them: while the pane stays there, the search goes on after the hit in the
    // hit's own record.
    if (m_editView && Continue && current != 0 && current == m_paneRecordAtHit)
        return m_lastFoundRecNo;
    return current;
}

bool FindReplace::GotoRecord(qint32 RecordNumber) {
    if (RecordNumber == 0) return false;
    if (m_editView) {
        const auto at = m_place.constFind(RecordNumber);
        if (at == m_place.constEnd() || !GotoPlace(*at)) return false;
        m_orderIndex = *at;
        return true;
    }
    return m_cursor->GotoBookmark(RecordNumber);
}

void FindReplace::RefreshViews() {
    if (m_editView) {
        m_cursor->Requery();
        App::ViewHost().RedrawGalley(true, false);
    } else {
        App::ViewHost().GridRefresh(false);
        // The formatted index reads the records in an order of its own, which the new text may
        // change: it reads them again.
        if (const auto preview = App::DB()->PreviewRS()) preview->Requery();
        App::ViewHost().RedrawGalley(true, false);
    }
}

void FindReplace::Finish(bool grouping) {
    DataViewHost& host = App::ViewHost();
    if (grouping) {
        host.ClearFoundText();
        m_hitFound = GroupOnHits();
        return;
    }
    if (!m_hitFound) {
        FinishWithoutHit();
        return;
    }
    // Lines over any field keep the hit's place in its own field.
    const int count = LineCount(*m_search);
    for (int i = 1; i <= count; ++i) {
        const auto data = m_search->FindData(i);
        if (data->Field() != ffcAny || !m_snapshot[i].Matched) continue;
        data->SetBeginOffset(qint16(m_snapshot[i].BeginOffset));
        data->SetEndOffset(qint16(m_snapshot[i].EndOffset));
    }
    // A replace-all shows nothing until it ends.
    if (m_replaceAllRunning) return;
    host.SetFoundText(CreateHighlightedFindText());
    if (host.FindDialogMode() == 2 && !m_wholeRecordHit) {
        std::shared_ptr<iFindData> first;
        std::shared_ptr<iFindData> last;
        qint16 fieldNo = 0;
        QString foundText;
        host.SetFoundReplaceText(GetReplacementText(first, last, fieldNo, foundText, true));
    }
    ShowHit();
}

void FindReplace::FinishWithoutHit() {
    DataViewHost& host = App::ViewHost();
    host.ClearFoundText();
    // A replace-all reports its own count when it ends.
    if (m_replaceAllRunning) return;
    QString text;
    QString title = QStringLiteral("Notice");
    if (Backward()) {
        text = QStringLiteral("The beginning of the index has been reached and there were no "
                              "records that matched your search criteria.");
    } else if (m_replaceCount != 0) {
        title = QStringLiteral("Replace");
        text = QStringLiteral("The end of the index has been reached and ") +
               QString::number(m_replaceCount) + QStringLiteral(" replacements were made.");
    } else {
        text = QStringLiteral("The end of the index has been reached and there were no records "
                              "that matched your search criteria.");
    }
    platform::MsgBox(text, platform::vbInformation, title);
    ReturnToFindCriteria();
}

void FindReplace::ReturnToFindCriteria() {
    DataViewHost& host = App::ViewHost();
    host.YieldToEvents();
    if (!m_fromMenu) host.FocusFindCriteria();
}

QString FindReplace::CreateHighlightedFindText() {
    // The matched lines in the record's order of fields, and by line within one field.
    struct Listed {
        qint16 fieldNo;
        int line;
    };
    std::vector<Listed> listed;
    for (int i = 1; i <= LineCount(*m_search); ++i) {
        const LineResult& result = m_snapshot[i];
        if (result.Matched && result.Field >= 0 && result.Field <= LastFieldIndex)
            listed.push_back({DBFieldGivenFieldNo(result.Field), i});
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed& a, const Listed& b) { return a.fieldNo < b.fieldNo; });
    QString shown;
    qint16 loadedField = 0;
    const auto close = [&] {
        if (loadedField == 0) return;
        if (!shown.isEmpty()) shown += QStringLiteral("   ");
        shown += m_text->GetTarnText();
    };
    for (const Listed& each : listed) {
        if (each.fieldNo != loadedField) {
            close();
            loadedField = each.fieldNo;
            m_text->SetTarnText(m_cursor->Fields(each.fieldNo).toString(),
                                TarnTextbox::soBreakOnFormatBoundries);
        }
        if (m_search->FindData(each.line)->Not_()) continue;
        // A hit over any field may begin on the TAB before its field: it is coloured from the
        // field's first character.
        const LineResult& result = m_snapshot[each.line];
        const int begin = std::max(result.BeginOffset, 1);
        const int length = result.EndOffset - begin + 1;
        if (length < 1) continue;
        int last = 0;
        const int first = m_text->GetSegmentIndexGivenStartAndLength(begin, length, last);
        if (first <= 0) return {};
        // A hit over any field may run on past the TAB that ends its field: the panel colours
        // it to the field's end.
        const auto& runs = m_text->Segments();
        int coloured = 0;
        for (int r = first; coloured < length && r <= runs->Count(); ++r) {
            runs->Item(r)->Style()->SetColorID(4);
            coloured += int(runs->Item(r)->Text().size());
        }
    }
    close();
    // A hit made of several lines continues after its furthest part in the field of the hit.
    if (listed.size() > 1) {
        for (int i = 1; i <= LineCount(*m_search); ++i) {
            const LineResult& result = m_snapshot[i];
            if (!result.Matched || result.Field != m_lastHitField) continue;
            m_lastHitBegin = std::max(m_lastHitBegin, result.BeginOffset);
            m_lastHitEnd = std::max(m_lastHitEnd, result.EndOffset);
        }
    }
    return shown;
}

bool FindReplace::GroupOnHits() {
    DataViewHost& host = App::ViewHost();
    // The hits were gathered in memory, so an empty result or Escape leaves the user's marks
    // and the grouping as they were.
    if (m_groupHits.empty()) {
        if (m_editView)
            host.RedrawGalley(false, false);
        else
            host.GridRefresh(false);
        platform::MsgBox(QStringLiteral("There were no records that matched your search criteria."),
                         platform::vbInformation, QStringLiteral("Notice"));
        ReturnToFindCriteria();
        return false;
    }
    TNP7DB& db = *App::DB();
    Undo& undo = App::UndoObject();
    const qint32 oldType = undo.GroupType();
    const qint32 oldState = db.GroupState();
    const QString oldData = db.GroupData();
    UndoScope step(undo, 3, QStringLiteral("Group Find Results"), -1, hlUnknownLevel, false);
    db.ClearSelectedRecords(true);
    for (const qint32 record : m_groupHits) {
        if (GotoRecord(record)) m_cursor->SetSelected(true);
    }
    qint32 error = 0;
    db.GroupOnSelectedRecords(error);
    host.HideFindDialog();
    host.LayoutPanes();
    host.SetFocusToActiveView();
    undo.AddGroupViewRecord(oldType, oldState, oldData, undo.GroupType(), db.GroupState(),
                            db.GroupData(), m_cursor->SortMethod(), -1);
    step.End();
    return true;
}

void FindReplace::ShowHit() {
    DataViewHost& host = App::ViewHost();
    const qint32 field = m_results[1].Field;
    if (host.PaneMode() == vmSlave) {
        // The grid shows the main heading, the subheadings the index uses (six at most) and
        // then the page.
        host.GridSetRowBookmark(m_lastFoundRecNo);
        host.GridFirstCell();
        if (field < 0) return;
        const int shown = std::min<int>(IndexSubheadingLevels(), 6);
        const int moves = field == PageFieldIndex ? shown + 1 : std::min<int>(field, shown);
        for (int k = 0; k < moves; ++k)
            host.GridNextCell();
        return;
    }
    qint32 level = hlUnknownLevel;
    if (field >= 0 && field < PageFieldIndex)
        level = field;
    else if (field > PageFieldIndex && field <= LastFieldIndex)
        level = field - 1;
    host.PaneGotoRecord(m_lastFoundRecNo, level);
    m_paneRecordAtHit = host.PaneCurBookmark();
}

QString FindReplace::StuffFormattedTextWithStyleData(const QString& Text, int Offset,
                                                     int DeleteCount, const QString& InsertText,
                                                     const TarnTextbox::iStyle& Style) {
    TarnTextbox::iStyle style = Style;
    m_text->SetTarnText(m_text->Stuff(Text, Offset, DeleteCount, InsertText, &style));
    return m_text->GetTarnText();
}

QString FindReplace::StuffFormattedText(const QString& Text, int Offset, int DeleteCount,
                                        const QString& InsertText,
                                        const iReplaceData& ReplaceData) {
    const TarnTextbox::iStyle found =
        m_results[1].Style ? *m_results[1].Style : TarnTextbox::iStyle();
    if (ReplaceData.FontChoice() == rfcDontChange && ReplaceData.Special() == rsaDontChange &&
        ReplaceData.AnyStyle())
        return StuffFormattedTextWithStyleData(Text, Offset, DeleteCount, InsertText, found);
    TarnTextbox::iStyle style;
    style.SetBold(ReplaceData.Bold());
    style.SetItalic(ReplaceData.Italic());
    style.SetUnderline(ReplaceData.Underline());
    style.SetSuperscript(ReplaceData.Superscript());
    style.SetSubscript(ReplaceData.Subscript());
    style.SetStrikeThru(ReplaceData.Strikethru());
    style.SetSmallCaps(ReplaceData.SmallCaps());
    style.SetFontID(ReplaceData.FontChoice() == rfcDontChange ? found.FontID()
                                                              : int(ReplaceData.FontChoice()) - 1);
    style.SetColorID(ReplaceData.Special() == rsaDontChange ? found.ColorID()
                                                            : int(ReplaceData.Special()) - 1);
    return StuffFormattedTextWithStyleData(Text, Offset, DeleteCount, InsertText, style);
}

bool FindReplace::GotoPlace(qint64 place) {
    // A record deleted since the order was taken is gone from the view, or holds another number.
    return m_cursor->GotoBookmark(m_marks[size_t(place)]) &&
           m_cursor->Record() == m_order[size_t(place)];
}

bool FindReplace::EscapeNow() {
    if (App::ViewHost().EscapePressed()) m_cancelled = true;
    return m_cancelled;
}

void FindReplace::YieldSlice() {
    if (m_slice.elapsed() < m_yieldInterval) return;
    KeepingPlace([] { App::ViewHost().YieldToEvents(); });
    m_slice.restart();
}

bool FindReplace::SearchRecords(bool Continue) {
    iSearchData& search = *m_search;
    m_matcher.SetUsePatterns(search.UsePatterns());
    const int count = LineCount(search);
    std::array<qint32, MaxFindLines + 1> lineFields{};
    for (int i = 1; i <= count; ++i)
        lineFields[i] = search.FindData(i)->Field();
    m_pending.Field = -1;
    bool matched = false;
    bool retried = false;
    LineResults previous;
    while (!matched && !EscapeNow()) {
        for (int i = 1; i <= count; ++i) {
            m_results[i].Operator = search.FindData(i)->Options();
            m_results[i].Matched = false;
        }
        int line = m_pending.Field != -1 ? std::max(m_pending.Line, 1) : 1;
        while (line <= count) {
            auto data = search.FindData(line);
            if (!MatchFindLine(line, Continue)) {
                data->SetEndOffset(0);
            } else {
                Continue = false;
                data->SetFoundField(fFieldChoice(m_results[line].Field));
            }
            while (line <= count && search.FindData(line)->Options() == foPlus)
                ++line;
            ++line;
        }
        m_snapshot = m_results;
        matched = CombineLineResults(m_results, count, search.Not_());
        m_wholeRecordHit = matched && search.Not_();
        if (m_wholeRecordHit) {
            // A negated hit has no place of its own: it is the whole record.
            m_results[1].Field = -1;
            m_results[1].BeginOffset = m_results[1].EndOffset = 0;
            m_lastFoundRecNo = m_cursor->Record();
            m_lastHitField = -1;
            m_lastHitBegin = m_lastHitEnd = 0;
        }
        if (!matched) {
            // Staying would examine the record again; when the last try gave the same outcome it
            // would give it for ever, so the search moves on.
            const bool stale = retried && SameOutcome(previous, m_snapshot, count);
            if (stale || MoveOnAfterMiss(m_snapshot, lineFields, count, m_pending.Field != -1)) {
                m_pending.Field = -1;
                retried = false;
                if (MoveToNextRecord()) break;
                Continue = false;
            } else {
                previous = m_snapshot;
                retried = true;
            }
        } else if (m_editView && HitAlreadyShown()) {
            matched = false;
            Continue = true;
        } else if (!m_wholeRecordHit && m_results[1].Field >= 0) {
            m_emptyFieldHit =
                m_cursor->Fields(DBFieldGivenFieldNo(m_snapshot[1].Field)).toString().isEmpty();
        }
        if (!matched && EndOfSearchReached()) break;
        YieldSlice();
    }
    if (m_editView && matched) TrackShownHit();
    if (matched && !m_wholeRecordHit) {
        const int count2 = LineCount(search);
        m_hitField = search.FindData(1)->FoundField();
        m_hitBegin = search.FindData(1)->BeginOffset();
        const int end = search.FindData(count2)->EndOffset();
        m_hitText = FieldPlainText(m_hitField).mid(m_hitBegin - 1, end - m_hitBegin + 1);
    }
    return matched;
}

void FindReplace::TrackShownHit() {
    const LineResult& hit = m_results[1];
    if (m_recordText == m_shownText) {
        if (m_shownField < hit.Field) {
            m_shownField = hit.Field;
            m_shownBegin = hit.BeginOffset;
        } else if (hit.BeginOffset > m_shownBegin) {
            m_shownBegin = hit.BeginOffset;
        }
    } else {
        m_shownText = m_recordText;
        m_shownField = hit.Field;
        m_shownBegin = hit.BeginOffset;
    }
}

bool FindReplace::HitAlreadyShown() const {
    const LineResult& hit = m_results[1];
    if (hit.Field == PageFieldIndex || hit.Field < 0) return false;
    if (EntryUpToField(m_shownText, hit.Field) != EntryUpToField(m_recordText, hit.Field))
        return false;
    return hit.Field < m_shownField ||
           (hit.Field == m_shownField && hit.BeginOffset <= m_shownBegin);
}

bool FindReplace::MoveToNextRecord() {
    bool end = false;
    if (m_editView) {
        const qint64 step = Backward() ? -1 : 1;
        const qint64 size = qint64(m_order.size());
        // Records deleted since the order was taken are passed over.
        do {
            m_orderIndex += step;
        } while (m_orderIndex >= 0 && m_orderIndex < size && !GotoPlace(m_orderIndex));
        end = m_orderIndex < 0 || m_orderIndex >= size;
    } else if (Backward()) {
        m_cursor->MovePrevious();
        end = m_cursor->BOF();
    } else {
        m_cursor->MoveNext();
        end = m_cursor->EOF_();
    }
    LoadRecordText();
    ++m_progress;
    App::ViewHost().UpdateProgress(qint32(std::min<qint64>(m_progress, INT32_MAX)));
    return end;
}

bool FindReplace::EndOfSearchReached() {
    if (m_editView) return m_orderIndex < 0 || m_orderIndex >= qint64(m_order.size());
    return Backward() ? m_cursor->BOF() : m_cursor->EOF_();
}

void FindReplace::LoadRecordText() {
    m_matcherHoldsRecord = false;
    m_plainFields.clear();
    if (EndOfSearchReached()) {
        m_recordText.clear();
        return;
    }
    m_recordText = m_cursor->Entry() + m_cursor->Page();
    GiveMatcherRecordText();
    if (!m_recordText.isEmpty()) m_plainFields = m_matcher.PlainText().split(QLatin1Char('\t'));
}

void FindReplace::GiveMatcherRecordText() {
    if (m_matcherHoldsRecord) return;
    m_matcher.SetTextToSearch(m_recordText);
    m_matcherHoldsRecord = true;
}

void FindReplace::ResetPendingPlus() {
    m_pending = PendingPlus{};
    m_emptyFieldHit = false;
}

void FindReplace::ResetLastHit() {
    m_lastFoundRecNo = 0;
    m_lastHitField = -1;
    m_lastHitBegin = 0;
    m_lastHitEnd = 0;
}

bool FindReplace::MatchFindLine(int line, bool Continue, bool Chained) {
    iFindData& data = *m_search->FindData(line);
    const bool replacing = m_search->SearchType() == 1;
    bool found = false;
    qint32 field = data.Field();
    if (Chained) {
        const PendingPlus remembered = m_pending;
        field = remembered.Field;
        const int start = FieldOffsetToRecordOffset(m_plainFields, field, remembered.End) + 1;
        GiveMatcherRecordText();
        m_matcher.FindMatch(data, start, found, line);
        found = found && data.BeginOffset() == start;
        if (found) {
            TakeRecordHit(data, line, field);
            if (data.Options() == foPlus)
                found = RunPlusChain(line, field, data.BeginOffset(), data.EndOffset());
        }
        m_pending = remembered;
    } else if (field == ffcAny) {
        int retry = 0;
        while (true) {
            GiveMatcherRecordText();
            int start = 0;
            if (retry != 0) {
                start = retry + 1;
                retry = 0;
            } else if (Continue && replacing && m_lastStepReplace) {
                // After a replacement: right after the text written in place of the hit.
                start = m_writtenLength +
                        FieldOffsetToRecordOffset(m_plainFields, m_lastHitField, m_lastHitBegin);
            } else if (Continue) {
                start = FieldOffsetToRecordOffset(m_plainFields, m_lastHitField, m_lastHitEnd) + 1;
            }
            m_matcher.FindMatch(data, start, found, line);
            field = FieldIndexAtRecordOffset(m_plainFields, data.BeginOffset());
            if (!found) break;
            TakeRecordHit(data, line, field);
            if (data.Options() != foPlus ||
                RunPlusChain(line, field, data.BeginOffset(), data.EndOffset()))
                break;
            found = false;
            retry = FieldOffsetToRecordOffset(m_plainFields, field, data.BeginOffset());
        }
    } else {
        int retry = 0;
        while (true) {
            m_matcherHoldsRecord = false;
            m_matcher.SetTextToSearch(m_cursor->Fields(DBFieldGivenFieldNo(field)).toString());
            int start = 0;
            if (retry != 0) {
                start = retry + 1;
                retry = 0;
            } else if (Continue && replacing && m_lastStepReplace) {
                start =
                    m_writtenLength == 0 ? m_lastHitBegin + 1 : m_writtenLength + m_lastHitBegin;
            } else if (Continue) {
                start = m_lastHitEnd + 1;
            }
            m_matcher.FindMatch(data, start, found, line);
            if (!found) break;
            if (replacing)
                CaptureStyleAtOffset(
                    FieldOffsetToRecordOffset(m_plainFields, field, data.BeginOffset()), line);
            if (data.Options() != foPlus ||
                RunPlusChain(line, field, data.BeginOffset(), data.EndOffset()))
                break;
            found = false;
            retry = data.BeginOffset();
        }
    }
    LineResult& result = m_results[line];
    result.BeginOffset = data.BeginOffset();
    result.EndOffset = data.EndOffset();
    result.Field = field;
    result.Operator = data.Options();
    result.Matched = found;
    m_search->SetMatched(line, found);
    if (found && !Chained) {
        m_lastFoundRecNo = m_cursor->Record();
        m_lastHitBegin = data.BeginOffset();
        m_lastHitEnd = data.EndOffset();
        m_lastHitField = field;
    }
    return found;
}

void FindReplace::TakeRecordHit(iFindData& data, int line, qint32 field) {
    // The matcher gives record positions; the line keeps them as positions in the hit's field.
    if (m_search->SearchType() == 1) CaptureStyleAtOffset(data.BeginOffset(), line);
    int begin = data.BeginOffset();
    int end = data.EndOffset();
    ConvertRecordOffsetsToFieldOffsets(m_plainFields, field, begin, end);
    data.SetBeginOffset(qint16(begin));
    data.SetEndOffset(qint16(end));
}

bool FindReplace::RunPlusChain(int line, qint32 field, int begin, int end) {
    m_pending = PendingPlus{field, begin, end, line};
    m_emptyFieldHit = false;
    if (line + 1 > LineCount(*m_search)) return false;
    return MatchFindLine(line + 1, false, true);
}

void FindReplace::CaptureStyleAtOffset(int recordPosition, int line) {
    TarnTextbox::TarnText text;
    text.SetTarnText(m_recordText);
    const auto& runs = text.Segments();
    LineResult& result = m_results[line];
    int start = 1;
    for (int i = 1; i <= runs->Count(); ++i) {
        const auto run = runs->Item(i);
        if (!result.Style) result.Style = std::make_shared<TarnTextbox::iStyle>();
        result.Style->SetAll(run->Style()->All());
        const int length = int(run->Text().size());
        if (start <= recordPosition && recordPosition < start + length) break;
        start += length;
    }
}

QString FindReplace::FieldPlainText(qint32 fieldIndex) {
    m_text->SetTarnText(m_cursor->Fields(DBFieldGivenFieldNo(fieldIndex)).toString());
    return m_text->GetTarnText(TarnTextbox::dfPlain, false, false);
}

QString FindReplace::CombinedReplaceText() const {
    if (!m_search) return {};
    QString combined;
    for (int i = 1; i <= std::clamp<int>(m_search->ReplaceDataCount(), 0, MaxFindLines); ++i) {
        const QString with = m_search->ReplaceData(i)->ReplaceWith();
        combined += m_matcher.UsePatterns()
                        ? FillPatternGroups(
                              with, [this](int n) { return m_matcher.PatternGroupText(n); },
                              m_cursor->Fields(DBFieldGivenFieldNo(m_hitField)).toString())
                        : with;
    }
    return combined;
}

QString FindReplace::GetReplacementText(std::shared_ptr<iFindData>& FirstLine,
                                        std::shared_ptr<iFindData>& LastLine, qint16& FieldNo,
                                        QString& FoundText, bool Preview) {
    iSearchData& search = *m_search;
    FirstLine = search.FindData(1);
    LastLine = search.FindData(std::max(LineCount(search), 1));
    FoundText.clear();
    GotoRecord(m_lastFoundRecNo);
    FieldNo = DBFieldGivenFieldNo(FirstLine->FoundField());
    QString text = m_cursor->Fields(FieldNo).toString();
    int position = FirstLine->BeginOffset();
    const int length = LastLine->EndOffset() - FirstLine->BeginOffset() + 1;
    const TarnTextbox::iStyle found =
        m_results[1].Style ? *m_results[1].Style : TarnTextbox::iStyle();
    const int lines = std::clamp<int>(search.ReplaceDataCount(), 0, MaxFindLines);
    for (int i = 1; i <= lines; ++i) {
        const iReplaceData& line = *search.ReplaceData(i);
        const bool star = search.FindData(i)->FindWhat() == QStringLiteral("*");
        const bool patterns = star || search.UsePatterns();
        QString with = line.ReplaceWith();
        if (star && with == QStringLiteral("*")) with = QStringLiteral("{1}");
        if (patterns)
            with = FillPatternGroups(
                with, [this](int n) { return m_matcher.PatternGroupText(n); }, text);
        if (i == 1 && line.MaintainCase()) {
            m_text->SetTarnText(text);
            FoundText = text.isEmpty() ? QString()
                                       : m_text->GetTarnText(TarnTextbox::dfPlain, false, false)
                                             .mid(position - 1, length);
            with = MaintainCase(with, FoundText);
        }
        TarnTextbox::cReplaceData style;
        FillReplaceStyleData(style, line);
        with = ApplyFoundStyle(with, found, line);
        if (i == 1 && line.FontChoice() != 0) {
            // The whole field returns to the default font before the replacement goes in.
            m_text->SetTarnText(text, TarnTextbox::soBreakOnFormatBoundries);
            const auto& runs = m_text->Segments();
            for (int r = 1; r <= runs->Count(); ++r)
                runs->Item(r)->Style()->SetFontID(0);
            text = m_text->GetTarnText(TarnTextbox::dfNormal, false, false);
        }
        const QString inserted =
            Preview ? QStringLiteral("/y4") + with + QStringLiteral("/y0") : with;
        text = m_text->StuffWithStyleData(text, position, i == 1 ? length : 0, inserted, style);
        position += int(with.size());
    }
    return text;
}

bool FindReplace::HitStillThere() {
    if (!m_search || m_lastFoundRecNo == 0) return false;
    if (m_wholeRecordHit) {
        platform::MsgBox(QStringLiteral("A Not search finds whole records: there is no found "
                                        "text to replace."));
        return false;
    }
    if (!GotoRecord(m_lastFoundRecNo) ||
        FieldPlainText(m_hitField).mid(m_hitBegin - 1, m_hitText.size()) != m_hitText) {
        platform::MsgBox(QStringLiteral("The found text is no longer where it was found. Find "
                                        "it again before replacing."));
        return false;
    }
    return true;
}

void FindReplace::WriteReplacement() {
    std::shared_ptr<iFindData> first;
    std::shared_ptr<iFindData> last;
    qint16 fieldNo = 0;
    QString foundText;
    const QString text = GetReplacementText(first, last, fieldNo, foundText, false);
    // Taken while the field still holds the hit, which "{0}" stands for.
    m_writtenLength = int(CombinedReplaceText().size());
    const qint32 record = m_lastFoundRecNo;
    const qint32 level = Undo::RestoreLevelGivenFieldNo(fieldNo);
    RecordList records{record};
    // In the edit view a heading is printed once for the records that share it: all of them
    // take the new text.
    if (m_editView && fieldNo != 12)
        App::EditFunctionsObj().SelectHeading(record, fieldNo - 2, records);
    for (const qint32 each : records) {
        App::UndoObject().AddUndoRecord(each, level, false);
        if (!m_cursor->GotoBookmark(each)) continue;
        m_cursor->SaveField(fieldNo, text);
        ++m_replaceCount;
        // A heading that many records share takes a while: events run meanwhile, the group is
        // written whole.
        if (m_replaceAllRunning) YieldSlice();
    }
    m_cursor->GotoBookmark(record);
    LoadRecordText();
    m_shownText = m_recordText;
    if (m_editView) {
        // The records that share the heading hold the written text now: the place shown covers
        // it, so that in them only hits after it are found, each once.
        m_shownField = m_hitField;
        m_shownBegin = m_hitBegin + m_writtenLength - 1;
    }
    m_lastStepReplace = true;
}

bool FindReplace::Replace() {
    const Application::SearchScope running;
    if (!HitStillThere()) return false;
    UndoScope step(App::UndoObject(), 2, QStringLiteral("Replace"), m_lastFoundRecNo,
                   Undo::RestoreLevelGivenFieldChoice(std::min<qint32>(m_hitField, PageFieldIndex)),
                   false);
    WriteReplacement();
    step.End();
    RefreshViews();
    // The redraw may stand the pane on another record of the hit's line: Find Next goes on
    // after the replacement all the same.
    if (m_editView) m_paneRecordAtHit = App::ViewHost().PaneCurBookmark();
    return true;
}

void FindReplace::ReplaceAll() {
    const Application::SearchScope searching;
    if (!HitStillThere()) return;
    m_hitFound = true;
    m_replaceAllRunning = true;
    // A run that fails ends too: later searches show their hits and report again.
    const std::unique_ptr<bool, void (*)(bool*)> running(&m_replaceAllRunning,
                                                         [](bool* flag) { *flag = false; });
    const qint32 start = m_hitField == PageFieldIndex ? -2 : m_hitField;
    UndoScope step(App::UndoObject(), 2, QStringLiteral("Replace All"), m_lastFoundRecNo, start,
                   false);
    m_slice.start();
    try {
        ReplaceEachHit();
    } catch (...) {
        // The display of a failed run goes too: while it shows, the user's input is held.
        ClearProgress();
        throw;
    }
    ClearProgress();
    step.End();
    m_replaceAllRunning = false;
    // A run stopped with Escape or Cancel keeps what it wrote, without a report.
    if (!m_cancelled)
        platform::MsgBox(QString::number(m_replaceCount) +
                             QStringLiteral(" replacements were made."),
                         platform::vbOKOnly, QStringLiteral("Replace All"));
    RefreshViews();
}

void FindReplace::ReplaceEachHit() {
    while (m_hitFound) {
        WriteReplacement();
        const qint32 record = m_lastFoundRecNo;
        const qint32 field = m_hitField;
        const int writtenEnd = m_hitBegin + m_writtenLength;
        m_hitFound = Find(*m_search, true, true);
        // A hit inside or before the text just written would be replaced again and again: the
        // search goes on in the next record instead.
        while (m_hitFound && !m_wholeRecordHit && m_lastFoundRecNo == record &&
               m_hitField == field && m_hitBegin < writtenEnd) {
            m_skipRecord = true;
            m_hitFound = Find(*m_search, true, true);
        }
        // A Not search's hits are whole records, with nothing to replace: the run ends.
        if (m_hitFound && (m_wholeRecordHit || !HitStillThere())) m_hitFound = false;
    }
}

} // namespace TarnIndex
