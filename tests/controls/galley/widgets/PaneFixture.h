#pragma once

#include "tests/controls/galley/GalleyFixture.h"

#include "controls/galley/widgets/GalleyPane.h"

namespace tests {

// The settings a test pane is shown with: an index of two subheading levels.
struct PaneSettings {
    Galley::iIndexInfo index;
    Galley::iSortingInfo sorting;
    Galley::iLocatorInfo locators;
    Galley::iDocumentInfo document;
};

// Shows a pane of 400 by 300 pixels over the host's records in the given mode, enabled, with its
// data ready, drawn from the first record.
inline void ShowPane(Galley::GalleyPane& pane, Galley::MemoryIndexHost& host, PaneSettings& s,
                     Galley::gleViewModes Mode) {
    s.index.SetSubheadingLevels(2);
    pane.SetHost(&host);
    ApplySettings(pane.Engine(), host, s.index, s.sorting, s.locators, s.document,
                  Galley::PresetRTF);
    pane.SetFontsAndColors(*s.index.Fonts(), 10, TarnTextbox::TarnIndexColors());
    pane.SetMode(Mode);
    pane.SetEnabled(true);
    pane.SetDataReady(true);
    pane.resize(400, 300);
    pane.show();
    pane.Resize();
    pane.Initialize();
}

} // namespace tests
