#include "app/options/OutputFormatPage.h"

#include "app/config/Folders.h"
#include "app/config/IndexSettings.h"
#include "app/files/OwnFileTypes.h"
#include "app/frame/StringRoutines.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/DocumentOptionsPages.h"
#include "app/options/FocusEvents.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {

using Galley::iStartStopCodes;
using StringRoutines::DecodeCharCodes;
using StringRoutines::EncodeCharCodes;

// The panel that holds the markup pages, framed as the dialog's other panels are.
class MarkupCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawPanelFrame(painter, width(), height());
    }
};

QGridLayout* PageGrid(QWidget* Page) {
    auto* grid = new QGridLayout(Page);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return grid;
}

void AddColumnCaptions(QGridLayout* Grid) {
    Grid->addWidget(new QLabel(QStringLiteral("Begin"), Grid->parentWidget()), 0, 1);
    Grid->addWidget(new QLabel(QStringLiteral("End"), Grid->parentWidget()), 0, 2);
}

void OutputFormatPageAddRow(QGridLayout* Grid, int Row, const QString& Caption,
            std::initializer_list<QWidget*> Controls) {
    auto* label = new QLabel(Caption, Grid->parentWidget());
    label->setBuddy(*Controls.begin());
    Grid->addWidget(label, Row, 0);
    int column = 1;
    for (QWidget* control : Controls)
        Grid->addWidget(control, Row, column++);
}

// A member of the codes as a box's field.
auto Member(QString iStartStopCodes::*Field) {
    return std::pair{[Field](const iStartStopCodes& c) { return c.*Field; },
                     [Field](iStartStopCodes& c, const QString& v) { c.*Field = v; }};
}

const QString kPresetFile = QStringLiteral("Output Formats.ini");

} // namespace

OutputFormatPage::OutputFormatPage(Galley::iDocumentInfo& working, QWidget* parent)
    : QWidget(parent), m_working(working) {
    setObjectName(QStringLiteral("picOutputFormat"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);

    auto* lblMarkupTags = new QLabel(QStringLiteral("Markup Tags"), this);
    lblMarkupTags->setObjectName(QStringLiteral("lblMarkupTags"));
    outer->addWidget(lblMarkupTags);
    auto* presetRow = new QHBoxLayout;
    lblPreset = new QLabel(QStringLiteral("&Presets:"), this);
    lblPreset->setObjectName(QStringLiteral("lblPreset"));
    cboUserPresets = new QComboBox(this);
    cboUserPresets->setObjectName(QStringLiteral("cboUserPresets"));
    lblPreset->setBuddy(cboUserPresets);
    presetRow->addWidget(lblPreset);
    presetRow->addWidget(cboUserPresets, 1);
    outer->addLayout(presetRow);
    chkHideCodeInPreview =
        new QCheckBox(QStringLiteral("&Hide Begin/End codes in Preview Pane"), this);
    chkHideCodeInPreview->setObjectName(QStringLiteral("chkHideCodeInPreview"));
    outer->addWidget(chkHideCodeInPreview);

    picMarkupCanvas = new MarkupCanvas(this);
    picMarkupCanvas->setObjectName(QStringLiteral("picMarkupCanvas"));
    tabsMarkup = MakeSubStrip(this, "tabsMarkup",
                              QStringLiteral("Document\tHeadings\tCharacter Style"), 3, 1);
    // The strip sits across the canvas's top edge.
    outer->addSpacing(tabsMarkup->height() / 2);
    outer->addWidget(picMarkupCanvas, 1);

    picDocument = new QWidget(picMarkupCanvas);
    picDocument->setObjectName(QStringLiteral("picDocument"));
    picHeadings = new QWidget(picMarkupCanvas);
    picHeadings->setObjectName(QStringLiteral("picHeadings"));
    picCharStyle = new QWidget(picMarkupCanvas);
    picCharStyle->setObjectName(QStringLiteral("picCharStyle"));
    BuildDocumentPage();
    BuildHeadingsPage();
    BuildCharStylePage();
    int pageHeight = 0;
    int pageWidth = 0;
    for (QWidget* page : {picDocument, picHeadings, picCharStyle}) {
        page->hide();
        pageHeight = std::max(pageHeight, page->sizeHint().height());
        pageWidth = std::max(pageWidth, page->sizeHint().width());
    }
    picMarkupCanvas->setMinimumSize(std::max(pageWidth, tabsMarkup->width()) + 4,
                                    tabsMarkup->height() / 2 + 12 + pageHeight + 4);
    picMarkupCanvas->installEventFilter(this);

    connect(cboUserPresets, &QComboBox::activated, this,
            [this](int Position) { cboUserPresets_Click(Position); });
    connect(cboNewLine, &QComboBox::activated, this, [this](int Position) {
        if (Position >= 0) Codes().NewLine = Galley::NewLineEnum(Position);
    });
    connect(chkHideCodeInPreview, &QCheckBox::toggled, this,
            [this](bool on) { m_working.SetHideStartStopCodes(on); });
    connect(tabsMarkup, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this](qint16 TabNum) { tabsMarkup_TabClick(TabNum); });
    tabsMarkup_TabClick(tabsMarkup->CurrentTab());
}

