#include "core/format/iLocatorInfo.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace Galley {

namespace {

const QString kLocatorInfoTag = QStringLiteral("<Loc:Rec>");
constexpr int kLocatorInfoFields = 37;
constexpr int kFirstXrefField = 19;
const QString kNoWords = QStringLiteral("~~~");

// A word list with its spaces removed, doubled commas made single (one pass) and trailing
// commas cut off; leading commas stay.
QString CompactWordList(const QString& words) {
    QString text = platform::Replace(words, u", ", u",");
    text = platform::Replace(text, u" ", u"");
    text = platform::Replace(text, u",,", u",");
    while (text.endsWith(u','))
        text.chop(1);
    return text;
}

QString NormalWordList(const QString& words) {
    if (words.isEmpty()) return words;
    return platform::Replace(CompactWordList(words), u",", u", ");
}

} // namespace

void iLocatorInfo::Initialize() {
    for (int i = 0; i < SectionCount; ++i) {
        if (!m_sections[i]) m_sections[i] = std::make_shared<iSectionInfo>();
        m_sections[i]->Initialize(i + 1);
    }
    for (int i = 0; i < int(m_xrefs.size()); ++i) {
        if (!m_xrefs[i]) m_xrefs[i] = std::make_shared<iCrossRefInfo>();
        // The "see" styles are the first and the third.
        m_xrefs[i]->Initialize(i % 2 == 0);
    }
    m_combineRuns = false;
    m_ignoreDuplicates = true;
    m_rightAlignLocators = false;
    m_useLocFormatPriority = true;
    m_formatPriorities = QStringLiteral("0\t1\t2\t3");
    m_rangeStyle = locNone;
    m_rangeSeparator = QStringLiteral("En dash");
    m_leader = QStringLiteral(", ");
    m_separator = QStringLiteral(", ");
    m_sepsTakeOnFormatting = false;
    m_crossRefSeparator = QStringLiteral("; ");
    m_removeTargetFmt = false;
    m_ignoreTextInParens = false;
    m_removeTextInParens = true;
    m_forceTargetFmt = false;
    m_prefix.clear();
    m_suffix.clear();
    m_consumePagesInRange = false;
    m_ignoredXrefWords = QStringLiteral("under");
    m_generalXRefIdentifiers = QStringLiteral("specific, individual");
    m_sortGeneralXRefsLast = true;
    m_recognizeNotes = true;
    m_rules.Clear();
    m_rules.Add(QStringLiteral("1-99"), coDontElide, coRepeatNone, 0);
    // The combined list of the words replaced above is stale: rebuilt on first use.
    m_combinedWords.clear();
}

void iLocatorInfo::SetMainSeeXrefInfo(std::shared_ptr<iCrossRefInfo> value) {
    m_xrefs[0] = value ? std::move(value) : std::make_shared<iCrossRefInfo>();
}

void iLocatorInfo::SetMainSeeAlsoXrefInfo(std::shared_ptr<iCrossRefInfo> value) {
    m_xrefs[1] = value ? std::move(value) : std::make_shared<iCrossRefInfo>();
}

void iLocatorInfo::SetSub1SeeXRefInfo(std::shared_ptr<iCrossRefInfo> value) {
    m_xrefs[2] = value ? std::move(value) : std::make_shared<iCrossRefInfo>();
}

void iLocatorInfo::SetSub1SeeAlsoXRefInfo(std::shared_ptr<iCrossRefInfo> value) {
    m_xrefs[3] = value ? std::move(value) : std::make_shared<iCrossRefInfo>();
}

const std::shared_ptr<iSectionInfo>& iLocatorInfo::SectionInfo(int Index) const {
    if (Index < 1 || Index > SectionCount)
        platform::Raise(platform::errSubscriptOutOfRange, QStringLiteral("iLocatorInfo"));
    return m_sections[Index - 1];
}

void iLocatorInfo::RebuildCombinedWords() const {
    m_combinedWords =
        CompactWordList(m_ignoredXrefWords + QStringLiteral(", ") + m_generalXRefIdentifiers);
    if (m_combinedWords.isEmpty()) m_combinedWords = kNoWords;
}

void iLocatorInfo::SetGeneralXRefIdentifiers(const QString& value) {
    m_generalXRefIdentifiers = NormalWordList(value);
    RebuildCombinedWords();
}

void iLocatorInfo::SetIgnoredXrefWords(const QString& value) {
    m_ignoredXrefWords = NormalWordList(value);
    RebuildCombinedWords();
}

QStringList iLocatorInfo::IgnoredXrefWordArray() const {
    if (m_combinedWords.isEmpty()) RebuildCombinedWords();
    return platform::Split(m_combinedWords, u",");
}

QString iLocatorInfo::All() const {
    QStringList fields;
    for (const auto& section : m_sections)
        fields.append(section->All());
    fields << BoolText(m_combineRuns) << BoolText(m_ignoreDuplicates)
           << BoolText(m_rightAlignLocators) << BoolText(m_useLocFormatPriority)
           << m_formatPriorities << QString::number(int(m_rangeStyle)) << m_rangeSeparator
           << m_leader << m_separator << BoolText(m_sepsTakeOnFormatting);
    for (const auto& xref : m_xrefs)
        fields.append(xref->All());
    fields << m_crossRefSeparator << BoolText(m_removeTargetFmt) << BoolText(m_ignoreTextInParens)
           << BoolText(m_removeTextInParens) << BoolText(m_forceTargetFmt) << m_prefix << m_suffix
           << BoolText(m_consumePagesInRange) << m_ignoredXrefWords << m_generalXRefIdentifiers
           << BoolText(m_sortGeneralXRefsLast) << m_rules.GetConflateDataAsString()
           << m_combinedWords << BoolText(m_recognizeNotes);
    return fields.join(kLocatorInfoTag);
}

void iLocatorInfo::SetAll(const QString& value) {
    const RecordReader r(value, kLocatorInfoTag, kLocatorInfoFields, ReaderKind::Tolerant,
                         QStringLiteral("iLocatorInfo"));
    for (int i = 0; i < SectionCount; ++i)
        r.Apply(i, [this, i](const QString& f) { m_sections[i]->SetAll(f); });
    r.Boolean(9, m_combineRuns, false);
    r.Boolean(10, m_ignoreDuplicates, true);
    r.Boolean(11, m_rightAlignLocators, false);
    r.Boolean(12, m_useLocFormatPriority, true);
    r.Text(13, m_formatPriorities);
    r.Int16(14, m_rangeStyle);
    r.Text(15, m_rangeSeparator);
    r.Text(16, m_leader);
    r.Text(17, m_separator);
    r.Boolean(18, m_sepsTakeOnFormatting, false);
    for (int i = 0; i < int(m_xrefs.size()); ++i)
        m_xrefs[i]->SetAll(r.Field(kFirstXrefField + i));
    r.Text(23, m_crossRefSeparator);
    r.Boolean(24, m_removeTargetFmt);
    r.Boolean(25, m_ignoreTextInParens);
    r.Boolean(26, m_removeTextInParens);
    r.Boolean(27, m_forceTargetFmt);
    r.Text(28, m_prefix);
    r.Text(29, m_suffix);
    r.Boolean(30, m_consumePagesInRange);
    r.Text(31, m_ignoredXrefWords);
    r.Text(32, m_generalXRefIdentifiers);
    r.Boolean(33, m_sortGeneralXRefsLast, true);
    m_rules.SetConflateDataFromString(r.Field(34));
    r.Text(35, m_combinedWords);
    r.Boolean(36, m_recognizeNotes, true);
}

} // namespace Galley
