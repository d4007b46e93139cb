#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace Galley {
class GalleyEngine;
}
namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

class TNP7DB;
class TNP7Recordset;
struct IndexSettings;

// What a scan asks of the program while it runs: the status bar's progress display and whether
// the indexer asked it to stop. The defaults use the main window's status bar and the program's
// Escape flag (the options dialog's Cancel raises it), and let pending window events run.
class ErrorScanHost {
public:
    virtual ~ErrorScanHost() = default;
    virtual void ReportProgress(const QString& Text, qint32 Maximum);
    virtual void UpdateProgress(qint32 Value);
    virtual void ClearStatus();
    // Lets pending window events run (about every 50 ms, so Cancel and Escape arrive without
    // the scan spending its time on the event loop), then tells whether the scan is to stop.
    virtual bool Cancelled();

private:
    QElapsedTimer m_sinceEvents;
};

// The findings of LocatorHasErrors on one locator list.
struct LocatorFindings {
    bool WithinRange = false;
    bool TooMany = false;
    bool ReversedRange = false;
    bool RangeTooLarge = false;
    bool Any() const { return WithinRange || TooMany || ReversedRange || RangeTooLarge; }
};

// Scans the records of the current view of the open index for malformed entries, badly formed,
// missing or circular cross-references, orphaned subheadings and questionable locators, and
// keeps the results of the last scan. A scan only reads: it walks the named view "Error Scan"
// once into memory and looks targets up there, so the index and the standing views are left
// as they were.
class ErrorScan {
public:
    // Obtains the "Error Scan" view of the database object's open index.
    explicit ErrorScan(TNP7DB& Database);
    ~ErrorScan();
    ErrorScan(const ErrorScan&) = delete;
    ErrorScan& operator=(const ErrorScan&) = delete;

    // The cross-reference word lists and the sorting and locator settings that parse locators and
    // make sort keys, taken from the open index's settings.
    void Init(IndexSettings& Settings);

    // Short coded text and explanatory coded text of message Index (0 to 20; 0 is empty); any
    // other Index is errSubscriptOutOfRange.
    QString Message(int Index) const;
    QString MessageDetails(int Index) const;

    // Results 1 to ErrorCount, in the order found; Index 0 reads an empty result, any other
    // Index outside the list is errSubscriptOutOfRange.
    qint32 ErrorCount() const { return qint32(m_results.size()); }
    qint32 ErrorRecord(qint32 Index) const;
    qint16 ErrorMessageNumber(qint32 Index) const;
    // 0 the main heading, 1 to 9 the subheadings, -2 the Page field.
    qint16 ErrorColumn(qint32 Index) const;
    QString ErrorEntry(qint32 Index) const;
    void SetErrorEntry(qint32 Index, const QString& Value);

    // Runs the checks whose options are on over the current view (its filter, group and order).
    // False when the host asked it to stop; the results found so far stay.
    bool ScanForErrors(ErrorScanHost& Host);
    bool ScanForErrors();

    void SetMaxLocators(qint16 value) { m_maxLocators = value; }
    void SetIgnoreTextInParens(bool value) { m_ignoreTextInParens = value; }
    void SetCheckForQuestionable(bool value) { m_checkQuestionable = value; }
    void SetCheckForOrphans(bool value) { m_checkOrphans = value; }
    void SetCheckForUndifferentiatedLocators(bool value) { m_checkUndifferentiated = value; }
    void SetCheckForCircularXrefs(bool value) { m_checkCircular = value; }
    void SetCheckXrefExistence(bool value) { m_checkExistence = value; }
    void SetCheckXrefFormat(bool value) { m_checkXrefFormat = value; }
    void SetCheckForm(bool value) { m_checkForm = value; }

