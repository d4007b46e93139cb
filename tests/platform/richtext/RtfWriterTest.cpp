#include "Describe.h"

#include "platform/draw/FontProbe.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfWriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using tests::Describe;

namespace {

struct Escaped {
    const char* text; // UTF-8
    const char* all;
    const char* nonAsciiOnly;
};

class RtfEscapes : public testing::TestWithParam<Escaped> {};

TEST_P(RtfEscapes, EscapeAsSevenBitRtf) {
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(RtfWriter::EscapeText(text), QLatin1StringView(GetParam().all));
    EXPECT_EQ(RtfWriter::EscapeNonAscii(text), QLatin1StringView(GetParam().nonAsciiOnly));
}

INSTANTIATE_TEST_SUITE_P(
    Writer, RtfEscapes,
    testing::Values(Escaped{"plain text", "plain text", "plain text"},
                    Escaped{"a{b}\\c", R"(a\{b\}\\c)", R"(a{b}\c)"},
                    Escaped{"a\tb", R"(a\tab b)", "a\tb"},
                    // Windows-1252 characters as \'xx, the rest as \uN? with N signed 16-bit
                    Escaped{"é–“”€\xC2\xA0", R"(\'e9\'96\'93\'94\'80\'a0)",
                            R"(\'e9\'96\'93\'94\'80\'a0)"},
                    Escaped{"α漢", R"(\u945?\u28450?)", R"(\u945?\u28450?)"},
                    Escaped{"\xEF\xBF\xBD", R"(\u-3?)", R"(\u-3?)"},
                    Escaped{"😀", R"(\u-10179?\u-8704?)", R"(\u-10179?\u-8704?)"},
                    Escaped{"/b1\\\\b1", R"(/b1\\\\b1)", R"(/b1\\b1)"}));

RichTextDocument& Sample(RichTextDocument& document) {
    document.LoadRtf(QByteArray(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red0\green192\blue0;})"
        R"(one {\b bold} {\i\cf1 green} {\f1 mono}\par two {\ul under}\up4 up\par caf\'e9 \u945? \u-10179?\u-8704?})"));
    return document;
}

TEST(RtfWriter, WritesOnlySevenBitCharacters) {
    RichTextDocument document;
    const QString rtf = Sample(document).Rtf();
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << rtf.toStdString();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0")));
    EXPECT_TRUE(rtf.endsWith(u'}'));
}

TEST(RtfWriter, FontAndColourTablesNameWhatIsUsed) {
    RichTextDocument document;
    const QString rtf = Sample(document).Rtf();
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f0\\fnil\\fcharset0 Arial;}")))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f1\\fnil\\fcharset0 Courier New;}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\colortbl;\\red0\\green192\\blue0;}")));
}

TEST(RtfWriter, SymbolFontsAreMarkedWithTheSymbolCharacterSet) {
    FontProbe probe;
    probe.SetTestFont(QStringLiteral("Symbol"));
    if (!probe.IsSymbolFont()) GTEST_SKIP() << "no symbol font is installed";
    RichTextDocument document;
    document.LoadRtf(QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Symbol;}}\f1 a\u8364?})"));
    const QString rtf = document.Rtf();
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fcharset2 Symbol;"))) << rtf.toStdString();
    // Bytes of a symbol font are not Windows-1252, so the character is written by its number.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\u8364?"))) << rtf.toStdString();
    RichTextDocument back;
    back.LoadRtf(rtf);
    EXPECT_EQ(back.Text(), QStringLiteral("a€"));
}

TEST(RtfWriter, RangeInTextPositions) {
    RichTextDocument document;
    Sample(document);
    const QString text = document.Text();
    const int start = int(text.indexOf(QStringLiteral("bold")));
    const int length = int(text.indexOf(QStringLiteral("two")) + 3) - start;
    RichTextDocument part;
    part.LoadRtf(document.Rtf(start, length));
    EXPECT_EQ(Describe(part),
              QStringLiteral("bold{b}| |green{i,col=00c000}| |mono{f=Courier New}|¶two"));
}

// Underline ends with "\ulnone", lowered text with "\dn0" and raised text with "\up0": readers
// that keep raised and lowered text apart, or ignore "\ul0", would otherwise run them on.
TEST(RtfWriter, FormatsEndWithTheWordsEveryReaderKnows) {
    RichTextDocument document;
    document.LoadRtf(QByteArray(R"({\rtf1 {\ul a}b{\dn4 c}d{\up4 e}f{\dn4 g}{\up4 h}{\up3 i}})"));
    const QString rtf = document.Rtf();
    EXPECT_TRUE(rtf.contains(
        QStringLiteral("\\ul a\\ulnone b\\dn4 c\\dn0 d\\up4 e\\up0 f\\dn4 g\\dn0 \\up4 h\\up3 i")))
        << rtf.toStdString();
}

TEST(RtfWriter, EmptyRangeIsAnEmptyDocument) {
    RichTextDocument document;
    Sample(document);
    RichTextDocument part;
    part.LoadRtf(document.Rtf(3, 0));
    EXPECT_EQ(part.Text(), QString());
}

// A word processor opens what the writer makes and finds the same text.
TEST(RtfWriter, WordProcessorReadsTheText) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "no word processor (soffice) to open the RTF with";
    RichTextDocument document;
    Sample(document);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("sample.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(document.Rtf().toLatin1());
    file.close();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(soffice,
                  {QStringLiteral("-env:UserInstallation=file://") + dir.filePath("profile"),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                   QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                   dir.path(), file.fileName()});
    ASSERT_TRUE(process.waitForFinished(120000));
    QFile text(dir.filePath(QStringLiteral("sample.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << process.readAllStandardError().toStdString();
    QString converted = QString::fromUtf8(text.readAll());
    if (converted.startsWith(QChar(0xFEFF))) converted.remove(0, 1);
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(converted.trimmed(), QStringLiteral("one bold green mono\ntwo underup\ncafé α 😀"));
}

} // namespace
