#pragma once

#include "core/format/HeadingLevels.h"
#include "core/format/SectionDefinitions.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSectionInfo.h"
#include "core/format/iSortingInfo.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace TarnTextbox {
class StyleDecoder;
}

namespace Galley {

class cLocators;
class SectionGroups;
class SortingHost;

enum PageKeyOptions : qint32 {
    pkoNormal = 0,
    pkoJustPage1 = 1,
    pkoJustPage2 = 2,
};

// Builds the sort key of every record and the page key of every locator field, keeps the
// alphabetic section groups, and offers the code-removal, roman-numeral, number and date
// routines these keys are made with. Keys are compared with CompareKeys.
class Sorting {
public:
    Sorting();
    ~Sorting();
    Sorting(const Sorting&) = delete;
    Sorting& operator=(const Sorting&) = delete;

    // The host that answers ApplyTranslations; none by default. The host outlives the sorter.
    void SetHost(SortingHost* host) { m_host = host; }

    // The sorting options.
    bool CombineLocators() const { return m_combineLocators; }
    void SetCombineLocators(bool value) { m_combineLocators = value; }
    const QString& IgnoredChars() const { return m_ignoredChars; }
    void SetIgnoredChars(const QString& value);
    bool IgnoreTextInParens() const { return m_ignoreTextInParens; }
    void SetIgnoreTextInParens(bool value) { m_ignoreTextInParens = value; }
    bool NameIndex() const { return m_nameIndex; }
    void SetNameIndex(bool value) { m_nameIndex = value; }
    bool NotInMainHead() const { return m_notInMainHead; }
    void SetNotInMainHead(bool value) { m_notInMainHead = value; }
    bool SortArabic() const { return m_sortArabic; }
    void SetSortArabic(bool value) { m_sortArabic = value; }
    bool SortByPage() const { return m_sortByPage; }
    void SetSortByPage(bool value) { m_sortByPage = value; }
    PageSortLevel SortByPageLevel() const { return m_sortByPageLevel; }
    void SetSortByPageLevel(PageSortLevel value) { m_sortByPageLevel = value; }
    bool SortDates() const { return m_sortDates; }
    void SetSortDates(bool value) { m_sortDates = value; }
    bool SortLeadingSymbols() const { return m_sortLeadingSymbols; }
    void SetSortLeadingSymbols(bool value) { m_sortLeadingSymbols = value; }
    stSortMethods SortMethod() const { return m_sortMethod; }
    void SetSortMethod(stSortMethods value) { m_sortMethod = value; }
    bool SortRoman() const { return m_sortRoman; }
    void SetSortRoman(bool value) { m_sortRoman = value; }
    const QString& SpaceChars() const { return m_spaceChars; }
    void SetSpaceChars(const QString& value);
    const QString& SymbolChars() const { return m_symbolChars; }
    void SetSymbolChars(const QString& value) { m_symbolChars = value; }
    bool UseIgnoreList() const { return m_useIgnoreList; }
    void SetUseIgnoreList(bool value) { m_useIgnoreList = value; }
    bool UseLocatorFormatPriority() const { return m_useLocatorFormatPriority; }
    void SetUseLocatorFormatPriority(bool value) { m_useLocatorFormatPriority = value; }
    bool RecognizeFormatting() const { return m_recognizeFormatting; }
    void SetRecognizeFormatting(bool value) { m_recognizeFormatting = value; }

    // Roman numerals, numbers and dates.
    static QString ArabicToRoman(int AN);
    static QString RomanToArabic(const QString& Roman);
    static bool IsARomanNumeral(const QString& Text);
    static bool IsARomanNumeralChar(const QString& Char);
    // Each "#" word whose rest is a roman numeral becomes the numeral as ignored text followed
    // by its five-digit value as hidden text.
    static QString ParseForRoman(const QString& Text);
    static QString ParseForRomanNumerals(const QString& Text);
    static QString FormatNumber(const QString& Num);
    static bool IsInteger(const QString& Text);
    static bool IsIntegerdigit(const QString& Char);
    static bool IsNumberDigit(const QString& Char);
    static bool IsDay(const QString& Text, QString& dy);
    static bool IsMonth(const QString& Text, QString& Mon, bool& IsChar);
    bool IsYear(const QString& Text, QString& yr) const;

    // The date settings; each setter derives the year windows, the century and the default year
    // again ("the current year" is the year of platform::Now() at that moment).
    bool AssumeCurrCentury() const { return m_assumeCurrCentury; }
    void SetAssumeCurrCentury(bool value);
    qint16 DateLessThan() const { return m_dateLessThan; }
    void SetDateLessThan(qint16 value);
    qint16 DateGreaterThan() const { return m_dateGreaterThan; }
    void SetDateGreaterThan(qint16 value);
    qint16 UserCentury1() const { return m_userCentury1; }
    void SetUserCentury1(qint16 value);
    qint16 UserCentury2() const { return m_userCentury2; }
    void SetUserCentury2(qint16 value);
    qint16 DefaultYear() const { return m_defaultYear; }
    void SetDefaultYear(qint16 value);

