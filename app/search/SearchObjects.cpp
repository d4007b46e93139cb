#include "app/search/SearchObjects.h"

#include "app/config/iSearchData.h"
#include "app/search/FindReplace.h"

namespace TarnIndex {

namespace {
qint32 g_findDialogMode = 0;
}

FindReplace& FindReplaceObject() {
    static FindReplace engine;
    return engine;
}

iSearchData& CurrentSearch() {
    static iSearchData search;
    return search;
}

iSearchData& SavedSearchScratch() {
    static iSearchData search;
    return search;
}

qint32 FindDialogMode() {
    return g_findDialogMode;
}
void SetFindDialogMode(qint32 value) {
    g_findDialogMode = value;
}

} // namespace TarnIndex
