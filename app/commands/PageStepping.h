#pragma once

#include "app/commands/CommandServices.h"

#include <QString>
#include <QtGlobal>

namespace Galley {
class cLocators;
}

namespace TarnIndex {

// The page-stepping codes of the page keys.
enum PageStepCodes : qint32 {
    psNextFirstPage = 0,
    psPreviousFirstPage = 1,
    psNextSecondPage = 2,
    psPreviousSecondPage = 3,
};

// Steps the page numbers of one locator field by Code (any other code only forms the locator
// again, in its input form). A roman locator is stepped in roman numerals; the codes of a page
// number stay, since only the text of its first run is replaced. An empty field stays empty and
// a cross-reference is returned unchanged. Locators is the index's locator object, whose dash is
// "-" while it works and is put back afterwards.
QString StepLocator(qint32 Code, const QString& Page, Galley::cLocators& Locators);

// The locator field of a record whose page number is changed to NewPage: a numeric NewPage keeps
// OldPage's section labels (each with its section's output delimiter) and its first page's prefix
// and suffix and drops everything else; any other NewPage replaces the whole field.
QString ReplacePageNumber(const QString& NewPage, const QString& OldPage,
                          Galley::cLocators& Locators);

// Changes the page number of each listed record that is found to NewPage (by ReplacePageNumber)
// in one undo step "Change Page Number", showing its progress; cross-references are left as they
// are. True when a cross-reference was left.
bool ChangePageNumbers(const RecordList& Records, const QString& NewPage);

} // namespace TarnIndex
