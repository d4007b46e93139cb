#include "app/options/PreferencesGeneralSheet.h"

#include "app/commands/ui/ToolDialog.h"
#include "app/config/PreferenceStore.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/frmMain.h"
#include "app/options/FocusEvents.h"
#include "app/options/PreferencesCopy.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "controls/grid/Ledger.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnText.h"
#include "platform/draw/Conversions.h"
#include "platform/runtime/Numbers.h"
#include "platform/settings/Settings.h"
#include "platform/system/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace TarnIndex {

namespace {

using S = ProgramSettings;

struct SwitchDesign {
    const char* Name;
    const char* Caption;
    bool S::*Value;
};

// The switches under "General Preferences", then under "Data Entry Options".
const SwitchDesign kGeneralSwitches[] = {
    {"chkAutoLoadIndex", "&Automatically load last index", &S::AutoLoadLastIndex},
    {"chkSeekCurrentRec", "&Seek current record when changing views", &S::SeekCurrent},
    {"chkProportionalScrolling", "&Proportional grid scrolling", &S::AbsolutePositioning},
    {"chkPreviewOnLeft", "&Display Preview Pane on the left", &S::PreviewOnLeft},
    {"chkEmbedWithSortInfo", "I&nclude sort information when embedding", &S::EmbedSortInfo},
    {"chkUseMetricMeasurements", "&Use Metric System Measurements", &S::UseMetricMeasurements},
    {"chkCommasInsideQuotes", "Ad&just Punctuation", &S::CommasInsideQuotes},
    {"chkUseAlternateWheelDetection", "&Use alternate mouse wheel detection",
     &S::AlternateMouseWheelCode},
    {"chkGenerateStrikeThruAsSmallCaps", "Generate strikeout te&xt as Small Caps",
     &S::GenerateStrikethruAsSmallCaps},
    {"chkStartInDataEntryView", "Start in Data Entry View", &S::StartInDataEntryView},
};
const SwitchDesign kDataEntrySwitches[] = {
    {"chkVerifyCrossRefs", "&Immediately verify cross-references", &S::VerifyCrossRefs},
    {"chkNextPageReminder", "&Next page reminder", &S::NextPageReminder},
    {"chkFmtReplacesPage", "&Formatting replaces page field contents", &S::FormatReplacesPage},
    {"chkAutoMaidenNames", "&Automatically create maiden name entries", &S::MaidenNames},
    {"chkSmartQuotes", "&Smart quotes", &S::SmartQuotes},
    {"chkRemoveDoubleSpaces", "Remove &double spaces", &S::RemoveDoubleSpaces},
    {"chkStdSelectAll", "Use Ctrl+A for Append New", &S::AssignCtrlAToAddNew},
    {"chkUseCtrlPForDupAndSwap", "Use Ctrl+P for Duplicate and Swap", &S::AssignCtrlPToDupSwap},
    {"chkMustPressF2", "Use in-place Edit &View editor", &S::MustPressF2},
    {"chkPasteTextOnly", "Paste Plain Text Only", &S::PasteTextOnly},
};
const SwitchDesign kPdfHelpSwitch = {"chkUsePDFHelp", "Use PDF Help System: ", &S::PDFHelp};

const QString kResetTipsPrompt = QStringLiteral(
    "This will reset all tips to the ON state so that they will be activated when appropriate. "
    "Are you sure you want to do this? Type 'Yes' to reset. Anything else to leave unchanged.");

// The program's colour table, made empty when the main window has none yet.
TarnTextbox::TarnIndexColors& ProgramColors() {
    auto& colors = Application::Views().Colors;
    if (!colors) colors = std::make_shared<TarnTextbox::TarnIndexColors>();
    return *colors;
}

QLabel* Heading(const QString& Caption, QWidget* Parent) {
    auto* label = new QLabel(Caption, Parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

PreferencesGeneralSheet::PreferencesGeneralSheet(PreferencesCopy& copy, QWidget* parent)
    : QWidget(parent), m_copy(copy) {
    setObjectName(QStringLiteral("picTabSheets0"));
    picGeneralScroll = new QWidget(this);
    picGeneralScroll->setObjectName(QStringLiteral("picGeneralScroll"));
    scrGeneral = new QScrollBar(Qt::Vertical, this);
    scrGeneral->setObjectName(QStringLiteral("scrGeneral"));
    connect(scrGeneral, &QScrollBar::valueChanged, this,
            [this](int value) { picGeneralScroll->move(picGeneralScroll->x(), -value); });

    auto* grid = new QGridLayout(picGeneralScroll);
    grid->setContentsMargins(0, 4, 4, 8);
    grid->setColumnStretch(2, 1);
    int row = 0;
    const auto heading = [&](const char* caption) {
        if (row > 0) grid->setRowMinimumHeight(row++, 8);
        grid->addWidget(Heading(QString::fromLatin1(caption), picGeneralScroll), row++, 0, 1, 3);
    };
    const auto addSwitch = [&](const SwitchDesign& design) {
        auto* box = new QCheckBox(QString::fromLatin1(design.Caption), picGeneralScroll);
        box->setObjectName(QString::fromLatin1(design.Name));
        grid->addWidget(box, row++, 0, 1, 3);
        m_switches.push_back({box, design.Value});
        bool S::*value = design.Value;
        connect(box, &QCheckBox::toggled, this,
                [this, value](bool on) { m_copy.Settings.*value = on; });
        return box;
    };
    const auto labelled = [&](const char* caption, QWidget* control) {
        auto* label = new QLabel(QString::fromLatin1(caption), picGeneralScroll);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row++, 1);
    };
    const auto lineEdit = [&](const char* name) {
        auto* box = new QLineEdit(picGeneralScroll);
        box->setObjectName(QString::fromLatin1(name));
        box->setFixedWidth(80);
        SelectWholeTextOnFocus(*box);
        return box;
    };

    heading("General Preferences");
    for (const SwitchDesign& design : kGeneralSwitches)
        addSwitch(design);
    heading("Data Entry Options");
    for (const SwitchDesign& design : kDataEntrySwitches)
        addSwitch(design);

    heading("Text Colors");
    const auto colorRow = [&](const char* caption, const char* swatchName, QWidget*& swatch,
                              const char* buttonName, QPushButton*& button, TextColor which) {
        swatch = new QWidget(picGeneralScroll);
        swatch->setObjectName(QString::fromLatin1(swatchName));
        swatch->setFixedSize(40, 20);
        swatch->setAutoFillBackground(true);
        button = new QPushButton(QStringLiteral("Change..."), picGeneralScroll);
        button->setObjectName(QString::fromLatin1(buttonName));
        auto* label = new QLabel(QString::fromLatin1(caption), picGeneralScroll);
        label->setBuddy(button);
        grid->addWidget(label, row, 0);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(button, row++, 2, Qt::AlignLeft);
        connect(button, &QPushButton::clicked, this, [this, which] { ChangeColor(which); });
    };
    colorRow("&Ignored text color:", "picIgnoredTextColor", picIgnoredTextColor,
             "cmdIgnoredTextColor", cmdIgnoredTextColor, TextColor::Ignored);
    colorRow("&Hidden text color:", "picHiddenTextColor", picHiddenTextColor, "cmdHiddenTextColor",
             cmdHiddenTextColor, TextColor::Hidden);
    colorRow("N&ote color:", "picNoteColor", picNoteColor, "cmdNoteColor", cmdNoteColor,
             TextColor::Note);
    cmdResetTips = new QPushButton(QStringLiteral("Reset Tips"), picGeneralScroll);
    cmdResetTips->setObjectName(QStringLiteral("cmdResetTips"));
    grid->addWidget(cmdResetTips, row++, 0, Qt::AlignLeft);
    connect(cmdResetTips, &QPushButton::clicked, this, [this] { ResetTips(); });

    heading("Promote / Demote / Split");
    txtPromoteSeparator = lineEdit("txtPromoteSeparator");
    txtDemoteSeparator = lineEdit("txtDemoteSeparator");
    txtSplitSeparator = lineEdit("txtSplitSeparator");
    txtSplitCount = lineEdit("txtSplitCount");
    labelled("&Promote Separator:", txtPromoteSeparator);
    labelled("&Demote Separator:", txtDemoteSeparator);
    labelled("Split Separator:", txtSplitSeparator);
    labelled("Split Count:", txtSplitCount);
    m_separators = {{txtPromoteSeparator, &S::PromoteSeparator},
                    {txtDemoteSeparator, &S::DemoteSeparator},
                    {txtSplitSeparator, &S::SplitSeparator}};
    for (const Separator& separator : m_separators) {
        QString S::*value = separator.Value;
        connect(separator.Box, &QLineEdit::textChanged, this,
                [this, value](const QString& text) { m_copy.Settings.*value = text; });
    }
    connect(txtSplitCount, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_copy.Settings.SplitCount = SplitCountFromText(text, m_copy.Settings.SplitCount);
    });

    heading("PDF Help");
    addSwitch(kPdfHelpSwitch);
    txtPDFZoom = lineEdit("txtPDFZoom");
    labelled("Zoom:", txtPDFZoom);
    // Text that is no number, as while the zoom is retyped, keeps the previous zoom.
    connect(txtPDFZoom, &QLineEdit::textChanged, this, [this](const QString& text) {
        double zoom = 0;
        if (platform::TryTextToNumber(text, zoom) && platform::FitsInSingle(zoom))
            m_copy.Settings.PDFHelpZoom = float(zoom);
    });
    cboPDFPageMode = new QComboBox(picGeneralScroll);
    cboPDFPageMode->setObjectName(QStringLiteral("cboPDFPageMode"));
    cboPDFPageMode->setEditable(true);
    cboPDFPageMode->setInsertPolicy(QComboBox::NoInsert);
    cboPDFPageMode->addItems(
        {QStringLiteral("None"), QStringLiteral("Bookmarks"), QStringLiteral("Thumbs")});
    labelled("Page Mode:", cboPDFPageMode);
    connect(cboPDFPageMode, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { m_copy.Settings.PDFHelpShowBookmarks = text; });

    QList<QWidget*> scrolled;
    for (const Switch& item : m_switches)
        scrolled << item.Box;
    scrolled << cmdIgnoredTextColor << cmdHiddenTextColor << cmdNoteColor << cmdResetTips
             << cboPDFPageMode << txtPromoteSeparator << txtDemoteSeparator << txtSplitSeparator
             << txtSplitCount << txtPDFZoom;
    for (QWidget* control : scrolled)
        FocusEvents::Watch(control, [this, control] { ScrollIntoView(control); }, {});
}

PreferencesGeneralSheet::~PreferencesGeneralSheet() = default;

qint16 PreferencesGeneralSheet::SplitCountFromText(const QString& Text, qint16 Previous) {
    const double value = platform::LeadingNumber(Text);
    if (!std::isfinite(value) || platform::NumberToText(value) != Text) return Previous;
    const double rounded = platform::RoundHalfEven(value);
    if (rounded > 32767 || rounded < -32768) return Previous;
    return std::max<qint16>(qint16(rounded), 1);
}

void PreferencesGeneralSheet::Get_GeneralPrefs() {
    const ProgramSettings& stored = ProgramPreferences();
    for (const Switch& item : m_switches)
        if (item.Value != &S::PDFHelp) m_copy.Settings.*item.Value = stored.*item.Value;
    for (const Separator& separator : m_separators)
        m_copy.Settings.*separator.Value = stored.*separator.Value;
    m_copy.Settings.SplitCount = stored.SplitCount;
    if (!m_copy.Colors) m_copy.Colors = std::make_shared<TarnTextbox::TarnIndexColors>();
    m_copy.Colors->CopyFrom(ProgramColors());
}

void PreferencesGeneralSheet::Get_PDFHelpPrefs() {
    const ProgramSettings& stored = ProgramPreferences();
    m_copy.Settings.PDFHelp = stored.PDFHelp;
    m_copy.Settings.PDFHelpZoom = stored.PDFHelpZoom;
    m_copy.Settings.PDFHelpShowBookmarks = stored.PDFHelpShowBookmarks;
}

void PreferencesGeneralSheet::Load_GeneralSettings() {
    // The copy's values are read first: setting one control writes its value back.
    const ProgramSettings shown = m_copy.Settings;
    for (const Switch& item : m_switches)
        item.Box->setChecked(shown.*item.Value);
    for (const Separator& separator : m_separators)
        separator.Box->setText(shown.*separator.Value);
    txtSplitCount->setText(QString::number(shown.SplitCount));
    txtPDFZoom->setText(platform::SingleToText(shown.PDFHelpZoom));
    cboPDFPageMode->setEditText(shown.PDFHelpShowBookmarks);
    if (!m_copy.Colors) return;
    ShowSwatch(picIgnoredTextColor, m_copy.Colors->IgnoredColor());
    ShowSwatch(picHiddenTextColor, m_copy.Colors->HiddenColor());
    ShowSwatch(picNoteColor, m_copy.Colors->NoteColor());
}

void PreferencesGeneralSheet::ShowSwatch(QWidget* Swatch, quint32 Color) {
    QPalette palette = Swatch->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(Color));
    Swatch->setPalette(palette);
    Swatch->setProperty("Color", Color);
}

