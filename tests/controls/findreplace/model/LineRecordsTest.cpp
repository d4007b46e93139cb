#include "controls/findreplace/model/iFindData.h"
#include "controls/findreplace/model/iReplaceData.h"

#include "tests/support/ErrorNumberOf.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace TarnFindReplace;

namespace {

const QString kDefaultFind = QStringLiteral(
    "<FD>False<FD>False<FD>False<FD>0<FD>False<FD>True<FD>False<FD>False<FD>False<FD>False<FD>"
    "False<FD>False<FD>False<FD>False<FD>0<FD>4<FD>-1");
const QString kDefaultReplace = QStringLiteral(
    "<RD>True<RD>False<RD>True<RD>False<RD>False<RD>False<RD>False<RD>False<RD>False<RD>False<RD>"
    "False<RD>0<RD>0<RD>0");

QString FindRecordWith(int position, const QString& value) {
    QStringList values = kDefaultFind.split(QStringLiteral("<FD>"));
    values[position] = value;
    return values.join(QStringLiteral("<FD>"));
}

} // namespace

TEST(iFindData, NewObjectWritesTheDefaultRecord) {
    iFindData line;
    EXPECT_EQ(line.All(), kDefaultFind);
    EXPECT_EQ(line.All().split(QStringLiteral("<FD>")).size(), 18);
}

TEST(iFindData, RecordRoundTripsEveryValue) {
    iFindData line;
    line.SetFindWhat(QStringLiteral("see also\t~x"));
    line.SetNot_(true);
    line.SetMatchCase(true);
    line.SetWholeWord(true);
    line.SetOptions(foOr);
    line.SetLockFields(true);
    line.SetNone(true);
    line.SetItalic(true);
    line.SetSubscript(true);
    line.SetFontChoice(ffcAltFont9);
    line.SetSpecial(fsaNote);
    line.SetField(ffcPage);

    iFindData copy;
    copy.SetAll(line.All());
    EXPECT_EQ(copy.All(), line.All());
    EXPECT_EQ(copy.FindWhat(), QStringLiteral("see also\t~x"));
    EXPECT_TRUE(copy.None());
    EXPECT_FALSE(copy.AnyStyle());
    EXPECT_TRUE(copy.Italic());
    EXPECT_FALSE(copy.Bold());
    EXPECT_EQ(copy.Options(), foOr);
    EXPECT_EQ(copy.FontChoice(), ffcAltFont9);
    EXPECT_EQ(copy.Field(), ffcPage);
}

TEST(iFindData, EmptyRecordGivesTheDefaults) {
    iFindData line;
    line.SetAll(QString());
    EXPECT_EQ(line.All(), kDefaultFind);
}

TEST(iFindData, ShortRecordKeepsChoicesAndDefaultsFlags) {
    iFindData line;
    line.SetSpecial(fsaNote);
    line.SetField(ffcPage);
    line.SetBold(true);
    line.SetLockFields(true);
    line.SetAll(QStringLiteral("abc<FD>True<FD>False<FD>True<FD>2"));
    EXPECT_EQ(line.FindWhat(), QStringLiteral("abc"));
    EXPECT_TRUE(line.Not_());
    EXPECT_TRUE(line.WholeWord());
    EXPECT_EQ(line.Options(), foAnd);
    EXPECT_EQ(line.Special(), fsaNote);
    EXPECT_EQ(line.Field(), ffcPage);
    EXPECT_FALSE(line.LockFields());
    EXPECT_FALSE(line.None());
    EXPECT_FALSE(line.Bold());
    EXPECT_TRUE(line.AnyStyle());
}

TEST(iFindData, SurplusValuesAreIgnored) {
    iFindData line;
    line.SetAll(FindRecordWith(0, QStringLiteral("x")) + QStringLiteral("<FD>True<FD>9"));
    EXPECT_EQ(line.All(), FindRecordWith(0, QStringLiteral("x")));
}

TEST(iFindData, FlagTexts) {
    struct Case {
        const char* text;
        bool matchCase; // position 2, default false
        bool anyStyle;  // position 6, default true
    };
    const Case cases[] = {
        {"True", true, true},    {"tRUE", true, true}, {"-1", true, true},
        {"1", true, true},       {"0", false, false},  {"false", false, false},
        {"FALSE", false, false}, {"yes", false, true}, {"", false, true},
        {"2.5", true, true},
    };
    for (const Case& c : cases) {
        iFindData line;
        line.SetMatchCase(!c.matchCase);
        QStringList values = kDefaultFind.split(QStringLiteral("<FD>"));
        values[2] = QString::fromLatin1(c.text);
        values[6] = QString::fromLatin1(c.text);
        line.SetAll(values.join(QStringLiteral("<FD>")));
        EXPECT_EQ(line.MatchCase(), c.matchCase) << c.text;
        EXPECT_EQ(line.AnyStyle(), c.anyStyle) << c.text;
    }
}

TEST(iFindData, BadChoiceKeepsItsValueAndReadingGoesOn) {
    for (const char* bad : {"x", "", "99999", "1e9"}) {
        iFindData line;
        line.SetFontChoice(ffcAltFont2);
        QStringList values = kDefaultFind.split(QStringLiteral("<FD>"));
        values[15] = QString::fromLatin1(bad);
        values[17] = QStringLiteral("3");
        line.SetAll(values.join(QStringLiteral("<FD>")));
        EXPECT_EQ(line.FontChoice(), ffcAltFont2) << bad;
        EXPECT_EQ(line.Field(), ffcSub3) << bad;
    }
}

