#include "app/config/IndexConfigV6.h"
#include "app/config/Indexv6Config.h"
#include "platform/jet/FakeJetDatabase.h"

#include "tests/support/ScriptedPrompts.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace TarnIndex;
using platform::FakeJetDatabase;
using platform::JetColumn;
using platform::JetType;
using platform::JetValue;

namespace {

const QString kV6ReadTable = QStringLiteral("Index_Configuration");

FakeJetDatabase version6(const QString& text) {
    FakeJetDatabase db("book.trx");
    db.AddTable(kV6ReadTable, {JetColumn{"Data", JetType::Memo, 0}});
    db.AddRow(kV6ReadTable, {JetValue::OfText(text)});
    return db;
}

// The text a read leaves in memory.
QString completedText(const QString& stored, V6Settings& settings) {
    Indexv6Config config;
    config.OpenInMemory(stored);
    ReadV6Settings(config, settings);
    return config.Text();
}

TEST(V6ReadTest, AnEmptyConfigurationIsCompletedWithEveryDefaultInReadingOrder) {
    V6Settings settings;
    const QString text = completedText(" ", settings);
    QFile golden(TARN_TEST_DATA "/config/v6-default-configuration.txt");
    // Regenerated on request, then reviewed as a diff.
    if (qEnvironmentVariableIsSet("TARN_REGENERATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(text.toUtf8());
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(text, QString::fromUtf8(golden.readAll())) << text.toStdString();
}

TEST(V6ReadTest, TheDefaultsAreTheSettingsOfAFileWithoutConfiguration) {
    FakeJetDatabase db;
    V6Settings s;
    ReadV6Configuration(db, s);
    EXPECT_EQ(s.Sorting.SortMethod, 4);
    EXPECT_EQ(s.DateOptions.AssumeCurrentCentury, -1);
    EXPECT_EQ(s.NamedGroups[8].Name, "Undefined 9");
    EXPECT_EQ(s.NamedGroups[1].Sub3, -1);
    EXPECT_FLOAT_EQ(s.PageSetup.LeftMargin, 0.75f);
    EXPECT_FLOAT_EQ(s.TimeKeeping.EntriesPerPage, 20);
    EXPECT_EQ(s.HeadingStyles[1].Prefix[0], "\\nl");
    EXPECT_EQ(s.HeadingStyles[1].Prefix[1], "");
    EXPECT_EQ(s.HeadingStyles[4].PrefixCond[0], 1);
    EXPECT_FLOAT_EQ(s.HeadingStyles[4].Turnover, 0.56f);
    EXPECT_FLOAT_EQ(s.HeadingStyles[0].FontSize, 14);
    EXPECT_TRUE(s.HeadingStyles[0].AllCaps);
    EXPECT_EQ(s.Fonts.AltFont2, "Symbol");
    EXPECT_EQ(s.XRefs[1].SeeAlsoText, "see also ");
    EXPECT_EQ(s.Footer.FontName, "Times New Roman");
    EXPECT_EQ(s.IgnoreWords.Words.size(), 24);
    EXPECT_EQ(s.IgnoreWords.Words.last(), "within");
    EXPECT_EQ(s.SmartSwap.Words.size(), 19);
    EXPECT_EQ(s.Sorting.FullStopList, QStringList({""}));
}

TEST(V6ReadTest, SectionsAndKeysMatchWithoutRegardToCaseButNotWithBlanks) {
    V6Settings s;
    completedText("[sorting]\r\nsort method=7\r\n[FONTS]\r\nAltFont2=Wingdings\r\n", s);
    EXPECT_EQ(s.Sorting.SortMethod, 7);
    EXPECT_EQ(s.Fonts.AltFont2, "Wingdings");

    const QString text = completedText("[Sorting] \r\nSort Method=7\r\n", s);
    EXPECT_EQ(s.Sorting.SortMethod, 4);
    EXPECT_TRUE(text.contains("\r\n[Sorting]\r\nSort Method=4\r\n"));
}

TEST(V6ReadTest, ABadValueTakesTheDefaultNotThePreviousFilesValue) {
    V6Settings s;
    ReadV6Configuration(version6("[Sorting]\r\nArabic=True\r\n[Page Setup]\r\ncolumns=3\r\n"), s);
    EXPECT_TRUE(s.Sorting.Arabic);
    EXPECT_EQ(s.PageSetup.Columns, 3);
    ReadV6Configuration(version6("[Sorting]\r\nArabic=maybe\r\n[Page Setup]\r\ncolumns=70000\r\n"),
                        s);
    EXPECT_FALSE(s.Sorting.Arabic);
    EXPECT_EQ(s.PageSetup.Columns, 2);
}

// A leading number beyond the single-precision range is a bad value too, never infinity.
TEST(V6ReadTest, AMarginTooLargeForASingleTakesTheDefault) {
    V6Settings s;
    ReadV6Configuration(
        version6("[Page Setup]\r\nTop Margin=1e39\r\nLeft Margin=-1e400\r\nRight Margin=2\r\n"), s);
    EXPECT_EQ(s.PageSetup.TopMargin, 1.0f);
    EXPECT_EQ(s.PageSetup.LeftMargin, 0.75f);
    EXPECT_EQ(s.PageSetup.RightMargin, 2.0f);
}

TEST(V6ReadTest, ABadValueIsReplacedByItsDefaultInTheText) {
    V6Settings s;
    const QString text = completedText("[Sorting]\r\nArabic=maybe\r\nRoman=1\r\n", s);
    EXPECT_TRUE(text.startsWith("[Sorting]\r\nArabic=False\r\nRoman=1\r\n"));
    EXPECT_TRUE(s.Sorting.Roman);
}

TEST(V6ReadTest, MissingKeysAreInsertedAtTheEndOfTheirSectionsBlock) {
    V6Settings s;
    const QString text = completedText(
        "[Grid]\r\nRowHeight=3\r\n\r\n[General]\r\nSP2=True\r\nTranslateForRTF=False\r\n", s);
    EXPECT_TRUE(text.startsWith("[Grid]\r\nRowHeight=3\r\nColumnOrder=\r\nColumnWidth=\r\n\r\n"
                                "[General]\r\nSP2=True\r\nTranslateForRTF=False\r\n\r\n"
                                "[Toolbars]\r\n"))
        << text.toStdString();
    EXPECT_EQ(s.Grid.RowHeight, 3);
}

TEST(V6ReadTest, ListsAreSplitWithoutTrimming) {
    struct Case {
        const char* stored;
        QStringList fullStop;
        QStringList words;
    };
    const Case cases[] = {
        {"._!", {"", ".", "!"}, {"._!"}},
        {"", {""}, {""}},
        {"a,, b", {"", "a,, b"}, {"a", "", " b"}},
        {"a_", {"", "a", ""}, {"a_"}},
    };
    for (const Case& c : cases) {
        const QString value = QLatin1String(c.stored);
        V6Settings s;
        completedText("[Sorting]\r\nFull Stop Chars=" + value + "\r\n[Ignore Words]\r\nList=" +
                          value + "\r\n[SmartSwap]\r\nList=" + value + "\r\n",
                      s);
        EXPECT_EQ(s.Sorting.FullStopList, c.fullStop) << c.stored;
        EXPECT_EQ(s.IgnoreWords.Words, c.words) << c.stored;
        EXPECT_EQ(s.SmartSwap.Words, c.words) << c.stored;
    }
}

TEST(V6ReadTest, AnUnreadableConfigurationWarnsAndLeavesTheDefaults) {
    FakeJetDatabase db;
    db.AddTable(kV6ReadTable, {JetColumn{"Data", JetType::Binary, 0}});
    db.AddRow(kV6ReadTable, {JetValue::OfBinary("\x01")});
    V6Settings s;
    s.Sorting.SortMethod = 1;
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage();
    ReadV6Configuration(db, s);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Warning");
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        "Tarn Index was unable to create the index configuration file."));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(s.Sorting.SortMethod, 4);
}

} // namespace
