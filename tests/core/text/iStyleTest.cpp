#include "core/text/iStyle.h"

#include "platform/runtime/Numbers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "TextTestSupport.h"

using namespace TarnTextbox;

namespace {

iStyle MakeStyle(bool bold, bool italic, int font, int color) {
    iStyle style;
    style.SetBold(bold);
    style.SetItalic(italic);
    style.SetFontID(font);
    style.SetColorID(color);
    return style;
}

TEST(iStyleTest, NewStyleAndInitializeKeepTitleCase) {
    iStyle style;
    EXPECT_EQ(style.Name(), "Arial");
    EXPECT_EQ(style.Size(), 8.0f);
    style.SetTitleCase(true);
    style.SetBold(true);
    style.SetColorID(4);
    style.SetName("Times");
    style.Initialize();
    EXPECT_EQ(style.All(), iStyle().All());
    EXPECT_TRUE(style.TitleCase());
}

TEST(iStyleTest, ColourViews) {
    iStyle style;
    style.SetColorID(5);
    style.SetIgnored(false);
    EXPECT_EQ(style.ColorID(), 0);
    style.SetColorID(1);
    EXPECT_TRUE(style.Ignored());
    EXPECT_FALSE(style.Hidden());
    style.SetHidden(true);
    EXPECT_EQ(style.ColorID(), 2);
    style.SetNote(true);
    EXPECT_TRUE(style.Note());
    EXPECT_EQ(style.ColorID(), 3);
}

TEST(iStyleTest, OnAndOffCodesInOrder) {
    iStyle all;
    all.SetBold(true);
    all.SetItalic(true);
    all.SetUnderline(true);
    all.SetSmallCaps(true);
    all.SetStrikeThru(true);
    all.SetSubscript(true);
    all.SetSuperscript(true);
    all.SetUnicode(true);
    all.SetColorID(3);
    all.SetFontID(2);
    EXPECT_EQ(iStyle::OnCodes(all), "/b1/i1/u1/c1/k1/s1/p1/t1/y3/f2");
    EXPECT_EQ(iStyle::OffCodes(all), "/f0/y0/t0/p0/s0/k0/c0/u0/i0/b0");
    EXPECT_EQ(iStyle::v6OnCodes(all), "/b1/i1/u1/c1/s1/p1/f2");
    EXPECT_EQ(iStyle::v6OffCodes(all), "/f0/p0/s0/c0/u0/i0/b0");
    EXPECT_EQ(iStyle::OnCodes(iStyle()), "");
    EXPECT_EQ(iStyle::DifferentOffCodes(all, nullptr), iStyle::OffCodes(all));
    EXPECT_EQ(iStyle::v6DifferentOffCodes(all, nullptr), iStyle::v6OffCodes(all));
}

TEST(iStyleTest, NumbersOutsideOneToNineWriteNoCode) {
    for (int id : {0, 10, -1, 12}) {
        const iStyle style = MakeStyle(false, false, id, id);
        EXPECT_EQ(iStyle::OnCodes(style), "") << id;
        EXPECT_EQ(iStyle::OffCodes(style), "") << id;
        EXPECT_EQ(iStyle::v6OffCodes(style), "") << id;
        EXPECT_EQ(iStyle::DifferentOnCodes(style, iStyle()), "") << id;
        const iStyle plain;
        EXPECT_EQ(iStyle::DifferentOffCodes(style, &plain), "") << id;
    }
}

struct ChangeCase {
    iStyle style;
    iStyle other;
    const char* differentOn;  // DifferentOnCodes(style, other)
    const char* differentOff; // DifferentOffCodes(style, &other)
    const char* v6On;
    const char* v6Off;
};

class DifferentCodesTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(DifferentCodesTest, AgainstNeighbour) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(iStyle::DifferentOnCodes(c.style, c.other), c.differentOn);
    EXPECT_EQ(iStyle::DifferentOffCodes(c.style, &c.other), c.differentOff);
    EXPECT_EQ(iStyle::v6DifferentOnCodes(c.style, c.other), c.v6On);
    EXPECT_EQ(iStyle::v6DifferentOffCodes(c.style, &c.other), c.v6Off);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DifferentCodesTest,
    testing::Values(
        // Equal styles with a font and a colour refresh the font.
        ChangeCase{MakeStyle(false, false, 3, 2), MakeStyle(false, false, 3, 2), "/f0/f3", "", "",
                   ""},
        ChangeCase{MakeStyle(false, false, 0, 2), MakeStyle(false, false, 0, 2), "", "", "", ""},
        ChangeCase{MakeStyle(false, false, 3, 0), MakeStyle(false, false, 3, 0), "", "", "", ""},
        ChangeCase{MakeStyle(false, false, 3, 2), MakeStyle(false, false, 3, 0), "/f0/y2/f3", "/y0",
                   "/z1", "/z0"},
        ChangeCase{MakeStyle(false, true, 3, 2), MakeStyle(true, false, 3, 2), "/i1/f0/f3", "/i0",
                   "/i1", "/i0"},
        ChangeCase{MakeStyle(true, false, 5, 0), MakeStyle(false, true, 2, 0), "/b1/f5", "/f0/b0",
                   "/b1", "/f0/b0"},
        ChangeCase{MakeStyle(false, true, 2, 0), MakeStyle(true, false, 5, 0), "/i1/f2", "/f0/i0",
                   "/i1/f2", "/f0/i0"},
        ChangeCase{MakeStyle(false, false, 1, 1), MakeStyle(false, false, 0, 0), "/y1/f1", "/f0/y0",
                   "/y1/f1", "/f0/y0"},
        ChangeCase{MakeStyle(false, false, 0, 7), MakeStyle(false, false, 0, 4), "/y7", "/y0", "",
                   ""}));

