#include "app/options/OutputFormatPage.h"

namespace TarnIndex {

// Placeholder bodies: the page is being built.
OutputFormatPage::OutputFormatPage(Galley::iDocumentInfo& working, QWidget* parent)
    : QWidget(parent), m_working(working) {}
OutputFormatPage::~OutputFormatPage() = default;
void OutputFormatPage::FillLists() {}
void OutputFormatPage::ApplyOutputPreset(Galley::OutputFormats, bool) {}
void OutputFormatPage::LoadOutputFormatPage() {}
void OutputFormatPage::StoreOutputFormatPage() {}
void OutputFormatPage::RevertOutputFormat(const Galley::iDocumentInfo&) {}
void OutputFormatPage::EnableCodeBoxes(Galley::OutputFormats) {}
bool OutputFormatPage::PresetFileExists() {
    return false;
}

} // namespace TarnIndex
