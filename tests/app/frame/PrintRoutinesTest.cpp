#include "app/frame/PrintRoutines.h"

#include "core/text/TarnText.h"
#include "platform/draw/PrinterSurface.h"
#include "tests/support/TempHome.h"
#include "tests/support/WordProcessor.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

// A word of the printed page as pdftotext reads it, in points from the page's top left.
struct Word {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};

// Reads a PDF back with pdftotext, the independent reader of the print checks: the words of
// every page with their boxes, and the plain text.
struct ReadBack {
    QString problem;
    QString text;
    QList<Word> words;
    int pages = 0;
};

QString PdfToText() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

ReadBack ReadPdf(const QString& program, const QString& pdf) {
    ReadBack back;
    QProcess process;
    process.start(program,
                  {QStringLiteral("-bbox"), QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        back.problem = QStringLiteral("pdftotext failed: ") + process.readAllStandardError();
        return back;
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pageOrWord(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QStringList texts;
    for (auto match = pageOrWord.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++back.pages;
            continue;
        }
        Word word{back.pages,
                  m.captured(5),
                  m.captured(1).toDouble(),
                  m.captured(2).toDouble(),
                  m.captured(3).toDouble(),
                  m.captured(4).toDouble()};
        back.words << word;
        texts << word.text;
    }
    back.text = texts.join(QLatin1Char(' '));
    return back;
}

#define TARN_REQUIRE_PDFTOTEXT(program)                                                            \
    const QString program = PdfToText();                                                           \
    if (program.isEmpty()) {                                                                       \
        if (tests::ExternalChecksMaySkip())                                                        \
            GTEST_SKIP() << "pdftotext is not installed; TARN_SKIP_EXTERNAL_CHECKS=1 skips the "   \
                            "independent print check";                                             \
        FAIL() << "pdftotext (poppler-utils) is needed to read printed pages back: install it, "   \
                  "or set TARN_SKIP_EXTERNAL_CHECKS=1 to skip this check";                         \
    }

// A print job on a PDF "printer" of a paper size whose unprintable strips are `margin` points
// wide on every side.
struct PdfJob {
    PdfJob(const QString& path, QPageSize::PageSizeId paper, double margin)
        : writer(path), printer((setUp(paper, margin), &writer)), routines(printer, renderer) {
        routines.SetDate(QDate(2026, 3, 7));
    }
    void setUp(QPageSize::PageSizeId paper, double margin) {
        writer.setPageSize(QPageSize(paper));
        writer.setResolution(600);
        writer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
    }
    QPdfWriter writer;
    platform::PrinterSurface printer;
    TarnTextbox::TarnText renderer;
    PrintRoutines routines;
};

QString LongText(int words) {
    QStringList list;
    for (int i = 0; i < words; ++i)
        list << QStringLiteral("word%1").arg(i);
    return list.join(QLatin1Char(' '));
}

} // namespace

TEST(PrintLayout, GeometryOfTheJob) {
    tests::TempHome home;
    struct Case {
        QPageSize::PageSizeId paper;
        double margin; // points
        double leftX, rightX, topY, bottomY;
    };
    // Letter is 12240 x 15840 twips, A4 11900 x 16840 (whole points); a 0.25 inch strip is
    // 360 twips.
    const Case cases[] = {
        {QPageSize::Letter, 0, 720, 11520, 720, 14832},
        {QPageSize::Letter, 18, 360, 11160, 360, 14472},
        {QPageSize::A4, 0, 720, 11180, 720, 15832},
        // Strips wider than the margins: everything stays in the printable area.
        {QPageSize::A4, 72, 0, 9020, 0, 13960},
    };
    for (const Case& c : cases) {
        PdfJob job(home.File(QStringLiteral("geometry.pdf")), c.paper, c.margin);
        job.routines.BeginPrintJob(QStringLiteral("Title"));
        EXPECT_NEAR(job.routines.LeftX(), c.leftX, 1) << c.margin;
        EXPECT_NEAR(job.routines.RightX(), c.rightX, 1) << c.margin;
        EXPECT_NEAR(job.routines.TopY(), c.topY, 1) << c.margin;
        EXPECT_NEAR(job.routines.BottomY(), c.bottomY, 1) << c.margin;
        EXPECT_LE(job.routines.RightX(), job.printer.PrintableWidth());
        EXPECT_LE(job.routines.BottomY(), job.printer.PrintableHeight());
        EXPECT_EQ(job.routines.PageNumber(), 1);
        job.routines.EndDoc();
    }
}

// Printed lists read back with an independent reader: the header, every row in order, and no
// word outside the margins of the paper, on A4 and on Letter.
TEST(PrintLayout, ListsStayInsideThePrintableAreaOfAnyPaper) {
    TARN_REQUIRE_PDFTOTEXT(pdftotext);
    tests::TempHome home;
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
        const QString path = home.File(QStringLiteral("acronyms.pdf"));
        QList<AcronymRow> rows;
        for (int i = 1; i <= 60; ++i)
            rows << AcronymRow{QStringLiteral("AC%1").arg(i),
                               QStringLiteral("/b1Expansion %1/b0 ").arg(i) + LongText(25)};
        {
            PdfJob job(path, paper, 18);
            job.routines.PrintAcronymList(rows, QStringLiteral("Acronyms for Book"));
        }
        const ReadBack back = ReadPdf(pdftotext, path);
        ASSERT_TRUE(back.problem.isEmpty()) << back.problem.toStdString();
        ASSERT_GT(back.pages, 1);
        EXPECT_TRUE(back.text.startsWith(QStringLiteral("03-07-2026 Acronyms for Book 1")))
            << back.text.left(80).toStdString();
        EXPECT_TRUE(back.text.contains(QStringLiteral("03-07-2026 Acronyms for Book 2")));
        int last = 0;
        for (const Word& word : back.words)
            if (word.text.startsWith(QLatin1String("AC"))) {
                EXPECT_EQ(word.text, QStringLiteral("AC%1").arg(last + 1));
                last = word.text.mid(2).toInt();
            }
        EXPECT_EQ(last, 60);

        // Half-inch margins (0.7 inch at the bottom); the page number's digits may reach a
        // blank's width past the right one, as they always have.
        const QSizeF size = QPageSize(paper).size(QPageSize::Point);
        for (const Word& word : back.words) {
            EXPECT_GE(word.xMin, 36 - 1) << word.text.toStdString();
            EXPECT_LE(word.xMax, size.width() - 36 + 4)
                << paper << " " << word.text.toStdString() << " page " << word.page;
            EXPECT_GE(word.yMin, 36 - 1) << word.text.toStdString();
            EXPECT_LE(word.yMax, size.height() - 50.4 + 1)
                << paper << " " << word.text.toStdString() << " page " << word.page;
        }
    }
}

