#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace Galley {
class iLocatorInfo;
class SectionGroups;
} // namespace Galley

namespace TarnIndex {

// The Select Style dialog's choice: the character styles and the case (0 none, 1 initial
// capital, 2 uppercase, 3 lowercase, 4 title case).
struct SelectStyleChoice {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeThru = false;
    bool SmallCaps = false;
    int Case = 0;
};

// The small option dialogs that the index options dialog's tabs open, each shown modally over
// Parent and answering True for OK. The subsystem that builds a dialog fills its slot; a button
// whose slot is empty says that the dialog is not available.
struct OptionSubDialogs {
    // Edits the six date fields of the open index's own sorting settings and on OK sets the
    // index's ResortRequired.
    std::function<bool(QWidget* Parent)> DateOptions;
    // Edits the program's alternate fonts and copies them into the open index's fonts.
    std::function<bool(QWidget* Parent)> AlternateFonts;
    // Edits the page-range rules of the given (working) locator settings.
    std::function<bool(QWidget* Parent, Galley::iLocatorInfo& Locators)> CustomPageRangeRules;
    // Command: the priorities text, ":" and the flag; on OK the four positions joined by TAB,
    // ":" and -1 or 0.
    std::function<bool(QWidget* Parent, QString& Command)> LocatorFormatPriority;
    std::function<bool(QWidget* Parent, SelectStyleChoice& Choice)> SelectStyle;
    // The text editor in its introductory-note mode, with smart quotes as the preference sets
    // them: edits Text, which is kept only on OK.
    std::function<bool(QWidget* Parent, bool SmartQuotes, QString& Text)> IntroductoryNote;
    // Edits the alphabet section groups (the working copy the dialog is given).
    std::function<bool(QWidget* Parent, Galley::SectionGroups& Groups)> DefineSections;
    // Offers the user-defined style names (joined by TAB) for deletion; on OK Chosen is the
    // name picked, empty after Cancel.
    std::function<bool(QWidget* Parent, const QString& StyleNames, QString& Chosen)>
        DeleteUserDefinedIndexStyle;
};

// The program's table, filled with the built dialogs when first used.
OptionSubDialogs& SubDialogs();
// The table of the built dialogs (a test that stubbed slots restores the table from it).
OptionSubDialogs InstalledSubDialogs();

// Runs the slot, or says that the named dialog is not available (False).
template <typename Slot, typename... Args>
bool OpenSubDialog(const Slot& slot, const char* Name, Args&&... args);

// The notice for a dialog whose slot is empty.
void ReportMissingSubDialog(const char* Name);

template <typename Slot, typename... Args>
bool OpenSubDialog(const Slot& slot, const char* Name, Args&&... args) {
    if (!slot) {
        ReportMissingSubDialog(Name);
        return false;
    }
    return slot(std::forward<Args>(args)...);
}

} // namespace TarnIndex
