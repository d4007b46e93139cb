// The index options dialog's live preview: the working copies handed to a formatted-index pane
// of the dialog's own, rebuilt once per pause in the indexer's changes.
#include "app/commands/ui/ConfigPush.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/OptionsPreviewHost.h"
#include "app/options/frmIndexOptions.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "platform/runtime/Error.h"

#include <QTimer>

namespace TarnIndex {

void frmIndexOptions::SetPreviewDelay(int milliseconds) {
    timUpdatePreview->setInterval(milliseconds);
}

void frmIndexOptions::InitPreviewConfig() {
    if (!IndexConfig) IndexConfig = std::make_shared<Galley::iIndexInfo>();
    if (!SortingConfig) SortingConfig = std::make_shared<Galley::iSortingInfo>();
    Initializers::PushSettingsToPane(*Galley, *IndexConfig, *SortingConfig, LocatorConfig());
}

void frmIndexOptions::LoadPreviewSectionGroups(const QString& Text) {
    PaneSectionGroups groups(Galley->Engine());
    IndexV7Config reader(groups);
    reader.SetSectionGroupsFromText(Text);
}

// The preview reads the index through the dialog's own cursor and starts at its first record.
void frmIndexOptions::SetUpPreview() {
    m_previewHost = std::make_unique<OptionsPreviewHost>(PreviewRecordset);
    Galley->SetHost(m_previewHost.get());
    // The groups as the index would save them now: the main pane's, else those loaded.
    QString groups = Settings().SectionGroupsText;
    if (Galley::GalleyPane* pane = Application::Views().Preview) {
        PaneSectionGroups shown(pane->Engine());
        groups = IndexV7Config(shown).GetSectionGroupsText();
    }
    try {
        LoadPreviewSectionGroups(groups);
    } catch (const platform::Error&) {
        // A group text that cannot be read leaves the preview without groups.
        Galley->Engine().SecGroupsClear();
    }
    Galley->SetShowLabels(false);
    Galley->SetEnabled(true);
    Galley->SetMode(Galley::vmSlave);
    InitPreviewConfig();
    Galley->SetDataReady(PreviewRecordset != nullptr);
    Galley->SetColumnWidth(-1);
    Galley->Resize();
    Galley->MoveToFirst();
    Galley->show();
}

void frmIndexOptions::RequestPreviewRefresh() {
    timUpdatePreview->stop();
    timUpdatePreview->start();
}

// A tick while a tab is being filled is dropped: the fill's own request follows it.
void frmIndexOptions::timUpdatePreview_Timer() {
    timUpdatePreview->stop();
    if (!FormLoaded || LoadingCount != 0) return;
    try {
        InitPreviewConfig();
        Galley->RedrawGalley(true, false);
        ++m_previewRebuilds;
    } catch (const platform::Error&) {
        // The preview stays as it was.
    }
}

} // namespace TarnIndex
