#include "core/format/iPageSetupInfo.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Numbers.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kPageSetupInfoTag = QStringLiteral("<PS:Rec>");
constexpr int kPageSetupInfoFields = 15;

} // namespace

void iPageSetupInfo::Initialize() {
    m_pageOrientation = poPortrait;
    m_pageFormat = ppLetter;
    m_pageWidth = 8.5f;
    m_pageHeight = 11;
    m_topMargin = 0.75f;
    m_bottomMargin = 0.75f;
    m_leftMargin = 0.75f;
    m_rightMargin = 0.75f;
    m_headerMargin = 0.5f;
    m_footerMargin = 0.5f;
    m_mirrorMargins = false;
    m_customWidth = 8.5f;
    m_customHeight = 11;
    m_columns = 2;
    m_columnSpacing = 0.25f;
}

QString iPageSetupInfo::All() const {
    using platform::SingleToText;
    return QStringList{QString::number(qint32(m_pageOrientation)),
                       QString::number(qint32(m_pageFormat)),
                       SingleToText(m_pageWidth),
                       SingleToText(m_pageHeight),
                       SingleToText(m_topMargin),
                       SingleToText(m_bottomMargin),
                       SingleToText(m_leftMargin),
                       SingleToText(m_rightMargin),
                       SingleToText(m_headerMargin),
                       SingleToText(m_footerMargin),
                       BoolText(m_mirrorMargins),
                       SingleToText(m_customWidth),
                       SingleToText(m_customHeight),
                       QString::number(m_columns),
                       SingleToText(m_columnSpacing)}
        .join(kPageSetupInfoTag);
}

void iPageSetupInfo::SetAll(const QString& value) {
    const RecordReader r(value, kPageSetupInfoTag, kPageSetupInfoFields, ReaderKind::Tolerant,
                         QStringLiteral("iPageSetupInfo"));
    r.Int32(0, m_pageOrientation);
    r.Int32(1, m_pageFormat);
    r.Single(2, m_pageWidth);
    r.Single(3, m_pageHeight);
    r.Single(4, m_topMargin);
    r.Single(5, m_bottomMargin);
    r.Single(6, m_leftMargin);
    r.Single(7, m_rightMargin);
    r.Single(8, m_headerMargin);
    r.Single(9, m_footerMargin);
    r.Boolean(10, m_mirrorMargins, false);
    r.Single(11, m_customWidth);
    r.Single(12, m_customHeight);
    r.Int16(13, m_columns);
    r.Single(14, m_columnSpacing);
}

} // namespace Galley
