#include "app/controls/ScaleUnits.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace TarnIndex;

TEST(ScaleUnits, AbbreviationsOfEveryCode) {
    const struct {
        qint32 unit;
        const char* abbreviation;
    } cases[] = {{0, ""},    {1, "\""},  {2, " mm"}, {3, " cm"}, {4, " pt"},
                 {5, " em"}, {6, " en"}, {7, ""},    {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaleAbbreviation(c.unit), QString::fromUtf8(c.abbreviation)) << c.unit;
}

TEST(ScaleUnits, RecognizesTypedUnits) {
    // Current unit 1 (inches); 0 means the text has no suffix.
    const struct {
        const char* text;
        qint32 expected;
    } cases[] = {
        {"12 mm", 2},  {"12mm", 2}, {"12 MM", 2},  {"12 Mm", 2},  {"3 cm", 3},  {"10 pt", 4},
        {"10pts", 4},  {"2 em", 5}, {"2 ems", 5},  {"2 en", 6},   {"2 ENS", 6}, {"1.5\"", 1},
        {"1.5 in", 1}, {"12 m", 1}, {"12 xyz", 1}, {"12 mm ", 0}, {"12", 0},    {"", 0},
        {"12 in.", 0}, {"abc", 1},  {"mm", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecognizeTypedUnit(QString::fromUtf8(c.text), 1), c.expected) << c.text;
    // An unrecognised suffix gives the current unit, whatever it is.
    EXPECT_EQ(RecognizeTypedUnit(QStringLiteral("12 xyz"), 4), 4);
}

TEST(ScaleUnits, EveryWrittenAbbreviationIsRecognisedAgain) {
    for (qint32 unit = 1; unit <= 6; ++unit)
        EXPECT_EQ(RecognizeTypedUnit(QStringLiteral("12") + ScaleAbbreviation(unit), 0), unit);
}

TEST(ScaleUnits, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        bool decimalComma;
        double expected;
    } cases[] = {
        {"12 mm", false, 12},     {"letters", false, 0}, {"", false, 0},
        {" -1.5\"", false, -1.5}, {"1,5 mm", true, 1.5}, {"1,5 mm", false, 1},
        {"2.5e1", false, 25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadMeasurement(QString::fromUtf8(c.text), c.decimalComma), c.expected)
            << c.text;
}

TEST(ScaleUnits, FormatsSteps) {
    const struct {
        double value;
        int places;
        bool decimalComma;
        const char* expected;
    } cases[] = {
        {1.5 + double(0.1f), 2, false, "1.6"},
        {1.95 + double(0.1f), 2, false, "2.05"},
        {2.999, 2, false, "3"},
        {3, 0, false, "3"},
        {2.5, 0, false, "3"}, // halves away from zero
        {-2.5, 0, false, "-3"},
        {1.6, 2, true, "1,6"},
        {0.125, 2, false, "0.13"},
        {1.005, 2, false, "1.01"},
        {-1.005, 2, false, "-1.01"},
        {1.0049, 2, false, "1"},
        {-0.001, 2, false, "0"},
        {12.3456, 3, true, "12,346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatStepNumber(c.value, c.places, c.decimalComma),
                  QString::fromUtf8(c.expected))
            << c.value << " " << c.places;
    EXPECT_EQ(FormatPattern(2), QStringLiteral("0.##"));
    EXPECT_EQ(FormatPattern(0), QStringLiteral("0"));
}

TEST(ScaleUnits, ConvertsThroughInchesInSinglePrecision) {
    const EmEnWidths widths{0.125f, 0.1f};
    const struct {
        float value;
        qint32 from, to;
        float expected;
    } cases[] = {
        {72, 4, 2, 25.4f},    {1, 1, 2, 25.4f}, {3, 3, 1, 3 / 2.54f},
        {25.4f, 2, 3, 2.54f}, {5, 0, 2, 5},     {5, 2, 0, 5},
        {2, 5, 1, 0.25f},     {1, 1, 6, 10},    {7, 9, 4, 7 * 72.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ConvertUnits(c.value, c.from, c.to, widths).value_or(NAN), c.expected, 1e-5)
            << c.value << " " << c.from << "->" << c.to;
}

TEST(ScaleUnits, ConversionsThatLeaveSinglePrecisionFail) {
    const EmEnWidths widths{0.125f, 0.1f};
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(ConvertUnits(infinity, suNone, suNone, widths));
    EXPECT_FALSE(ConvertUnits(std::nanf(""), suInch, suInch, widths));
    EXPECT_FALSE(ConvertUnits(3e38f, suInch, suPoint, widths));
    EXPECT_FALSE(ConvertUnits(3e38f, suCentimetre, suPoint, widths)) << "fine in inches only";
    EXPECT_FLOAT_EQ(ConvertUnits(3e38f, suPoint, suInch, widths).value_or(0), 3e38f / 72);
}

TEST(ScaleUnits, StepsOfLargeNumbersAndManyPlaces) {
    EXPECT_EQ(FormatStepNumber(1e308, 2, false), QStringLiteral("1") + QString(308, u'0'));
    // The largest double: its fifteen-digit form is beyond it.
    EXPECT_EQ(FormatStepNumber(-1.7976931348623157e308, 0, true).size(), 310);
    EXPECT_EQ(FormatStepNumber(1.5, 400, false), QStringLiteral("1.5"));
    EXPECT_EQ(FormatStepNumber(0, 400, false), QStringLiteral("0"));
    EXPECT_EQ(FormatStepNumber(1.25, 308, true), QStringLiteral("1,25"));
}

TEST(ScaleUnits, GeneralFormatUsesSevenDigitsForSingles) {
    EXPECT_EQ(GeneralFormat(-1.234f, true, false), QStringLiteral("-1.234"));
    EXPECT_EQ(GeneralFormat(25.4f, true, true), QStringLiteral("25,4"));
    EXPECT_EQ(GeneralFormat(1.0 / 3, false, false), QStringLiteral("0.333333333333333"));
}
