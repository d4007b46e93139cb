#include "core/format/iSectionInfo.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kSectionInfoTag = QStringLiteral("<Sect:Rec>");
constexpr int kSectionInfoFields = 12;

} // namespace

void iSectionInfo::SetFormat(std::shared_ptr<TarnTextbox::iStyle> value) {
    m_format = value ? std::move(value) : std::make_shared<TarnTextbox::iStyle>();
}

void iSectionInfo::Initialize(int SectionNum) {
    m_format->Initialize();
    m_enabled = false;
    m_hideRepeated = false;
    m_inPageRunsOnly = false;
    m_name = QStringLiteral("Section ") + QString::number(SectionNum);
    m_inputDelim = QStringLiteral(".");
    m_outputDelim = QStringLiteral(".");
    m_prefix.clear();
    m_suffix.clear();
    m_separator = QStringLiteral(", ");
    m_dataType = dtMixed;
    m_capitalization.SetTextCase(iTextCases::tcNone);
    if (SectionNum == 1) {
        m_inputDelim = QStringLiteral(":");
        m_outputDelim = QStringLiteral(":");
        m_name = QStringLiteral("Volume");
    } else if (SectionNum == 2) {
        m_name = QStringLiteral("Chapter");
    }
}

QString iSectionInfo::All() const {
    return QStringList{BoolText(m_enabled),
                       m_name,
                       m_inputDelim,
                       m_outputDelim,
                       m_prefix,
                       m_suffix,
                       m_separator,
                       BoolText(m_hideRepeated),
                       BoolText(m_inPageRunsOnly),
                       m_format->All(),
                       QString::number(int(Capitalization())),
                       QString::number(int(m_dataType))}
        .join(kSectionInfoTag);
}

void iSectionInfo::SetAll(const QString& value) {
    const RecordReader r(value, kSectionInfoTag, kSectionInfoFields, ReaderKind::Strict, QStringLiteral("iSectionInfo"));
    r.Boolean(0, m_enabled);
    r.Text(1, m_name);
    r.Text(2, m_inputDelim);
    r.Text(3, m_outputDelim);
    r.Text(4, m_prefix);
    r.Text(5, m_suffix);
    r.Text(6, m_separator);
    r.Boolean(7, m_hideRepeated, false);
    r.Boolean(8, m_inPageRunsOnly, false);
    m_format->SetAll(r.Field(9));
    iTextCases capitalization = Capitalization();
    r.Int16(10, capitalization);
    SetCapitalization(capitalization);
    r.Int16(11, m_dataType);
}

} // namespace Galley
