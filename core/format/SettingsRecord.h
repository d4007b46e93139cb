#pragma once

#include "core/text/RecordFields.h"
#include "platform/runtime/Error.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

namespace Galley {

// Booleans are written "True" or "False" (TarnTextbox::BoolText) and records and lists are
// split and padded to their field count (TarnTextbox::RecordFields) as in the styled-text
// records.
using TarnTextbox::BoolText;
using TarnTextbox::RecordFields;

// "True" or "False" in any letter case give that value, a number gives true when it is not
// zero, anything else (the empty text included) gives Default. Never fails.
bool ParseBoolean(const QString& Text, bool Default);

// Field conversions of the settings records. Numbers are read with "." or the user's decimal
// separator and rounded halves to even. They raise platform::Error: errTypeMismatch for a text
// that does not convert (the empty text included), errOverflow for a number too large for its
// member.
bool TextToBoolean(const QString& field); // "True"/"False" in any case, or a number
qint16 TextToInt16(QStringView field);
qint32 TextToInt32(QStringView field);
float TextToSingle(QStringView field);

// A tolerant reader skips a field that does not convert (the member keeps its value); a strict
// reader stops at it and raises the failure to its caller.
enum class ReaderKind { Tolerant, Strict };

// Reads the fields of one record into members, field by field, in the record's order.
class RecordReader {
public:
    // `source` names the class in a strict reader's failure.
    RecordReader(const QString& record, const QString& tag, int fieldCount, ReaderKind kind,
                 QString source);

    const QString& Field(int index) const { return m_fields.at(index); }

    void Text(int index, QString& member) const { member = Field(index); }
    // With a default through ParseBoolean: never fails.
    void Boolean(int index, bool& member, bool Default) const;
    // Plainly: "True"/"False" or a number; anything else is a failure.
    void Boolean(int index, bool& member) const;
    void Single(int index, float& member) const;

    // 16- and 32-bit integers and the enumerations stored in them.
    template <typename T> void Int16(int index, T& member) const {
        Apply(index, [&member](const QString& f) { member = static_cast<T>(TextToInt16(f)); });
    }
    template <typename T> void Int32(int index, T& member) const {
        Apply(index, [&member](const QString& f) { member = static_cast<T>(TextToInt32(f)); });
    }

    // Hands the field to `load` (a nested record's reader, a list setter). A failure inside it
    // is a failure of this one field.
    template <typename F> void Apply(int index, F&& load) const {
        try {
            load(Field(index));
        } catch (const platform::Error& e) {
            Failed(e);
        }
    }

private:
    void Failed(const platform::Error& e) const;

    QStringList m_fields;
    ReaderKind m_kind;
    QString m_source;
};

} // namespace Galley
