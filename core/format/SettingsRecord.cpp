#include "core/format/SettingsRecord.h"

#include "platform/runtime/Numbers.h"

namespace Galley {

bool ParseBoolean(const QString& Text, bool Default) {
    bool value = Default;
    TarnTextbox::ReadBool(Text, value);
    return value;
}

bool TextToBoolean(const QString& field) {
    // ReadBool leaves the member alone for a text that is no boolean: two opposite starting
    // values then stay apart.
    bool ifTrue = true;
    bool ifFalse = false;
    TarnTextbox::ReadBool(field, ifTrue);
    TarnTextbox::ReadBool(field, ifFalse);
    if (ifTrue != ifFalse) platform::Raise(platform::errTypeMismatch);
    return ifTrue;
}

qint16 TextToInt16(QStringView field) {
    return platform::CInt(platform::TextToNumber(field));
}

qint32 TextToInt32(QStringView field) {
    return platform::CLng(platform::TextToNumber(field));
}

float TextToSingle(QStringView field) {
    const double value = platform::TextToNumber(field);
    if (!platform::FitsInSingle(value)) platform::Raise(platform::errOverflow);
    return float(value);
}

RecordReader::RecordReader(const QString& record, const QString& tag, int fieldCount,
                           ReaderKind kind, QString source)
    : m_fields(RecordFields(record, tag, fieldCount)), m_kind(kind), m_source(std::move(source)) {}

void RecordReader::Boolean(int index, bool& member, bool Default) const {
    member = ParseBoolean(Field(index), Default);
}

void RecordReader::Boolean(int index, bool& member) const {
    Apply(index, [&member](const QString& f) { member = TextToBoolean(f); });
}

void RecordReader::Single(int index, float& member) const {
    Apply(index, [&member](const QString& f) { member = TextToSingle(f); });
}

void RecordReader::Failed(const platform::Error& e) const {
    if (m_kind == ReaderKind::Tolerant) return;
    if (!e.Source().isEmpty()) throw e;
    platform::Raise(e.Number(), m_source, e.Description());
}

} // namespace Galley
