#include "controls/grid/RichText.h"

#include "core/text/TarnIndexColors.h"
#include "platform/runtime/Error.h"

#include "tests/support/RtfChecker.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/WordProcessor.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using Ledger::RichText;

namespace {

// A colour table entry "\redR\greenG\blueB;" of a colour with red in the low byte.
QString ColorEntry(quint32 color) {
    return QStringLiteral("\\red%1\\green%2\\blue%3;")
        .arg(color & 0xFF)
        .arg((color >> 8) & 0xFF)
        .arg((color >> 16) & 0xFF);
}

// Control words the converter writes beyond those of a generated index.
const QSet<QString> kConverterWords = {"ulw", "ulnone", "up", "dn"};

} // namespace

TEST(GridRichText, ReadsRtfAsCodes) {
    struct Case {
        const char* name;
        const char* rtf;
        const char* coded;
    };
    const Case cases[] = {
        {"bold group then plain text", "{\\rtf1 {\\b Bold} plain}", "/b1Bold/b0 plain"},
        {"unknown destination", "{\\rtf1 {\\stylesheet{\\s0 Normal;}}text}", "text"},
        {"starred group", "{\\rtf1 {\\*\\generator Writer;}text}", "text"},
        {"strikethrough", "{\\rtf1 a {\\strike b} c}", "a /k1b/k0 c"},
        {"underline", "{\\rtf1 {\\ul u}{\\ulw w}}", "/u1uw/u0"},
        {"raised and lowered", "{\\rtf1 x{\\super 2} H{\\sub 2}O}", "x/p12/p0 H/s12/s0O"},
        {"tab kept", "{\\rtf1 a\\tab b}", "a\tb"},
        {"paragraph end dropped", "{\\rtf1 a\\par b}", "ab"},
        {"escaped characters", "{\\rtf1 \\{x\\} a\\\\b caf\\'e9}", "{x} a\\b caf\u00e9"},
    };
    RichText converter;
    for (const Case& c : cases)
        EXPECT_EQ(converter.RTFToTarn(QString::fromUtf8(c.rtf)), QString::fromUtf8(c.coded))
            << c.name;
}

// Colours are matched by value against the alternate colours, whatever the size of the RTF's
// colour table and whatever colour number the text uses.
TEST(GridRichText, ReadsColoursOfLongTablesAndHighNumbers) {
    RichText converter;
    const quint32 green = 0x00C000;
    const quint32 blue = 0xFF0000;
    converter.SetAltColor(3, green);
    converter.SetAltColor(7, blue);
    QString table = QStringLiteral("{\\colortbl;");
    for (int i = 1; i <= 30; ++i)
        table += ColorEntry(i == 25 ? green : i == 28 ? blue : quint32(0x010101 * i));
    table += u'}';
    EXPECT_EQ(converter.RTFToTarn("{\\rtf1 " + table + "a{\\cf25 g}{\\cf28 b}c}"),
              "a/y3g/y0/y7b/y0c");
    // A colour number beyond the table reads as the automatic colour.
    EXPECT_EQ(converter.RTFToTarn("{\\rtf1 " + table + "x{\\cf99 y}z}"), "xyz");
}

TEST(GridRichText, FontsAndColoursAreItsOwn) {
    RichText converter;
    EXPECT_EQ(converter.AltFont(4), "Arial");
    EXPECT_EQ(converter.AltColor(9), 0xFFFFFFu);
    converter.SetFontName("Times New Roman");
    converter.SetAltFont(2, "Courier New");
    converter.SetAltFont(10, "Georgia");
    converter.SetAltColor(0, 0x123456);
    EXPECT_EQ(converter.FontName(), "Times New Roman");
    EXPECT_EQ(converter.AltFont(2), "Courier New");
    EXPECT_EQ(converter.AltFont(0), "");
    EXPECT_EQ(converter.AltFont(10), "");
    for (int index : {0, 10, -1})
        EXPECT_EQ(tests::ErrorNumberOf([&] { converter.AltColor(index); }),
                  platform::errSubscriptOutOfRange)
            << index;

    const quint32 windowText = TarnTextbox::TarnIndexColors::ConvertSystemColor(0x80000008u);
    converter.SetDefaultColor(0x0000FF);
    EXPECT_EQ(converter.DefaultColor(), windowText);

    EXPECT_EQ(converter.RTFToTarn("{\\rtf1 {\\fonttbl{\\f0 Times New Roman;}{\\f5 Courier New;}}"
                                  "a {\\f5 mono} b}"),
              "a /f2mono/f0 b");
}

