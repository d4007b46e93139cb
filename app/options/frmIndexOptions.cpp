// The index options dialog's frame: the working copies, the main tab strip and its pages, OK,
// Cancel and Revert, and the keys the dialog takes before its controls.
#include "app/options/frmIndexOptions.h"

#include "app/config/IndexSettings.h"
#include "app/controls/HelpButton.h"
#include "app/controls/SpinTextbox.h"
#include "app/data/ApplicationErrors.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/TabStripSurround.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/DocumentOptionsPages.h"
#include "app/options/FocusEvents.h"
#include "app/options/OptionsDialogFrame.h"
#include "app/options/OptionsPreviewHost.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/SectionGroups.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "platform/draw/FormText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"
#include "platform/system/PropertyBag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace TarnIndex {

namespace {

// The places of the design, in pixels: the page area on the left under the strip, the preview
// on the right, the buttons below. The page area is at least the design's size and grows to
// hold the largest page.
constexpr int kIndexOptionsPageAreaLeft = 8;
constexpr int kIndexOptionsPageAreaTop = 24;
constexpr int kIndexOptionsPreviewGap = 10;
constexpr int kIndexOptionsPreviewWidth = 400;
constexpr int kIndexOptionsPageWidth = 460;
constexpr int kIndexOptionsPageHeight = 440;
// A page's place in the area: below the strip, and clear of the frame at the sides and bottom
// (the frame's shadow takes 4 pixels at the right).
constexpr int kIndexOptionsPageTop = 18;
constexpr int kIndexOptionsPageSide = 8;
constexpr int kIndexOptionsPageBottom = 10;
constexpr int kIndexOptionsFrameShadow = 4;

} // namespace

frmIndexOptions::frmIndexOptions(QWidget* parent) : QDialog(parent) {
    CreateFrame();
    BuildSortingTab();
    BuildIndexStyleTab();
    BuildHeadingStyleTab();
    BuildLocatorsTab();
    BuildCrossReferencesTab();
    for (int tab = 1; tab <= TabCount; ++tab) {
        TabPage& page = Page(tab);
        if (!page.Page) page.Page = new QWidget(this);
        page.Page->setParent(this);
        page.Page->hide();
    }
    LayOutFrame();
    picSorting = Page(tabSorting).Page;
    picStyle = Page(tabIndexStyle).Page;
    picFonts = Page(tabHeadingStyle).Page;
    picLocators = Page(tabLocators).Page;
    picCrossReferences = Page(tabCrossReferences).Page;
    Form_Load();
}

frmIndexOptions::~frmIndexOptions() {
    // The preview goes before its host and its cursor.
    delete Galley;
    Galley = nullptr;
    m_previewHost.reset();
}

