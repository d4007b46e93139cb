#include "app/config/Indexv6Config.h"
#include "app/config/ConfigValues.h"
#include "platform/jet/FakeJetDatabase.h"
#include "platform/runtime/Numbers.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace TarnIndex;
using platform::FakeJetDatabase;
using platform::JetColumn;
using platform::JetType;
using platform::JetValue;

namespace {

const QString kTable = QStringLiteral("Index_Configuration");
const QString kField = QStringLiteral("Data");

FakeJetDatabase databaseWith(const JetValue& data) {
    FakeJetDatabase db;
    db.AddTable(kTable, {JetColumn{kField, JetType::Memo, 0}});
    db.AddRow(kTable, {data});
    return db;
}

// Stored values read into a setting of each type: good ones convert, bad ones leave the
// setting as it was and put the default line in their place.
TEST(Indexv6ConfigTest, ConvertsStoredValuesToTheSettingsType) {
    struct Case {
        const char* stored;
        bool flag; // result for a flag setting
        bool flagOk;
        qint16 whole; // result for a whole-16 setting
        bool wholeOk;
    };
    const Case cases[] = {
        {"True", true, true, -1, true},       {"False", false, true, 0, true},
        {"TRUE", true, true, 0, false},       {"1", true, true, 1, true},
        {"0", false, true, 0, true},          {"2.5", true, true, 2, true},
        {"3.5", true, true, 4, true},         {"maybe", false, false, 0, false},
        {"", false, false, 0, false},         {"70000", true, true, 0, false},
        {"-32768", true, true, -32768, true},
    };
    for (const Case& c : cases) {
        const QString text = QStringLiteral("[S]\r\nk=%1\r\n").arg(QLatin1String(c.stored));
        Indexv6Config config;
        config.OpenInMemory(text);
        bool flag = false;
        EXPECT_EQ(config.GetEntry("S", "k", flag, "False"), c.flagOk) << c.stored;
        if (c.flagOk) {
            EXPECT_EQ(flag, c.flag) << c.stored;
        }
        EXPECT_EQ(config.Lines().at(1), c.flagOk ? "k=" + QLatin1String(c.stored) : "k=False");

        config.OpenInMemory(text);
        qint16 whole = 99;
        EXPECT_EQ(config.GetEntry("S", "k", whole, "7"), c.wholeOk) << c.stored;
        EXPECT_EQ(whole, c.wholeOk ? c.whole : 99) << c.stored;
    }
}

TEST(Indexv6ConfigTest, TextSettingsTakeTheValueAsItStands) {
    Indexv6Config config;
    config.OpenInMemory("[Filters]\r\nCreatedFrom= 1/1/98\r\nX=True\r\nE=\r\n");
    QString text;
    EXPECT_TRUE(config.GetEntry("filters", "createdfrom", text, ""));
    EXPECT_EQ(text, " 1/1/98");
    EXPECT_TRUE(config.GetEntry("Filters", "X", text, ""));
    EXPECT_EQ(text, "True");
    EXPECT_TRUE(config.GetEntry("Filters", "E", text, "d"));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(config.IsChanged());
}

TEST(Indexv6ConfigTest, NumbersAreReadWithTheUsersDecimalSeparatorOrAPoint) {
    platform::SetUserLocale(QLocale(QLocale::German));
    Indexv6Config config;
    config.OpenInMemory("[F]\r\na=14,5\r\nb=14.5\r\n");
    float a = 0, b = 0;
    EXPECT_TRUE(config.GetEntry("F", "a", a, "10"));
    EXPECT_TRUE(config.GetEntry("F", "b", b, "10"));
    platform::SetUserLocale(QLocale::c());
    EXPECT_FLOAT_EQ(a, 14.5f);
    EXPECT_FLOAT_EQ(b, 14.5f);
}

TEST(Indexv6ConfigTest, GetSingleReadsTheLeadingNumberWithoutRewritingIt) {
    struct Case {
        const char* stored;
        float value;
    };
    const Case cases[] = {{"0.25", 0.25f}, {"1,5", 1},       {"abc", 0},
                          {" .75", 0.75f}, {"-2.5x", -2.5f}, {"", 0}};
    for (const Case& c : cases) {
        Indexv6Config config;
        config.OpenInMemory(QStringLiteral("[P]\r\nm=%1\r\n").arg(QLatin1String(c.stored)));
        float value = 9;
        qint16 status = -1;
        EXPECT_TRUE(config.GetSingle("P", "m", value, 1, status)) << c.stored;
        EXPECT_EQ(status, 0);
        EXPECT_FLOAT_EQ(value, c.value) << c.stored;
        EXPECT_FALSE(config.IsChanged()) << c.stored;
    }
}

// A number no single can hold is a bad value: the setting keeps its default and the stored text
// is replaced by the default, as for a value of the wrong type.
TEST(Indexv6ConfigTest, LeadingNumberBeyondTheSingleRangeIsABadValue) {
    for (const char* stored : {"1e39", "-3.5E+38", "1e400", " 1e99999 in"}) {
        Indexv6Config config;
        config.OpenInMemory(QStringLiteral("[P]\r\nm=%1\r\n").arg(QLatin1String(stored)));
        float value = 1;
        qint16 status = -1;
        EXPECT_FALSE(config.GetSingle("P", "m", value, 1, status)) << stored;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(value, 1.0f) << stored;
        EXPECT_EQ(config.Lines(), QStringList({"[P]", "m= 1"})) << stored;

        config.OpenInMemory(QStringLiteral("[P]\r\nm=%1\r\n").arg(QLatin1String(stored)));
        bool found = false;
        config.FindSection("P", found);
        value = 7;
        config.FindSingle("m", value, found);
        EXPECT_TRUE(found);
        EXPECT_EQ(value, 7.0f) << stored;
    }
}

TEST(Indexv6ConfigTest, MissingKeysAreAddedWithTheirDefaults) {
    Indexv6Config config;
    config.OpenInMemory("[Page Setup]\r\nTop Margin=2\r\n\r\n[Other]\r\n");
    float margin = 0;
    qint16 status = -1;
    EXPECT_TRUE(config.GetSingle("Page Setup", "Left Margin", margin, 0.75f, status));
    EXPECT_FLOAT_EQ(margin, 0.75f);
    bool mirror = false;
    EXPECT_TRUE(config.GetEntry("Page Setup", "Mirror Margins", mirror, "True"));
    EXPECT_TRUE(mirror);
    qint16 columns = 0;
    EXPECT_TRUE(config.GetEntry("Grid", "RowHeight", columns, "1"));
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(config.Lines(),
              QStringList({"[Page Setup]", "Top Margin=2", "Left Margin= .75",
                           "Mirror Margins=True", "", "[Other]", "", "[Grid]", "RowHeight=1"}));
    EXPECT_TRUE(config.IsChanged());
}

TEST(Indexv6ConfigTest, PutSingleWritesTheLeadingNumberForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{2, " 2"}, {-2.5f, "-2.5"}, {0.75f, " .75"}, {-0.5f, "-.5"},
                          {0, " 0"}, {0.16f, " .16"}, {8.5f, " 8.5"},  {1e20f, " 1E+20"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LeadingNumberText(c.value), QLatin1String(c.text)) << c.text;
        Indexv6Config config;
        config.OpenInMemory({});
        config.PutSingle("S", "k", c.value);
        bool found = false;
        config.FindSection("S", found);
        float back = 99;
        config.FindSingle("k", back, found);
        EXPECT_TRUE(found);
        EXPECT_FLOAT_EQ(back, c.value) << c.text;
    }
}

