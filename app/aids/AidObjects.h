#pragma once

namespace TarnIndex {

class Acronyms;
class AutoComplete;
class AutoEntry;
class Macros;
class Translations;

// The program-wide aid objects that serve the open index, each created on first use. Opening an
// index initialises them on its file and closing it closes them; the template and version-6
// copies make objects of their own.
namespace App {
AutoComplete& AutoCompleteObj();
Acronyms& AcronymsObj();
Translations& TranslationsObj();
AutoEntry& AutoEntryObj();
Macros& MacrosObj();
} // namespace App

} // namespace TarnIndex
