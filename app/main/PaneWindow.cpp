// The main window as the answers to its formatted-index pane see it.
#include "app/main/PaneWindow.h"

#include "app/main/BrowsePane.h"
#include "app/main/frmMain.h"

#include "app/config/IndexSettings.h"

namespace TarnIndex {

namespace {

class MainPaneWindow : public PaneWindow {
public:
    MainPaneWindow(frmMain& Window, IndexSettings& Settings)
        : m_window(Window), m_settings(Settings) {}

    Galley::GalleyPane* PreviewPane() override { return m_window.Preview(); }
    Ledger::Ledger* Grid() override { return m_window.Grid(); }
    IndexSettings* Settings() override { return &m_settings; }
    bool RevealCodesShown() override { return m_window.Flags().RevealCodes; }
    void SetRevealCodesText(const QString& Text) override { m_window.SetRevealCodesText(Text); }
    QString ExpandLocatorPageRanges(const QString& Text, bool& Invalid) override {
        return m_window.ExpandLocatorPageRanges(Text, Invalid);
    }
    void CheckAttributeStatus() override { m_window.CheckAttributeStatus(); }
    void SetCaption(const QString& Caption) override { m_window.setWindowTitle(Caption); }
    void HideBrowsePane() override { m_window.BrowseRoutines().HideBrowsePane(); }

private:
    frmMain& m_window;
    IndexSettings& m_settings;
};

} // namespace

std::unique_ptr<PaneWindow> MakePaneWindow(frmMain& Window, IndexSettings& Settings) {
    return std::make_unique<MainPaneWindow>(Window, Settings);
}

} // namespace TarnIndex
