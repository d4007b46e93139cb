#include "core/text/ColorFields.h"

#include "core/text/RecordFields.h"

namespace TarnTextbox {

QString ColorsText(const std::array<quint32, 10>& colors) {
    QStringList fields;
    for (const quint32 c : colors)
        fields << QString::number(qint32(c));
    return fields.join(u'\t');
}

bool ReadColor(const QString& field, quint32& color) {
    int value = 0;
    if (!ReadInt(field, value)) return false;
    color = quint32(value);
    return true;
}

} // namespace TarnTextbox
