#include "controls/findreplace/model/iReplaceData.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace TarnFindReplace {

namespace {

const QString kReplaceDataTag = QStringLiteral("<RD>");
constexpr int kReplaceDataFieldCount = 15;
constexpr int kReplaceDataFirstStyleField = 5;

} // namespace

iReplaceData::iReplaceData() {
    Class_Initialize();
}

void iReplaceData::Initialize() {
    m_replaceWith.clear();
    m_maintainCase = true;
    m_reserved = false;
    ResetStyles();
    m_fontChoice = rfcDontChange;
    m_special = rsaDontChange;
    m_logicChoice = rlcLogicNone;
}

QString iReplaceData::All() const {
    using Galley::BoolText;
    QStringList values{m_replaceWith, BoolText(m_maintainCase), BoolText(m_reserved),
                       BoolText(m_anyStyle), BoolText(m_none)};
    for (bool on : m_styles)
        values << BoolText(on);
    values << QString::number(m_fontChoice) << QString::number(m_special)
           << QString::number(m_logicChoice);
    return values.join(kReplaceDataTag);
}

void iReplaceData::SetAll(const QString& value) {
    const Galley::RecordReader record(value, kReplaceDataTag, kReplaceDataFieldCount, Galley::ReaderKind::Strict,
                                      QStringLiteral("iReplaceData"));
    record.Text(0, m_replaceWith);
    record.Boolean(1, m_maintainCase, true);
    record.Boolean(2, m_reserved, false);
    record.Boolean(3, m_anyStyle, true);
    record.Boolean(4, m_none, false);
    for (int i = 0; i < int(m_styles.size()); ++i)
        record.Boolean(kReplaceDataFirstStyleField + i, m_styles[i], false);
    record.Int16(12, m_fontChoice);
    record.Int16(13, m_special);
    record.Int16(14, m_logicChoice);
}

void iReplaceData::SetNone(bool value) {
    m_none = value;
    m_anyStyle = false;
    m_styles.fill(false);
}

void iReplaceData::SetStyle(LineStyle style, bool value) {
    m_styles[style] = value;
    if (AnyStyleOn()) {
        m_none = false;
        m_anyStyle = false;
    } else if (m_none) {
        m_anyStyle = false;
    } else {
        m_anyStyle = true;
    }
}

} // namespace TarnFindReplace