TEST(GridRichText, WritesCodesAsRtf) {
    RichText converter;
    converter.SetFontSize(11);
    const QString rtf = converter.TarnToRTF("a\\b /k1struck/k0 /c1caps/c0 /b1{x}/b0\tz");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\f0\\fs22 a\\\\b \\strike1 struck\\strike0  \\scaps caps\\scaps0  "
                             "\\b1 \\{x\\}\\b0 \\tab z}}"))
        << rtf.toStdString();
    EXPECT_EQ(RichText::TarnToRTFWithoutTables("/i1a\\b/i0"), "\\i1 a\\\\b\\i0 ");
    EXPECT_EQ(tests::CheckRtf(rtf.toLatin1(), kConverterWords), "");
}

// What the converter writes reads back the same in an independent reader and in itself, with
// every alternate colour and font where its code puts it.
TEST(GridRichText, WrittenRtfReadsBackTheSame) {
    TARN_REQUIRE_WORD_PROCESSOR(soffice);
    RichText converter;
    converter.SetAltColor(2, 0x0000C0);
    converter.SetAltColor(6, 0xC00000);
    const QString coded = QString::fromUtf8(
        "a /b1bold/b0 /i1it/i0 /u1under/u0 /k1struck/k0 /c1Caps/c0 x/p12/p0 /y2red/y0 /y6blue/y0 "
        "caf\u00e9 \u2013 \u03b1");
    const QString rtf = converter.TarnToRTF(coded);
    EXPECT_EQ(tests::CheckRtf(rtf.toLatin1(), kConverterWords), "");
    const tests::ReadBack back = tests::ReadWithWordProcessor(soffice, rtf.toLatin1());
    ASSERT_EQ(back.problem, "");
    EXPECT_EQ(back.runs,
              QString::fromUtf8("a |bold{b}| |it{i}| |under{u}| |struck{k}| |Caps{c}| x|2{sup}| "
                                "|red{col=c00000}| |blue{col=0000c0}| caf\u00e9 "
                                "\u2013 \u03b1"))
        << rtf.toStdString();
    EXPECT_EQ(converter.RTFToTarn(rtf), coded);
}

TEST(GridRichText, PandocReadsTheWrittenText) {
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty()) {
        if (tests::ExternalChecksMaySkip()) GTEST_SKIP() << "pandoc is not installed";
        FAIL() << "pandoc is needed for this check: install it (scripts/packages.txt) or set "
                  "TARN_SKIP_EXTERNAL_CHECKS=1";
    }
    RichText converter;
    converter.SetAltColor(4, 0x00C000);
    // pandoc drops a space that follows a Unicode escape, so none follows one here.
    const QString text = QString::fromUtf8("{x} a\\b caf\u00e9 \u2013 \u03b1\u6771\u4eac");
    const QString rtf = converter.TarnToRTF(QStringLiteral("/b1Zebra/b0 /k1") + text +
                                            QStringLiteral("/k0 /y4g/y0"));
    QProcess process;
    process.start(pandoc, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                           QStringLiteral("plain")});
    process.write(rtf.toLatin1());
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString read = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    // Strikethrough comes out between "~~".
    EXPECT_EQ(read, QStringLiteral("Zebra ~~") + text + QStringLiteral("~~ g"))
        << rtf.toStdString();
}
