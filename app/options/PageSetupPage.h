#pragma once

#include "app/options/DocumentOptionsPages.h"

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPainter;
class QRadioButton;

namespace Galley {
class iDocumentInfo;
class iPageSetupInfo;
} // namespace Galley

namespace TarnIndex {

class SpinTextbox;
class SpinTextboxHost;

// The page as the preview reads it from the page-setup boxes: the sizes and margins in the
// unit the dialog shows (which cancels out of the scales), and the height in inches.
struct PreviewPage {
    float Width = 0;
    float Height = 0;
    float LeftMargin = 0;
    float RightMargin = 0;
    float TopMargin = 0;
    float BottomMargin = 0;
    double HeightInches = 0;
};

// The preview geometry of a page in a box of W by H pixels: the page scaled to fill the box and
// the margin lines at whole pixels, halves to even. Nothing when the page has no width or height,
// or when a margin line falls outside the 16-bit coordinates of the preview: no page is drawn.
std::optional<PreviewGeometry> MarginGeometry(const PreviewPage& Page, int W, int H);

// The left and right edges of one text column of the preview; a column narrower than its gap
// has them exchanged.
struct PreviewColumn {
    int X1 = 0;
    int X2 = 0;
};
// The columns of the preview between the margin lines, Spacing in the unit of the width box.
// A column whose edges fall outside 16-bit coordinates is left out.
std::vector<PreviewColumn> ColumnGeometry(const PreviewGeometry& Geometry, int Columns,
                                          float Spacing);

// The "Margins and Layout" page of the document options dialog: paper size, orientation,
// margins, mirrored margins, columns and their spacing of the dialog's working copy, each stored
// as its control changes, and the page and its columns in the page preview.
class PageSetupPage : public QWidget {
    Q_OBJECT
public:
    PageSetupPage(Galley::iDocumentInfo& working, QWidget* parent);
    ~PageSetupPage() override;

    // Fills the paper-size and column lists.
    void FillLists();
    // Shows the working copy's page setup; each control stores its value back as it is set.
    void LoadPageSetupControls();
    // Copies the page setup, but not the custom size, from the open index's document settings
    // into the working copy.
    void RevertPageSetup(const Galley::iDocumentInfo& stored);

    // The page as the boxes give it now.
    PreviewPage BoxPage();
    // Works out the preview geometry of a W by H preview and draws the margins, dotted; nothing
    // is drawn, and nothing returned, when there is no page to draw.
    std::optional<PreviewGeometry> DrawMargins(QPainter& painter, int W, int H);
    // Draws the text columns and their text marks inside the margins.
    void DrawColumns(QPainter& painter, const PreviewGeometry& geometry);

    // The nine measuring boxes with their kind for the dialog's spin-box set-up.
    struct MeasuringBox {
        SpinTextbox* Box;
        int Kind;
    };
    std::vector<MeasuringBox> MeasuringBoxes() const;

    QComboBox* cboPageFormat = nullptr;
    QComboBox* cboColumns = nullptr;
    SpinTextbox* spnWidth = nullptr;
    SpinTextbox* spnHeight = nullptr;
    SpinTextbox* spnTopMargin = nullptr;
    SpinTextbox* spnBottomMargin = nullptr;
    SpinTextbox* spnLeftMargin = nullptr;
    SpinTextbox* spnRightMargin = nullptr;
    SpinTextbox* spnHeaderMargin = nullptr;
    SpinTextbox* spnFooterMargin = nullptr;
    SpinTextbox* spnColSpacing = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
    QCheckBox* chkMirrorMargins = nullptr;

signals:
    // A value the page preview shows has changed: the preview repaints.
    void PreviewChanged();

private:
    Galley::iPageSetupInfo& Setup() const;
    void cboPageFormat_Click();
    // Connects a box's change to storing its value, in inches, through Store.
    void StoreOnChange(SpinTextbox* Box, void (Galley::iPageSetupInfo::*Store)(float));
    void spnSize_Change(SpinTextbox* Box, bool Width);
    // Puts a value into a box, remembering it in inches as the box's value until its text is
    // edited.
    void ShowInches(SpinTextbox* Box, float Value, qint32 Unit);
    // The box's value in inches; nothing when its text does not begin with a number.
    std::optional<float> BoxInches(SpinTextbox* Box);

    Galley::iDocumentInfo& m_working;
    std::vector<std::shared_ptr<SpinTextboxHost>> m_spinHosts;
    // The text each box shows for a value put in by the dialog (a null text while it is being
    // put in), and that value in inches.
    struct ShownValue {
        QString Text;
        float Inches = 0;
    };
    std::map<SpinTextbox*, ShownValue> m_shown;
};

} // namespace TarnIndex