// A cancelled colour dialog changes nothing; a colour the table does not take is reported and
// the old colour stays.
void PreferencesGeneralSheet::ChangeColor(TextColor Which) {
    QWidget* swatch = Which == TextColor::Ignored  ? picIgnoredTextColor
                      : Which == TextColor::Hidden ? picHiddenTextColor
                                                   : picNoteColor;
    const std::optional<quint32> chosen =
        platform::ChooseColor({swatch->property("Color").toUInt()});
    if (!chosen) return;
    try {
        if (!m_copy.Colors) m_copy.Colors = std::make_shared<TarnTextbox::TarnIndexColors>();
        switch (Which) {
        case TextColor::Ignored:
            m_copy.Colors->SetIgnoredColor(*chosen);
            break;
        case TextColor::Hidden:
            m_copy.Colors->SetHiddenColor(*chosen);
            break;
        case TextColor::Note:
            m_copy.Colors->SetNoteColor(*chosen);
            break;
        }
        ShowSwatch(swatch, *chosen);
        m_copy.ColorsChanged = true;
    } catch (const platform::Error& failure) {
        platform::MsgBox(failure.Description() +
                             QStringLiteral("\r\n\r\nYour color change did not get saved."),
                         platform::vbOKOnly);
    }
}

// Takes effect at once: the dialog's Cancel does not bring the tips back.
void PreferencesGeneralSheet::ResetTips() {
    bool cancelled = false;
    const QString answer = platform::InputBox(kResetTipsPrompt, QStringLiteral("Reset Tips"),
                                              QStringLiteral("Yes"), &cancelled);
    if (cancelled || answer.toLower() != QLatin1String("yes")) return;
    Galley::SkipFailure(
        [] { platform::DeleteSetting(kPreferencesAppName, QStringLiteral("Tips")); });
}

