// Roman numerals, numbers and dates: the conversions and the number and date steps that give
// such values a sort value in a hidden run while their written form is ignored.
#include "core/format/Sorting.h"

#include "core/format/Numerals.h"
#include "core/format/RunSteps.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <array>
#include <cmath>

namespace Galley {

using TarnTextbox::SegmentPtr;
using TarnTextbox::StyleDecoder;

namespace {

const std::array<QString, 12> kMonthNames = {
    QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
    QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
    QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
    QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};

// Decimals of a number's sort value.
constexpr int kSortValueDecimals = 5;

// Adds one to a digit string in place; true when it carries out of the first digit.
bool IncrementDigits(QString& digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = u'0';
    }
    return true;
}

// The sort value of a number written as whole digits and decimal digits: the key of its whole
// part (NumberKey, so numbers of any length sort by value), then "." and five decimals rounded
// half up. It is computed on the digits, so no value is too large.
QString SortValue(QStringView whole, QStringView decimals) {
    QString fraction = decimals.left(kSortValueDecimals).toString();
    fraction.resize(kSortValueDecimals, u'0');
    const bool carry = decimals.size() > kSortValueDecimals &&
                       decimals[kSortValueDecimals] >= u'5' && IncrementDigits(fraction);
    QString key;
    if (carry) {
        QString integer = whole.toString();
        if (IncrementDigits(integer)) integer.prepend(u'1');
        key = NumberKey(integer);
    } else {
        key = NumberKey(whole);
    }
    key.reserve(key.size() + 1 + kSortValueDecimals);
    key += u'.';
    key += fraction;
    return key;
}

// The sort value of any number text, read as far as it is a number; a negative one keeps its
// sign in front.
QString SortValue(QStringView number) {
    if (IsDigits(number)) return SortValue(number, {});
    const double value = platform::LeadingNumber(number);
    if (!std::isfinite(value)) return SortValue(u"0", {});
    const QString text = QString::number(qAbs(value), 'f', kSortValueDecimals);
    const qsizetype point = text.indexOf(u'.');
    const QString key =
        SortValue(QStringView(text).left(point), QStringView(text).sliced(point + 1));
    return value < 0 ? u'-' + key : key;
}

} // namespace

// ---- Roman numerals ------------------------------------------------------------------------

QString Sorting::ArabicToRoman(int AN) {
    return Galley::ArabicToRoman(AN);
}

QString Sorting::RomanToArabic(const QString& Roman) {
    return Galley::RomanToArabic(Roman);
}

bool Sorting::IsARomanNumeral(const QString& Text) {
    if (Text.isEmpty()) return false;
    for (QChar c : Text)
        if (!QStringView(u"mdclxvi").contains(c)) return false;
    return true;
}

bool Sorting::IsARomanNumeralChar(const QString& Char) {
    return platform::InStr(u"mdclxvi", platform::LCase(Char)) > 0;
}

QString Sorting::ParseForRoman(const QString& Text) {
    QString output;
    for (const QString& word : platform::Split(Text, u" ")) {
        const QString rest = word.mid(1);
        const qint32 value = word.startsWith(u'#') ? RomanValue(rest) : 0;
        if (value > 0)
            output += QStringLiteral("/y1") + rest + QStringLiteral("/y0") +
                      RunSteps::HiddenText(ZeroPadded(value, 5)) + u' ';
        else
            output += word + u' ';
    }
    return platform::RTrim(output);
}

QString Sorting::ParseForRomanNumerals(const QString& Text) {
    if (Text.contains(u'{') && Text.contains(u'|') && Text.contains(u'}')) return Text;
    QString output;
    qsizetype i = 0;
    while (i < Text.size()) {
        qsizetype end = i;
        while (end < Text.size() && IsARomanNumeralChar(Text.mid(end, 1)))
            ++end;
        if (end == i) {
            output += Text[i++];
            continue;
        }
        const QString value = Galley::RomanToArabic(QStringView(Text).sliced(i, end - i));
        output += u'{' + value + u'|' +
                  (value.isEmpty() ? QString() : ZeroPadded(value.toLongLong(), 6)) + u'}';
        i = end;
    }
    return output;
}

QString Sorting::FormatNumber(const QString& Num) {
    return QStringLiteral("/y1") + Num + QStringLiteral("/y0") +
           RunSteps::HiddenText(SortValue(Num));
}

// ---- Numbers -------------------------------------------------------------------------------

bool Sorting::IsInteger(const QString& Text) {
    return IsDigits(Text);
}

