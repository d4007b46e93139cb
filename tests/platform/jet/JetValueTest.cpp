#include "platform/jet/JetValue.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

using platform::JetValue;

namespace {

// A conversion's result as text, or "error N" when it raises.
using Conversion = std::function<QString(const JetValue&)>;

const Conversion toText = [](const JetValue& v) { return v.ToText(); };
const Conversion toBoolean = [](const JetValue& v) {
    return v.ToBoolean() ? QStringLiteral("true") : QStringLiteral("false");
};
const Conversion toInteger = [](const JetValue& v) { return QString::number(v.ToInteger()); };
const Conversion toLong = [](const JetValue& v) { return QString::number(v.ToLong()); };
const Conversion toDouble = [](const JetValue& v) { return QString::number(v.ToDouble()); };
const Conversion toDate = [](const JetValue& v) { return QString::number(v.ToDate()); };
const Conversion toBinary = [](const JetValue& v) { return QString::fromLatin1(v.ToBinary()); };

QString run(const Conversion& conversion, const JetValue& value) {
    try {
        return conversion(value);
    } catch (const platform::Error& e) {
        return QStringLiteral("error %1").arg(e.Number());
    }
}

struct ConversionCase {
    const char* label;
    JetValue value;
    Conversion conversion;
    QString expected;
};

class JetValueConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(JetValueConversion, GivesTheStandardResult) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(run(c.conversion, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JetValueConversion,
    ::testing::Values(
        // Null is no value: every conversion refuses it (Invalid use of Null).
        ConversionCase{"NullText", JetValue::Null(), toText, "error 94"},
        ConversionCase{"NullLong", JetValue::Null(), toLong, "error 94"},
        ConversionCase{"NullBoolean", JetValue::Null(), toBoolean, "error 94"},
        ConversionCase{"NullDate", JetValue::Null(), toDate, "error 94"},
        ConversionCase{"NullBinary", JetValue::Null(), toBinary, "error 94"},
        // Empty text is a value.
        ConversionCase{"EmptyText", JetValue::OfText({}), toText, ""},
        ConversionCase{"EmptyTextIsNoNumber", JetValue::OfText({}), toLong, "error 13"},
        ConversionCase{"TrueText", JetValue::OfBoolean(true), toText, "True"},
        ConversionCase{"FalseText", JetValue::OfBoolean(false), toText, "False"},
        ConversionCase{"TrueIsMinusOne", JetValue::OfBoolean(true), toInteger, "-1"},
        ConversionCase{"IntegerText", JetValue::OfInteger(-333333333), toText, "-333333333"},
        ConversionCase{"NumberText", JetValue::OfNumber(444.555), toText, "444.555"},
        ConversionCase{"HalfToEvenDown", JetValue::OfNumber(2.5), toLong, "2"},
        ConversionCase{"HalfToEvenUp", JetValue::OfNumber(3.5), toInteger, "4"},
        ConversionCase{"LongOverflow", JetValue::OfNumber(3e9), toLong, "error 6"},
        ConversionCase{"IntegerOverflow", JetValue::OfInteger(40000), toInteger, "error 6"},
        ConversionCase{"LongFitsInteger", JetValue::OfInteger(-32768), toInteger, "-32768"},
        ConversionCase{"TextNumber", JetValue::OfText(" 12 "), toLong, "12"},
        ConversionCase{"TextNoNumber", JetValue::OfText("abc"), toLong, "error 13"},
        ConversionCase{"TextDouble", JetValue::OfText("1.25"), toDouble, "1.25"},
        ConversionCase{"TextTrueAnyCase", JetValue::OfText("tRUE"), toBoolean, "true"},
        ConversionCase{"TextFalse", JetValue::OfText("False"), toBoolean, "false"},
        ConversionCase{"TextNumberBoolean", JetValue::OfText("-2"), toBoolean, "true"},
        ConversionCase{"TextZeroBoolean", JetValue::OfText("0"), toBoolean, "false"},
        ConversionCase{"TextNoBoolean", JetValue::OfText("maybe"), toBoolean, "error 13"},
        ConversionCase{"NumberBoolean", JetValue::OfNumber(0.0), toBoolean, "false"},
        ConversionCase{"DateSerial", JetValue::OfDate(38751.5), toDate, "38751.5"},
        ConversionCase{"NumberAsDate", JetValue::OfInteger(2), toDate, "2"},
        ConversionCase{"TextIsNoDate", JetValue::OfText("2/3/06"), toDate, "error 13"},
        ConversionCase{"DateIsNoText", JetValue::OfDate(1), toText, "error 13"},
        ConversionCase{"BinaryIsNoText", JetValue::OfBinary("ab"), toText, "error 13"},
        ConversionCase{"BinaryIsNoNumber", JetValue::OfBinary("1"), toLong, "error 13"},
        ConversionCase{"Binary", JetValue::OfBinary("ab"), toBinary, "ab"},
        ConversionCase{"TextIsNoBinary", JetValue::OfText("ab"), toBinary, "error 13"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JetValue, NullAndEmptyTextDiffer) {
    EXPECT_TRUE(JetValue().IsNull());
    EXPECT_FALSE(JetValue::OfText({}).IsNull());
    EXPECT_FALSE(JetValue::Null() == JetValue::OfText({}));
    EXPECT_TRUE(JetValue::OfText("x") == JetValue::OfText("x"));
    EXPECT_FALSE(JetValue::OfDate(1) == JetValue::OfNumber(1));
}

// Numbers are written with "." whatever the user's locale, and read with either separator.
TEST(JetValue, NumbersIgnoreTheLocaleWhenWritten) {
    platform::SetUserLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(JetValue::OfNumber(1.5).ToText(), "1.5");
    EXPECT_EQ(JetValue::OfText("1,5").ToDouble(), 1.5);
    EXPECT_EQ(JetValue::OfText("1.5").ToDouble(), 1.5);
    platform::SetUserLocale(QLocale::system());
}

} // namespace