void PreferencesGeneralSheet::Save_GeneralPrefs() {
    ProgramSettings& stored = ProgramPreferences();
    for (const Switch& item : m_switches)
        stored.*item.Value = m_copy.Settings.*item.Value;
    if (m_copy.Colors) ProgramColors().CopyFrom(*m_copy.Colors);
    for (const Separator& separator : m_separators)
        stored.*separator.Value = m_copy.Settings.*separator.Value;
    stored.SplitCount = m_copy.Settings.SplitCount;
    stored.PDFHelpZoom = m_copy.Settings.PDFHelpZoom;
    stored.PDFHelpShowBookmarks = m_copy.Settings.PDFHelpShowBookmarks;

    Application::MainViews& views = Application::Views();
    const TarnTextbox::TarnIndexColors& colors = ProgramColors();
    if (m_copy.ColorsChanged) {
        Galley::SkipFailure([&] {
            if (!views.Renderer) return;
            views.Renderer->SetHiddenColor(colors.HiddenColor());
            views.Renderer->SetIgnoredColor(colors.IgnoredColor());
            views.Renderer->SetNoteColor(colors.NoteColor());
        });
        Galley::SkipFailure([&] {
            if (!views.Preview) return;
            views.Preview->SetHiddenTextColor(colors.HiddenColor());
            views.Preview->SetIgnoredTextColor(colors.IgnoredColor());
            views.Preview->SetNoteTextColor(colors.NoteColor());
        });
        Galley::SkipFailure([&] {
            if (!views.Grid) return;
            views.Grid->SetAltColor(1, colors.IgnoredColor());
            views.Grid->SetAltColor(2, colors.HiddenColor());
            views.Grid->SetAltColor(3, colors.NoteColor());
        });
        Galley::SkipFailure([&] {
            if (auto* window = qobject_cast<frmMain*>(views.Window)) window->ResizeToobarHolder();
        });
    }
    // The proportional scrolling reaches the views whenever it differs from theirs, whatever the
    // number of records.
    Galley::SkipFailure([&] {
        if (!views.Grid || views.Grid->AbsPositioning() == stored.AbsolutePositioning) return;
        views.Grid->SetAbsPositioning(stored.AbsolutePositioning);
        if (views.Preview) views.Preview->SetAbsPositioning(stored.AbsolutePositioning);
    });
    Galley::SkipFailure([&] {
        if (views.Grid) views.Grid->SetSmartQuotes(stored.SmartQuotes);
        if (views.Preview) views.Preview->SetSmartQuotes(stored.SmartQuotes);
    });
}

