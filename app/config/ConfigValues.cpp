#include "app/config/ConfigValues.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TarnIndex {

namespace {

// "True" and "False" read as -1 and 0, anything else as a number.
bool textToDouble(const QString& text, double& result) {
    if (text == QLatin1String("True")) {
        result = -1;
        return true;
    }
    if (text == QLatin1String("False")) {
        result = 0;
        return true;
    }
    return platform::TryTextToNumber(text, result);
}

template <typename T> bool textToWhole(const QString& text, T& setting) {
    double value = 0;
    if (!textToDouble(text, value)) return false;
    const double rounded = platform::RoundHalfEven(value);
    if (!(rounded >= double(std::numeric_limits<T>::min()) &&
          rounded <= double(std::numeric_limits<T>::max())))
        return false;
    setting = T(rounded);
    return true;
}

} // namespace

QString ConfigValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
        return platform::SingleToText(value.toFloat());
    case QMetaType::Double:
        return platform::NumberToText(value.toDouble());
    default:
        return value.toString();
    }
}

bool ConfigTextToFlag(const QString& text, bool& setting) {
    if (platform::TextEquals(text, u"True")) {
        setting = true;
        return true;
    }
    if (platform::TextEquals(text, u"False")) {
        setting = false;
        return true;
    }
    double value = 0;
    if (!platform::TryTextToNumber(text, value)) return false;
    setting = value != 0;
    return true;
}

bool ConfigTextToWhole16(const QString& text, qint16& setting) {
    return textToWhole(text, setting);
}

bool ConfigTextToWhole32(const QString& text, qint32& setting) {
    return textToWhole(text, setting);
}

bool ConfigTextToNumber(const QString& text, float& setting) {
    double value = 0;
    if (!textToDouble(text, value)) return false;
    if (std::fabs(value) > double(std::numeric_limits<float>::max())) return false;
    setting = float(value);
    return true;
}

bool LeadingNumberToSingle(const QString& text, float& setting) {
    double value = 0;
    try {
        value = platform::Val(text);
    } catch (const platform::Error&) {
        return false; // beyond a double's range
    }
    if (std::fabs(value) > double(std::numeric_limits<float>::max())) return false;
    setting = float(value);
    return true;
}

QString LeadingNumberText(float value) {
    QString text = platform::SingleToText(value);
    const bool negative = text.startsWith(u'-');
    const int digits = negative ? 1 : 0;
    if (text.mid(digits).startsWith(QLatin1String("0."))) text.remove(digits, 1);
    return negative ? text : QLatin1Char(' ') + text;
}

} // namespace TarnIndex

namespace TarnIndex {

namespace {

constexpr QChar kEscapeMark(0xFDEF);

} // namespace

QString EscapeConfigText(const QString& text, QStringView reserved) {
    const auto isReserved = [&](QChar c) { return reserved.contains(c); };
    if (!text.startsWith(kEscapeMark) && std::none_of(text.cbegin(), text.cend(), isReserved))
        return text;
    return kEscapeMark + platform::PercentEscape(text, isReserved);
}

QString UnescapeConfigText(const QString& stored) {
    if (!stored.startsWith(kEscapeMark)) return stored;
    return platform::PercentUnescape(QStringView(stored).sliced(1));
}

QString JoinWordList(const QStringList& words) {
    return JoinEscaped(words, QStringLiteral(","));
}

QStringList SplitWordList(const QString& text) {
    if (text.isEmpty()) return {QString()};
    return SplitEscaped(text, QStringLiteral(","));
}

QString JoinEscaped(const QStringList& items, const QString& separator) {
    QStringList stored;
    stored.reserve(items.size());
    for (const QString& item : items)
        stored << EscapeConfigText(item, item.contains(separator) ? QStringView(separator).left(1)
                                                                  : QStringView());
    return stored.join(separator);
}

QStringList SplitEscaped(const QString& text, const QString& separator) {
    if (text.isEmpty()) return {};
    QStringList items = platform::Split(text, separator);
    for (QString& item : items)
        item = UnescapeConfigText(item);
    return items;
}

namespace {

const QString kMacroSeparator = QStringLiteral("<:\t:>");
constexpr QStringView kMacroFieldReserved = u"\t";

} // namespace

QString JoinMacroList(const QList<MacroRecord>& macros) {
    QStringList records;
    records.reserve(macros.size());
    for (const MacroRecord& macro : macros) {
        // A hint that begins with ":>" after a macro that ends with "<:" would form the
        // separator with the TAB between them: such a hint is stored escaped.
        const bool formsSeparator =
            macro.Macro.endsWith(QLatin1String("<:")) && macro.Hint.startsWith(QLatin1String(":>"));
        records << EscapeConfigText(macro.Macro, kMacroFieldReserved) + u'\t' +
                       EscapeConfigText(macro.Hint, formsSeparator ? u"\t>" : kMacroFieldReserved);
    }
    return records.join(kMacroSeparator);
}

QList<MacroRecord> SplitMacroList(const QString& text) {
    QList<MacroRecord> macros(kMacroCount);
    const QStringList records =
        text.isEmpty() ? QStringList() : platform::Split(text, kMacroSeparator);
    for (int i = 0; i < kMacroCount && i < records.size(); ++i) {
        const QStringList fields = platform::Split(records[i], u"\t");
        macros[i].Macro = UnescapeConfigText(fields.value(0));
        macros[i].Hint = UnescapeConfigText(fields.value(1));
    }
    return macros;
}

} // namespace TarnIndex

namespace TarnIndex {

void ReportConfigurationNotCreated() {
    platform::Beep();
    platform::MsgBox(
        QStringLiteral("Tarn Index was unable to create the index configuration file. The "
                       "programs operation will be unreliable until this problem is fixed. "
                       "You should exit Tarn Index and call for support."),
        platform::vbOKOnly, QStringLiteral("Warning"));
}

} // namespace TarnIndex
