#include "ErrorScan.h"

#include "app/commands/OrphanSubheadings.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/EscapeFlag.h"
#include "controls/galley/GalleyEngine.h"
#include "core/format/CompareKeys.h"
#include "core/format/Sorting.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnText.h"
#include "platform/db/Database.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace TarnIndex {

namespace {

struct MessageText {
    const char* text;
    const char* details;
};

// Errors begin with colour 5, warnings with colour 6.
const std::array<MessageText, 21> kMessages = {{
    {"", ""},
    {"/y5/b1Error:/b0/y0 /u1/b1Does not exist: /b0The referenced entry does not exist./u0",
     "You have referenced, through a cross-reference, an index entry that does not exist. There "
     "are two possibilities:/nl/b11)/b0 The referenced entry does not exist./nl/b12)/b0 The "
     "referenced entry exists, but is worded differently than the target in the cross-reference "
     "or there may be formatting differences."},
    {"/y5/b1Error:/b0/y0 /u1/b1Circular/b0: The target of the cross-reference points to another "
     "index entry that then points back to this entry./u0",
     "The index entry referenced by this 'see' cross-reference refers back to this entry. If "
     "neither of the targets has locators, they should both be deleted. Otherwise delete the "
     "cross-reference from the target that has locators."},
    {"/y6/b1Warning:/b0/y0 /u1/b1Format Problem: /b0Cross-reference with formatting applied./u0",
     "You may have entered a cross-reference and applied formatting, such as italics or "
     "underlining, to the word(s) 'see' or 'see also'. Tarn Index applies formatting "
     "automatically and you should not add your own formatting. Please remove the formatting."},
    {"/y6/b1Warning:/b0/y0 /u1/b1Format Problem: /b0More than one cross-reference in one "
     "record./u0",
     "You may have entered two or more cross-references in one index record (separated by a "
     "semicolon). Tarn Index allows only one cross-reference per index record. To fix this "
     "problem, you must duplicate this record for as many cross-references exist and then edit "
     "the records to have just one cross-reference each."},
    {"/y5/b1Error:/b0/y0 /u1/b1Format Problem: /b0Cross-reference must be in Page field./u0",
     "You have entered a cross-reference in a field other than the Page field. All "
     "cross-references must be placed in the Page field. To solve this problem, move the "
     "cross-reference to the Page field."},
    {"/y5/b1Error:/b0/y0 /u1/b1Illegal: /b0Heading includes both a 'See' cross-reference and a "
     "page reference./u0",
     "This entry has both a 'see' cross-reference and a page reference. This is by definition an "
     "error. The cross-reference should be changed to a 'see also' cross-reference."},
    {"/y5/b1Error:/b0/y0 /u1/b1Illegal: /b0Heading with a 'see' cross-reference also has "
     "subheadings./u0",
     "This entry includes a 'see' cross-reference and also has subheadings. This is by "
     "definition an error. The cross-reference should be changed to a 'see also' "
     "cross-reference."},
    {"/y5/b1Error:/b0/y0 /u1Illegal entry form./u0",
     "Every entry you make must have a main heading and every subheading must have a parent "
     "heading. You have an illegal empty heading in this index entry."},
    {"/y5/b1Error:/b0/y0 /u1Mismatched start/stop codes./u0",
     "The index entry is illegal. You have formatting codes for bold, italic etc. that have a "
     "mismatch on the number of start/stop format codes. This must be fixed or undetermined "
     "results will occur in the final generated index."},
    {"/y6/b1Warning:/b0/y0 /u1Orphaned subheading./u0",
     "This entry has an orphaned subheading. You can click the Merge button to promote the "
     "subheading with it's parent or you can let Tarn Index promote all orphan subheadings "
     "automatically by using the Merge Orphans option in the Heading Style tab of the Index "
     "Options dialog."},
    {"/y6/b1Warning:/b0/y0 /u1Questionable: Reference within a range./u0",
     "You have a single page reference that is also included within a range of pages such as "
     "'warnings, 5-9, 7'. In this example you should delete '7' from the index."},
    {"/y6/b1Warning:/b0/y0 /u1Questionable: Too many locators?/u0",
     "You have more than five locators (or the number you specified in the Error Scan dialog). "
     "Although this is not an error, you may want to investigate this entry to verify that this "
     "many locators is appropriate."},
    {"/y5/b1Error:/b0/y0 /u1Second page in the page range is less than the first page./u0",
     "You have entered a page range in which the second page in the page range is less than or "
     "equal to the first page in the range. Example: 5-3 or 12-12. You need to check this page "
     "range because it is invalid."},
    {"/y6/b1Warning:/b0/y0 /u1Questionable: Page range to large?/u0",
     "The second page of the page range has more digits than the first page and the range is "
     "greater than 20. This indicates the possibility of a typographical error in the page "
     "range. Please check the range for accuracy."},
    {"/y6/b1Warning:/b0/y0 /u1Mismatched braces, brackets or parentheses./u0",
     "You have unmatched opening and closing parentheses, brackets, or braces. Although this is "
     "only a warning, you should check to see if you have made an error in this index entry."},
    {"/y6/b1Warning:/b0/y0 /u1Possible undifferentiated Locators./u0",
     "This heading has locators and also has subheadings. You may want to create subheadings for "
     "these locators. Alternatively, you may have a subheading where none is needed."},
    {"/y5/b1Error:/b0/y0 /u1No locator or cross-reference./u0",
     "You have entered a main heading or subheading, but have not also entered a locator or "
     "cross-reference. Please note that you may need to be in Data Entry View (the grid) to see "
     "this problem. It may not be obvious in the Preview Pane."},
    {"/y5/b1Error:/b0/y0 /u1/b1Illegal: /b0Entry with both a 'see' and 'see also' "
     "cross-reference./u0",
     "You have an index entry that contains both a 'see' cross-reference and a 'see also' "
     "cross-reference. This is, by definition, an error. You most likely need to change the see "
     "reference to a see also reference or delete it."},
    {"/y5/b1Error:/b0/y0 /u1/b1Circular/b0: The cross-reference points to the heading from "
     "which it has been made./u0",
     "You have a cross-reference target that points to the index entry that contains the "
     "cross-reference. This is an error and must be fixed. You should either update the target "
     "to point to a different heading or remove the cross-reference."},
    {"/y5/b1Error:/b0/y0 /u1/b1Illegal: /b0You have a 'see also' cross-reference from an entry "
     "that has no locators or subheadings./u0",
     "You have a 'see also' cross-reference from an entry that has no locators or subheadings. "
     "By definition, a 'see also' cross-reference points to additional information. You should "
     "change this to a 'see' cross-reference or remove the reference completely."},
}};

void CheckMessageIndex(int index) {
    if (index < 0 || index >= int(kMessages.size()))
        platform::Raise(platform::errSubscriptOutOfRange);
}

// A word list of the locator settings: split on ", " and lower-cased; empty words stay.
QStringList WordList(const QString& text) {
    if (text.isEmpty()) return {QString()};
    QStringList words = text.split(QStringLiteral(", "));
    for (QString& word : words)
        word = word.toLower();
    return words;
}

} // namespace

