#pragma once

#include <QtGlobal>
#include <memory>

namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

struct IndexSettings;
class IndexViewHost;

// What opening, closing and backing up an index do to the main window: its panes, grid,
// toolbars, caption and view toggle. The main window implements it; the defaults do nothing, as
// a program without a window would.
class IndexWindowHost {
public:
    virtual ~IndexWindowHost();

    // The open index's settings and the formatted-index pane's section groups, which the index's
    // configuration loads into and is saved from.
    virtual IndexSettings& Settings() = 0;
    virtual IndexViewHost& SectionGroups() = 0;
    // The window's text converter, which the database object keys records with.
    virtual std::shared_ptr<TarnTextbox::TarnText> TextConverter() { return nullptr; }

    // The busy pointer, and the key commands (off while an index opens).
    virtual void SetBusy(bool Busy) { Q_UNUSED(Busy); }
    virtual void SetKeyCommands(bool On, bool IndexOpen) {
        Q_UNUSED(On);
        Q_UNUSED(IndexOpen);
    }
    // The formatted-index pane redraws and asks for records only while enabled.
    virtual void SetPreviewEnabled(bool Enabled) { Q_UNUSED(Enabled); }
    // The pane's mode: 0 edit view, 1 data-entry view; the toggle between them.
    virtual qint32 PaneMode() const { return 0; }
    virtual void ToggleEditView() {}
    // The panel of grid and pane, shown or hidden.
    virtual void HideShowGridAndGalley(bool Show) { Q_UNUSED(Show); }
    virtual void LetEventsRun() {}
    // Lays the grid and pane out again after files were removed.
    virtual void LayOutPanes() {}

    // Opening: the views take the open index's settings, fonts and colours and its grid layout
    // (the pane emptied first); the index's toolbars are built and enabled; the views are shown
    // in the start view (data-entry view: the grid with the pane following it; else the pane in
    // edit view), laid out, and told that data may be drawn; the focus goes to the view in use.
    virtual void PrepareViews() {}
    virtual void BuildIndexToolbars() {}
    virtual void ShowLabelSelector() {}
    virtual void ShowStartView(bool DataEntryView) { Q_UNUSED(DataEntryView); }
    virtual void SetDataReady(bool Ready) { Q_UNUSED(Ready); }
    virtual void SetFocusToActiveView() {}
    // Loading another file's options: the grid takes the settings' layout and its column menu;
    // the toolbar holder and the filtered-view panel are laid out again and the panes take the
    // index settings.
    virtual void ApplyGridLayout() {}
    virtual void ApplySettingsToViews() {}
    // The window's caption and its status bar.
    virtual void UpdateCaption() {}
    virtual void UpdateStatusBar() {}
    virtual void ResetStatusBar() {}

    // Closing: the browse pane closes, a pending edit is saved, the grid's layout goes into the
    // settings, the label selector is unloaded; then the pane and grid are emptied and hidden
    // and the index's toolbars reset.
    virtual void HideBrowsePane() {}
    virtual void CommitPendingEdits() {}
    virtual void SaveGridLayout() {}
    virtual void HideLabelSelector() {}
    virtual void ClearViews() {}
};

} // namespace TarnIndex