    // Code removal by plain text search.
    static QString RemoveAllCodes(const QString& Text);
    static QString RemoveFormatCodes(const QString& Text);
    static QString RemoveHiddenTextCodes(const QString& Text);
    static QString RemoveHiddenText(const QString& Text);
    static QString RemoveIgnoredText(const QString& Text);
    static QString RemoveNoteText(const QString& Text);
    static QString RemoveSortCodes(const QString& Field);
    static QString RemoveNoteTextCodes(const QString& Text);
    static QString RemoveIgnoredTextCodes(const QString& Field);

    // Sort keys. Entry holds the heading levels joined by TAB, main heading first.
    QString MakeSortKey(const QString& Entry, const QString& Page, cLocators& Locs);
    // The piece of one level. SeekSort builds a key to seek an entry with: formatting takes no
    // part. A level above 10 is errSubscriptOutOfRange.
    QString SortField(const QString& Field, stHeadingLevels HeadingLevel, bool RemoveSectionInfo,
                      bool& SeekSort);
    // The section number SortField puts at the start of a main heading's piece, "" for an empty
    // field: without the rest of the piece.
    QString MainSectionSortID(const QString& Field);
    // Entry split at TAB into exactly seven fields.
    static std::vector<QString> SplitEntry(const QString& Entry, std::vector<QString>& Flds);
    QString MakePageOrderSortKey(const std::vector<QString>& Flds, const QString& Page,
                                 qint16 HeadingLevel, cLocators& Locs);
    // True when every run is note text, or there is none.
    static bool IsNote(const TarnTextbox::StyleDecoder& TextObj);

    // Page keys.
    QString MakePageKey(const QString& Field, cLocators& Locs, bool& SeekSort);
    // Takes a copy of the locator settings and their word lists; never fails.
    void SetLocatorInfo(const iLocatorInfo& LocatorInfoObj);
    // The plain, bold, italic and underline priorities joined by TAB. A field that is missing or
    // not a number is errTypeMismatch; the ones before it are kept.
    const QString& FormatPriorities() const { return m_formatPrioritiesText; }
    void SetFormatPriorities(const QString& value);
    qint16 GeneralXrefCount() const { return qint16(m_generalXrefs.size()); }
    QString GeneralXrefs(qint16 Index) const;

    // Key sizes and word lists.
    qint16 SubheadingLevels() const { return m_subheadingLevels; }
    // Clamped to 0 to 6, the levels a key can hold.
    void SetSubheadingLevels(qint16 value);
    qint32 MaxKeySize() const { return m_maxKeySize; }
    qint32 HalfMaxKeySize() const { return m_halfMaxKeySize; }
    const QString& IgnoredWordList() const { return m_ignoredWordList; }
    void SetIgnoredWordList(const QString& value);
    const QString& FullStopChars() const { return m_fullStopChars; }
    void SetFullStopChars(const QString& value);
    // Index 0 to 10; any other is errSubscriptOutOfRange.
    bool FontInitCaps(qint16 Index) const;
    void SetFontInitCaps(qint16 Index, bool value);
    static bool IsWhitespaceForIgnoredWords(const QString& Text);
    bool IsIgnoredChar(const QString& Text) const;
    bool IsIgnoredCharOrSpaceChar(const QString& Text) const;
    bool FirstWordIsInIgnoredList(const QString& Value) const;

    // Section groups.
    QString GetAlphaSectionSortID(const QString& Text) const;
    void SetSectionDefinitions(const QString& value);
    void UpdateSectionGroups(const SectionGroups& SG);
    qint32 SectionInfoUBound() const { return qint32(m_sections.size()) - 1; }
    void GetSectionInfo(qint32 Index, QString& Section, QString& Members, bool& Supress,
                        bool& Protected) const;
    bool SectionIsSuppressed(qint32 Index) const;
    QString SectionName(qint32 Index) const;
    static void SplitSectionDefs(const QString& Defs, std::vector<glSectionGroups>& DefsA,
                                 int Offset);

private:
    struct DateToken;
    // Membership in a short list of characters, by table for Latin-1.
    class CharClass {
    public:
        CharClass() = default;
        explicit CharClass(const QString& chars);
        bool Contains(QChar c) const {
            return c.unicode() < 256 ? m_latin1.test(c.unicode()) : m_chars.contains(c);
        }

    private:
        QString m_chars;
        std::bitset<256> m_latin1;
    };

    enum class DateMode { Heading, Locator };

