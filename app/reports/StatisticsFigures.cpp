#include "app/reports/StatisticsFigures.h"

#include "app/data/HeadingPaths.h"
#include "core/format/cLocators.h"
#include "core/format/iSectionInfo.h"
#include "core/text/TarnText.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/runtime/Error.h"

#include <QLocale>
#include <algorithm>

namespace TarnIndex {

namespace {

// The parts of a locator the figures use.
struct Parsed : Galley::SeparatedLocator {
    QString section;   // the section labels as plain text
    QString delimited; // each label followed by its section's input delimiter
};

Parsed Separate(Galley::cLocators& locators, TarnTextbox::TarnText& plain, const QString& text) {
    // Each record's locator stands alone: no labels carry over from the one before.
    locators.ResetSectionLabelMemory();
    Parsed p{locators.Separated(text), QString(), QString()};
    QString labels;
    for (int i = 1; i <= 9; ++i) {
        const QString& label = p.Labels[size_t(i)];
        if (label.isEmpty()) continue;
        labels += label;
        p.delimited += label;
        if (const auto section = locators.Section(i)) p.delimited += section->InputDelim();
    }
    p.section = plain.PlainText(labels);
    p.delimited = plain.PlainText(p.delimited);
    return p;
}

QString UpToDash(const QString& text) {
    const qsizetype dash = text.indexOf(u'-');
    return dash < 0 ? text : text.left(dash);
}

QString Fixed2(double value) {
    return QString::number(value, 'f', 2);
}

void Title(StatisticsOutput& out, const char* title) {
    out.SectionGap();
    out.WriteReportText(true, QLatin1String(title), true);
}

void Line(StatisticsOutput& out, const char* label, const QString& value) {
    out.WriteReportText(false, QLatin1String(label), false);
    out.WriteReportText(false, value, true);
}

} // namespace

QStringList RecordedReport::Lines() const {
    QStringList lines;
    QStringList pieces;
    for (const Step& step : m_steps) {
        if (step.kind == Step::Gap) continue;
        pieces << step.Text;
        if (step.EndLine) {
            lines << pieces.join(u' ');
            pieces.clear();
        }
    }
    if (!pieces.isEmpty()) lines << pieces.join(u' ');
    return lines;
}

bool StatisticsFigures::IsCrossReference(const QString& Page) {
    return Page.left(4).toLower() == u"see ";
}

bool StatisticsFigures::LoadPageOrdered(platform::db::Database& Database) {
    Records.clear();
    try {
        // One read-only statement, ordered by the page key's own collation.
        platform::db::Connection::Statement rows = Database.Link().Prepare(
            QStringLiteral("SELECT Entry, Page FROM \"Index_70\" ORDER BY \"Page Key\""));
        while (rows.Step())
            Records.push_back({rows.Column(0).toString(), rows.Column(1).toString()});
    } catch (const platform::Error&) {
        Records.clear();
        return false;
    }
    return true;
}

qsizetype StatisticsFigures::ScanSection(SectionPages& E, qsizetype Start, const QString& Section,
                                         Galley::cLocators& Locators,
                                         bool IncludeSkippedPages) const {
    TarnTextbox::TarnText plain;
    E = SectionPages();
    qsizetype next = -1;
    // A cross-reference has no page to start from: the scan ends at it.
    if (Start < qsizetype(Records.size()) &&
        !IsCrossReference(plain.PlainText(Records[size_t(Start)].Page))) {
        const Parsed first = Separate(Locators, plain, Records[size_t(Start)].Page);
        if (first.IsRomanPage) {
            E.RomanLow = first.Page1Prefix;
            E.RomanLowValue = first.Page1Val;
        } else {
            E.ArabicLow = UpToDash(plain.PlainText(Records[size_t(Start)].Page));
            E.ArabicLowValue = first.Page1Val;
        }
    }
    qint32 p = 0;
    for (qsizetype r = Start; r < qsizetype(Records.size()); ++r) {
        const QString t = plain.PlainText(Records[size_t(r)].Page);
        // Cross-references sort after every page reference.
        if (t.left(4).toLower() == u"see ") break;
        const Parsed l = Separate(Locators, plain, t);
        if (l.section != Section) {
            next = r;
            break;
        }
        if (E.ArabicLow == u"n/a" && !l.IsRomanPage) E.ArabicLow = UpToDash(t);
        if (l.IsRomanPage) {
            if (E.RomanLowValue == 0 && l.Page1Val >= 1) {
                E.RomanLow = l.Page1Prefix;
                E.RomanLowValue = l.Page1Val;
                p = l.Page1Val;
            }
            // The pages before the lowest are skipped; with no page value yet there are none.
            if (E.RomanLowValue > 1 && E.RomanSkipped == 0) {
                E.RomanSkipped = E.RomanLowValue - 1;
                p = l.Page1Val;
            }
            if (l.Page1Val > E.RomanHighValue) {
                E.RomanHigh = l.Page1Prefix;
                E.RomanHighValue = l.Page1Val;
            }
            if (l.Page2Val > E.RomanHighValue) {
                E.RomanHighValue = l.Page2Val;
                E.RomanHigh = l.Page2Prefix;
            }
            if (l.Page1Val > p + 1) E.RomanSkipped += l.Page1Val - p - 1;
        } else {
            if (E.ArabicLowValue == 0 && l.Page1Val >= 1) {
                E.ArabicLow = l.delimited + l.Page1Prefix + l.Page1 + l.Page1Suffix;
                E.ArabicLowValue = l.Page1Val;
                p = l.Page1Val;
            }
            if (!t.isEmpty() && E.ArabicLowValue > 1 && E.ArabicSkipped == 0) {
                E.ArabicSkipped = E.ArabicLowValue - 1;
                p = l.Page1Val;
            }
            if (l.Page1Val > E.ArabicHighValue) {
                E.ArabicHigh = l.delimited + l.Page1Prefix + l.Page1 + l.Page1Suffix;
                E.ArabicHighValue = l.Page1Val;
            }
            if (l.Page2Val > E.ArabicHighValue) {
                E.ArabicHighValue = l.Page2Val;
                E.ArabicHigh = l.delimited + l.Page2Prefix + l.Page2 + l.Page2Suffix;
            }
            if (l.Page1Val > p + 1) E.ArabicSkipped += l.Page1Val - p - 1;
        }
        // The highest page cited so far, so that a page inside an earlier range does not count
        // the rest of that range as skipped.
        p = std::max({p, l.Page1Val, l.Page2Val});
    }
    E.RomanCount = IncludeSkippedPages ? E.RomanHighValue : E.RomanHighValue - E.RomanSkipped;
    E.ArabicCount = IncludeSkippedPages ? E.ArabicHighValue : E.ArabicHighValue - E.ArabicSkipped;
    return next;
}

void StatisticsFigures::ComputePagesIndexed(Galley::cLocators& Locators, bool IncludeFrontMatter,
                                            bool IncludeSkippedPages) {
    TarnTextbox::TarnText plain;
    Sections.assign(1, SectionPages());
    QString section =
        Records.empty() ? QString() : Separate(Locators, plain, Records.front().Page).section;
    qsizetype next = ScanSection(Sections.back(), 0, section, Locators, IncludeSkippedPages);
    while (next >= 0) {
        section = Separate(Locators, plain, Records[size_t(next)].Page).section;
        Sections.emplace_back();
        next = ScanSection(Sections.back(), next, section, Locators, IncludeSkippedPages);
    }
    qint64 arabicTotal = 0, skippedArabic = 0, romanTotal = 0, skippedRoman = 0;
    for (size_t i = 0; i < Sections.size(); ++i) {
        arabicTotal += Sections[i].ArabicCount;
        skippedArabic += Sections[i].ArabicSkipped;
        // The roman pages of the first section are the front matter.
        if (i > 0 || IncludeFrontMatter) {
            romanTotal += Sections[i].RomanCount;
            skippedRoman += Sections[i].RomanSkipped;
        }
    }
    LowestArabic = Sections.front().ArabicLow;
    HighestArabic = Sections.back().ArabicHigh;
    LowestRoman = Sections.front().RomanLow;
    HighestRoman = Sections.front().RomanHigh;
    LowestPage = (LowestRoman == u"n/a" || !IncludeFrontMatter) ? LowestArabic : LowestRoman;
    HighestPage = HighestArabic != u"n/a" ? HighestArabic : HighestRoman;
    TotalPages = qint32(arabicTotal + romanTotal);
    TotalPagesText =
        QString::number(TotalPages) +
        (IncludeSkippedPages ? QStringLiteral(" (count includes skipped pages)")
                             : QStringLiteral(" (count does not include skipped pages)"));
    SkippedRoman = QString::number(skippedRoman);
    SkippedArabic = QString::number(skippedArabic);
}

void StatisticsFigures::ComputeEntriesPerPage() {
    qint64 count = 0;
    for (const Record& r : Records)
        count += IsCrossReference(r.Page) ? 0 : 1;
    AverageEntriesPerPage =
        TotalPages == 0 ? QStringLiteral("0.00") : Fixed2(double(count) / TotalPages);
}

void StatisticsFigures::ComputeFieldLengths() {
    std::array<qint64, 8> total{}, count{};
    for (const Record& r : Records) {
        const LevelArray levels = SplitEntry(r.Entry, smGivenSize, 6, 0);
        for (int level = 0; level <= 6; ++level) {
            const QString text = levels.value(level);
            if (text.isEmpty()) continue;
            total[size_t(level) + 1] += text.size();
            ++count[size_t(level) + 1];
        }
        if (!r.Page.isEmpty()) {
            total[0] += r.Page.size();
            ++count[0];
        }
    }
    for (size_t i = 0; i < 8; ++i)
        FieldLengths[i] = count[i] ? Fixed2(float(total[i]) / float(count[i]))
                                   : (i == 0 ? QStringLiteral("0") : QStringLiteral("0.00"));
}

void StatisticsFigures::ComputeCrossReferences() {
    SeeUnique = SeeTotal = SeeAlsoUnique = SeeAlsoTotal = 0;
    QString previous;
    for (const Record& r : Records) {
        const QString& t = r.Page;
        if (t.left(9).toLower() == u"see also ") {
            ++SeeAlsoTotal;
            if (t != previous) ++SeeAlsoUnique;
        } else if (t.left(4).toLower() == u"see ") {
            ++SeeTotal;
            if (t != previous) ++SeeUnique;
        }
        previous = t;
    }
}

void StatisticsFigures::ComputeDistribution(Galley::cLocators& Locators) {
    TarnTextbox::TarnText plain;
    Distribution.fill(0);
    const auto bucket = [&](qint32 value) {
        if (value < 1 || value > 100000000) return;
        const size_t b = value < 10      ? 0
                         : value < 100   ? 1
                         : value < 1000  ? 2
                         : value < 10000 ? 3
                                         : 4;
        ++Distribution[b];
    };
    for (const Record& r : Records) {
        if (IsCrossReference(r.Page)) continue;
        const Parsed l = Separate(Locators, plain, r.Page);
        bucket(l.Page1Val);
        if (!l.Page2.isEmpty()) bucket(l.Page2Val);
    }
}

void StatisticsFigures::SetLineCounts(qint32 Wrapped, qint32 Unwrapped, float Printed) {
    WrappedLines = QString::number(Wrapped);
    UnwrappedLines = QString::number(Unwrapped);
    PrintedPages = Fixed2(Printed);
}

void StatisticsFigures::WriteHeading(StatisticsOutput& Out, const QString& IndexName) {
    Out.WriteReportText(true, QStringLiteral("Statistics for: "), false);
    Out.WriteReportText(false, IndexName, true);
}

void StatisticsFigures::WritePagesIndexed(StatisticsOutput& Out, bool IncludeFrontMatter) const {
    Title(Out, "Pages Indexed");
    if (IncludeFrontMatter) {
        Line(Out, "   Lowest Roman Page Encountered: ", LowestRoman);
        Line(Out, "   Highest Roman Page Encountered: ", HighestRoman);
        Line(Out, "   Skipped Roman Pages: ", SkippedRoman);
        Out.WriteReportText(false, QString(), true);
    }
    Line(Out, "   Lowest Arabic Page Encountered: ", LowestArabic);
    Line(Out, "   Highest Arabic Page Encountered: ", HighestArabic);
    Line(Out, "   Skipped Arabic Pages: ", SkippedArabic);
    Out.WriteReportText(false, QString(), true);
    Line(Out, "   Lowest Page Encountered: ", LowestPage);
    Line(Out, "   Highest Page Encountered: ", HighestPage);
    Line(Out, "   Total Pages Indexed: ", TotalPagesText);
}

void StatisticsFigures::WriteElapsedTime(StatisticsOutput& Out, const std::array<int, 3>& Session,
                                         const std::array<int, 3>& Stored) {
    // Seconds, then minutes with their carry, then hours, unbounded.
    std::array<int, 3> total{};
    int carry = 0;
    for (int i = 2; i >= 0; --i) {
        total[size_t(i)] = Session[size_t(i)] + Stored[size_t(i)] + carry;
        carry = 0;
        if (i > 0 && total[size_t(i)] >= 60) {
            total[size_t(i)] -= 60;
            carry = 1;
        }
    }
    const auto hms = [](const std::array<int, 3>& t) {
        return QStringLiteral("%1:%2:%3")
            .arg(t[0], 2, 10, QLatin1Char('0'))
            .arg(t[1], 2, 10, QLatin1Char('0'))
            .arg(t[2], 2, 10, QLatin1Char('0'));
    };
    Title(Out, "Elapsed Time");
    Out.WriteReportText(false, QStringLiteral("   This session: ") + hms(Session), true);
    Out.WriteReportText(false, QStringLiteral("   Cumulative: ") + hms(total), true);
}

void StatisticsFigures::WriteEntriesPerPage(StatisticsOutput& Out) const {
    Out.SectionGap();
    Out.WriteReportText(true, QStringLiteral("Average Entries Per Page: "), false);
    Out.WriteReportText(false, AverageEntriesPerPage, true);
}

void StatisticsFigures::WriteFieldLengths(StatisticsOutput& Out) const {
    Title(Out, "Average Field Lengths");
    static const char* const labels[] = {
        "   Main: ", "   Sub1: ", "   Sub2: ", "   Sub3: ", "   Sub4: ", "   Sub5: ", "   Sub6: "};
    for (size_t i = 0; i < 7; ++i)
        Line(Out, labels[i], FieldLengths[i + 1]);
    Line(Out, "   Page: ", FieldLengths[0]);
}

void StatisticsFigures::WriteLineCounts(StatisticsOutput& Out, bool WrappedLinesOn) const {
    Title(Out, "Line Counts");
    Line(Out, "   Number of non-wrapped lines: ", UnwrappedLines);
    if (!WrappedLinesOn) return;
    Line(Out, "   Number of wrapped lines: ", WrappedLines);
    Line(Out, "   Number of printed pages: ", PrintedPages);
}

void StatisticsFigures::WriteCrossReferences(StatisticsOutput& Out) const {
    Title(Out, "Cross-references");
    Line(Out, "   Unique 'see' cross-references: ", QString::number(SeeUnique));
    Line(Out, "   Total 'see' cross-references: ", QString::number(SeeTotal));
    Line(Out, "   Unique 'see also' cross-references: ", QString::number(SeeAlsoUnique));
    Line(Out, "   Total 'see also' cross-references: ", QString::number(SeeAlsoTotal));
    Line(Out, "   Unique cross-references: ", QString::number(SeeUnique + SeeAlsoUnique));
    Line(Out, "   Total cross-references: ", QString::number(SeeTotal + SeeAlsoTotal));
}

void StatisticsFigures::WriteDistribution(StatisticsOutput& Out) const {
    Title(Out, "Page Reference Distributions");
    static const char* const labels[] = {
        "   References between 1 and 9: ", "   References between 10 and 99: ",
        "   References between 100 and 999: ", "   References between 1000 and 9999: ",
        "   References greater than 9999: "};
    for (size_t i = 0; i < 5; ++i)
        Out.WriteReportText(false, QLatin1String(labels[i]) + QString::number(Distribution[i]),
                            true);
}

void StatisticsFigures::WriteDatabaseInformation(StatisticsOutput& Out, const QDateTime& Created,
                                                 const QDateTime& LastModified,
                                                 qint64 RecordCount) {
    const QLocale locale;
    Title(Out, "Database Information");
    // A date that is not known leaves its value out of the line.
    const auto date = [&](const QDateTime& when) {
        return when.isValid() ? locale.toString(when, QLocale::ShortFormat) : QString();
    };
    Out.WriteColumnValue(QStringLiteral("  Created on:"), date(Created));
    Out.WriteColumnValue(QStringLiteral("  Last modified on:"), date(LastModified));
    Out.WriteColumnValue(QStringLiteral("  Number of records:"), QString::number(RecordCount));
}

} // namespace TarnIndex