OutputFormatPage::~OutputFormatPage() = default;

Galley::iStartStopCodes& OutputFormatPage::Codes() const {
    return *m_working.StartStopCodes();
}

TarnTextbox::TarnTextbox*
OutputFormatPage::AddCodeBox(QWidget* Page, const char* Name, TextForm Form,
                             std::function<QString(const iStartStopCodes&)> Get,
                             std::function<void(iStartStopCodes&, const QString&)> Set) {
    auto* box = new TarnTextbox::TarnTextbox(Page);
    box->setObjectName(QLatin1String(Name));
    // Typed text is in the font table's default font, so it carries no font code into the
    // code.
    box->Fonts().CopyFrom(Application::ProgramFonts());
    box->SetFontName(box->Fonts().DefaultFont());
    box->SetFontSize(8.25f);
    box->SetOLEDragMode(TarnTextbox::rtbDragAutomatic);
    box->SetOLEDropMode(TarnTextbox::rtbDropAutomatic);
    box->SetShowEditorOnShiftF2(Form != TextForm::Extension);
    // The character-style codes and the extension take no formatting commands.
    if (Page == picCharStyle || Form == TextForm::Extension) {
        box->SetActOnStyles(false);
        box->SetActOnFonts(false);
        box->SetActOnColors(false);
        box->SetActOnPlain(false);
    }
    // A code's line breaks are escaped, so the box's own line end is none of the code's; read
    // as a space it would take a code's trailing space with it (the tab codes of the RTF Tabs
    // headings end in one).
    box->SetConvertNLToSpace(false);
    box->SetScrollBars(TarnTextbox::ScrollBars::None);
    box->setMinimumWidth(110);
    box->setFixedHeight(21);
    const std::size_t index = m_codeBoxes.size();
    m_codeBoxes.push_back({box, Form, std::move(Get), std::move(Set)});
    connect(box, &TarnTextbox::TarnTextbox::Change, this,
            [this, index] { CodeBox_Change(m_codeBoxes[index]); });
    connect(box, &TarnTextbox::TarnTextbox::MouseDown, this,
            [] { Application::SetSuppressSelectAll(true); });
    // The whole text is selected once the focus has settled, so the box's own focus handling
    // does not undo it; a mouse press in between keeps the caret where it was clicked.
    for (int i = 0; i < 2; ++i) {
        QWidget* inner = &box->Box(i);
        FocusEvents::Watch(inner,
                           [inner] {
                               QMetaObject::invokeMethod(
                                   inner, [] { Application::SelectActiveText(); },
                                   Qt::QueuedConnection);
                           },
                           {});
    }
    return box;
}

void OutputFormatPage::BuildDocumentPage() {
    QGridLayout* grid = PageGrid(picDocument);
    const auto box = [this](const char* Name, TextForm Form, QString iStartStopCodes::*Field) {
        auto [get, set] = Member(Field);
        return AddCodeBox(picDocument, Name, Form, get, set);
    };
    txtDocStart = box("txtDocStart", TextForm::Plain, &iStartStopCodes::DocOn);
    txtDocStop = box("txtDocStop", TextForm::Plain, &iStartStopCodes::DocOff);
    txtSepStart = box("txtSepStart", TextForm::Coded, &iStartStopCodes::SepStart);
    txtSepStop = box("txtSepStop", TextForm::Coded, &iStartStopCodes::SepStop);
    txtEndash = box("txtEndash", TextForm::Coded, &iStartStopCodes::Dash);
    txtFilename = box("txtFilename", TextForm::Extension, &iStartStopCodes::FileExt);
    cboNewLine = new QComboBox(picDocument);
    cboNewLine->setObjectName(QStringLiteral("cboNewLine"));
    const std::pair<const char*, QWidget*> rows[] = {{"Begin Document:", txtDocStart},
                                                     {"End Document:", txtDocStop},
                                                     {"Before &Alpha Sep.:", txtSepStart},
                                                     {"After &Alpha Sep.:", txtSepStop},
                                                     {"Page Range Separator:", txtEndash},
                                                     {"Filename Extension:", txtFilename},
                                                     {"N&ew line:", cboNewLine}};
    int row = 0;
    for (const auto& [caption, control] : rows)
        OutputFormatPageAddRow(grid, row++, QString::fromLatin1(caption), {control});
    grid->setRowStretch(row, 1);
}

