#include "app/controls/ScaleUnits.h"

#include "platform/runtime/Numbers.h"

#include <QLocale>
#include <cfloat>
#include <cmath>

namespace TarnIndex {

QString ScaleAbbreviation(qint32 unit) {
    switch (unit) {
    case suInch:
        return QStringLiteral("\"");
    case suMillimetre:
        return QStringLiteral(" mm");
    case suCentimetre:
        return QStringLiteral(" cm");
    case suPoint:
        return QStringLiteral(" pt");
    case suEm:
        return QStringLiteral(" em");
    case suEn:
        return QStringLiteral(" en");
    default:
        return {};
    }
}

double ReadMeasurement(const QString& text, bool decimalComma) {
    if (decimalComma) {
        QString copy = text;
        return platform::LeadingNumber(copy.replace(u',', u'.'));
    }
    return platform::LeadingNumber(text);
}

namespace {

// Units per inch; 0 for the units that convert with factor 1.
double UnitsPerInch(qint32 unit, const EmEnWidths& widths) {
    switch (unit) {
    case suMillimetre:
        return 25.4;
    case suCentimetre:
        return 2.54;
    case suPoint:
        return 72.0f;
    case suEm:
        return widths.em > 0 ? 1.0f / widths.em : 0.0f;
    case suEn:
        return widths.en > 0 ? 1.0f / widths.en : 0.0f;
    default:
        return 0;
    }
}

} // namespace

std::optional<float> ConvertUnits(float value, qint32 from, qint32 to, const EmEnWidths& widths) {
    if (!platform::FitsInSingle(value)) return std::nullopt;
    // A plain number has no length to convert.
    if (from == suNone || to == suNone) return value;
    const double fromFactor = UnitsPerInch(from, widths);
    const double inches = fromFactor != 0 ? value / fromFactor : value;
    if (!platform::FitsInSingle(inches)) return std::nullopt;
    const double toFactor = UnitsPerInch(to, widths);
    const double converted = toFactor != 0 ? double(float(inches)) * toFactor : inches;
    if (!platform::FitsInSingle(converted)) return std::nullopt;
    return float(converted);
}

qint32 RecognizeTypedUnit(const QString& text, qint32 current) {
    qsizetype pos = text.size() - 1;
    while (pos >= 0 &&
           !((text[pos] >= u'0' && text[pos] <= u'9') || text[pos] == u'.' || text[pos] == u' '))
        --pos;
    const QString suffix = text.mid(pos + 1).toLower();
    if (suffix.isEmpty()) return 0;
    if (suffix == u"in" || suffix == u"\"") return suInch;
    if (suffix == u"mm") return suMillimetre;
    if (suffix == u"cm") return suCentimetre;
    if (suffix == u"pt" || suffix == u"pts") return suPoint;
    if (suffix == u"em" || suffix == u"ems") return suEm;
    if (suffix == u"en" || suffix == u"ens") return suEn;
    return current;
}

QString FormatPattern(int decimalPlaces) {
    return decimalPlaces > 0 ? QStringLiteral("0.") + QString(decimalPlaces, u'#')
                             : QStringLiteral("0");
}

QString FormatStepNumber(double value, int decimalPlaces, bool decimalComma) {
    const int places = decimalPlaces > 0 ? decimalPlaces : 0;
    const double scale = std::pow(10.0, places);
    // Halves away from zero, judged on the shortest decimal form of the number so that a sum
    // such as 1.95 + 0.1 rounds as the digits the user sees. A number so near the largest double
    // that its shortest form reads as an infinity is taken as it is.
    double shown = platform::LeadingNumber(platform::NumberToText(value));
    if (!std::isfinite(shown)) shown = value;
    // The nudge of a few units in the last place keeps a decimal half (1.005 held as
    // 1.00499999...) a half.
    const double scaled = shown * scale * (1 + 8 * DBL_EPSILON);
    // A number whose scaled form has no fraction (a large number, many places) is already whole
    // at the last place; one too large to scale (1e308) likewise.
    double rounded = std::fabs(scaled) < 0x1p52 ? std::round(scaled) / scale : shown;
    if (rounded == 0) rounded = 0; // no "-0"
    // The shortest digits of the rounded number: no trailing zeros, none it does not hold.
    QString text = QString::number(rounded, 'f', QLocale::FloatingPointShortest);
    if (decimalComma) text.replace(u'.', u',');
    return text;
}

QString GeneralFormat(double value, bool singlePrecision, bool decimalComma) {
    QString text =
        singlePrecision ? platform::SingleToText(float(value)) : platform::NumberToText(value);
    if (decimalComma) text.replace(u'.', u',');
    return text;
}

bool LocaleUsesDecimalComma() {
    return platform::UserLocale().toString(5.5) == u"5,5";
}

} // namespace TarnIndex
