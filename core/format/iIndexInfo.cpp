#include "core/format/iIndexInfo.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Error.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kIndexInfoTag = QStringLiteral("<Idx:Rec>");
constexpr int kIndexInfoFields = 32;
constexpr int kFirstHeadingField = 1;
// Alternate font n (1 to 9) is field 15 + n.
constexpr int kFontFieldBase = 15;
constexpr int kAlternateFonts = 9;

} // namespace

void iIndexInfo::Initialize() {
    if (!m_sepStyle) m_sepStyle = std::make_shared<iHeadingStyleInfo>();
    m_sepStyle->Initialize(QStringLiteral("Separator"));
    for (int level = 0; level < LevelCount; ++level) {
        auto& style = m_headingStyles[level];
        if (!style) style = std::make_shared<iHeadingStyleInfo>();
        style->Initialize(level == 0 ? QStringLiteral("Main")
                                     : QStringLiteral("Sub") + QString::number(level));
    }
    m_introductoryNote.clear();
    m_fixedIndents = false;
    m_altIndentStyle = false;
    m_indexStyle = isIndented;
    m_indexStyleVariant = 0;
    m_subheadingLevels = 1;
    m_includeSectionBreaks = true;
    m_linesBeforeSecBreak = 1;
    m_linesAfterSecBreak = 0;
    m_doubleSpaced = false;
    m_userDefinedName.clear();
    m_autoMergeOrphans = true;
}

const std::shared_ptr<iHeadingStyleInfo>& iIndexInfo::HeadingStyle(int Index) const {
    if (Index < 0 || Index >= LevelCount)
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("iIndexInfo"));
    return m_headingStyles[Index];
}

QString iIndexInfo::All() const {
    QStringList fields{m_sepStyle->All()};
    for (const auto& style : m_headingStyles)
        fields.append(style->All());
    fields << m_introductoryNote << BoolText(m_fixedIndents) << BoolText(m_altIndentStyle)
           << QString::number(m_indexStyle) << QString::number(m_subheadingLevels);
    for (int font = 1; font <= kAlternateFonts; ++font)
        fields.append(m_fonts->Font(font));
    fields << BoolText(m_includeSectionBreaks) << QString::number(m_linesBeforeSecBreak)
           << QString::number(m_linesAfterSecBreak) << QString::number(m_indexStyleVariant)
           << BoolText(m_doubleSpaced) << m_userDefinedName << BoolText(m_autoMergeOrphans);
    return fields.join(kIndexInfoTag);
}

void iIndexInfo::SetAll(const QString& value) {
    const RecordReader r(value, kIndexInfoTag, kIndexInfoFields, ReaderKind::Tolerant, QStringLiteral("iIndexInfo"));
    r.Apply(0, [this](const QString& f) { m_sepStyle->SetAll(f); });
    for (int level = 0; level < LevelCount; ++level)
        r.Apply(kFirstHeadingField + level,
                [this, level](const QString& f) { m_headingStyles[level]->SetAll(f); });
    r.Text(11, m_introductoryNote);
    r.Boolean(12, m_fixedIndents, false);
    r.Boolean(13, m_altIndentStyle, false);
    r.Int16(14, m_indexStyle);
    r.Int16(15, m_subheadingLevels);
    for (int font = 1; font <= kAlternateFonts; ++font)
        m_fonts->SetFont(font, r.Field(kFontFieldBase + font));
    r.Boolean(25, m_includeSectionBreaks, true);
    r.Int16(26, m_linesBeforeSecBreak);
    r.Int16(27, m_linesAfterSecBreak);
    r.Int16(28, m_indexStyleVariant);
    r.Boolean(29, m_doubleSpaced, false);
    r.Text(30, m_userDefinedName);
    r.Boolean(31, m_autoMergeOrphans, true);
}

} // namespace Galley
