#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

namespace Galley {
class cLocators;
}
namespace platform::db {
class Database;
}

namespace TarnIndex {

// Where the statistics report is written: the panel of the dialog or the printer. Each piece of
// text starts a little after the previous one; EndLine goes to the next line.
class StatisticsOutput {
public:
    virtual ~StatisticsOutput() = default;
    virtual void WriteReportText(bool Bold, const QString& Text, bool EndLine) = 0;
    // The space before every section but the heading (on the panel only).
    virtual void SectionGap() {}
    // A label and its value in the database section, whose values stand in one column on the
    // panel and follow their labels on the printer.
    virtual void WriteColumnValue(const QString& Label, const QString& Value) {
        WriteReportText(false, Label, false);
        WriteReportText(false, Value, true);
    }
};

// The report as recorded pieces, replayed on the panel whenever it is painted and on the
// printer, and read as lines of text.
class RecordedReport : public StatisticsOutput {
public:
    struct Step {
        enum Kind { Piece, Gap, ColumnValue } kind = Piece;
        bool Bold = false;
        QString Text;
        bool EndLine = false;
    };
    void WriteReportText(bool Bold, const QString& Text, bool EndLine) override {
        m_steps.push_back({Step::Piece, Bold, Text, EndLine});
    }
    void SectionGap() override { m_steps.push_back({Step::Gap, false, QString(), false}); }
    void WriteColumnValue(const QString& Label, const QString& Value) override {
        WriteReportText(false, Label, false);
        m_steps.push_back({Step::ColumnValue, false, Value, true});
    }
    const std::vector<Step>& Steps() const { return m_steps; }
    // The text of each line, its pieces joined by one space.
    QStringList Lines() const;

private:
    std::vector<Step> m_steps;
};

// The page figures of one section of the index (one run of page-ordered records with the same
// section labels).
struct SectionPages {
    QString RomanLow = QStringLiteral("n/a");
    QString RomanHigh = QStringLiteral("n/a");
    qint32 RomanLowValue = 0;
    qint32 RomanHighValue = 0;
    qint32 RomanCount = 0;
    qint32 RomanSkipped = 0;
    QString ArabicLow = QStringLiteral("n/a");
    QString ArabicHigh = QStringLiteral("n/a");
    qint32 ArabicLowValue = 0;
    qint32 ArabicHighValue = 0;
    qint32 ArabicSkipped = 0;
    qint32 ArabicCount = 0;
};

// The statistics of an index: figures computed once from its records in page-key order, and
// the sections of the report written from them.
class StatisticsFigures {
public:
    struct Record {
        QString Entry;
        QString Page;
    };
    // The records of the index table in page-key order.
    std::vector<Record> Records;

    // Reads the records of the index table in page-key order; false when they cannot be read.
    bool LoadPageOrdered(platform::db::Database& Database);

    void ComputePagesIndexed(Galley::cLocators& Locators, bool IncludeFrontMatter,
                             bool IncludeSkippedPages);
    void ComputeEntriesPerPage();
    void ComputeFieldLengths();
    void ComputeCrossReferences();
    void ComputeDistribution(Galley::cLocators& Locators);
    // The line counter's results.
    void SetLineCounts(qint32 Wrapped, qint32 Unwrapped, float PrintedPages);

    static void WriteHeading(StatisticsOutput& Out, const QString& IndexName);
    void WritePagesIndexed(StatisticsOutput& Out, bool IncludeFrontMatter) const;
    // Hours, minutes and seconds of this session and of the index's stored working time.
    static void WriteElapsedTime(StatisticsOutput& Out, const std::array<int, 3>& Session,
                                 const std::array<int, 3>& Stored);
    void WriteEntriesPerPage(StatisticsOutput& Out) const;
    void WriteFieldLengths(StatisticsOutput& Out) const;
    void WriteLineCounts(StatisticsOutput& Out, bool WrappedLines) const;
    void WriteCrossReferences(StatisticsOutput& Out) const;
    void WriteDistribution(StatisticsOutput& Out) const;
    // Created is left out when invalid, LastModified likewise.
    static void WriteDatabaseInformation(StatisticsOutput& Out, const QDateTime& Created,
                                         const QDateTime& LastModified, qint64 RecordCount);

    // True when a Page field is a cross-reference.
    static bool IsCrossReference(const QString& Page);

    // Pages Indexed.
    std::vector<SectionPages> Sections;
    QString TotalPagesText;
    qint32 TotalPages = 0;
    QString LowestPage, HighestPage, LowestRoman, HighestRoman, LowestArabic, HighestArabic;
    QString SkippedRoman, SkippedArabic;
    // Average Entries Per Page.
    QString AverageEntriesPerPage = QStringLiteral("0.00");
    // Average Field Lengths: Page, Main, Sub1..Sub6.
    std::array<QString, 8> FieldLengths;
    // Line Counts.
    QString WrappedLines, UnwrappedLines, PrintedPages;
    // Cross-references.
    qint32 SeeUnique = 0, SeeTotal = 0, SeeAlsoUnique = 0, SeeAlsoTotal = 0;
    // Page Reference Distributions: 1-9, 10-99, 100-999, 1000-9999, 10000-100000000.
    std::array<qint32, 5> Distribution{};

private:
    qsizetype ScanSection(SectionPages& E, qsizetype Start, const QString& Section,
                          Galley::cLocators& Locators, bool IncludeSkippedPages) const;
};

} // namespace TarnIndex