bool Sorting::IsIntegerdigit(const QString& Char) {
    return platform::StrComp(Char, u"0") >= 0 && platform::StrComp(Char, u"9") <= 0;
}

bool Sorting::IsNumberDigit(const QString& Char) {
    return IsIntegerdigit(Char) || Char == u".";
}

void Sorting::NumberStep(StyleDecoder& D) {
    TarnTextbox::SegmentCollection& runs = *D.Segments();
    const auto plainText = [](const TarnTextbox::Segment& run) {
        return !run.Style()->Ignored() && !run.Style()->Hidden();
    };
    const auto plainNumber = [&](const TarnTextbox::Segment& run) {
        return plainText(run) && IsDigits(run.Text());
    };
    // Each number (with its decimals) is marked ignored and its sort value put before it. The
    // list is built anew in one pass: a line of locators holds thousands of numbers.
    const std::vector<SegmentPtr> in(runs.begin(), runs.end());
    std::vector<SegmentPtr> out;
    out.reserve(in.size() + in.size() / 2);
    for (std::size_t i = 0; i < in.size();) {
        const SegmentPtr& run = in[i];
        if (!plainNumber(*run)) {
            out.push_back(run);
            ++i;
            continue;
        }
        std::size_t taken = 1;
        QString value;
        if (i + 2 < in.size() && in[i + 1]->Text() == u"." && plainText(*in[i + 1]) &&
            plainNumber(*in[i + 2])) {
            value = SortValue(run->Text(), in[i + 2]->Text());
            taken = 3;
        } else {
            value = SortValue(run->Text());
        }
        out.push_back(std::make_shared<TarnTextbox::Segment>(value, RunSteps::HiddenStyle()));
        for (std::size_t k = i; k < i + taken; ++k) {
            RunSteps::MarkIgnored(*in[k]);
            out.push_back(in[k]);
        }
        i += taken;
    }
    runs.Assign(std::move(out));
}

// ---- Dates ---------------------------------------------------------------------------------

int Sorting::MonthOfName(const QString& lowerText) {
    for (int m = 0; m < 12; ++m)
        if (lowerText == kMonthNames[m] || lowerText == QStringView(kMonthNames[m]).left(3))
            return m + 1;
    return 0;
}

bool Sorting::IsDay(const QString& Text, QString& dy) {
    // The day texts are "01" to "31" and "1" to "9".
    if (Text.size() > 2 || !IsDigits(Text)) return false;
    const int day = Text.toInt();
    if (day < 1 || day > 31) return false;
    dy = ZeroPadded(day, 2);
    return true;
}

bool Sorting::IsMonth(const QString& Text, QString& Mon, bool& IsChar) {
    if (Text.size() > 9) return false;
    const QString text = platform::LCase(Text);
    if (const int month = MonthOfName(text); month > 0) {
        Mon = ZeroPadded(month, 2);
        IsChar = true;
        return true;
    }
    // The month-number texts are "01" to "12" and "1" to "9".
    if (text.size() > 2 || !IsDigits(text)) return false;
    const int month = text.toInt();
    if (month < 1 || month > 12) return false;
    Mon = ZeroPadded(month, 2);
    IsChar = false;
    return true;
}

bool Sorting::IsYear(const QString& Text, QString& yr) const {
    if (Text.size() >= 5 || !IsDigits(Text)) return false;
    const int value = Text.toInt();
    switch (Text.size()) {
    case 2: {
        const QString twoDigits = ZeroPadded(value, 2);
        if (m_assumeCurrCentury) {
            yr = m_centuryText + twoDigits;
        } else {
            bool inWindow = false;
            for (const auto& [low, high] : m_yearWindows)
                inWindow = inWindow || (value >= low && value <= high);
            yr = QString::number(inWindow ? m_userCentury1 : m_userCentury2) + twoDigits;
        }
        return true;
    }
    case 3:
        if (value < 100) return false;
        yr = ZeroPadded(value, 4);
        return true;
    case 4:
        if (value < 1000 || value > 2998) return false;
        yr = Text;
        return true;
    default:
        return false;
    }
}

void Sorting::SetAssumeCurrCentury(bool value) {
    m_assumeCurrCentury = value;
    DeriveDates();
}

void Sorting::SetDateLessThan(qint16 value) {
    m_dateLessThan = value;
    DeriveDates();
}

void Sorting::SetDateGreaterThan(qint16 value) {
    m_dateGreaterThan = value;
    DeriveDates();
}

void Sorting::SetUserCentury1(qint16 value) {
    m_userCentury1 = value;
    DeriveDates();
}