void frmIndexOptions::CreateFrame() {
    setObjectName(QStringLiteral("frmIndexOptions"));
    setWindowTitle(QStringLiteral("Index Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(platform::DialogFont());

    tabOptions = new TarnTabCtrl::Tarn_TabStrip(this);
    tabOptions->setObjectName(QStringLiteral("tabOptions"));
    platform::PropertyBag design;
    design.SetValues(
        {{QStringLiteral("Captions"),
          QStringLiteral("Sorting\tIndex Style\tHeading Style\tLocators\tCross-references")},
         {QStringLiteral("TabCount"), TabCount},
         {QStringLiteral("StartupTab"), 0},
         {QStringLiteral("Style"), int(TarnTabCtrl::tsMac)},
         {QStringLiteral("AutoSize"), true},
         {QStringLiteral("TabSpacing"), 9}});
    tabOptions->ReadProperties(design);

    picOptions = new FramedPanel(this);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    picOptions->lower();

    lblPreview = new QLabel(QStringLiteral("Preview"), this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    picPreview = new QWidget(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->hide();
    Galley = new Galley::GalleyPane(this);
    Galley->setObjectName(QStringLiteral("Galley"));
    Galley->hide();

    timUpdatePreview = new QTimer(this);
    timUpdatePreview->setObjectName(QStringLiteral("timUpdatePreview"));
    timUpdatePreview->setSingleShot(true);
    timUpdatePreview->setInterval(750);
    connect(timUpdatePreview, &QTimer::timeout, this, &frmIndexOptions::timUpdatePreview_Timer);

    const OptionsButtons buttons = MakeOptionsButtons(this);
    cmdOK = buttons.OK;
    cmdCancel = buttons.Cancel;
    cmdRevert = buttons.Revert;
    HelpButton1 = buttons.Help;

    connect(tabOptions, &TarnTabCtrl::Tarn_TabStrip::Initialized, this,
            &frmIndexOptions::tabOptions_Initialized);
    ConnectOptionsDialog(*this, buttons, *tabOptions,
                         {[this] { cmdOK_Click(); }, [this] { reject(); },
                          [this] { cmdRevert_Click(); },
                          [this](qint16 TabNum) { tabOptions_LoadSettings(TabNum); },
                          [this](qint16 TabNum) { tabOptions_SaveSettings(TabNum); },
                          [this](qint16 TabNum) { tabOptions_TabClick(TabNum); }});
}

// Sizes each page to what it needs, at least the design's page, and the page area to the
// largest page; the preview, the buttons and the dialog's size follow from the area.
void frmIndexOptions::LayOutFrame() {
    QSize largest(kIndexOptionsPageWidth, kIndexOptionsPageHeight);
    for (TabPage& page : m_pages) {
        const QSize needed =
            page.Page->sizeHint()
                .expandedTo(page.Page->minimumSizeHint())
                .expandedTo(QSize(kIndexOptionsPageWidth, kIndexOptionsPageHeight));
        page.Page->resize(needed);
        largest = largest.expandedTo(needed);
    }
    const QRect area(kIndexOptionsPageAreaLeft, kIndexOptionsPageAreaTop,
                     largest.width() + 2 * kIndexOptionsPageSide + kIndexOptionsFrameShadow,
                     kIndexOptionsPageTop + largest.height() + kIndexOptionsPageBottom);
    picOptions->setGeometry(area);
    const QRect preview(area.right() + 1 + kIndexOptionsPreviewGap, area.top(),
                        kIndexOptionsPreviewWidth, area.height());
    lblPreview->move(preview.left(), area.top() - 16);
    picPreview->setGeometry(preview);
    Galley->setGeometry(preview);
    const int buttonTop = area.bottom() + 1 + 10;
    PlaceOptionsButtons({cmdOK, cmdCancel, cmdRevert, HelpButton1}, preview.right() + 1, buttonTop);
    setFixedSize(preview.right() + 1 + 8, buttonTop + 23 + 10);
    Application::PlaceHelpButton(this, HelpButton1);
    Application::PlaceTabStrip(*picOptions, *tabOptions, TarnTabCtrl::tsMac);
    tabOptions->raise();
}

IndexSettings& frmIndexOptions::Settings() const {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) platform::Raise(platform::errObjectNotSet, QStringLiteral("frmIndexOptions"));
    return *settings;
}

Galley::iLocatorInfo& frmIndexOptions::LocatorConfig() {
    if (!m_locatorConfig) m_locatorConfig = std::make_shared<Galley::iLocatorInfo>();
    return *m_locatorConfig;
}

Galley::SectionGroups& frmIndexOptions::SecGroups() {
    if (!m_secGroups) m_secGroups = std::make_unique<Galley::SectionGroups>();
    return *m_secGroups;
}

void frmIndexOptions::SetSpinScale(SpinTextbox& Spin, qint32 ScaleSystem) {
    struct Scale {
        qint16 decimalPlaces;
        float increment;
    };
    static constexpr Scale scales[] = {{1, 0.1f}, {2, 0.02f}, {1, 0.1f}, {2, 0.05f},
                                       {0, 1.0f}, {0, 1.0f},  {0, 1.0f}};
    if (ScaleSystem < 0 || ScaleSystem >= qint32(std::size(scales))) return;
    Spin.SetDecimalPlaces(scales[ScaleSystem].decimalPlaces);
    Spin.SetSpinIncrement(scales[ScaleSystem].increment);
}

// The load: lists, section groups and working copies; each failing step is passed over.
void frmIndexOptions::Form_Load() {
    HelpButton1->SetTopicSuffix(QStringLiteral("_Sorting"));
    FormLoaded = false;
    Galley::SkipFailure([this] { PreviewRecordset = OptionsPreviewHost::OpenCursor(); });
    // The sub tab strips start disabled, as the strip's first layout leaves them.
    tabOptions_Initialized();
    for (TabPage& page : m_pages)
        if (page.FillLists) Galley::SkipFailure(page.FillLists);
    Galley::SkipFailure([this] {
        SecGroups().Clear();
        if (Galley::GalleyPane* pane = Application::Views().Preview) {
            PaneSectionGroups groups(pane->Engine());
            for (int i = 1; i <= groups.SecGroupCount(); ++i) {
                const Galley::SectionGroup group = groups.SecGroupGet(i);
                SecGroups().Add(group.Section, group.Members, group.Suppress, group.Protected);
            }
        }
    });
    Galley::SkipFailure([this] {
        IndexSettings& settings = Settings();
        IndexConfig = std::make_shared<Galley::iIndexInfo>();
        IndexConfig->SetAll(settings.IndexInfo().All());
        LocatorConfig().SetAll(settings.LocatorInfo().All());
        SortingConfig = std::make_shared<Galley::iSortingInfo>();
        SortingConfig->SetAll(settings.SortingInfo().All());
        DataEntryOptionsCopy.RemoveTrailingParens = settings.AutoCompleteRemoveTrailingParens;
    });
    if (!IndexConfig) IndexConfig = std::make_shared<Galley::iIndexInfo>();
    if (!SortingConfig) SortingConfig = std::make_shared<Galley::iSortingInfo>();
    CurrentTabPicture = picSorting;
    CurrentTab = 1;
    CurrentXrefTab = 1;
    CurrentConditionTab = 0;
    Galley::SkipFailure([this] { SetUpPreview(); });
    FormLoaded = true;
}

void frmIndexOptions::tabOptions_Initialized() {
    for (TabPage& page : m_pages)
        for (TarnTabCtrl::Tarn_TabStrip* strip : page.Strips)
            strip->SetEnabled(false);
}

void frmIndexOptions::tabOptions_LoadSettings(qint16 TabNum) {
    if (TabNum < 1 || TabNum > TabCount) return;
    ++LoadingCount;
    if (TabNum == tabCrossReferences) ShowFirstXrefLevel();
    if (const auto& load = Page(TabNum).Load) load();
    --LoadingCount;
}

void frmIndexOptions::tabOptions_SaveSettings(qint16 TabNum) {
    if (!FormLoaded || TabNum != tabLocators) return;
    if (const auto& save = Page(TabNum).Save) save();
}

// Shows the page of the tab entered, centred left of the preview, and gives its control the
// focus; each failing step is passed over.
void frmIndexOptions::tabOptions_TabClick(qint16 TabNum) {
    if (TabNum < 1 || TabNum > TabCount) return;
    if (CurrentTabPicture) CurrentTabPicture->hide();
    for (TarnTabCtrl::Tarn_TabStrip* strip : Page(CurrentTab).Strips)
        strip->SetEnabled(false);
    ++LoadingCount;
    TabPage& page = Page(TabNum);
    CurrentTabPicture = page.Page;
    for (TarnTabCtrl::Tarn_TabStrip* strip : page.Strips)
        strip->SetEnabled(true);
    CurrentTab = TabNum;
    // Centred in the page area inside its frame.
    const QRect area = picOptions->geometry();
    const int left = int(platform::RoundHalfEven(
        (area.width() - kIndexOptionsFrameShadow - page.Page->width()) / 2.0));
    page.Page->move(area.left() + left, area.top() + kIndexOptionsPageTop);
    page.Page->show();
    page.Page->raise();
    if (page.BeforeFocus) Galley::SkipFailure(page.BeforeFocus);
    if (page.Focus) page.Focus->setFocus();
    setProperty(HelpButton::HelpContextProperty, page.HelpContext);
    HelpButton1->SetTopicSuffix(page.TopicSuffix);
    --LoadingCount;
    RequestPreviewRefresh();
}

bool frmIndexOptions::ApplySectionGroupChanges() {
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!pane) return false;
    PaneSectionGroups groups(pane->Engine());
    bool Changed = SecGroups().Count() != groups.SecGroupCount();
    for (int i = 1; !Changed && i <= SecGroups().Count(); ++i) {
        const Galley::SectionGroup& working = *SecGroups().Item(i);
        const Galley::SectionGroup shown = groups.SecGroupGet(i);
        Changed = working.Members != shown.Members || working.Protected != shown.Protected ||
                  working.Section != shown.Section || working.Suppress != shown.Suppress;
    }
    if (Changed) {
        groups.SecGroupsClear();
        for (const auto& group : SecGroups())
            groups.SecGroupAdd(group->Section, group->Members, group->Suppress, group->Protected);
    }
    return Changed;
}

// Writes back the settings records that differ and decides whether the index must be resorted.
void frmIndexOptions::cmdOK_Click() {
    IndexSettings& settings = Settings();
    Galley::iSortingInfo& sorting = settings.SortingInfo();
    Galley::iIndexInfo& index = settings.IndexInfo();
    Galley::iLocatorInfo& locators = settings.LocatorInfo();
    const Galley::iLocatorInfo& working = LocatorConfig();

    bool resort = sorting.All() != SortingConfig->All() ||
                  index.SubheadingLevels() != IndexConfig->SubheadingLevels();
    resort = ApplySectionGroupChanges() || resort;
    resort = resort || locators.GeneralXRefIdentifiers() != working.GeneralXRefIdentifiers() ||
             locators.IgnoredXrefWords() != working.IgnoredXrefWords();
    for (int i = 1; !resort && i <= Galley::iLocatorInfo::SectionCount; ++i) {
        const Galley::iSectionInfo& stored = *locators.SectionInfo(i);
        const Galley::iSectionInfo& edited = *working.SectionInfo(i);
        resort = stored.InputDelim() != edited.InputDelim() ||
                 stored.Enabled() != edited.Enabled() || stored.DataType() != edited.DataType();
    }
    // Dates changed by the date options dialog are in both sorting records by now.
    settings.ResortRequired = resort || m_datesChanged;

    const auto writeBack = [&settings](auto& stored, const auto& edited) {
        const QString record = edited.All();
        if (stored.All() == record) return;
        settings.IndexHasChanged = true;
        stored.SetAll(record);
    };
    writeBack(sorting, *SortingConfig);
    writeBack(index, *IndexConfig);
    writeBack(locators, working);
    if (settings.AutoCompleteRemoveTrailingParens != DataEntryOptionsCopy.RemoveTrailingParens) {
        settings.IndexHasChanged = true;
        settings.AutoCompleteRemoveTrailingParens = DataEntryOptionsCopy.RemoveTrailingParens;
    }
    if (Galley::GalleyPane* pane = Application::Views().Preview) pane->SetConfig_IndexInfo(index);
    done(QDialog::Accepted);
}

void frmIndexOptions::cmdCancel_Click() {
    LoadingCount = 1;
    cmdRevert_Click();
    LoadingCount = 0;
    done(QDialog::Rejected);
}

void frmIndexOptions::reject() {
    RunGuarded(*this, "cmdCancel_Click", [this] { cmdCancel_Click(); });
}

// Copies the index's settings back into the working copies, tab by tab, and refills the tab
// shown. Dates changed in this showing still need the resort.
void frmIndexOptions::cmdRevert_Click() {
    LoadingSorting = true;
    for (const int tab :
         {tabCrossReferences, tabHeadingStyle, tabIndexStyle, tabLocators, tabSorting})
        if (const auto& revert = Page(tab).Revert) revert();
    if (const auto& load = Page(CurrentTab).Load) load();
    Settings().ResortRequired = m_datesChanged;
    LoadingSorting = false;
}

void frmIndexOptions::closeEvent(QCloseEvent* event) {
    // The close box leaves without Revert and writes nothing back.
    done(QDialog::Rejected);
    event->accept();
}

void frmIndexOptions::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