void PreferencesGeneralSheet::LayOutGeneralSheet(QSize Area) {
    resize(Area.width() - 24, Area.height() - 32);
    move(x(), 18);
    const int barWidth = scrGeneral->sizeHint().width();
    scrGeneral->setGeometry(width() - (barWidth + 4), 0, barWidth, height() - 4);
    const int panelWidth = scrGeneral->x() - 12 - 4;
    picGeneralScroll->resize(panelWidth, picGeneralScroll->sizeHint().height());
    picGeneralScroll->move(12, 0);
    scrGeneral->setRange(0, std::max(0, picGeneralScroll->height() - height()));
    scrGeneral->setValue(0);
    scrGeneral->setSingleStep(int(platform::RoundHalfEven(height() / 15.0)));
    scrGeneral->setPageStep(int(platform::RoundHalfEven(height() * 0.9)));
}

void PreferencesGeneralSheet::ScrollIntoView(QWidget* Control) {
    if (!isVisible()) return;
    const int top = Control->mapTo(picGeneralScroll, QPoint(0, 0)).y();
    const int bottom = top + Control->height();
    if (top < scrGeneral->value())
        scrGeneral->setValue(std::max(top - 20, 0));
    else if (bottom - scrGeneral->value() > height())
        scrGeneral->setValue(std::min(bottom - height() + 20, scrGeneral->maximum()));
}

// The wheel scrolls the inner panel as the scroll bar's own wheel does.
void PreferencesGeneralSheet::wheelEvent(QWheelEvent* event) {
    if (scrGeneral->isVisible())
        QCoreApplication::sendEvent(scrGeneral, event);
    else
        QWidget::wheelEvent(event);
}

} // namespace TarnIndex
