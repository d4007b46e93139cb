#include "platform/jet/JetValue.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

namespace platform {

JetValue JetValue::OfBoolean(bool value) {
    return {Kind::Boolean, value};
}
JetValue JetValue::OfInteger(qint64 value) {
    return {Kind::Integer, value};
}
JetValue JetValue::OfNumber(double value) {
    return {Kind::Number, value};
}
JetValue JetValue::OfDate(double serial) {
    return {Kind::Date, serial};
}
JetValue JetValue::OfText(const QString& value) {
    return {Kind::Text, value};
}
JetValue JetValue::OfBinary(const QByteArray& value) {
    return {Kind::Binary, value};
}

QString JetValue::ToText() const {
    switch (m_kind) {
    case Kind::Null:
        Raise(errInvalidUseOfNull);
    case Kind::Boolean:
        return std::get<bool>(m_data) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer:
        return QString::number(std::get<qint64>(m_data));
    case Kind::Number:
        return NumberToText(std::get<double>(m_data));
    case Kind::Text:
        return std::get<QString>(m_data);
    case Kind::Date:
    case Kind::Binary:
        break;
    }
    Raise(errTypeMismatch);
}

bool JetValue::ToBoolean() const {
    if (m_kind == Kind::Boolean) return std::get<bool>(m_data);
    if (m_kind == Kind::Text) {
        if (TextEquals(std::get<QString>(m_data), u"True")) return true;
        if (TextEquals(std::get<QString>(m_data), u"False")) return false;
    }
    return numeric() != 0;
}

double JetValue::numeric() const {
    switch (m_kind) {
    case Kind::Null:
        Raise(errInvalidUseOfNull);
    case Kind::Boolean:
        return std::get<bool>(m_data) ? -1 : 0;
    case Kind::Integer:
        return static_cast<double>(std::get<qint64>(m_data));
    case Kind::Number:
    case Kind::Date:
        return std::get<double>(m_data);
    case Kind::Text:
        return TextToNumber(std::get<QString>(m_data));
    case Kind::Binary:
        break;
    }
    Raise(errTypeMismatch);
}

qint16 JetValue::ToInteger() const {
    return CInt(numeric());
}

qint32 JetValue::ToLong() const {
    return CLng(numeric());
}

double JetValue::ToDouble() const {
    return numeric();
}

double JetValue::ToDate() const {
    if (m_kind == Kind::Text) Raise(errTypeMismatch);
    return numeric();
}

QByteArray JetValue::ToBinary() const {
    if (m_kind == Kind::Null) Raise(errInvalidUseOfNull);
    if (m_kind != Kind::Binary) Raise(errTypeMismatch);
    return std::get<QByteArray>(m_data);
}

bool JetValue::operator==(const JetValue& other) const {
    return m_kind == other.m_kind && m_data == other.m_data;
}

} // namespace platform
