#pragma once

#include "core/format/iDocumentInfo.h"

#include <QWidget>

namespace TarnIndex {

// The "Output Format / Markup Tags" page of the document options dialog: the output preset,
// the new-line choice and the start and stop codes of the dialog's working copy.
class OutputFormatPage : public QWidget {
    Q_OBJECT
public:
    OutputFormatPage(Galley::iDocumentInfo& working, QWidget* parent);
    ~OutputFormatPage() override;

    // Fills the new-line and preset lists and selects the working copy's values, then applies
    // the working copy's preset with the saved user codes: the end of the dialog's list filling.
    void FillLists();
    void ApplyOutputPreset(Galley::OutputFormats Preset, bool RestoreUserCodes);
    void LoadOutputFormatPage();
    void StoreOutputFormatPage();
    void RevertOutputFormat(const Galley::iDocumentInfo& stored);
    void EnableCodeBoxes(Galley::OutputFormats Preset);
    // Whether "Output Formats.ini" is in the per-user data folder: the page is refilled and
    // reverted only then.
    static bool PresetFileExists();

private:
    Galley::iDocumentInfo& m_working;
};

} // namespace TarnIndex
