#pragma once

#include <QWidget>

class QPainter;

namespace Galley {
class iDocumentInfo;
}

namespace TarnIndex {

class SpinTextbox;
struct PreviewGeometry;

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

    // The bands of the page preview, drawn after the margins and the columns.
    void DrawHeaderPreview(QPainter& painter, const PreviewGeometry& geometry);
    void DrawFooterPreview(QPainter& painter, const PreviewGeometry& geometry);

signals:
    // A value the page preview shows has changed: the preview repaints.
    void PreviewChanged();

private:
    Galley::iDocumentInfo& m_working;
    SpinTextbox* spnStartingPage = nullptr;
};

} // namespace TarnIndex