void OutputFormatPage::BuildHeadingsPage() {
    QGridLayout* grid = PageGrid(picHeadings);
    AddColumnCaptions(grid);
    for (int i = 0; i < HeadingBoxes; ++i) {
        const QByteArray on = QByteArray("txtHeadingOn") + QByteArray::number(i);
        const QByteArray off = QByteArray("txtHeadingOff") + QByteArray::number(i);
        txtHeadingOn[std::size_t(i)] = AddCodeBox(
            picHeadings, on.constData(), TextForm::Coded,
            [i](const iStartStopCodes& c) { return c.HeadingOn(i); },
            [i](iStartStopCodes& c, const QString& v) { c.SetHeadingOn(i, v); });
        txtHeadingOff[std::size_t(i)] = AddCodeBox(
            picHeadings, off.constData(), TextForm::Coded,
            [i](const iStartStopCodes& c) { return c.HeadingOff(i); },
            [i](iStartStopCodes& c, const QString& v) { c.SetHeadingOff(i, v); });
        const QString caption =
            i == 0 ? QStringLiteral("&Main:") : QStringLiteral("Sub&%1:").arg(i);
        OutputFormatPageAddRow(grid, i + 1, caption, {txtHeadingOn[std::size_t(i)], txtHeadingOff[std::size_t(i)]});
    }
    grid->setRowStretch(HeadingBoxes + 1, 1);
}

void OutputFormatPage::BuildCharStylePage() {
    QGridLayout* grid = PageGrid(picCharStyle);
    AddColumnCaptions(grid);
    struct Style {
        const char* Caption;
        const char* OnName;
        const char* OffName;
        QString iStartStopCodes::*On;
        QString iStartStopCodes::*Off;
        TarnTextbox::TarnTextbox** OnBox;
        TarnTextbox::TarnTextbox** OffBox;
    };
    using C = iStartStopCodes;
    const Style styles[] = {
        {"&Bold:", "txtBoldOn", "txtBoldOff", &C::BoldOn, &C::BoldOff, &txtBoldOn, &txtBoldOff},
        {"&Italic:", "txtItalicOn", "txtItalicOff", &C::ItalicOn, &C::ItalicOff, &txtItalicOn,
         &txtItalicOff},
        {"&Underline:", "txtUnderlineOn", "txtUnderlineOff", &C::UnderlineOn, &C::UnderlineOff,
         &txtUnderlineOn, &txtUnderlineOff},
        {"Supe&rscript:", "txtSuperscriptOn", "txtSuperscriptOff", &C::SuperscriptOn,
         &C::SuperscriptOff, &txtSuperscriptOn, &txtSuperscriptOff},
        {"&Subscript:", "txtSubscriptOn", "txtSubscriptOff", &C::SubscriptOn, &C::SubscriptOff,
         &txtSubscriptOn, &txtSubscriptOff},
        {"&Strikeout:", "txtStrikeOutOn", "txtStrikeOutOff", &C::StrikeOutOn, &C::StrikeOutOff,
         &txtStrikeOutOn, &txtStrikeOutOff}};
    int row = 1;
    for (const Style& style : styles) {
        auto [getOn, setOn] = Member(style.On);
        auto [getOff, setOff] = Member(style.Off);
        *style.OnBox = AddCodeBox(picCharStyle, style.OnName, TextForm::Plain, getOn, setOn);
        *style.OffBox = AddCodeBox(picCharStyle, style.OffName, TextForm::Plain, getOff, setOff);
        OutputFormatPageAddRow(grid, row++, QString::fromLatin1(style.Caption), {*style.OnBox, *style.OffBox});
    }
    grid->setRowStretch(row, 1);
}

