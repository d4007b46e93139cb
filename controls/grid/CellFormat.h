#pragma once

#include <QString>

namespace Ledger {

// A cell's value as it shows: "General Number" a number without thousands separators,
// "Currency" the user's currency form, "General Date" a date and/or time in the user's short
// form. A value that is no number (or date) for its format, and any other format, show as they
// stand.
QString FormatValue(const QString& value, const QString& format);

// A cell's value as a truth value: "True"/"False" in any case, or a number (0 is False). False
// for a value that is neither.
bool TruthValue(const QString& value);

} // namespace Ledger