TEST(PrintLayout, EmptyListsPrintOneHeaderPage) {
    TARN_REQUIRE_PDFTOTEXT(pdftotext);
    tests::TempHome home;
    const QString path = home.File(QStringLiteral("errors.pdf"));
    {
        PdfJob job(path, QPageSize::A4, 0);
        job.routines.PrintErrorList({}, QStringLiteral("Errors found in: /books/a.tr7"));
    }
    const ReadBack back = ReadPdf(pdftotext, path);
    ASSERT_TRUE(back.problem.isEmpty()) << back.problem.toStdString();
    EXPECT_EQ(back.pages, 1);
    EXPECT_EQ(back.text, QStringLiteral("03-07-2026 Errors found in: /books/a.tr7 1"));
}

TEST(PrintLayout, ProofReportNumbersMarksAndContinuedParagraphs) {
    TARN_REQUIRE_PDFTOTEXT(pdftotext);
    tests::TempHome home;
    const QString path = home.File(QStringLiteral("proof.pdf"));
    QList<ProofLine> lines{
        {QStringLiteral("Opening line"), 0, false, false},
        {QString(), 5, true, false}, // empty: nothing printed, not even its number
        {QStringLiteral("apples, /y2hidden/y0 12"), 17, true, false},
        {QStringLiteral("pears ") + LongText(900), 18, false, true},
        {QStringLiteral("Closing line"), 19, false, false},
    };
    {
        PdfJob job(path, QPageSize::Letter, 18);
        job.routines.PrintProofReport(lines, QStringLiteral("Proofing Report for Book"), false);
    }
    EXPECT_EQ(lines[2].Text, QStringLiteral("apples, \\y2hidden\\y0 12"));
    const ReadBack back = ReadPdf(pdftotext, path);
    ASSERT_TRUE(back.problem.isEmpty()) << back.problem.toStdString();
    ASSERT_GE(back.pages, 2);
    EXPECT_TRUE(back.text.contains(QStringLiteral("Opening line 17 x apples, \\y2hidden\\y0 12 "
                                                  "18 ! pears word0")))
        << back.text.left(200).toStdString();
    EXPECT_FALSE(back.text.contains(QStringLiteral(" 5 ")));
    // The paragraph goes on after a fresh header, its number and mark printed again.
    EXPECT_TRUE(back.text.contains(QStringLiteral("Proofing Report for Book 2 18 ! word")));
    EXPECT_TRUE(back.text.endsWith(QStringLiteral("word899 19 Closing line")));
}
