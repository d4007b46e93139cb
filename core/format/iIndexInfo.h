#pragma once

#include "core/format/HeadingLevels.h"
#include "core/format/iHeadingStyleInfo.h"
#include "core/text/TarnIndexFonts.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>

namespace Galley {

enum IndexStyles : qint32 {
    isIndented = 0,
    isRunOnLevel1 = 1,
    isRunOnLevel2 = 2,
    isRunOnLevel3 = 3,
    isRunOnLevel4 = 4,
    isRunOnLevel5 = 5,
    isRunOnLevel6 = 6,
    isRunOnLowest = 7,
    isUserDefined01 = 8,
    isUserDefined02 = 9,
    isUserDefined03 = 10,
    isUserDefined04 = 11,
    isUserDefined05 = 12,
    isUserDefined06 = 13,
    isUserDefined07 = 14,
    isUserDefined08 = 15,
    isUserDefined09 = 16,
    isUserDefined10 = 17,
    isUserDefined11 = 18,
    isUserDefined12 = 19,
    isUserDefined13 = 20,
    isUserDefined14 = 21,
    isUserDefined15 = 22,
    isUserDefined16 = 23,
    isUserDefined17 = 24,
    isUserDefined18 = 25,
    isUserDefined19 = 26,
    isUserDefined20 = 27,
};

// The layout settings of one index, stored as the "<Idx:Rec>" record (tolerant reader) with the
// separator style, the ten heading styles and the names of alternate fonts 1 to 9 in it. Values
// are stored as given, unchecked.
class iIndexInfo {
public:
    iIndexInfo() { Initialize(); }
    iIndexInfo(const iIndexInfo&) = delete;
    iIndexInfo& operator=(const iIndexInfo&) = delete;

    static constexpr int LevelCount = 10;

    void SetAll(const QString& value);
    // The alternate-font table: the same object on every call.
    const std::shared_ptr<TarnTextbox::TarnIndexFonts>& Fonts() const { return m_fonts; }
    QString All() const;
    bool AutoMergeOrphans() const { return m_autoMergeOrphans; }
    void SetAutoMergeOrphans(bool value) { m_autoMergeOrphans = value; }
    // Resets everything but the font table.
    void Initialize();
    const QString& UserDefinedName() const { return m_userDefinedName; }
    void SetUserDefinedName(const QString& value) { m_userDefinedName = value; }
    const std::shared_ptr<iHeadingStyleInfo>& SepStyle() const { return m_sepStyle; }
    bool DoubleSpaced() const { return m_doubleSpaced; }
    void SetDoubleSpaced(bool value) { m_doubleSpaced = value; }
    // Levels 0 to 9; any other Index is errSubscriptOutOfRange.
    const std::shared_ptr<iHeadingStyleInfo>& HeadingStyle(int Index) const;
    const QString& IntroductoryNote() const { return m_introductoryNote; }
    void SetIntroductoryNote(const QString& value) { m_introductoryNote = value; }
    bool FixedIndents() const { return m_fixedIndents; }
    void SetFixedIndents(bool value) { m_fixedIndents = value; }
    bool AltIndentStyle() const { return m_altIndentStyle; }
    void SetAltIndentStyle(bool value) { m_altIndentStyle = value; }
    bool IncludeSectionBreaks() const { return m_includeSectionBreaks; }
    void SetIncludeSectionBreaks(bool value) { m_includeSectionBreaks = value; }
    qint16 IndexStyle() const { return m_indexStyle; }
    void SetIndexStyle(qint16 value) { m_indexStyle = value; }
    qint16 IndexStyleVariant() const { return m_indexStyleVariant; }
    void SetIndexStyleVariant(qint16 value) { m_indexStyleVariant = value; }
    qint16 SubheadingLevels() const { return m_subheadingLevels; }
    void SetSubheadingLevels(qint16 value) { m_subheadingLevels = value; }
    qint16 LinesBeforeSecBreak() const { return m_linesBeforeSecBreak; }
    void SetLinesBeforeSecBreak(qint16 value) { m_linesBeforeSecBreak = value; }
    qint16 LinesAfterSecBreak() const { return m_linesAfterSecBreak; }
    void SetLinesAfterSecBreak(qint16 value) { m_linesAfterSecBreak = value; }

private:
    std::shared_ptr<iHeadingStyleInfo> m_sepStyle;
    std::array<std::shared_ptr<iHeadingStyleInfo>, LevelCount> m_headingStyles;
    QString m_introductoryNote;
    bool m_fixedIndents = false;
    bool m_altIndentStyle = false;
    qint16 m_indexStyle = isIndented;
    qint16 m_indexStyleVariant = 0;
    qint16 m_subheadingLevels = 1;
    bool m_includeSectionBreaks = true;
    qint16 m_linesBeforeSecBreak = 1;
    qint16 m_linesAfterSecBreak = 0;
    bool m_doubleSpaced = false;
    QString m_userDefinedName;
    bool m_autoMergeOrphans = true;
    std::shared_ptr<TarnTextbox::TarnIndexFonts> m_fonts =
        std::make_shared<TarnTextbox::TarnIndexFonts>();
};

} // namespace Galley
