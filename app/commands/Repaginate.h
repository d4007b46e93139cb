#pragma once

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>

namespace Galley {
class cLocators;
}

namespace TarnIndex {

// Repaginate's choices: the book's first page, one- or two-sided (a chapter of two-sided pages
// ends on an even page), and the whole index or the one chapter whose label has this value.
struct RepaginateSettings {
    qint64 StartingPage = 1;
    bool OneSided = false;
    bool WholeIndex = false;
    double Chapter = 1;
};

// The chapters of the whole index and where each begins: every chapter sized by the largest page
// its locators name, then placed after the lower-numbered chapters, so the order in which the
// records were entered does not matter.
class ChapterPlan {
public:
    // Sizes the chapter of one Page text (parsed by Locators) by its pages.
    void Add(Galley::cLocators& Locators, const QString& Page);
    // The pages that come before each chapter.
    std::map<qint64, qint64> Offsets(bool OneSided) const;

private:
    std::map<qint64, qint64> m_largest;
};

// The repagination rule for one Page text: its page numbers made book pages (the formatting
// codes of the numbers kept) and its volume and chapter labels removed; nothing when it is left
// alone (cross-references, locators with a volume label or without a chapter label, chapters not
// chosen). Offsets come from ChapterPlan in whole-index mode.
std::optional<QString> RepaginateLocator(Galley::cLocators& Locators, const QString& Page,
                                         const RepaginateSettings& Settings,
                                         const std::map<qint64, qint64>& Offsets);

// The dialog's fields as read when OK is pressed: each the leading number of its text.
RepaginateSettings ReadRepaginateFields(const QString& StartingPageText, bool OneSided,
                                        bool WholeIndex, const QString& SectionText);

// Repaginates the records of the main view as one undoable action "Repaginate"; the number of
// records changed. The main view keeps its order.
qint64 Repaginate(const RepaginateSettings& Settings);

} // namespace TarnIndex
