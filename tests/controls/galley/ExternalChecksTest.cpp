// The golden files read by programs of other makers: LibreOffice, pandoc and unrtf read the
// RTF, tidy and xmllint the HTML. A missing program fails the check unless
// TARN_SKIP_EXTERNAL_CHECKS=1.
#include "core/format/Sorting.h"
#include "platform/runtime/CodePage.h"
#include "tests/support/WordProcessor.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QByteArray Golden(const char* name) {
    QFile file(QStringLiteral(TARN_TEST_DATA "/galley/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program with the file on its standard input, or fails (or skips) when it is missing.
#define TARN_RUN(result, program, arguments, input)                                                \
    ProgramRun result;                                                                             \
    {                                                                                              \
        const QString path = QStandardPaths::findExecutable(QStringLiteral(program));              \
        if (path.isEmpty()) {                                                                      \
            if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << program << " is not installed";    \
            FAIL() << program << " is needed for this check: install it (scripts/packages.txt) "   \
                   << "or set TARN_SKIP_EXTERNAL_CHECKS=1";                                        \
        }                                                                                          \
        QProcess process;                                                                          \
        process.start(path, arguments);                                                            \
        process.write(input);                                                                      \
        process.closeWriteChannel();                                                               \
        ASSERT_TRUE(process.waitForFinished(120000)) << program;                                   \
        result.exitCode = process.exitCode();                                                      \
        result.out = process.readAllStandardOutput();                                              \
        result.err = process.readAllStandardError();                                               \
    }

// Text compared up to layout: codes of the plain-text format removed, dashes as "-", every run
// of white space (tabs included) as one space, empty lines dropped.
QStringList Normalised(QString text) {
    text = Galley::Sorting::RemoveAllCodes(text);
    text.replace(QStringLiteral("&ndash;"), QStringLiteral("-"));
    text.replace(QChar(0x2013), u'-');
    QStringList lines;
    for (QString line : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        line = line.simplified();
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

TEST(ExternalChecks, LibreOfficeReadsTheRtfAsThePlainTextIndex) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    const tests::ReadBack read = tests::ReadWithWordProcessor(soffice, Golden("indented-0.rtf"));
    ASSERT_EQ(read.problem, QString());
    EXPECT_EQ(Normalised(read.text), Normalised(QString::fromUtf8(Golden("indented-6.txt"))));

    // Character formats reach the reader as spans.
    for (const char* span : {"20{b}", "Normandy{i}", "see also{i,c}", "Ugli{c}", "writing{k}"})
        EXPECT_TRUE(read.runs.contains(QLatin1String(span))) << span << "\n"
                                                             << read.runs.toStdString();
    // Hanging indents of the heading styles, the running header and the page-number field.
    const QString odt = QString::fromUtf8(read.odt);
    EXPECT_TRUE(odt.contains(QRegularExpression(QStringLiteral("fo:text-indent=\"-0\\."))));
    EXPECT_TRUE(odt.contains(QRegularExpression(QStringLiteral("fo:margin-left=\"0\\.[1-9]"))));
    EXPECT_TRUE(odt.contains(QStringLiteral("<style:header>")) ||
                odt.contains(QStringLiteral("<style:header-left")));
    EXPECT_TRUE(odt.contains(QStringLiteral("text:page-number")));
    EXPECT_TRUE(odt.contains(QStringLiteral(">Index<")));
}

TEST(ExternalChecks, PandocReadsEveryRtfFormat) {
    for (const char* name :
         {"indented-0.rtf", "indented-1.rtf", "indented-2.rtf", "indented-3.rtf", "runin-0.rtf"}) {
        TARN_RUN(run, "pandoc", (QStringList{"-f", "rtf", "-t", "plain"}), Golden(name));
        EXPECT_EQ(run.exitCode, 0) << name << run.err.toStdString();
        const QString text = QString::fromUtf8(run.out);
        EXPECT_TRUE(text.contains(QStringLiteral("Zebra & <tags> {braces} \\back"))) << name;
        EXPECT_TRUE(text.contains(QStringLiteral("\u6771\u4eac"))) << name;
        EXPECT_TRUE(text.contains(QStringLiteral("Caf\u00e9 culture"))) << name;
    }
}

TEST(ExternalChecks, UnrtfReadsEveryRtfFormat) {
    for (const char* name :
         {"indented-0.rtf", "indented-1.rtf", "indented-2.rtf", "indented-3.rtf", "runin-0.rtf"}) {
        TARN_RUN(run, "unrtf", (QStringList{"--text"}), Golden(name));
        EXPECT_EQ(run.exitCode, 0) << name << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("Apples, 12")) << name;
        EXPECT_TRUE(run.out.contains("Zebra crossing")) << name;
    }
}

TEST(ExternalChecks, TidyAndXmllintAcceptTheHtmlAndEveryLinkHasItsAnchor) {
    for (const char* name : {"indented-7.htm", "runin-7.htm"}) {
        const QByteArray html = Golden(name);
        TARN_RUN(tidy, "tidy", (QStringList{"-q", "-e", "-win1252"}), html);
        EXPECT_LT(tidy.exitCode, 2) << name << tidy.err.toStdString();
        TARN_RUN(xmllint, "xmllint", (QStringList{"--html", "--noout", "-"}), html);
        EXPECT_EQ(xmllint.exitCode, 0) << name << xmllint.err.toStdString();
        EXPECT_EQ(xmllint.err, QByteArray()) << name;

        const QString text = platform::FromWindows1252(html);
        QSet<QString> anchors;
        for (const auto& m :
             QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\">")).globalMatch(text))
            anchors.insert(m.captured(1));
        int links = 0;
        for (const auto& m :
             QRegularExpression(QStringLiteral("<a href=\"#([^\"]+)\">")).globalMatch(text)) {
            ++links;
            EXPECT_TRUE(anchors.contains(m.captured(1)))
                << name << " " << m.captured(1).toStdString();
        }
        EXPECT_GT(links, 0) << name;
        // The text's own markup characters are escaped, never taken for tags.
        EXPECT_TRUE(text.contains(QStringLiteral("Zebra &amp; &lt;tags&gt;"))) << name;
    }
}

} // namespace