void OutputFormatPage::FillBox(const CodeBox& Field) {
    const QString code = Field.Get(Codes());
    switch (Field.Form) {
    case TextForm::Extension:
        Field.Box->SetText(code);
        break;
    case TextForm::Plain:
        Field.Box->SetText(EncodeCharCodes(code));
        break;
    case TextForm::Coded:
        Field.Box->SetTextTarn(EncodeCharCodes(code));
        break;
    }
}

QString OutputFormatPage::ReadBox(const CodeBox& Field) {
    switch (Field.Form) {
    case TextForm::Extension:
        return Field.Box->Text();
    case TextForm::Plain:
        return DecodeCharCodes(Field.Box->Text());
    case TextForm::Coded:
        return DecodeCharCodes(Field.Box->TextTarn());
    }
    return {};
}

bool OutputFormatPage::ExtensionAccepted(const QString& Extension, bool Tell) {
    const bool refused = OutputExtensionRefused(Extension);
    if (refused && Tell)
        platform::MsgBox(QStringLiteral("\"%1\" cannot be the filename extension of the generated "
                                        "index. An extension may not hold \"/\", \"\\\" or \".\", "
                                        "nor be one of Tarn Index's own file types such as "
                                        "\"tr7\".")
                             .arg(Extension),
                         platform::vbExclamation, QStringLiteral("Notice"));
    return !refused;
}

void OutputFormatPage::CodeBox_Change(const CodeBox& Field) {
    if (Field.Form != TextForm::Extension) {
        Field.Set(Codes(), ReadBox(Field));
        return;
    }
    if (m_filling) return;
    const QString extension = Field.Box->Text();
    if (ExtensionAccepted(extension, true)) {
        Codes().FileExt = extension;
        return;
    }
    // The refused text goes; the box shows the extension kept.
    m_filling = true;
    Field.Box->SetText(Codes().FileExt);
    m_filling = false;
}

void OutputFormatPage::FillLists() {
    cboNewLine->clear();
    cboNewLine->addItems({QStringLiteral("CRLF"), QStringLiteral("LF"), QStringLiteral("CR"),
                          QStringLiteral("<None>")});
    cboUserPresets->clear();
    for (int i = 0; i < m_working.PresetCount(); ++i)
        cboUserPresets->addItem(m_working.PresetName(i));
    cboNewLine->setCurrentIndex(int(Codes().NewLine));
    // Selected by the program, which applies no preset: the preset follows, with the saved
    // user codes over it.
    cboUserPresets->setCurrentIndex(int(m_working.OutputFormat()));
    ApplyOutputPreset(m_working.OutputFormat(), true);
}

void OutputFormatPage::cboUserPresets_Click(int Position) {
    if (Position < 0) return;
    m_working.SetOutputFormat(Galley::OutputFormats(Position));
    ApplyOutputPreset(Galley::OutputFormats(Position), false);
}

void OutputFormatPage::ApplyOutputPreset(Galley::OutputFormats Preset, bool RestoreUserCodes) {
    m_working.LoadPreset(Preset);
    // The saved user codes of the open index; an index that has none keeps the preset's codes
    // rather than empty ones (no extension, no page range separator).
    const IndexSettings* settings = Application::Views().Settings;
    if (RestoreUserCodes && settings && !settings->UserCodes.isEmpty())
        Codes().SetAll(settings->UserCodes);
    LoadOutputFormatPage();
    EnableCodeBoxes(Preset);
}

void OutputFormatPage::LoadOutputFormatPage() {
    // A selection made here never applies its preset: that would replace the codes about to be
    // shown (those restored by Revert among them) with the preset's.
    const int format = int(m_working.OutputFormat());
    if (format >= 0 && format < cboUserPresets->count()) cboUserPresets->setCurrentIndex(format);
    chkHideCodeInPreview->setChecked(m_working.HideStartStopCodes());
    m_filling = true;
    for (const CodeBox& field : m_codeBoxes)
        FillBox(field);
    m_filling = false;
}

void OutputFormatPage::StoreOutputFormatPage() {
    if (cboUserPresets->currentIndex() >= 0)
        m_working.SetOutputFormat(Galley::OutputFormats(cboUserPresets->currentIndex()));
    if (cboNewLine->currentIndex() >= 0)
        Codes().NewLine = Galley::NewLineEnum(cboNewLine->currentIndex());
    // A refused extension never stays in the box; should one be there, the field keeps its own.
    const QString extension = txtFilename->Text();
    if (ExtensionAccepted(extension, false)) Codes().FileExt = extension;
    for (const CodeBox& field : m_codeBoxes)
        if (field.Form != TextForm::Extension) field.Set(Codes(), ReadBox(field));
    m_working.SetHideStartStopCodes(chkHideCodeInPreview->isChecked());
}

