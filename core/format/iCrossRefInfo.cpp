#include "core/format/iCrossRefInfo.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kCrossRefInfoTag = QStringLiteral("<Xref:Rec>");
constexpr int kCrossRefInfoFields = 13;

} // namespace

void iCrossRefInfo::Initialize(bool See) {
    m_placement = See ? Xrefs_AfterHeading : Xrefs_Last;
    m_style = XrefLowercaseWithPeriod;
    m_format = XRefItalic;
    m_capitalization = XrefCapsNone;
    m_orphanPlacement = XrefOrphansDont;
    m_smallCaps = false;
    m_prefix = QStringLiteral(". ");
    m_suffix.clear();
    m_text = See ? QStringLiteral("see ") : QStringLiteral("see also ");
    m_orphanPrefix = QStringLiteral(". ");
    m_orphanSuffix.clear();
    m_targetFormat = XrefNone;
    m_targetCaps = XrefCapsNone;
}

QString iCrossRefInfo::All() const {
    return QStringList{QString::number(int(m_placement)),
                       QString::number(int(m_style)),
                       QString::number(int(m_format)),
                       QString::number(int(m_capitalization)),
                       QString::number(int(m_orphanPlacement)),
                       BoolText(m_smallCaps),
                       m_prefix,
                       m_suffix,
                       m_text,
                       m_orphanPrefix,
                       m_orphanSuffix,
                       QString::number(int(m_targetFormat)),
                       QString::number(int(m_targetCaps))}
        .join(kCrossRefInfoTag);
}

void iCrossRefInfo::SetAll(const QString& value) {
    const RecordReader r(value, kCrossRefInfoTag, kCrossRefInfoFields, ReaderKind::Tolerant,
                         QStringLiteral("iCrossRefInfo"));
    r.Int16(0, m_placement);
    r.Int16(1, m_style);
    r.Int16(2, m_format);
    r.Int16(3, m_capitalization);
    r.Int16(4, m_orphanPlacement);
    r.Boolean(5, m_smallCaps, false);
    r.Text(6, m_prefix);
    r.Text(7, m_suffix);
    r.Text(8, m_text);
    r.Text(9, m_orphanPrefix);
    r.Text(10, m_orphanSuffix);
    r.Int16(11, m_targetFormat);
    r.Int16(12, m_targetCaps);
}

} // namespace Galley
