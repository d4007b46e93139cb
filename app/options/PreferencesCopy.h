#pragma once

#include "app/config/ProgramSettings.h"

#include <QString>
#include <memory>

namespace TarnTextbox {
class TarnIndexColors;
}

namespace TarnIndex {

// The preferences dialog's working copy: what its sheets show and edit, filled from the
// program's preference values when the dialog loads and written back only by OK.
struct PreferencesCopy {
    // Every preference value the sheets edit, under the program settings' own names.
    ProgramSettings Settings;
    // The three text colours of the General sheet are edited in this copy of the colour table.
    std::shared_ptr<TarnTextbox::TarnIndexColors> Colors;
    // The program font's name and size, as text.
    QString FontName;
    QString FontSize;
    // The file-name part of the main dictionary's path, as the list shows it.
    QString MainDictionaryFile;

    bool Activated = false;     // set at the dialog's first activation
    bool FontChanged = false;   // a font or size was picked
    bool ColorsChanged = false; // a text colour was changed
    bool ListsFilled = false;   // the word-processor and dictionary lists are filled
};

} // namespace TarnIndex
