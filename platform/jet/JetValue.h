#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <variant>

namespace platform {

// One field value read from a Jet table. Null is a value of its own, never confused with
// empty text. The conversions follow the language's standard rules: Null raises error 94
// (Invalid use of Null), a value of the wrong kind error 13 (Type mismatch), a number
// outside the target's range error 6 (Overflow).
class JetValue {
public:
    enum class Kind { Null, Boolean, Integer, Number, Date, Text, Binary };

    JetValue() = default; // Null

    static JetValue Null() { return {}; }
    static JetValue OfBoolean(bool value);
    static JetValue OfInteger(qint64 value);
    static JetValue OfNumber(double value);
    static JetValue OfDate(double serial); // days since 1899-12-30
    static JetValue OfText(const QString& value);
    static JetValue OfBinary(const QByteArray& value);

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }

    // Text: unchanged; Boolean: "True"/"False"; numbers with "." as the decimal separator.
    // A date or binary value is no text (error 13).
    QString ToText() const;
    // Boolean; a number (0 false, anything else true); text "True"/"False" in any case or
    // a number.
    bool ToBoolean() const;
    // Numbers rounded halves to even; True is -1; text read as a number.
    qint16 ToInteger() const;
    qint32 ToLong() const;
    double ToDouble() const;
    // A date serial; a number is taken as one.
    double ToDate() const;
    QByteArray ToBinary() const; // binary values only

    bool operator==(const JetValue& other) const;

private:
    using Data = std::variant<std::monostate, bool, qint64, double, QString, QByteArray>;
    JetValue(Kind kind, Data data) : m_kind(kind), m_data(std::move(data)) {}
    double numeric() const;

    Kind m_kind = Kind::Null;
    Data m_data; // a date is held as its serial, like a number
};

} // namespace platform