TEST(iStyleTest, Version6WritesOnlyItsColoursAndFonts) {
    EXPECT_EQ(iStyle::v6OnCodes(MakeStyle(false, false, 0, 2)), "/z1");
    EXPECT_EQ(iStyle::v6OnCodes(MakeStyle(false, false, 0, 3)), "");
    EXPECT_EQ(iStyle::v6OnCodes(MakeStyle(false, false, 3, 0)), "");
    EXPECT_EQ(iStyle::v6OffCodes(MakeStyle(false, false, 7, 0)), "/f0");
    iStyle strike;
    strike.SetStrikeThru(true);
    EXPECT_EQ(iStyle::v6OnCodes(strike), "");
}

const QString kTag = QStringLiteral("<Font:Rec>");

TEST(iStyleRecordTest, NewStyleRecord) {
    EXPECT_EQ(iStyle().All(), QStringList({"Arial", "8", "False", "False", "False", "False",
                                           "False", "0", "0", "False", "False", "False"})
                                  .join(kTag));
}

TEST(iStyleRecordTest, RoundTripCarriesEveryMemberButTitleCase) {
    iStyle style;
    style.SetName("Times New Roman");
    style.SetSize(10.5f);
    style.SetBold(true);
    style.SetSmallCaps(true);
    style.SetStrikeThru(true);
    style.SetSuperscript(true);
    style.SetUnicode(true);
    style.SetFontID(4);
    style.SetColorID(9);
    style.SetTitleCase(true);
    EXPECT_EQ(style.All(), QStringList({"Times New Roman", "10.5", "True", "False", "False", "True",
                                        "True", "4", "9", "True", "False", "True"})
                               .join(kTag));
    iStyle copy;
    copy.SetAll(style.All());
    EXPECT_EQ(copy.All(), style.All());
    EXPECT_FALSE(copy.TitleCase());
}

