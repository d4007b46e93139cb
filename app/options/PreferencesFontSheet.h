#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace TarnIndex {

struct PreferencesCopy;

// The "Program Font" sheet of the preferences dialog: the default font name and size of the
// program's font table, with a sample, and the switch that makes the program use that font in
// place of the index's fonts.
class PreferencesFontSheet : public QWidget {
    Q_OBJECT
public:
    PreferencesFontSheet(PreferencesCopy& copy, QWidget* parent);
    ~PreferencesFontSheet() override;

    // Fills the font list with the installed screen fonts and the size list, once, at load.
    void FillFontLists();
    // Program font table and preference -> working copy.
    void Get_ProgramFontPrefs();
    // Working copy -> controls. A font or size the lists lack is added to its list and selected,
    // so that it is kept.
    void Load_ProgramFontSettings();
    // Working copy -> program font table and preference (OK); a picked font reaches the views
    // and the renderer.
    void Save_ProgramFontSettings();

    QComboBox* cboFont;
    QComboBox* cboFontSize;
    QCheckBox* chkUseProgramFont;
    QWidget* picPreview;

private:
    void cboFont_Click();
    void cboFontSize_Click();

    PreferencesCopy& m_copy;
};

} // namespace TarnIndex
