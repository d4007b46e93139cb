#include "controls/grid/CellFormat.h"

#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <QDateTime>
#include <QLocale>

namespace Ledger {

QString FormatValue(const QString& value, const QString& format) {
    if (format.isEmpty()) return value;
    if (platform::TextEquals(format, u"General Date")) {
        QDateTime when;
        double serial = 0;
        if (platform::TryTextToNumber(value, serial))
            when = platform::FromDateSerial(serial);
        else
            when = platform::UserLocale().toDateTime(value, QLocale::ShortFormat);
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
