#pragma once

#include "app/config/ProgramSettings.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace TarnIndex {

struct PreferencesCopy;

// The "General" sheet of the preferences dialog: the program's switches, the promote, demote and
// split separators and the split count, the PDF help settings, the three text colours and the
// resetting of the tips. Its controls sit on an inner panel that scrolls vertically.
class PreferencesGeneralSheet : public QWidget {
    Q_OBJECT
public:
    PreferencesGeneralSheet(PreferencesCopy& copy, QWidget* parent);
    ~PreferencesGeneralSheet() override;

    // Program preference values -> working copy, the colour copy refilled; not the PDF help
    // values, which only the dialog's load copies (Get_PDFHelpPrefs).
    void Get_GeneralPrefs();
    void Get_PDFHelpPrefs();
    // Working copy -> controls.
    void Load_GeneralSettings();
    // Working copy -> program preference values and colour table (OK); pushes the colours, the
    // proportional scrolling and the smart quotes into the main window's views.
    void Save_GeneralPrefs();
    // Sizes the sheet and its scrolling area inside the dialog's page container of Area pixels;
    // the scroll position goes back to the top.
    void LayOutGeneralSheet(QSize Area);
    // Scrolls so that Control, a control of the inner panel, shows with a 20-pixel margin.
    void ScrollIntoView(QWidget* Control);

    // The working split count for the text of its box: the value when the text is exactly a
    // number's own text (rounded halves to even, at least 1); Previous otherwise and when it
    // does not fit 16 bits.
    static qint16 SplitCountFromText(const QString& Text, qint16 Previous);

    QWidget* picGeneralScroll;
    QScrollBar* scrGeneral;
    QLineEdit* txtPromoteSeparator;
    QLineEdit* txtDemoteSeparator;
    QLineEdit* txtSplitSeparator;
    QLineEdit* txtSplitCount;
    QLineEdit* txtPDFZoom;
    QComboBox* cboPDFPageMode;
    QWidget* picIgnoredTextColor;
    QWidget* picHiddenTextColor;
    QWidget* picNoteColor;
    QPushButton* cmdIgnoredTextColor;
    QPushButton* cmdHiddenTextColor;
    QPushButton* cmdNoteColor;
    QPushButton* cmdResetTips;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Switch {
        QCheckBox* Box;
        bool ProgramSettings::*Value;
    };
    struct Separator {
        QLineEdit* Box;
        QString ProgramSettings::*Value;
    };
    enum class TextColor { Ignored, Hidden, Note };

    void ChangeColor(TextColor Which);
    void ShowSwatch(QWidget* Swatch, quint32 Color);
    void ResetTips();

    PreferencesCopy& m_copy;
    std::vector<Switch> m_switches;
    std::vector<Separator> m_separators;
};

} // namespace TarnIndex
