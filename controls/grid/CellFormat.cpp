#include "controls/grid/CellFormat.h"

#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

namespace Ledger {

QDateTime TextToDate(const QString& value) {
    // An empty cell (a new row's dates) is no date: spares the locale's six parsing attempts.
    if (value.isEmpty()) return {};
    double serial = 0;
    if (platform::TryTextToNumber(value, serial)) return platform::FromDateSerial(serial);
    const QLocale locale = platform::UserLocale();
    // Every new row reads the same few default dates: the texts read in this locale are kept.
    struct Read {
        QLocale locale;
        QHash<QString, QDateTime> dates;
    };
    thread_local Read kept;
    if (kept.locale != locale || kept.dates.size() >= 64) kept = Read{locale, {}};
    if (const auto it = kept.dates.constFind(value); it != kept.dates.constEnd()) return *it;
    const auto read = [&]() -> QDateTime {
        for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            QDateTime when = locale.toDateTime(value, format);
            if (when.isValid()) return when;
            const QDate date = locale.toDate(value, format);
            if (date.isValid()) return date.startOfDay();
            const QTime time = locale.toTime(value, format);
            if (time.isValid()) return QDateTime(QDate(1899, 12, 30), time);
        }
        return {};
    };
    return *kept.dates.insert(value, read());
}

bool TextToCurrency(const QString& value, double& result) {
    // The user's currency form: its symbol and group separators, and parentheses for a
    // negative amount.
    const QLocale locale = platform::UserLocale();
    QString text = value.trimmed();
    bool negative = false;
    if (text.startsWith(u'(') && text.endsWith(u')')) {
        negative = true;
        text = text.mid(1, text.size() - 2);
    }
    text.remove(locale.currencySymbol()).remove(u'$').remove(locale.groupSeparator());
    text = text.trimmed();
    if (text.isEmpty() || !platform::TryTextToNumber(text, result)) return false;
    if (negative) result = -result;
    return true;
}

QString FormatValue(const QString& value, const QString& format) {
    if (format.isEmpty()) return value;
    if (platform::TextEquals(format, u"General Date")) {
        const QDateTime when = TextToDate(value);
        if (!when.isValid()) return value;
        const QLocale locale = platform::UserLocale();
        if (when.time() == QTime(0, 0)) return locale.toString(when.date(), QLocale::ShortFormat);
        if (when.date() == QDate(1899, 12, 30))
            return locale.toString(when.time(), QLocale::LongFormat);
        return locale.toString(when, QLocale::ShortFormat);
    }
    double number = 0;
    if (!platform::TryTextToNumber(value, number)) return value;
    if (platform::TextEquals(format, u"General Number"))
        return platform::NumberToText(number).replace(u'.', platform::UserLocale().decimalPoint());
    if (platform::TextEquals(format, u"Currency"))
        return platform::UserLocale().toCurrencyString(number);
    return value;
}

bool TruthValue(const QString& value) {
    if (platform::TextEquals(value, u"True")) return true;
    if (platform::TextEquals(value, u"False")) return false;
    double number = 0;
    return platform::TryTextToNumber(value, number) && number != 0;
}

} // namespace Ledger