void OutputFormatPage::RevertOutputFormat(const Galley::iDocumentInfo& stored) {
    if (!PresetFileExists() || !stored.StartStopCodes()) return;
    const iStartStopCodes& from = *stored.StartStopCodes();
    iStartStopCodes& to = Codes();
    m_working.SetOutputFormat(stored.OutputFormat());
    m_working.SetHideStartStopCodes(stored.HideStartStopCodes());
    for (QString iStartStopCodes::*text :
         {&iStartStopCodes::DocOn, &iStartStopCodes::DocOff, &iStartStopCodes::BoldOn,
          &iStartStopCodes::ItalicOn, &iStartStopCodes::UnderlineOn,
          &iStartStopCodes::SuperscriptOn, &iStartStopCodes::SubscriptOn,
          &iStartStopCodes::StrikeOutOn, &iStartStopCodes::SepStart, &iStartStopCodes::SepStop,
          &iStartStopCodes::Dash, &iStartStopCodes::BoldOff, &iStartStopCodes::ItalicOff,
          &iStartStopCodes::UnderlineOff, &iStartStopCodes::SuperscriptOff,
          &iStartStopCodes::SubscriptOff, &iStartStopCodes::StrikeOutOff,
          &iStartStopCodes::FileExt})
        to.*text = from.*text;
    to.SetAllHeadingOn(from.AllHeadingOn());
    to.SetAllHeadingOff(from.AllHeadingOff());
    to.SetAllFontOn(from.AllFontOn());
    to.SetAllFontOff(from.AllFontOff());
    LoadOutputFormatPage();
    // The boxes follow the restored preset, as a preset chosen in the list makes them.
    EnableCodeBoxes(m_working.OutputFormat());
}

void OutputFormatPage::EnableCodeBoxes(Galley::OutputFormats Preset) {
    for (const CodeBox& field : m_codeBoxes)
        field.Box->SetEnabled(true);
    cboNewLine->setEnabled(true);
    if (Preset < Galley::PresetRTF || Preset > Galley::PresetRTFTabs) return;
    // The RTF presets write their own document, character and page-range codes.
    for (TarnTextbox::TarnTextbox* box :
         {txtFilename, txtDocStart, txtDocStop, txtBoldOn, txtBoldOff, txtItalicOn, txtItalicOff,
          txtUnderlineOn, txtUnderlineOff, txtSuperscriptOn, txtSuperscriptOff, txtSubscriptOn,
          txtSubscriptOff, txtStrikeOutOn, txtStrikeOutOff, txtEndash})
        box->SetEnabled(false);
    cboNewLine->setEnabled(false);
}

bool OutputFormatPage::PresetFileExists() {
    return QFileInfo(Application::GetUserDataFolder() + kPresetFile).isFile();
}

void OutputFormatPage::tabsMarkup_TabClick(int TabNum) {
    const std::array<QWidget*, 3> pages = {picDocument, picHeadings, picCharStyle};
    const std::array<TarnTextbox::TarnTextbox*, 3> focus = {txtDocStart, txtHeadingOn[0],
                                                            txtBoldOn};
    if (TabNum < 1 || TabNum > int(pages.size())) return;
    if (m_markupPage) m_markupPage->hide();
    m_markupPage = pages[std::size_t(TabNum - 1)];
    m_markupTab = TabNum;
    PlaceMarkupPage();
    m_markupPage->show();
    // A page not on screen yet (the dialog opening) takes no focus.
    TarnTextbox::TarnTextbox* target = focus[std::size_t(TabNum - 1)];
    if (m_markupPage->isVisible() && target->isEnabled()) target->SetFocus();
}

void OutputFormatPage::PlaceMarkupPage() {
    tabsMarkup->move(picMarkupCanvas->x() + (picMarkupCanvas->width() - tabsMarkup->width()) / 2,
                     picMarkupCanvas->y() - tabsMarkup->height() / 2);
    tabsMarkup->raise();
    if (!m_markupPage) return;
    const int top = tabsMarkup->height() / 2 + 12;
    m_markupPage->setGeometry(1, top, std::max(0, picMarkupCanvas->width() - 4),
                              std::max(0, picMarkupCanvas->height() - top - 4));
}

bool OutputFormatPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picMarkupCanvas &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        PlaceMarkupPage();
    return QWidget::eventFilter(watched, event);
}

} // namespace TarnIndex