    // Joins the orphaned subheading that result Index reports (message 10) to its parent heading,
    // with the "Promote Separator" between them, in every record whose heading path is still the
    // one scanned, as one undo step; the records are marked selected. The number of records merged:
    // 0 when the result's record is gone or its heading has changed since the scan.
    qint32 MergeOrphan(qint32 Index);

    // The questionable-locator findings of a TAB-separated locator list.
    LocatorFindings LocatorHasErrors(const QString& Locators);
    // Text without trailing text in parentheses: "Smith (painter)" gives "Smith".
    QString RemoveTrailingParens(const QString& Text);

    // The view the scan reads; the results window keeps it for the record it merges.
    TNP7DB& Database() const { return m_db; }

    // One record of the view as the scan read it.
    struct Row {
        qint32 record = 0;
        QString entry;
        QString page;
        QString sortKey;
    };

private:
    struct Result {
        QString entry;
        qint16 column = 0;
        qint16 message = 0;
        qint32 record = 0;
        QString path; // the record's Entry when it was scanned
    };
    // A run of consecutive rows with identical Entry texts.
    struct Group {
        size_t first = 0;
        size_t end = 0; // one past the last row
        bool hasSee = false;
        bool hasSeeAlso = false;
        bool hasLocators = false;
        bool hasSubheadings = false;
        QString locators; // Page texts not beginning with "see ", joined by TAB
    };
    // What a cross-reference's Page text refers to.
    struct Target {
        bool seeAlso = false;
        bool general = false;
        QString page; // the Page text after the ignored words and parentheses are dealt with
        QString text; // the target: the prepared Page text from the target's start
    };

    const Result& ResultAt(qint32 Index) const;
    void Append(qint32 record, const QString& entry, qint16 column, qint16 message,
                const QString& path = {});
    void ReadView();
    Group GroupAt(size_t first) const;
    QString PlainText(const QString& text) const;
    // Walks the rows (or the given rows) with the progress display; false when stopped.
    bool Walk(const QString& status, const std::vector<size_t>& rows,
              const std::function<void(size_t)>& examine);
    bool WalkGroups(const QString& status, const std::function<void(const Group&)>& examine);

    bool CheckXrefEntryForm();
    bool CheckSeeReferences();
    bool CheckEntryForm();
    bool CheckQuestionable();
    bool CheckUndifferentiated();
    bool CheckXrefExistence();
    bool CheckCircular();
    bool CheckOrphans();

    // The rows in view order; the cross-reference rows in record-number order.
    std::vector<size_t> AllRows() const;
    std::vector<size_t> CrossReferenceRows() const;
    Target PrepareTarget(const Row& row, const QString& mainHeading);
    bool TargetExists(const QString& target);
    bool CandidateExists(const QStringList& levels);
    bool ChainLoops(const QString& ownEntry, const QString& target, const QString& nextKey,
                    int& hops) const;
    bool IsOrphan(size_t index) const;

    TNP7DB& m_db;
    std::shared_ptr<TNP7Recordset> m_view;
    std::unique_ptr<Galley::GalleyEngine> m_engine;
    std::unique_ptr<TarnTextbox::TarnText> m_text;
    ErrorScanHost* m_host = nullptr;

    bool m_checkForm = false;
    bool m_checkXrefFormat = false;
    bool m_checkExistence = false;
    bool m_checkCircular = false;
    bool m_checkOrphans = false;
    bool m_checkUndifferentiated = false;
    bool m_checkQuestionable = false;
    qint16 m_maxLocators = 0;
    bool m_ignoreTextInParens = false;
    qint16 m_subheadingLevels = 1;
    QStringList m_generalWords;
    QStringList m_ignoredWords;

    std::vector<Result> m_results;
    // The view as read at the start of the scan, and the rows in sort-key order.
    std::vector<Row> m_rows;
    std::vector<size_t> m_byKey;
    // Each heading (comma form, lower-case plain text) with the "see" targets of its records.
    QHash<QString, QStringList> m_seeTargets;
};

} // namespace TarnIndex
