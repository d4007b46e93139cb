#include "core/text/RecordFields.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <cmath>

namespace TarnTextbox {

QStringList RecordFields(const QString& record, const QString& tag, int count) {
    QStringList fields = platform::Split(record, tag);
    fields.resize(count);
    return fields;
}

QStringList TenFields(const QString& field) {
    return RecordFields(field, QStringLiteral("\t"), 10);
}

QString BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool ReadBool(const QString& field, bool& member) {
    if (field.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        member = true;
    } else if (field.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        member = false;
    } else {
        double number = 0;
        if (!platform::TryTextToNumber(field, number)) return false;
        member = number != 0;
    }
    return true;
}

bool ReadInt(const QString& field, int& member, int min, int max) {
    double number = 0;
    if (!platform::TryTextToNumber(field, number)) return false;
    number = platform::RoundHalfEven(number);
    if (number < min || number > max) return false;
    member = int(number);
    return true;
}

bool ReadFloat(const QString& field, float& member) {
    double number = 0;
    if (!platform::TryTextToNumber(field, number) ||
        std::abs(number) > double(std::numeric_limits<float>::max()))
        return false;
    member = float(number);
    return true;
}

} // namespace TarnTextbox
