#include "controls/findreplace/model/iFindData.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace TarnFindReplace {

namespace {

const QString kFindDataTag = QStringLiteral("<FD>");
constexpr int kFindDataFieldCount = 18;
constexpr int kFindDataFirstStyleField = 8;

} // namespace

iFindData::iFindData() {
    Class_Initialize();
}

void iFindData::Initialize() {
    m_findWhat.clear();
    m_not = false;
    m_matchCase = false;
    m_wholeWord = false;
    m_options = foNotSpecified;
    m_lockFields = false;
    ResetStyles();
    m_fontChoice = ffcAnyFont;
    m_special = fsaDontCare;
    m_field = ffcAny;
}

QString iFindData::All() const {
    using Galley::BoolText;
    QStringList values{m_findWhat,
                       BoolText(m_not),
                       BoolText(m_matchCase),
                       BoolText(m_wholeWord),
                       QString::number(m_options),
                       BoolText(m_lockFields),
                       BoolText(m_anyStyle),
                       BoolText(m_none)};
    for (bool on : m_styles)
        values << BoolText(on);
    values << QString::number(m_fontChoice) << QString::number(m_special)
           << QString::number(m_field);
    return values.join(kFindDataTag);
}

void iFindData::SetAll(const QString& value) {
    const Galley::RecordReader record(value, kFindDataTag, kFindDataFieldCount, Galley::ReaderKind::Tolerant,
                                      QStringLiteral("iFindData"));
    record.Text(0, m_findWhat);
    record.Boolean(1, m_not, false);
    record.Boolean(2, m_matchCase, false);
    record.Boolean(3, m_wholeWord, false);
    record.Int16(4, m_options);
    record.Boolean(5, m_lockFields, false);
    record.Boolean(6, m_anyStyle, true);
    record.Boolean(7, m_none, false);
    for (int i = 0; i < int(m_styles.size()); ++i)
        record.Boolean(kFindDataFirstStyleField + i, m_styles[i], false);
    record.Int16(15, m_fontChoice);
    record.Int16(16, m_special);
    record.Int16(17, m_field);
}

void iFindData::SetNone(bool value) {
    m_none = value;
    m_styles.fill(false);
    m_anyStyle = !value;
}

void iFindData::SetStyle(LineStyle style, bool value) {
    m_styles[style] = value;
    m_anyStyle = false;
}

} // namespace TarnFindReplace
