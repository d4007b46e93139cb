#include "core/text/TarnIndexColors.h"

#include "core/text/ColorFields.h"
#include "core/text/RecordFields.h"
#include "core/text/TableIndex.h"

#include "platform/system/SystemColors.h"

namespace TarnTextbox {

namespace {

const QString kTarnIndexColorsRecordTag = QStringLiteral("<Colors:Rec>");

} // namespace

TarnIndexColors::TarnIndexColors()
    : m_colors{0x000000, 0x00C000, 0xFF0000, 0x00C0C0, 0x247AD9,
               0x0000FF, 0x00FF00, 0x404040, 0x808080, 0xC0C0C0} {}

int TarnIndexColors::ColorIndexGivenColor(quint32 value) const {
    int result = -1;
    for (int i = 1; i <= 9 && result < 0; ++i)
        if (m_colors[i] == value) result = i;
    if (m_colors[0] == value) result = 0;
    return result;
}

quint32 TarnIndexColors::ConvertSystemColor(quint32 value) {
    return platform::ConvertSystemColor(value);
}

QString TarnIndexColors::All() const {
    std::array<quint32, 10> labelColors;
    QStringList names;
    for (int i = 0; i <= 9; ++i) {
        labelColors[i] = LabelColor(i);
        names << LabelName(i);
    }
    return QStringList{ColorsText(m_colors), ColorsText(labelColors), names.join(u'\t'),
                       QString::number(ActiveLabelIndex())}
        .join(kTarnIndexColorsRecordTag);
}

// Label colours are stored directly: a saved table whose label colours were exchanged would
// otherwise collide with the colours still in place while it is read.
void TarnIndexColors::SetAll(const QString& value) {
    const QStringList parts = RecordFields(value, kTarnIndexColorsRecordTag, 4);
    const QStringList colors = TenFields(parts[0]);
    const QStringList labelColors = TenFields(parts[1]);
    const QStringList names = TenFields(parts[2]);
    const std::shared_ptr<TarnIndexLabels>& labels = Labels();
    for (int i = 0; i <= 9; ++i) {
        ReadColor(colors[i], m_colors[i]);
        quint32 labelColor = 0;
        if (ReadColor(labelColors[i], labelColor)) labels->StoreColor(i, labelColor);
        labels->SetName(i, names[i]);
    }
    int active = 0;
    if (ReadInt(parts[3], active)) labels->SetActiveLabelIndex(active);
}

QString TarnIndexColors::ColorTable() const {
    QString table = QStringLiteral("{\\colortbl");
    for (const quint32 c : m_colors)
        table += QStringLiteral("\\red%1\\green%2\\blue%3;")
                     .arg(c & 0xFF)
                     .arg((c >> 8) & 0xFF)
                     .arg((c >> 16) & 0xFF);
    return table + u'}';
}

const std::shared_ptr<TarnIndexLabels>& TarnIndexColors::Labels() const {
    if (!m_labels) m_labels = std::make_shared<TarnIndexLabels>();
    return m_labels;
}

void TarnIndexColors::CopyFrom(const TarnIndexColors& other) {
    m_colors = other.m_colors;
    Labels()->CopyFrom(*other.Labels());
}

void TarnIndexColors::CopyTo(TarnIndexColors& other) const {
    for (int i = 0; i <= 9; ++i)
        other.SetColor(i, m_colors[i]);
    Labels()->CopyTo(*other.Labels());
}

quint32 TarnIndexColors::Color(int index) const {
    return IsTableIndex(index) ? m_colors[index] : 0;
}

void TarnIndexColors::SetColor(int index, quint32 value) {
    value = platform::ResolveColor(value);
    if (IsTableIndex(index)) m_colors[index] = value;
}

} // namespace TarnTextbox
