#pragma once

#include "core/format/iDocumentInfo.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

namespace TarnTabCtrl {
class Tarn_TabStrip;
}
namespace TarnTextbox {
class TarnTextbox;
}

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
    // Copies this page's settings (all but the new-line value) from the open index's document
    // settings and shows them; only when the preset file exists.
    void RevertOutputFormat(const Galley::iDocumentInfo& stored);
    void EnableCodeBoxes(Galley::OutputFormats Preset);
    // Whether "Output Formats.ini" is in the per-user data folder: the page is refilled and
    // reverted only then.
    static bool PresetFileExists();

    static constexpr int HeadingBoxes = 7;

    QLabel* lblPreset = nullptr;
    QComboBox* cboUserPresets = nullptr;
    QCheckBox* chkHideCodeInPreview = nullptr;
    TarnTabCtrl::Tarn_TabStrip* tabsMarkup = nullptr;
    QWidget* picMarkupCanvas = nullptr;
    QWidget* picDocument = nullptr;
    QWidget* picHeadings = nullptr;
    QWidget* picCharStyle = nullptr;
    QComboBox* cboNewLine = nullptr;

    TarnTextbox::TarnTextbox* txtDocStart = nullptr;
    TarnTextbox::TarnTextbox* txtDocStop = nullptr;
    TarnTextbox::TarnTextbox* txtSepStart = nullptr;
    TarnTextbox::TarnTextbox* txtSepStop = nullptr;
    TarnTextbox::TarnTextbox* txtEndash = nullptr;
    TarnTextbox::TarnTextbox* txtFilename = nullptr;
    std::array<TarnTextbox::TarnTextbox*, HeadingBoxes> txtHeadingOn{};
    std::array<TarnTextbox::TarnTextbox*, HeadingBoxes> txtHeadingOff{};
    TarnTextbox::TarnTextbox* txtBoldOn = nullptr;
    TarnTextbox::TarnTextbox* txtBoldOff = nullptr;
    TarnTextbox::TarnTextbox* txtItalicOn = nullptr;
    TarnTextbox::TarnTextbox* txtItalicOff = nullptr;
    TarnTextbox::TarnTextbox* txtUnderlineOn = nullptr;
    TarnTextbox::TarnTextbox* txtUnderlineOff = nullptr;
    TarnTextbox::TarnTextbox* txtSuperscriptOn = nullptr;
    TarnTextbox::TarnTextbox* txtSuperscriptOff = nullptr;
    TarnTextbox::TarnTextbox* txtSubscriptOn = nullptr;
    TarnTextbox::TarnTextbox* txtSubscriptOff = nullptr;
    TarnTextbox::TarnTextbox* txtStrikeOutOn = nullptr;
    TarnTextbox::TarnTextbox* txtStrikeOutOff = nullptr;

    // The markup page shown (none before the first) and its tab number.
    QWidget* CurrentMarkupPage() const { return m_markupPage; }
    int CurrentMarkupTab() const { return m_markupTab; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How a box shows its code: plain characters or coded text, both escaped, or the file
    // name extension, shown as it is.
    enum class TextForm { Plain, Coded, Extension };
    struct CodeBox {
        TarnTextbox::TarnTextbox* Box;
        TextForm Form;
        std::function<QString(const Galley::iStartStopCodes&)> Get;
        std::function<void(Galley::iStartStopCodes&, const QString&)> Set;
    };

    Galley::iStartStopCodes& Codes() const;
    TarnTextbox::TarnTextbox*
    AddCodeBox(QWidget* Page, const char* Name, TextForm Form,
               std::function<QString(const Galley::iStartStopCodes&)> Get,
               std::function<void(Galley::iStartStopCodes&, const QString&)> Set);
    void BuildDocumentPage();
    void BuildHeadingsPage();
    void BuildCharStylePage();
    void FillBox(const CodeBox& Field);
    // The box's code: its text in its text form, decoded; a text that does not decode is
    // taken as it stands.
    static QString ReadBox(const CodeBox& Field);
    void CodeBox_Change(const CodeBox& Field);
    // False, after a "Notice", for an extension that would send the generated index out of its
    // folder or over one of the program's own files.
    static bool ExtensionAccepted(const QString& Extension, bool Tell);
    void cboUserPresets_Click(int Position);
    void tabsMarkup_TabClick(int TabNum);
    void PlaceMarkupPage();

    Galley::iDocumentInfo& m_working;
    std::vector<CodeBox> m_codeBoxes;
    QWidget* m_markupPage = nullptr;
    int m_markupTab = 0;
    bool m_filling = false;
};

} // namespace TarnIndex
