#include "core/text/TarnIndexLabels.h"

#include "core/text/ColorFields.h"
#include "core/text/RecordFields.h"
#include "core/text/TableIndex.h"

#include "platform/runtime/Error.h"
#include "platform/system/SystemColors.h"

#include <algorithm>

namespace TarnTextbox {

namespace {

[[noreturn]] void RaiseDuplicateColor() {
    platform::Raise(TarnIndexLabels::kErrDuplicateColor, QStringLiteral("TarnIndexLabels"),
                    QStringLiteral("You attempted to set a label color that is being used by one "
                                   "of the other already defined label colors."));
}

const QString kTarnIndexLabelsRecordTag = QStringLiteral("<Labels:Rec>");

} // namespace

TarnIndexLabels::TarnIndexLabels()
    : m_colors{0x000000, 0xDECFCB, 0xFFBDA2, 0x71CAEC, 0xFFFFC0,
               0xC0FFC0, 0xC0FFFF, 0xC0E0FF, 0xA0BABC, 0xC0C0C0} {
    m_names[0] = QStringLiteral("Unused");
    for (int i = 1; i <= 9; ++i)
        m_names[i] = QStringLiteral("Label %1").arg(i);
}

QString TarnIndexLabels::All() const {
    QStringList names(m_names.begin(), m_names.end());
    return QStringList{ColorsText(m_colors), names.join(u'\t'), QString::number(m_active)}.join(
        kTarnIndexLabelsRecordTag);
}

void TarnIndexLabels::SetAll(const QString& value) {
    const QStringList parts = RecordFields(value, kTarnIndexLabelsRecordTag, 3);
    const QStringList colors = TenFields(parts[0]);
    const QStringList names = TenFields(parts[1]);
    for (int i = 0; i <= 9; ++i) {
        ReadColor(colors[i], m_colors[i]);
        m_names[i] = names[i];
    }
    int active = m_active;
    if (ReadInt(parts[2], active, -32768, 32767)) m_active = std::clamp(active, 0, 9);
}

void TarnIndexLabels::SetActiveLabelIndex(int value) {
    if (value >= 1 && value <= 9) m_active = value;
}

quint32 TarnIndexLabels::ActiveLabelColor() const {
    return m_colors[m_active];
}

void TarnIndexLabels::CopyFrom(const TarnIndexLabels& other) {
    for (int i = 0; i <= 9; ++i) {
        m_colors[i] = other.Color(i);
        m_names[i] = other.Name(i);
    }
    m_active = other.m_active;
}

void TarnIndexLabels::CopyTo(TarnIndexLabels& other) const {
    for (int i = 0; i <= 9; ++i) {
        other.SetColor(i, Color(i));
        other.SetName(i, Name(i));
    }
    other.SetActiveLabelIndex(m_active);
}

quint32 TarnIndexLabels::Color(int index) const {
    return IsTableIndex(index) ? m_colors[index] : 0;
}

void TarnIndexLabels::SetColor(int index, quint32 value) {
    value = platform::ResolveColor(value);
    if (!IsTableIndex(index)) return;
    for (int i = 0; i <= 9; ++i)
        if (i != index && m_colors[i] == value) RaiseDuplicateColor();
    m_colors[index] = value;
}

void TarnIndexLabels::SetLabelColors(const std::array<quint32, 9>& values) {
    std::array<quint32, 10> resolved{m_colors[0]};
    for (int n = 1; n <= 9; ++n) {
        resolved[n] = platform::ResolveColor(values[n - 1]);
        for (int i = 0; i < n; ++i)
            if (resolved[i] == resolved[n]) RaiseDuplicateColor();
    }
    m_colors = resolved;
}

QString TarnIndexLabels::Name(int index) const {
    return index >= 1 && index <= 9 ? m_names[index] : QString();
}

void TarnIndexLabels::SetName(int index, const QString& value) {
    if (index >= 1 && index <= 9) m_names[index] = value;
}

void TarnIndexLabels::StoreColor(int index, quint32 value) {
    if (IsTableIndex(index)) m_colors[index] = value;
}

} // namespace TarnTextbox