    // The runs of a field with every step before PrepareRuns taken.
    void PrepareField(TarnTextbox::StyleDecoder& D, const QString& Field,
                      stHeadingLevels HeadingLevel) const;
    // The same, for a field whose translations are applied already.
    void PrepareTranslatedField(TarnTextbox::StyleDecoder& D, const QString& Field,
                                stHeadingLevels HeadingLevel) const;
    // Whether the text's key starts with its own first character, whatever follows its first
    // word: a word of ASCII letters, ended by the text's end, a space or a comma, that no step
    // drops (not an ignored word, its initial no ignored, space or full-stop character, no date
    // sorting that could join it to the words after it). Each run keeps its text's case, a name
    // rule its initial, and nothing before the word can be dropped or put before it.
    bool LeadingWordKeepsFirstChar(const QString& Text) const;
    // Steps on the runs of a decoder.
    void MarkLeadingIgnoredWords(TarnTextbox::StyleDecoder& D) const;
    void DateStep(TarnTextbox::StyleDecoder& D, DateMode mode) const;
    static void NumberStep(TarnTextbox::StyleDecoder& D);
    static void NameRules(TarnTextbox::StyleDecoder& D);
    // Drops ignored and note runs, makes every run plain text and, with IgnoreTextInParens,
    // drops the first parenthesised stretch. Returns the formatting key.
    QString PrepareRuns(TarnTextbox::StyleDecoder& D, bool seekSort) const;
    QString TextKey(const QString& text) const;
    // The text without its ignored characters, from `start` on.
    QString RemoveIgnoredChars(const QString& text, qsizetype start) const;
    void DeriveDates();
    void IndexSections();
    // 1 to 12 for a month's name or three-letter abbreviation in lower case, else 0.
    static int MonthOfName(const QString& lowerText);

    // Page-key steps.
    QString CrossReferenceKey(const QString& f, bool seekSort);
    QString StripIgnoredXrefWord(const QString& target) const;
    QString MarkGeneralXref(const QString& text) const;
    QString LocatorKey(const QString& f, cLocators& locs, bool seekSort);
    QString LabelKey(const QString& label, int section) const;
    QString AffixKey(const QString& text, bool prefix) const;
    void PriorityMarks(TarnTextbox::StyleDecoder& D) const;
    static void PageNumberKeys(TarnTextbox::StyleDecoder& D);
    static void RomanRunKeys(TarnTextbox::StyleDecoder& D);
    iLocatorInfo& LocatorInfo();
    iSectionInfo& SectionSettings(int section) const;

    SortingHost* m_host = nullptr;

    bool m_combineLocators = true;
    QString m_ignoredChars;
    bool m_ignoreTextInParens = false;
    bool m_nameIndex = false;
    bool m_notInMainHead = true;
    bool m_sortArabic = false;
    bool m_sortByPage = false;
    PageSortLevel m_sortByPageLevel = psMain;
    bool m_sortDates = false;
    bool m_sortLeadingSymbols = false;
    stSortMethods m_sortMethod = smASCII;
    bool m_sortRoman = false;
    QString m_spaceChars;
    QString m_symbolChars;
    bool m_useIgnoreList = true;
    bool m_useLocatorFormatPriority = false;
    bool m_recognizeFormatting = false;

    qint16 m_subheadingLevels = 1;
    qint32 m_maxKeySize = 124;
    qint32 m_halfMaxKeySize = 62;
    QString m_ignoredWordList;
    QStringList m_ignoredWords;
    QString m_fullStopChars;
    QStringList m_fullStops;
    // The first characters of the full stops, the ignored and the space characters.
    CharClass m_fullStopStarts;
    CharClass m_ignoredClass;
    CharClass m_spaceClass;
    std::array<bool, 11> m_fontInitCaps{};

    std::vector<glSectionGroups> m_sections;
    qint32 m_unspecifiedSection = 0;
    QHash<char16_t, qint32> m_sectionOfCharacter;
    QString m_sectionDefinitions;

    bool m_assumeCurrCentury = true;
    qint16 m_dateGreaterThan = 21;
    qint16 m_dateLessThan = 99;
    qint16 m_userCentury1 = 19;
    qint16 m_userCentury2 = 20;
    qint16 m_defaultYear = 1997;
    std::vector<std::pair<int, int>> m_yearWindows;
    QString m_centuryText;
    QString m_defaultYearText;

    std::unique_ptr<iLocatorInfo> m_locatorInfo;
    QStringList m_ignoredXrefWords;
    QStringList m_generalXrefs;
    mutable std::array<std::unique_ptr<iSectionInfo>, 9> m_sectionSettings;
    QString m_formatPrioritiesText;
    std::array<qint16, 4> m_formatPriorities{};
};

} // namespace Galley
