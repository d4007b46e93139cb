#include "app/options/HeaderFooterPage.h"

#include "app/controls/SpinTextbox.h"
#include "app/options/DocumentOptionsPages.h"
#include "core/format/iDocumentInfo.h"

namespace TarnIndex {

// Placeholder bodies: the page is being built.
HeaderFooterPage::HeaderFooterPage(Galley::iDocumentInfo& working, QWidget* parent)
    : QWidget(parent), m_working(working), spnStartingPage(new SpinTextbox(this)) {}
HeaderFooterPage::~HeaderFooterPage() = default;
void HeaderFooterPage::FillLists() {}
void HeaderFooterPage::LoadHeaderFooterControls(int) {}
void HeaderFooterPage::RevertHeaderFooterSettings(const Galley::iDocumentInfo&) {}
int HeaderFooterPage::CurrentBandTab() const {
    return 1;
}
SpinTextbox& HeaderFooterPage::StartingPageBox() {
    return *spnStartingPage;
}
void HeaderFooterPage::DrawHeaderPreview(QPainter&, const PreviewGeometry&) {}
void HeaderFooterPage::DrawFooterPreview(QPainter&, const PreviewGeometry&) {}

} // namespace TarnIndex
