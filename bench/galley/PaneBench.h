#pragma once

// The formatted-index pane as the benchmarks set it up and measure it, over any host.
#include "controls/galley/GalleyEngine.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/textbox/TarnTextbox.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

// The settings of the generated index.
inline void ConfigurePreview(Galley::GalleyEngine& engine) {
    Galley::iIndexInfo index;
    index.SetSubheadingLevels(2);
    engine.SetConfig_IndexInfo(index);
    engine.SetConfig_SortingInfo(Galley::iSortingInfo());
    engine.SetConfig_LocatorInfo(Galley::iLocatorInfo());
    Galley::iDocumentInfo document;
    document.LoadPreset(Galley::PresetRTF);
    engine.SetConfig_DocumentInfo(document);
    engine.SecGroupCreateDefaultSections();
}

// A pane of 600 by 600 pixels over the host with those settings, drawn from its first record. A
// widget may not outlive the application object, which a static's destructor would make it do,
// so a benchmark keeps the pane for the life of the process.
inline Galley::GalleyPane* MakePane(Galley::GalleyHost& host) {
    auto* pane = new Galley::GalleyPane;
    pane->SetHost(&host);
    ConfigurePreview(pane->Engine());
    pane->SetFontsAndColors(TarnTextbox::TarnIndexFonts(), 10, TarnTextbox::TarnIndexColors());
    pane->SetEnabled(true);
    pane->SetDataReady(true);
    pane->resize(600, 600);
    pane->Resize();
    pane->Initialize();
    return pane;
}

// Records in a fixed pseudo-random order, each shown centred, painted and made current.
inline void ShowRecords(benchmark::State& state, Galley::GalleyPane& pane,
                        const std::vector<qint32>& records) {
    quint32 seed = 12345;
    for (auto _ : state) {
        seed = seed * 1103515245u + 12345u;
        const qint32 recNo = records[(seed >> 8) % records.size()];
        pane.DisplayTopicByRecNo(recNo, Galley::hlUnknownLevel, true);
        benchmark::DoNotOptimize(pane.LineIndex());
    }
}

} // namespace bench