// ---- Host

void ErrorScanHost::ReportProgress(const QString& Text, qint32 Maximum) {
    App::ViewHost().ReportProgress(Text, 0, 0, Maximum);
}

void ErrorScanHost::UpdateProgress(qint32 Value) {
    App::ViewHost().UpdateProgress(Value);
}

void ErrorScanHost::ClearStatus() {
    App::ViewHost().ClearStatus();
}

bool ErrorScanHost::Cancelled() {
    constexpr qint64 kEventsMs = 50;
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= kEventsMs) {
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
    return Application::EscapePressed();
}

// ---- Object

ErrorScan::ErrorScan(TNP7DB& Database)
    : m_db(Database), m_engine(std::make_unique<Galley::GalleyEngine>()),
      m_text(std::make_unique<TarnTextbox::TarnText>()) {}

ErrorScan::~ErrorScan() = default;

void ErrorScan::Init(IndexSettings& Settings) {
    Galley::iLocatorInfo& locators = Settings.LocatorInfo();
    m_generalWords = WordList(locators.GeneralXRefIdentifiers());
    m_ignoredWords = WordList(locators.IgnoredXrefWords());
    m_engine->SetConfig_IndexInfo(Settings.IndexInfo());
    m_engine->SetConfig_SortingInfo(Settings.SortingInfo());
    m_engine->SetConfig_LocatorInfo(locators);
    m_subheadingLevels = Settings.IndexInfo().SubheadingLevels();
}

QString ErrorScan::Message(int Index) const {
    CheckMessageIndex(Index);
    return QString::fromUtf8(kMessages[size_t(Index)].text);
}

