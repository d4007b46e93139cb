#include "app/options/frmPreferences.h"

#include "app/config/PreferenceStore.h"
#include "app/controls/HelpButton.h"
#include "app/data/ApplicationErrors.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/StatusBar.h"
#include "app/options/FocusEvents.h"
#include "app/options/OptionsDialogFrame.h"
#include "app/options/PreferencesFileLocationsSheet.h"
#include "app/options/PreferencesFontSheet.h"
#include "app/options/PreferencesGeneralSheet.h"
#include "app/options/PreferencesUserInfoSheet.h"
#include "app/options/TabStripPicture.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/text/TarnIndexColors.h"
#include "platform/runtime/Error.h"
#include "platform/system/PropertyBag.h"

#include <QApplication>
#include <QPushButton>

namespace TarnIndex {

namespace {

// The page container and the buttons below it, in pixels.
constexpr int kPictureLeft = 8;
constexpr int kPictureTop = 24;
constexpr int kPictureWidth = 520;
constexpr int kPictureHeight = 430;

struct TabDesign {
    int HelpContext;
    const char* TopicSuffix;
};
const TabDesign kTabs[frmPreferences::TabCount] = {
    {888, ""}, {933, "_ProgramFont"}, {916, "_FileLocations"}, {942, "_UserInfo"}};

} // namespace

frmPreferences::frmPreferences(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    tabsOptions = new TarnTabCtrl::Tarn_TabStrip(this);
    tabsOptions->setObjectName(QStringLiteral("tabsOptions"));
    platform::PropertyBag design;
    design.SetValues({{QStringLiteral("Captions"),
                       QStringLiteral("General\tProgram Font\tFile Locations\tUser Info")},
                      {QStringLiteral("TabCount"), TabCount},
                      {QStringLiteral("StartupTab"), 0},
                      {QStringLiteral("Style"), int(TarnTabCtrl::tsMac)},
                      {QStringLiteral("AutoSize"), true},
                      {QStringLiteral("TabSpacing"), 6}});
    tabsOptions->ReadProperties(design);

    picOptions = new TabStripPicture(*tabsOptions, this);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    picOptions->setGeometry(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    picOptions->lower();
    General = new PreferencesGeneralSheet(m_copy, picOptions);
    ProgramFont = new PreferencesFontSheet(m_copy, picOptions);
    FileLocations = new PreferencesFileLocationsSheet(m_copy, picOptions);
    UserInfo = new PreferencesUserInfoSheet(m_copy, picOptions);
    picTabSheets = {General, ProgramFont, FileLocations, UserInfo};
    for (QWidget* sheet : picTabSheets)
        sheet->hide();

    const OptionsButtons buttons = MakeOptionsButtons(this);
    cmdOK = buttons.OK;
    cmdCancel = buttons.Cancel;
    cmdRevert = buttons.Revert;
    HelpButton1 = buttons.Help;
    const int buttonTop = kPictureTop + kPictureHeight + 10;
    PlaceOptionsButtons(buttons, kPictureLeft + kPictureWidth, buttonTop);
    setFixedSize(kPictureLeft + kPictureWidth + 8, buttonTop + 23 + 10);
    Application::PlaceHelpButton(this, HelpButton1);

    ConnectOptionsDialog(*this, buttons, *tabsOptions,
                         {[this] { cmdOK_Click(); },
                          [this] { reject(); },
                          [this] { cmdRevert_Click(); },
                          [this](qint16 TabNum) { tabsOptions_LoadSettings(TabNum); },
                          {},
                          [this](qint16 TabNum) { tabsOptions_TabClick(TabNum); }});

    // The working copy: every preference, then each sheet's own copies. The proportional
    // scrolling stays available whatever the number of records.
    m_copy.Settings = ProgramPreferences();
    General->Get_GeneralPrefs();
    General->Get_PDFHelpPrefs();
    FileLocations->Get_FileLocationPrefs();
    ProgramFont->Get_ProgramFontPrefs();
    UserInfo->Get_UserInfoPrefs();
    m_copy.ListsFilled = false;
    FileLocations->FillListsFromSystem();
    ProgramFont->FillFontLists();
    tabsOptions->SetCurrentTab(1);
}

frmPreferences::~frmPreferences() = default;

void frmPreferences::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Application::PlaceHelpButton(this, HelpButton1);
}

void frmPreferences::tabsOptions_LoadSettings(int TabNum) {
    switch (TabNum) {
    case 1:
        General->Load_GeneralSettings();
        break;
    case 2:
        ProgramFont->Load_ProgramFontSettings();
        break;
    case 3:
        FileLocations->Load_FileLocationSettings();
        break;
    case 4:
        UserInfo->Load_UserInfoSettings();
        break;
    default:
        break;
    }
}

// Shows the sheet of the tab, 12 pixels below the top of the container and centred across it
// (the General sheet fills it), and gives the sheet's first control the focus.
void frmPreferences::tabsOptions_TabClick(int TabNum) {
    if (TabNum < 1 || TabNum > TabCount) return;
    if (m_currentSheet) m_currentSheet->hide();
    QWidget* sheet = picTabSheets[size_t(TabNum - 1)];
    m_currentSheet = sheet;
    m_currentTab = TabNum;
    if (TabNum == 1) {
        General->LayOutGeneralSheet(picOptions->size());
        General->move(12, General->y());
    } else {
        const QSize room = picOptions->size() - QSize(24, 24);
        QSize size = sheet->sizeHint();
        if (!size.isValid() || size.isEmpty()) size = room;
        sheet->resize(size.boundedTo(room));
        sheet->move((picOptions->width() - sheet->width()) / 2 + 2, 12);
    }
    sheet->raise();
    sheet->show();
    if (TabNum == 1)
        General->findChild<QWidget*>(QStringLiteral("chkAutoLoadIndex"))->setFocus();
    else
        sheet->setFocus();
    const TabDesign& tab = kTabs[TabNum - 1];
    setProperty(HelpButton::HelpContextProperty, tab.HelpContext);
    HelpButton1->SetTopicSuffix(QString::fromLatin1(tab.TopicSuffix));
}

// The sheets write back in this order; the dialog never writes the store itself.
void frmPreferences::cmdOK_Click() {
    General->Save_GeneralPrefs();
    FileLocations->Save_FileLocationSettings();
    ProgramFont->Save_ProgramFontSettings();
    UserInfo->Save_UserInfoSettings();
    Application::ResetStatusBar();
    accept();
}

// Only the sheet shown goes back to the stored values; the other sheets keep their edits.
void frmPreferences::cmdRevert_Click() {
    switch (tabsOptions->CurrentTab()) {
    case 1:
        General->Get_GeneralPrefs();
        General->Load_GeneralSettings();
        break;
    case 2:
        ProgramFont->Get_ProgramFontPrefs();
        ProgramFont->Load_ProgramFontSettings();
        break;
    case 3:
        FileLocations->Get_FileLocationPrefs();
        FileLocations->Load_FileLocationSettings();
        break;
    case 4:
        UserInfo->Get_UserInfoPrefs();
        UserInfo->Load_UserInfoSettings();
        break;
    default:
        break;
    }
}

bool frmPreferences::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) m_copy.Activated = true;
    return QDialog::event(event);
}

} // namespace TarnIndex
