#pragma once

#include <QDateTime>
#include <QString>

namespace Ledger {

// A cell's value as it shows: "General Number" a number without thousands separators,
// "Currency" the user's currency form, "General Date" a date and/or time in the user's short
// form. A value that is no number (or date) for its format, and any other format, show as they
// stand.
QString FormatValue(const QString& value, const QString& format);

// A date, a time or both in the user's short or long form, or a date serial; invalid when the
// text is none of these.
QDateTime TextToDate(const QString& value);

// An amount in plain or the user's currency form ("$1,234.50", "(5)"); false when it is none.
bool TextToCurrency(const QString& value, double& result);

// A cell's value as a truth value: "True"/"False" in any case, or a number (0 is False). False
// for a value that is neither.
bool TruthValue(const QString& value);

} // namespace Ledger