QString ErrorScan::MessageDetails(int Index) const {
    CheckMessageIndex(Index);
    return QString::fromUtf8(kMessages[size_t(Index)].details);
}

const ErrorScan::Result& ErrorScan::ResultAt(qint32 Index) const {
    static const Result empty;
    if (Index == 0) return empty;
    if (Index < 0 || Index > ErrorCount()) platform::Raise(platform::errSubscriptOutOfRange);
    return m_results[size_t(Index) - 1];
}

qint32 ErrorScan::ErrorRecord(qint32 Index) const {
    return ResultAt(Index).record;
}
qint16 ErrorScan::ErrorMessageNumber(qint32 Index) const {
    return ResultAt(Index).message;
}
qint16 ErrorScan::ErrorColumn(qint32 Index) const {
    return ResultAt(Index).column;
}
QString ErrorScan::ErrorEntry(qint32 Index) const {
    return ResultAt(Index).entry;
}

void ErrorScan::SetErrorEntry(qint32 Index, const QString& Value) {
    if (Index < 1 || Index > ErrorCount()) platform::Raise(platform::errSubscriptOutOfRange);
    m_results[size_t(Index) - 1].entry = Value;
}

void ErrorScan::Append(qint32 record, const QString& entry, qint16 column, qint16 message,
                       const QString& path) {
    m_results.push_back({entry, column, message, record, path});
}

// ---- Scan

bool ErrorScan::ScanForErrors() {
    ErrorScanHost host;
    return ScanForErrors(host);
}

bool ErrorScan::ScanForErrors(ErrorScanHost& Host) {
    m_host = &Host;
    m_results.clear();
    ReadView();
    using Check = bool (ErrorScan::*)();
    const std::array<std::pair<bool, Check>, 8> checks = {{
        {m_checkXrefFormat, &ErrorScan::CheckXrefEntryForm},
        {m_checkXrefFormat, &ErrorScan::CheckSeeReferences},
        {m_checkForm, &ErrorScan::CheckEntryForm},
        {m_checkQuestionable, &ErrorScan::CheckQuestionable},
        {m_checkUndifferentiated, &ErrorScan::CheckUndifferentiated},
        {m_checkExistence, &ErrorScan::CheckXrefExistence},
        {m_checkCircular, &ErrorScan::CheckCircular},
        {m_checkOrphans, &ErrorScan::CheckOrphans},
    }};
    bool completed = true;
    for (const auto& [on, check] : checks) {
        if (!on) continue;
        if (!(this->*check)()) {
            completed = false;
            break;
        }
    }
    if (completed) completed = !Host.Cancelled();
    m_rows.clear();
    m_byKey.clear();
    m_seeTargets.clear();
    m_host = nullptr;
    return completed;
}

