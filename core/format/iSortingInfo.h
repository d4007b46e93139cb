#pragma once

#include <QString>
#include <QtGlobal>

namespace Galley {

enum stSortMethods : int {
    smASCII = 0,
    smLetterByLetter_CMS = 1,
    smLetterByLetter_ISO = 2,
    smWordByWord_CMS = 3,
    smWordByWord_ISO = 4,
    smUserDefined = 5,
};

enum PageSortLevel : int {
    psMain = 0,
    psSub1 = 1,
    psSub2 = 2,
    psSub3 = 3,
    psSub4 = 4,
    psSub5 = 5,
    psSub6 = 6,
    psLowest = 7,
};

// An index's sorting options, stored as the "<Sort:Rec>" record (tolerant reader).
class iSortingInfo {
public:
    iSortingInfo() { Initialize(); }
    iSortingInfo(const iSortingInfo&) = delete;
    iSortingInfo& operator=(const iSortingInfo&) = delete;

    void SetAll(const QString& value);
    QString All() const;
    void Initialize();

    stSortMethods SortMethod() const { return m_sortMethod; }
    void SetSortMethod(stSortMethods value) { m_sortMethod = value; }
    bool SortArabic() const { return m_sortArabic; }
    void SetSortArabic(bool value) { m_sortArabic = value; }
    bool RecognizeFormatting() const { return m_recognizeFormatting; }
    void SetRecognizeFormatting(bool value) { m_recognizeFormatting = value; }
    bool SortRoman() const { return m_sortRoman; }
    void SetSortRoman(bool value) { m_sortRoman = value; }
    bool SortDates() const { return m_sortDates; }
    void SetSortDates(bool value) { m_sortDates = value; }
    bool NameIndex() const { return m_nameIndex; }
    void SetNameIndex(bool value) { m_nameIndex = value; }
    bool IgnoreTextInParens() const { return m_ignoreTextInParens; }
    void SetIgnoreTextInParens(bool value) { m_ignoreTextInParens = value; }
    bool SortLeadingSymbols() const { return m_sortLeadingSymbols; }
    void SetSortLeadingSymbols(bool value) { m_sortLeadingSymbols = value; }
    bool SortByPage() const { return m_sortByPage; }
    void SetSortByPage(bool value) { m_sortByPage = value; }
    bool CombineLocators() const { return m_combineLocators; }
    void SetCombineLocators(bool value) { m_combineLocators = value; }
    PageSortLevel SortByPageLevel() const { return m_sortByPageLevel; }
    void SetSortByPageLevel(PageSortLevel value) { m_sortByPageLevel = value; }
    const QString& IgnoredChars() const { return m_ignoredChars; }
    void SetIgnoredChars(const QString& value) { m_ignoredChars = value; }
    const QString& SpaceChars() const { return m_spaceChars; }
    void SetSpaceChars(const QString& value) { m_spaceChars = value; }
    const QString& SymbolChars() const { return m_symbolChars; }
    void SetSymbolChars(const QString& value) { m_symbolChars = value; }
    const QString& FullStopChars() const { return m_fullStopChars; }
    void SetFullStopChars(const QString& value) { m_fullStopChars = value; }
    bool AssumeCurrCentury() const { return m_assumeCurrCentury; }
    void SetAssumeCurrCentury(bool value) { m_assumeCurrCentury = value; }
    qint16 DateLessThan() const { return m_dateLessThan; }
    void SetDateLessThan(qint16 value) { m_dateLessThan = value; }
    qint16 DateGreaterThan() const { return m_dateGreaterThan; }
    void SetDateGreaterThan(qint16 value) { m_dateGreaterThan = value; }
    qint16 UserCentury1() const { return m_userCentury1; }
    void SetUserCentury1(qint16 value) { m_userCentury1 = value; }
    qint16 UserCentury2() const { return m_userCentury2; }
    void SetUserCentury2(qint16 value) { m_userCentury2 = value; }
    qint16 DefaultYear() const { return m_defaultYear; }
    void SetDefaultYear(qint16 value) { m_defaultYear = value; }

private:
    stSortMethods m_sortMethod = smWordByWord_CMS;
    bool m_sortArabic = true;
    bool m_sortRoman = true;
    bool m_sortDates = false;
    bool m_nameIndex = false;
    bool m_ignoreTextInParens = false;
    bool m_sortLeadingSymbols = true;
    bool m_sortByPage = false;
    PageSortLevel m_sortByPageLevel = psSub1;
    bool m_combineLocators = false;
    QString m_ignoredChars;
    QString m_spaceChars;
    QString m_symbolChars;
    QString m_fullStopChars;
    bool m_assumeCurrCentury = true;
    qint16 m_dateLessThan = 99;
    qint16 m_dateGreaterThan = 21;
    qint16 m_userCentury1 = 19;
    qint16 m_userCentury2 = 20;
    qint16 m_defaultYear = 1997;
    bool m_recognizeFormatting = true;
};

} // namespace Galley