TEST(iStyleRecordTest, ReadingNeverFails) {
    iStyle style;
    style.SetBold(true);
    style.SetUnicode(true);
    // Eleven fields leave Unicode; unconvertible fields leave their member.
    style.SetAll(
        QStringList({"Courier", "x", "false", "TRUE", "1", "0", "", "3", "abc", "-1", "maybe"})
            .join(kTag));
    EXPECT_EQ(style.Name(), "Courier");
    EXPECT_EQ(style.Size(), 8.0f);
    EXPECT_FALSE(style.Bold());
    EXPECT_TRUE(style.Italic());
    EXPECT_TRUE(style.Underline());
    EXPECT_FALSE(style.SmallCaps());
    EXPECT_FALSE(style.StrikeThru());
    EXPECT_EQ(style.FontID(), 3);
    EXPECT_EQ(style.ColorID(), 0);
    EXPECT_TRUE(style.Superscript());
    EXPECT_FALSE(style.Subscript());
    EXPECT_TRUE(style.Unicode());

    // An empty record empties the name only; fields after the twelfth are ignored.
    style.SetAll(QString());
    EXPECT_EQ(style.Name(), "");
    EXPECT_EQ(style.FontID(), 3);
    style.SetAll(iStyle().All() + kTag + "extra" + kTag + "True");
    EXPECT_EQ(style.All(), iStyle().All());
}

TEST(iStyleRecordTest, SizeWithTheLocaleSeparator) {
    const QString record = QStringList({"Arial", "10,5"}).join(kTag);
    iStyle style;
    platform::SetUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    style.SetAll(record);
    EXPECT_EQ(style.Size(), 8.0f);
    platform::SetUserLocale(QLocale(QLocale::German, QLocale::Germany));
    style.SetAll(record);
    EXPECT_EQ(style.Size(), 10.5f);
    // Written with "." whatever the locale, so records move between locales.
    EXPECT_TRUE(style.All().startsWith(QStringLiteral("Arial") + kTag + "10.5" + kTag));
    platform::SetUserLocale(QLocale::system());
}

// A record read again, into another style, under another locale or by another edition, gives
// what a first reading gives: fields that do not convert leave that style's own members.
TEST(iStyleRecordTest, ARecordReadAgainGivesWhatAFirstReadingGives) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    iStyle bold;
    bold.SetName("Courier");
    bold.SetBold(true);
    bold.SetSize(12);
    const QString boldRecord = bold.All();
    QStringList partial = boldRecord.split(kTag);
    partial[2] = "maybe"; // bold does not convert
    const QString commaSize = QStringList({"Arial", "10,5"}).join(kTag);
    struct Case {
        QString record;
        QLocale locale;
        const TextEdition* edition;
        bool boldBefore;
    };
    const Case cases[] = {
        {boldRecord, english, &kProgramEdition, false},
        {boldRecord, english, &kClientEdition, false},
        {partial.join(kTag), english, &kProgramEdition, true},
        {partial.join(kTag), english, &kProgramEdition, false},
        {commaSize, german, &kProgramEdition, false},
        {commaSize, english, &kProgramEdition, false},
    };
    const auto startingStyle = [](const Case& c) {
        iStyle style(*c.edition);
        style.SetBold(c.boldBefore);
        style.SetSize(9);
        return style;
    };
    // Each case is read twice in a row, right after the case before it; each reading must give
    // what a reading after an unrelated record gives.
    for (const Case& c : cases) {
        for (int reading = 1; reading <= 2; ++reading) {
            platform::SetUserLocale(c.locale);
            iStyle style = startingStyle(c);
            style.SetAll(c.record);
            iStyle().SetAll(iStyle().All());
            iStyle first = startingStyle(c);
            first.SetAll(c.record);
            const std::string what = c.record.toStdString() + " #" + std::to_string(reading);
            EXPECT_EQ(style.All(), first.All()) << what;
            EXPECT_EQ(style.Bold(), first.Bold()) << what;
            EXPECT_EQ(style.Size(), first.Size()) << what;
        }
    }
    platform::SetUserLocale(QLocale::system());
}

} // namespace