// The view is read once, in its order, through the filter and group in force; the checks and
// the target look-ups work on this copy, so the standing views never move.
void ErrorScan::ReadView() {
    m_rows.clear();
    auto view = m_db.OpenTNP7Recordset(QStringLiteral("Error Scan"), rtSortedView);
    if (!view) return;
    view->RecreateRecordset();
    view->MoveFirst();
    m_rows.reserve(size_t(std::max<qint64>(0, view->RecordCount())));
    while (!view->EOF_()) {
        m_rows.push_back({view->Record(), view->Entry(), view->Page(), view->SortKey()});
        view->MoveNext();
    }
    m_db.CloseRecordset(view);

    m_byKey.resize(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_byKey[i] = i;
    std::stable_sort(m_byKey.begin(), m_byKey.end(), [this](size_t a, size_t b) {
        return Galley::CompareKeys(m_rows[a].sortKey, m_rows[b].sortKey) < 0;
    });
}

std::vector<size_t> ErrorScan::AllRows() const {
    std::vector<size_t> rows(m_rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return rows;
}

bool ErrorScan::Walk(const QString& status, const std::vector<size_t>& rows,
                     const std::function<void(size_t)>& examine) {
    m_host->ReportProgress(status, qint32(rows.size()));
    bool completed = true;
    qint32 counter = 1;
    for (size_t row : rows) {
        if (m_host->Cancelled()) {
            completed = false;
            break;
        }
        m_host->UpdateProgress(counter++);
        examine(row);
    }
    m_host->ClearStatus();
    return completed;
}

bool ErrorScan::WalkGroups(const QString& status,
                           const std::function<void(const Group&)>& examine) {
    m_host->ReportProgress(status, qint32(m_rows.size()));
    bool completed = true;
    for (size_t first = 0; first < m_rows.size();) {
        if (m_host->Cancelled()) {
            completed = false;
            break;
        }
        const Group group = GroupAt(first);
        m_host->UpdateProgress(qint32(group.end));
        examine(group);
        first = group.end;
    }
    m_host->ClearStatus();
    return completed;
}

ErrorScan::Group ErrorScan::GroupAt(size_t first) const {
    Group group;
    group.first = first;
    const QString& entry = m_rows[first].entry;
    size_t i = first;
    QStringList locators;
    for (; i < m_rows.size() && m_rows[i].entry == entry; ++i) {
        const QString page = m_rows[i].page.toLower();
        if (page.startsWith(QStringLiteral("see also ")))
            group.hasSeeAlso = true;
        else if (page.startsWith(QStringLiteral("see ")))
            group.hasSee = true;
        else
            group.hasLocators = true;
        if (!page.startsWith(QStringLiteral("see "))) locators.append(m_rows[i].page);
    }
    group.end = i;
    group.locators = locators.join(u'\t');
    // A heading has subheadings when the next record lies below it: its path continues the
    // group's path past a TAB, so "apples" does not count as a subheading of "apple".
    if (i < m_rows.size()) {
        QString path = entry;
        while (path.endsWith(u'\t'))
            path.chop(1);
        path += u'\t';
        const QString& next = m_rows[i].entry;
        group.hasSubheadings = next.startsWith(path) && next.size() > path.size() &&
                               !QStringView(next).mid(path.size()).trimmed().isEmpty();
    }
    return group;
}

QString ErrorScan::PlainText(const QString& text) const {
    return Galley::Sorting::RemoveAllCodes(text);
}

// ---- Text helpers

QString ErrorScan::RemoveTrailingParens(const QString& Text) {
    if (Text.isEmpty()) return Text;
    m_text->SetTarnText(Text);
    auto segments = m_text->Segments();
    const int count = segments->Count();
    if (count == 0 || segments->Item(count)->Text() != QStringLiteral(")")) return Text;
    for (int i = 1; i <= count; ++i) {
        if (segments->Item(i)->Text() != QStringLiteral("(")) continue;
        for (int j = count; j >= i; --j)
            segments->Remove(j);
        QString result = m_text->GetTarnText();
        while (result.endsWith(u' '))
            result.chop(1);
        return result;
    }
    return Text;
}

// ---- Merging an orphaned subheading

qint32 ErrorScan::MergeOrphan(qint32 Index) {
    const Result& result = ResultAt(Index);
    if (result.message != 10 || result.path.isEmpty()) return 0;
    const int level = int(result.path.count(u'\t')) - (result.path.endsWith(u'\t') ? 1 : 0);
    if (level < 1) return 0;

    // The records that carry the scanned heading path exactly, the reported one among them.
    std::vector<qint32> records;
    auto rows = m_db.Database()->OpenRecordset(
        QStringLiteral("SELECT Record, Entry FROM %1 WHERE Entry = '%2' ORDER BY Record")
            .arg(kIndexTable, SqlQuote(result.path)));
    bool reportedStands = false;
    for (; !rows->EOF_(); rows->MoveNext()) {
        if (rows->Fields(1).Value().toString() != result.path) continue;
        const qint32 record = rows->Fields(0).Value().toInt();
        records.push_back(record);
        reportedStands = reportedStands || record == result.record;
    }
    rows->Close();
    if (!reportedStands) return 0;

    auto cursor = m_db.OpenTNP7Recordset(QStringLiteral("Merge Orphan"), rtTable);
    if (!cursor) return 0;
    qint32 count = 0;
    try {
        Undo& undo = App::UndoObject();
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Merge Orphan"), result.record,
                       hlMainLevel, false);
        for (qint32 record : records) {
            if (!cursor->SeekRecord(record)) continue;
            undo.AddUndoRecord(record, -3, false);
            OrphanSubheadings().MergeOrphan(*cursor, qint16(level + 1), count);
        }
        step.End();
    } catch (...) {
        m_db.CloseRecordset(cursor);
        throw;
    }
    m_db.CloseRecordset(cursor);
    return count;
}

} // namespace TarnIndex
