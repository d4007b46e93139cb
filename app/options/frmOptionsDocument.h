#pragma once

#include "app/options/DocumentOptionsPages.h"

#include <QDialog>
#include <QtGlobal>
#include <memory>
#include <optional>

class QLabel;
class QPainter;
class QPushButton;

namespace Galley {
class iDocumentInfo;
}
namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnIndex {

class HeaderFooterPage;
class HelpButton;
class OutputFormatPage;
class PageSetupPage;
class SpinTextbox;
struct IndexSettings;

// The "Document Options" dialog: page setup with its preview, headers and footers, output
// format and codes of the open index, edited on a working copy that OK stores whole.
class frmOptionsDocument : public QDialog {
    Q_OBJECT
public:
    // The main pages, numbered as the strip numbers them.
    enum Tab : int { tabPageSize = 1, tabHeaderFooter = 2, tabOutputFormat = 3 };
    // What a spin box measures, which sets its decimal places and step per unit.
    enum SpinKind : int {
        skPageSize = 0,
        skMargin = 1,
        skStartingPage = 2,
        skColumnSpacing = 3,
    };

    // Needs an open index (its settings in the main window's views).
    explicit frmOptionsDocument(QWidget* parent = nullptr);
    ~frmOptionsDocument() override;

    // Sets a box's decimal places and step for a scale system and the kind of length it holds;
    // a scale system or kind with no entry changes nothing.
    static void SetSpinFormat(SpinTextbox& Box, qint32 ScaleSystem, int Kind);

    // The working copy the pages edit.
    Galley::iDocumentInfo& WorkingCopy() const { return *m_working; }
    // The preview geometry of the last paint; nothing when no page was drawn.
    const std::optional<PreviewGeometry>& Geometry() const { return m_geometry; }

    TarnTabCtrl::Tarn_TabStrip* tabOptions = nullptr;
    QWidget* picOptions = nullptr;
    QWidget* picPreview = nullptr;
    QLabel* lblPreview = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRevert = nullptr;
    HelpButton* HelpButton1 = nullptr;
    PageSetupPage* picPageSize = nullptr;
    HeaderFooterPage* picHeaderFooter = nullptr;
    OutputFormatPage* picOutputFormat = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateFrame();
    void Form_Load();
    void FillLists();
    void SetSpinUnits();
    void tabOptions_LoadSettings(qint16 TabNum);
    void tabOptions_SaveSettings(qint16 TabNum);
    void tabOptions_TabClick(qint16 TabNum);
    void cmdOK_Click();
    void cmdRevert_Click();
    void picPreview_Paint(QPainter& painter, int W, int H);
    QWidget* Page(int TabNum) const;
    IndexSettings& Settings() const;

    std::unique_ptr<Galley::iDocumentInfo> m_working;
    std::optional<PreviewGeometry> m_geometry;
    QWidget* m_currentPage = nullptr;
    qint16 m_currentTab = 1;
    bool m_loaded = false;
};

} // namespace TarnIndex
