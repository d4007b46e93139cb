#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <memory>

namespace Galley {
class iDocumentInfo;
class iIndexInfo;
class iLocatorInfo;
class iSortingInfo;
} // namespace Galley
namespace TarnTextbox {
class TarnIndexFonts;
}

namespace TarnIndex {

class iSearchData;

// The settings of the open index that its configuration loads and saves: the four settings
// objects, the program's alternate-font table and the per-index values kept under plain keys.
// Each object is created on first use. Per-level lists hold the main heading at 0 and
// subheadings 1 to 6 at 1 to 6; the word lists hold elements 1 to n at positions 0 to n - 1.
struct IndexSettings {
    IndexSettings();
    ~IndexSettings();

    Galley::iIndexInfo& IndexInfo();
    Galley::iDocumentInfo& DocumentInfo();
    Galley::iSortingInfo& SortingInfo();
    Galley::iLocatorInfo& LocatorInfo();
    TarnTextbox::TarnIndexFonts& Fonts();

    static constexpr int LevelCount = 7;
    using LevelFlags = std::array<bool, LevelCount>;

    qint32 SortMode = 0; // view order: 0 as entered, 1 sorted, 2 page order
    QString UserCodes;
    bool IndexHasChanged = false;
    QString StyleTemplate;
    QString ColOrder70;
    QString ColVisible70;
    QString ColWidth70;
    qint16 RowHeight = 0;
    bool KeepEqualWidthCols = false;
    qint32 PreviewMode = 0;
    QString CurrentPage;
    float EntriesPerPage = 0;
    // Counted over a whole index: wider than the stored format's 16 bits.
    qint32 AveragePageCount = 0;
    qint32 EntriesThisPage = 0;
    qint16 ElapsedHours = 0;
    qint16 ElapsedMinutes = 0;
    qint16 ElapsedSeconds = 0;
    LevelFlags AutoCapsEnable{};
    LevelFlags AutoCapsFirstWordOnly{};
    bool AutoCapsAdjustCaps = false;
    LevelFlags AutoCompleteEnable{};
    bool AutoCompleteControlledVocabulary = false;
    bool AutoCompleteIgnoreCase = false;
    bool AutoCompleteSaveAndRestore = false;
    bool AutoCompleteUpdateEditedEntries = false;
    bool AutoCompleteXrefs = false;
    bool AutoCompleteRemoveTrailingParens = false;
    bool AutoEntryTopic = false;
    bool AutoEntrySub1 = false;
    bool AutoEntrySub2 = false;
    LevelFlags RepeatFieldsEnable{};
    bool RepeatFieldsEnablePage = false;
    bool IgnoreWordsUse = false;
    bool IgnoreWordsNotInMain = false;
    QStringList IgnoreWordsList;
    bool SmartSwapUse = false;
    QStringList SmartSwapList;
    QString SectionGroupsText;
    // Set by the load when an existing index must be resorted after opening.
    bool ResortRequired = false;
    // Set by the document options dialog when its OK stored changed document settings; the
    // Options menu clears it before each showing.
    bool DocumentOptionsChanged = false;

    // The find dialog's recent searches and replacements: slots 1 to 20 at 0 to 19, each
    // empty until first used; the counts never exceed the slots.
    static constexpr int RecentSlots = 20;
    using RecentList = std::array<std::shared_ptr<iSearchData>, RecentSlots>;
    RecentList RecentSearches;
    qint16 RecentSearchCount = 0;
    RecentList RecentReplaces;
    qint16 RecentReplaceCount = 0;

private:
    std::shared_ptr<Galley::iIndexInfo> m_indexInfo;
    std::shared_ptr<Galley::iDocumentInfo> m_documentInfo;
    std::shared_ptr<Galley::iSortingInfo> m_sortingInfo;
    std::shared_ptr<Galley::iLocatorInfo> m_locatorInfo;
    std::shared_ptr<TarnTextbox::TarnIndexFonts> m_fonts;
};

} // namespace TarnIndex
