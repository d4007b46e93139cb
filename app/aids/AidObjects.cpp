#include "app/aids/AidObjects.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Macros.h"
#include "app/aids/Translations.h"

namespace TarnIndex::App {

// Never destroyed: the database engine's own objects may be gone by the time static objects end,
// and closing the index has closed the tables already.

AutoComplete& AutoCompleteObj() {
    static AutoComplete* const object = new AutoComplete;
    return *object;
}

Acronyms& AcronymsObj() {
    static Acronyms* const object = new Acronyms;
    return *object;
}

Translations& TranslationsObj() {
    static Translations* const object = new Translations;
    return *object;
}

AutoEntry& AutoEntryObj() {
    static AutoEntry* const object = new AutoEntry;
    return *object;
}

Macros& MacrosObj() {
    static Macros* const object = new Macros;
    return *object;
}

} // namespace TarnIndex::App
