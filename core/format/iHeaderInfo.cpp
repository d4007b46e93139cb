#include "core/format/iHeaderInfo.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kHeaderInfoTag = QStringLiteral("<Head:Rec>");
constexpr int kHeaderInfoFields = 5;

} // namespace

void iHeaderInfo::Initialize(bool Header) {
    m_font->Initialize();
    m_rightCaption = Header ? QStringLiteral("Index") : QString();
    m_leftCaption = m_rightCaption;
    m_font->SetSize(12);
    m_alignment = haCentered;
    m_border = hbThin;
}

QString iHeaderInfo::All() const {
    return QStringList{m_rightCaption, m_leftCaption, m_font->All(),
                       QString::number(qint32(m_alignment)), QString::number(qint32(m_border))}
        .join(kHeaderInfoTag);
}

void iHeaderInfo::SetAll(const QString& value) {
    const RecordReader r(value, kHeaderInfoTag, kHeaderInfoFields, ReaderKind::Tolerant, QStringLiteral("iHeaderInfo"));
    r.Text(0, m_rightCaption);
    r.Text(1, m_leftCaption);
    m_font->SetAll(r.Field(2));
    r.Int32(3, m_alignment);
    r.Int32(4, m_border);
}

} // namespace Galley
