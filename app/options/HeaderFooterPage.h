#pragma once

#include "core/format/iDocumentInfo.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPainter;

namespace Galley {
class iDocumentInfo;
class iHeaderInfo;
} // namespace Galley

namespace TarnTabCtrl {
class Tarn_TabStrip;
}

namespace TarnTextbox {
class TarnTextbox;
}

namespace TarnIndex {

class SpinTextbox;
struct PreviewGeometry;

// What places the caption and the page number on one band of the page preview, in preview
// pixels: the band, the page-number placement and style, the caption's alignment, which page is
// shown, the preview's width, margins and band edges, and the measured text.
struct BandTextInput {
    bool Footer = false;
    Galley::PageAlignments PageNoAlignment = Galley::paCenteredInHeader;
    Galley::PageNumberStyle PageNoStyle = Galley::pnsDontNumber;
    Galley::HeaderAlignments Alignment = Galley::haCentered;
    bool LeftPage = false;
    int W = 0;
    int H = 0;
    int L = 0;
    int R = 0;
    int T = 0;
    int B = 0;
    double CaptionWidth = 0; // wc
    double NumberWidth = 0;  // wn
    double Gap = 0;          // g, the width of three spaces
    double LineHeight = 0;   // h0, the height of an empty line
};

// Where the band's text goes: the x of the caption and, when the number shows on this band, of
// the page number; both on the line at y.
struct BandTextPlacement {
    bool ShowsNumber = false;
    double CaptionX = 0;
    double NumberX = 0;
    double Y = 0;
};

BandTextPlacement PlaceBandText(const BandTextInput& in);

// The "Headers and Footers" page of the document options dialog: the running header and
// footer and the page numbering of the dialog's working copy, stored as each control changes,
// and the header and footer bands of the page preview.
class HeaderFooterPage : public QWidget {
    Q_OBJECT
public:
    HeaderFooterPage(Galley::iDocumentInfo& working, QWidget* parent);
    ~HeaderFooterPage() override;

    // Fills this page's lists (alignment, fonts, sizes, border, page-number placement and
    // style), in the dialog's list-filling order.
    void FillLists();
    // Shows the band of the given tab (1 header, else footer) and the page numbering.
    void LoadHeaderFooterControls(int TabNum);
    // Copies this page's values from the open index's document settings into the working copy.
    void RevertHeaderFooterSettings(const Galley::iDocumentInfo& stored);
    // The tab of the header/footer strip now shown (1 header, 2 footer).
    int CurrentBandTab() const;
    // The starting-page box, whose unit the dialog sets up with the others.
    SpinTextbox& StartingPageBox();
    // True while the left-page caption box has the focus: the preview shows a left-hand page.
    bool LeftPage() const { return m_leftPage; }

    // The bands of the page preview, drawn after the margins and the columns.
    void DrawHeaderPreview(QPainter& painter, const PreviewGeometry& geometry);
    void DrawFooterPreview(QPainter& painter, const PreviewGeometry& geometry);

signals:
    // A value the page preview shows has changed: the preview repaints.
    void PreviewChanged();

private:
    // The band the fields edit: the one last loaded.
    Galley::iHeaderInfo& CurrentBand() const;
    void DrawBand(QPainter& painter, const PreviewGeometry& geometry, bool footer);

    void cboHeaderFontSize_Change(const QString& text);
    void spnStartingPage_Change();

    Galley::iDocumentInfo& m_working;
    bool m_leftPage = false;
    int m_bandTab = 1;

    TarnTabCtrl::Tarn_TabStrip* tabHeaderFooter = nullptr;
    QWidget* picHeaderOptions = nullptr;
    TarnTextbox::TarnTextbox* txtRightCaption = nullptr;
    TarnTextbox::TarnTextbox* txtLeftCaption = nullptr;
    QComboBox* cboHeaderFont = nullptr;
    QComboBox* cboHeaderFontSize = nullptr;
    QComboBox* cboHeaderAlignment = nullptr;
    QComboBox* cboBorder = nullptr;
    QComboBox* cboPageAlignment = nullptr;
    QComboBox* cboPageNoStyle = nullptr;
    SpinTextbox* spnStartingPage = nullptr;
};

} // namespace TarnIndex