TEST(Indexv6ConfigTest, AClosedTextReportsConfigurationErrors) {
    Indexv6Config config;
    bool flag = true;
    EXPECT_EQ(config.LastError().Number(), 0);
    EXPECT_FALSE(config.GetEntry("S", "k", flag, "False"));
    EXPECT_EQ(config.LastError().Number(), cfgErrNotOpen);
    EXPECT_EQ(config.LastError().Source(), "Configuration");
    EXPECT_EQ(config.LastError().Description(), "(Configuration) The configuration is not open.");
    EXPECT_TRUE(flag);
    config.PutEntry("S", "k", true);
    EXPECT_EQ(config.LastError().Number(), cfgErrKeyNotAdded);
    EXPECT_EQ(config.LastError().Source(), "Configuration");
    EXPECT_FALSE(config.LastError().Description().isEmpty());
    float value = 3;
    qint16 status = 0;
    EXPECT_FALSE(config.GetSingle("S", "k", value, 1, status));
    EXPECT_EQ(status, 1);
}

TEST(Indexv6ConfigTest, OpensTheFirstRowOfAVersion6File) {
    FakeJetDatabase db = databaseWith(JetValue::OfText("[General]\r\nSP2=True\r\n"));
    db.AddRow(kTable, {JetValue::OfText("[Second]\r\n")});
    Indexv6Config config;
    qint16 status = -1;
    ASSERT_TRUE(config.OpenFromDatabase(db, kTable, kField, status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(config.FileName(), "Internal database");
    EXPECT_EQ(config.Lines(), QStringList({"[General]", "SP2=True"}));
    EXPECT_FALSE(config.OpenFromDatabase(db, kTable, kField, status));
    EXPECT_EQ(status, 8);
    config.CloseFromDatabase();
    EXPECT_FALSE(config.IsOpen());
}

TEST(Indexv6ConfigTest, AMissingTableOrRowReadsAsOneBlankLine) {
    FakeJetDatabase noTable;
    FakeJetDatabase noRow;
    noRow.AddTable(kTable, {JetColumn{kField, JetType::Memo, 0}});
    for (const FakeJetDatabase* db : {&noTable, &noRow}) {
        Indexv6Config config;
        qint16 status = -1;
        ASSERT_TRUE(config.OpenFromDatabase(*db, kTable, kField, status));
        EXPECT_EQ(config.Lines(), QStringList({" "}));
    }
    EXPECT_FALSE(noTable.HasTable(kTable)) << "the version-6 file is never written";

    Indexv6Config config;
    qint16 status = -1;
    ASSERT_TRUE(config.OpenFromDatabase(databaseWith(JetValue::Null()), kTable, kField, status));
    EXPECT_TRUE(config.Lines().isEmpty());
}

TEST(Indexv6ConfigTest, AnUnreadableFieldFailsWithStatus6) {
    Indexv6Config config;
    qint16 status = -1;
    EXPECT_FALSE(config.OpenFromDatabase(databaseWith(JetValue::OfBinary("\x01\x02")), kTable,
                                         kField, status));
    EXPECT_EQ(status, 6);
    EXPECT_FALSE(config.IsOpen());
    EXPECT_FALSE(
        config.OpenFromDatabase(databaseWith(JetValue::OfText("x")), kTable, "Other", status));
    EXPECT_EQ(status, 6);
}

} // namespace