void Sorting::SetUserCentury2(qint16 value) {
    m_userCentury2 = value;
    DeriveDates();
}

void Sorting::SetDefaultYear(qint16 value) {
    m_defaultYear = value;
    DeriveDates();
}

void Sorting::DeriveDates() {
    m_yearWindows.clear();
    if (m_dateGreaterThan <= m_dateLessThan) {
        m_yearWindows.push_back({m_dateGreaterThan, m_dateLessThan});
    } else {
        m_yearWindows.push_back({m_dateGreaterThan, 99});
        m_yearWindows.push_back({0, m_dateLessThan});
    }
    const int year = m_assumeCurrCentury ? platform::Now().date().year() : m_defaultYear;
    m_defaultYearText = QString::number(year);
    m_centuryText = m_defaultYearText.left(2);
}

struct Sorting::DateToken {
    QString text;
    int kind = 0; // 1 year, 2 month, 4 day
    int run = 0;
    QString year, month, day;
    bool monthIsName = false;
};

void Sorting::DateStep(StyleDecoder& D, DateMode mode) const {
    const TarnTextbox::SegmentCollection& runs = *D.Segments();
    const int n = runs.Count();
    const QString delimiters =
        mode == DateMode::Heading ? QStringLiteral(" -/,.") : QStringLiteral("./ '");
    const auto isDelimiter = [&](int run) {
        const QString& text = runs.Item(run)->Text();
        return !text.isEmpty() && delimiters.contains(text);
    };
    std::vector<DateToken> tokens;
    const auto addToken = [&](int run) {
        tokens.push_back({runs.Item(run)->Text(), 0, run, {}, {}, {}, false});
    };
    if (n == 1) addToken(1);
    for (int i = 1; i <= n - 1; ++i) {
        const bool delimiter = isDelimiter(i);
        if (i == 1) {
            if (isDelimiter(2) && !delimiter) addToken(1);
        } else if (delimiter) {
            addToken(i + 1);
        }
    }
    for (DateToken& t : tokens) {
        if (IsMonth(t.text, t.month, t.monthIsName)) t.kind = 2;
        if (IsDay(t.text, t.day)) t.kind += 4;
        if (IsYear(t.text, t.year)) t.kind += 1;
    }
    const int count = int(tokens.size());
    const auto is = [&](int k, int kind) { return k < count && (tokens[k].kind & kind) != 0; };
    const auto& t = tokens;
    const QString& dy = m_defaultYearText;
    QString value;
    int first = -1, last = -1;
    const auto match = [&](int k, int length, const QString& v) {
        value = v;
        first = k;
        last = k + length - 1;
    };
    for (int k = 0; k < count && first < 0; ++k) {
        if (is(k, 2) && is(k + 1, 4) && is(k + 2, 1))
            match(k, 3, t[k + 2].year + t[k].month + t[k + 1].day);
        else if (is(k, 4) && is(k + 1, 2) && is(k + 2, 1))
            match(k, 3, t[k + 2].year + t[k + 1].month + t[k].day);
        else if (is(k, 1) && is(k + 1, 2) && is(k + 2, 4))
            match(k, 3, t[k].year + t[k + 1].month + t[k + 2].day);
        else if (mode == DateMode::Heading && is(k, 2) && is(k + 1, 4))
            match(k, 2, dy + t[k].month + t[k + 1].day);
        else if (mode == DateMode::Heading && is(k, 4) && is(k + 1, 2))
            match(k, 2, dy + t[k + 1].month + t[k].day);
        else if (is(k, 2) && is(k + 1, 1))
            match(k, 2, t[k + 1].year + t[k].month + QStringLiteral("00"));
        else if (is(k, 1) && is(k + 1, 2))
            match(k, 2, t[k].year + t[k + 1].month + QStringLiteral("00"));
        else if (mode == DateMode::Locator && is(k, 2) && is(k + 1, 4))
            match(k, 2, dy + t[k].month + t[k + 1].day);
        else if (mode == DateMode::Locator && is(k, 4) && is(k + 1, 2))
            match(k, 2, dy + t[k + 1].month + t[k].day);
        else if (is(k, 2) && t[k].monthIsName)
            match(k, 1, dy + t[k].month + QStringLiteral("00"));
    }
    if (first < 0) return;
    for (int r = tokens[first].run; r <= tokens[last].run; ++r)
        RunSteps::MarkIgnored(*runs.Item(r));
    RunSteps::InsertBefore(D, tokens[first].run, value, RunSteps::HiddenStyle());
}

} // namespace Galley