TEST(iFindData, SeparatorInsideTheFindTextShiftsTheValues) {
    iFindData line;
    line.SetFindWhat(QStringLiteral("a<FD>b"));
    iFindData copy;
    copy.SetAll(line.All());
    EXPECT_EQ(copy.FindWhat(), QStringLiteral("a"));
    EXPECT_NE(copy.All(), line.All());
}

TEST(iFindData, StyleWritesKeepTheFlagsConsistent) {
    iFindData line;
    line.SetNone(true);
    EXPECT_FALSE(line.AnyStyle());
    line.SetBold(true);
    EXPECT_TRUE(line.None());
    EXPECT_FALSE(line.AnyStyle());
    line.SetNone(true);
    EXPECT_FALSE(line.Bold());

    line.SetItalic(true);
    line.SetAnyStyle(false);
    EXPECT_FALSE(line.AnyStyle());
    EXPECT_FALSE(line.None());
    EXPECT_FALSE(line.Italic());

    line.SetNone(false);
    EXPECT_TRUE(line.AnyStyle());
}

TEST(iFindData, ReadRecordStoresFlagsWithoutSideEffects) {
    iFindData line;
    line.SetAll(FindRecordWith(8, QStringLiteral("True")));
    EXPECT_TRUE(line.AnyStyle());
    EXPECT_TRUE(line.Bold());
}

TEST(iFindData, InitializeLeavesTheResultFields) {
    iFindData line;
    EXPECT_EQ(line.FoundField(), ffcMain);
    line.SetFoundField(ffcSub2);
    line.SetBeginOffset(4);
    line.SetEndOffset(9);
    line.SetFindWhat(QStringLiteral("x"));
    line.Initialize();
    EXPECT_EQ(line.All(), kDefaultFind);
    EXPECT_EQ(line.FoundField(), ffcSub2);
    EXPECT_EQ(line.BeginOffset(), 4);
    EXPECT_EQ(line.EndOffset(), 9);
}

TEST(iReplaceData, NewObjectWritesTheDefaultRecord) {
    iReplaceData line;
    EXPECT_EQ(line.All(), kDefaultReplace);
    EXPECT_EQ(line.All().split(QStringLiteral("<RD>")).size(), 15);
}

TEST(iReplaceData, RecordRoundTripsEveryValueWithTheReservedFlag) {
    QStringList values = kDefaultReplace.split(QStringLiteral("<RD>"));
    values[0] = QStringLiteral(" lead, & trail ");
    values[1] = QStringLiteral("False");
    values[2] = QStringLiteral("True");
    values[3] = QStringLiteral("False");
    values[6] = QStringLiteral("True");
    values[12] = QStringLiteral("5");
    values[13] = QStringLiteral("4");
    values[14] = QStringLiteral("1");
    const QString record = values.join(QStringLiteral("<RD>"));
    iReplaceData line;
    line.SetAll(record);
    EXPECT_EQ(line.All(), record);
    EXPECT_FALSE(line.MaintainCase());
    EXPECT_TRUE(line.Italic());
    EXPECT_EQ(line.FontChoice(), rfcAltFont4);
    EXPECT_EQ(line.Special(), rsaNote);
    EXPECT_EQ(line.LogicChoice(), rlcLogicPlus);
}

TEST(iReplaceData, EmptyRecordFailsAtTheFirstChoiceAfterTheFlags) {
    iReplaceData line;
    line.SetReplaceWith(QStringLiteral("old"));
    line.SetBold(true);
    line.SetMaintainCase(false);
    line.SetFontChoice(rfcAltFont1);
    EXPECT_EQ(tests::ErrorNumberOf([&] { line.SetAll(QString()); }), platform::errTypeMismatch);
    EXPECT_EQ(line.ReplaceWith(), QString());
    EXPECT_FALSE(line.Bold());
    EXPECT_TRUE(line.MaintainCase());
    EXPECT_TRUE(line.AnyStyle());
    EXPECT_EQ(line.FontChoice(), rfcAltFont1);
}

TEST(iReplaceData, BadChoiceRaisesAfterTheEarlierValues) {
    QStringList values = kDefaultReplace.split(QStringLiteral("<RD>"));
    values[12] = QStringLiteral("3");
    values[13] = QStringLiteral("70000");
    iReplaceData line;
    EXPECT_EQ(tests::ErrorNumberOf([&] { line.SetAll(values.join(QStringLiteral("<RD>"))); }),
              platform::errOverflow);
    EXPECT_EQ(line.FontChoice(), rfcAltFont2);
    EXPECT_EQ(line.LogicChoice(), rlcLogicNone);
}

TEST(iReplaceData, StyleRule) {
    iReplaceData line;
    line.SetItalic(true);
    EXPECT_FALSE(line.AnyStyle());
    line.SetItalic(false);
    EXPECT_TRUE(line.AnyStyle());
    EXPECT_FALSE(line.None());

    line.SetNone(true);
    EXPECT_FALSE(line.AnyStyle());
    line.SetItalic(true);
    EXPECT_FALSE(line.None());
    line.SetItalic(false);
    EXPECT_FALSE(line.None());
    EXPECT_TRUE(line.AnyStyle());

    line.SetNone(true);
    line.SetBold(false);
    EXPECT_TRUE(line.None());
    EXPECT_FALSE(line.AnyStyle());

    line.SetUnderline(true);
    line.SetAnyStyle(false);
    EXPECT_FALSE(line.Underline());
    EXPECT_FALSE(line.None());
    EXPECT_FALSE(line.AnyStyle());

    line.SetNone(false);
    EXPECT_FALSE(line.None());
    EXPECT_FALSE(line.AnyStyle());
}
