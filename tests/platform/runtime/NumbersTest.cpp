#include "platform/runtime/Numbers.h"
#include "platform/runtime/Error.h"
#include "tests/support/ErrorNumberOf.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace platform;

namespace {

// Restores the default locale after a test that injects one.
struct LocaleGuard {
    QLocale saved = UserLocale();
    ~LocaleGuard() { SetUserLocale(saved); }
};

} // namespace

TEST(Val, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},         {"abc", 0},       {"  -1.5e2xyz", -150}, {"\t\n 42", 42},
        {"+7 pages", 7}, {"3.25.1", 3.25}, {".5", 0.5},           {"5.", 5},
        {"1e", 1},       {"1e+", 1},       {"2E3", 2000},         {"-", 0},
        {"- 3", 0},      {"12d3", 12},     {"0x1F", 0},           {"1,5", 1},
        {"\r5", 0},      {"007", 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Val, NumberBeyondADoubleOverflows) {
    for (const char* text : {"1e309", "-1e400", "  2E+999 pages"})
        EXPECT_EQ(tests::ErrorNumberOf([&] { Val(QString::fromLatin1(text)); }), errOverflow)
            << text;
    EXPECT_DOUBLE_EQ(Val(u"1e308"), 1e308);
    EXPECT_DOUBLE_EQ(Val(u"1e-400"), 0); // too small to hold is zero, not an error
}

TEST(Val, LongRoundsHalvesToEvenAndSaturates) {
    struct Case {
        const char* text;
        qint32 value;
    } cases[] = {
        {"0.5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {"-2.5", -2},
        {"3.5", 3 + 1},
        {"-0.5", 0},
        {"2.51", 3},
        {"abc", 0},
        {"99999999999", std::numeric_limits<qint32>::max()},
        {"-1e300", std::numeric_limits<qint32>::min()},
        {"1e999", std::numeric_limits<qint32>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValLong(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        int digits;
        double out;
    } cases[] = {
        {0.5, 0, 0},    {1.5, 0, 2},    {2.5, 0, 2},    {-2.5, 0, -2},        {-1.5, 0, -2},
        {2.4999, 0, 2}, {1.25, 1, 1.2}, {1.35, 1, 1.4}, {123.456, 2, 123.46},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.in, c.digits), c.out) << c.in;
}

TEST(Rounding, CheckedConversionsRaiseOverflow) {
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768), -32768);
    EXPECT_EQ(CLng(2.5), 2);
    for (double v : {32767.5, -32769.0, std::nan("")}) {
        try {
            CInt(v);
            ADD_FAILURE() << v;
        } catch (const Error& e) {
            EXPECT_EQ(e.Number(), errOverflow);
        }
    }
    EXPECT_THROW(CLng(3e9), Error);
    EXPECT_EQ(SaturateInt(1e9), 32767);
    EXPECT_EQ(SaturateLong(std::nan("")), 0);
}

TEST(NumberText, WritesWithAPointWhateverTheLocale) {
    LocaleGuard guard;
    SetUserLocale(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1.5, "1.5"},
        {2, "2"},
        {-0.25, "-0.25"},
        {0.1, "0.1"},
        {1e16, "1E+16"},
        {0.00001, "1E-05"},
        {123456789012.5, "123456789012.5"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(c.value), QString::fromUtf8(c.text));
    EXPECT_EQ(SingleToText(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(SingleToText(1.25f), QStringLiteral("1.25"));
}

TEST(NumberText, ReadsAPointOrTheLocaleSeparator) {
    LocaleGuard guard;
    struct Case {
        QLocale locale;
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1,5", true, 1.5},
        {QLocale(QLocale::German, QLocale::Germany), "1.5", true, 1.5},
        {QLocale(QLocale::French, QLocale::France), " -0,25 ", true, -0.25},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1.5", true, 1.5},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,5", false, 0},
        {QLocale(QLocale::English, QLocale::UnitedStates), "", false, 0},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1.5x", false, 0},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2e3", true, 2000},
    };
    for (const auto& c : cases) {
        SetUserLocale(c.locale);
        double value = 0;
        EXPECT_EQ(TryTextToNumber(QString::fromUtf8(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    SetUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    try {
        TextToNumber(u"abc");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), errTypeMismatch);
    }
}

// A value too large for a double is no number to any reader: it would become an infinity,
// written "Infinity", which no reader takes back.
TEST(NumberText, ValuesBeyondADoubleAreNotNumbers) {
    struct Case {
        const char* text;
        int error; // 0: reads
    } cases[] = {
        {"1e999", errOverflow},
        {"-1e999", errOverflow},
        {"1e309", errOverflow},
        {"1e308", 0},
        {"1e-999", 0},
        {"Infinity", errTypeMismatch},
        {"inf", errTypeMismatch},
        {"NaN", errTypeMismatch},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        double value = 42;
        EXPECT_EQ(TryTextToNumber(text, value), c.error == 0) << c.text;
        EXPECT_EQ(IsNumeric(text), c.error == 0) << c.text;
        if (c.error != 0) {
            EXPECT_EQ(value, 42) << c.text;
            try {
                TextToNumber(text);
                ADD_FAILURE() << c.text;
            } catch (const Error& e) {
                EXPECT_EQ(e.Number(), c.error) << c.text;
            }
        } else {
            EXPECT_TRUE(std::isfinite(value)) << c.text;
        }
    }
}

TEST(NumberText, SinglePrecisionRange) {
    const double floatMax = std::numeric_limits<float>::max();
    for (double v : {0.0, -1.5, floatMax, -floatMax, 1e-50})
        EXPECT_TRUE(FitsInSingle(v)) << v;
    for (double v :
         {1e39, -1e39, floatMax * 1.0000001, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(FitsInSingle(v)) << v;
}

TEST(NumberText, RoundTripsUnderACommaLocale) {
    LocaleGuard guard;
    SetUserLocale(QLocale(QLocale::German, QLocale::Germany));
    for (double v : {0.0, 1.5, -3.75, 1e-7, 12345.678, 1e20})
        EXPECT_DOUBLE_EQ(TextToNumber(NumberToText(v)), v);
}

// The C library's numeric locale (which the program's start-up takes from the environment)
// must not put a comma into stored numbers.
TEST(NumberText, IgnoresTheCLibraryLocale) {
    const char* wanted[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* set = nullptr;
    for (const char* name : wanted)
        if ((set = std::setlocale(LC_NUMERIC, name))) break;
    if (!set) GTEST_SKIP() << "no decimal-comma locale is installed";
    EXPECT_EQ(NumberToText(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(SingleToText(0.25f), QStringLiteral("0.25"));
    std::setlocale(LC_NUMERIC, saved.c_str());
}
