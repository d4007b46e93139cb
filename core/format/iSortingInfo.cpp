#include "core/format/iSortingInfo.h"

#include "core/format/SettingsRecord.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kSortingInfoTag = QStringLiteral("<Sort:Rec>");
constexpr int kSortingInfoFields = 21;

// Hyphen, solidi, straight and curly quotes, punctuation, grave accent, the apostrophe a second
// time and parentheses.
const QString kIgnoredChars = QStringLiteral(u"-/\\'\"\u201c\u201d\u2018\u2019.!?,;:`'()");
const QString kSymbolChars = QStringLiteral("_~@#$%^|=*+-<>{}[]().!?,;:`/\\");
const QString kFullStopChars = QStringLiteral(" (_,_ ");

} // namespace

void iSortingInfo::Initialize() {
    m_sortMethod = smWordByWord_CMS;
    m_sortArabic = true;
    m_sortRoman = true;
    m_sortDates = false;
    m_nameIndex = false;
    m_ignoreTextInParens = false;
    m_sortLeadingSymbols = true;
    m_sortByPage = false;
    m_sortByPageLevel = psSub1;
    m_combineLocators = false;
    m_ignoredChars = kIgnoredChars;
    m_spaceChars.clear();
    m_symbolChars = kSymbolChars;
    m_fullStopChars = kFullStopChars;
    m_assumeCurrCentury = true;
    m_dateLessThan = 99;
    m_dateGreaterThan = 21;
    m_userCentury1 = 19;
    m_userCentury2 = 20;
    m_defaultYear = 1997;
    m_recognizeFormatting = true;
}

QString iSortingInfo::All() const {
    return QStringList{QString::number(int(m_sortMethod)),
                       BoolText(m_sortArabic),
                       BoolText(m_sortRoman),
                       BoolText(m_sortDates),
                       BoolText(m_nameIndex),
                       BoolText(m_ignoreTextInParens),
                       BoolText(m_sortLeadingSymbols),
                       BoolText(m_sortByPage),
                       QString::number(int(m_sortByPageLevel)),
                       BoolText(m_combineLocators),
                       m_ignoredChars,
                       m_spaceChars,
                       m_symbolChars,
                       m_fullStopChars,
                       BoolText(m_assumeCurrCentury),
                       QString::number(m_dateLessThan),
                       QString::number(m_dateGreaterThan),
                       QString::number(m_userCentury1),
                       QString::number(m_userCentury2),
                       QString::number(m_defaultYear),
                       BoolText(m_recognizeFormatting)}
        .join(kSortingInfoTag);
}

void iSortingInfo::SetAll(const QString& value) {
    const RecordReader r(value, kSortingInfoTag, kSortingInfoFields, ReaderKind::Tolerant,
                         QStringLiteral("iSortingInfo"));
    r.Int16(0, m_sortMethod);
    r.Boolean(1, m_sortArabic, true);
    r.Boolean(2, m_sortRoman, true);
    r.Boolean(3, m_sortDates, false);
    r.Boolean(4, m_nameIndex, false);
    r.Boolean(5, m_ignoreTextInParens, false);
    r.Boolean(6, m_sortLeadingSymbols, true);
    r.Boolean(7, m_sortByPage, false);
    r.Int16(8, m_sortByPageLevel);
    r.Boolean(9, m_combineLocators, false);
    r.Text(10, m_ignoredChars);
    r.Text(11, m_spaceChars);
    r.Text(12, m_symbolChars);
    r.Text(13, m_fullStopChars);
    r.Boolean(14, m_assumeCurrCentury, true);
    r.Int16(15, m_dateLessThan);
    r.Int16(16, m_dateGreaterThan);
    r.Int16(17, m_userCentury1);
    r.Int16(18, m_userCentury2);
    r.Int16(19, m_defaultYear);
    r.Boolean(20, m_recognizeFormatting, true);
}

} // namespace Galley
