#include "app/frame/ui/StatusBar.h"

#include "app/config/IndexSettings.h"
#include "app/controls/GaugeControl.h"
#include "app/data/DataViewHost.h"
#include "app/frame/BusyState.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/Toolbars.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnIndexColors.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/SystemColors.h"
#include "tests/app/data/IndexFixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>

using namespace TarnIndex;
using platform::Band;
using platform::BandType;
using platform::Tool;

namespace {

// The grid and the pane as the status bar reads them.
class PaneAndGrid : public DataViewHost {
public:
    qint32 PaneMode() const override { return mode; }
    qint32 PaneCurBookmark() const override { return paneRecord; }
    qint32 GridRowBookmark() const override { return gridRecord; }

    qint32 mode = vmSlave;
    qint32 paneRecord = 0;
    qint32 gridRecord = 0;
};

// A line edit that writes down the keys it receives.
class KeyLog : public QLineEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        keys << event->key();
        QLineEdit::keyPressEvent(event);
    }

public:
    QList<int> keys;
};

// The main window's status band as the band layout makes it, with the gauge and the label
// display hosted in their panels, over an index of three records (the second labelled 3).
class StatusBarTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        window.resize(900, 500);
        bars = new platform::CommandBars(&window);
        Band& status = bars->AddBand(QStringLiteral("miStatus"), BandType::StatusBar);
        const struct {
            const char* name;
            const char* caption;
        } panels[] = {{"lblStatus", "Press F1 for Help"},
                      {"ctrGauge", "Gauge"},
                      {"ctrLabelStatus", "Label Status"},
                      {"lblRecords", " 0 "},
                      {"lblFiltered", " Filtered "},
                      {"lblViewMode", " ViewMode "},
                      {"lblSortMode", " Letter by Letter (CMS) "}};
        for (const auto& panel : panels) {
            bars->AddTool(0, QString::fromLatin1(panel.name))
                .SetCaption(QString::fromLatin1(panel.caption));
            status.Add(QString::fromLatin1(panel.name));
        }
        Panel("lblStatus").SetStretch(true);
        Panel("ctrGauge").SetVisible(false);
        Panel("ctrGauge").SetControl(gauge);
        Panel("ctrLabelStatus").SetControl(labelStatus);

        colors.SetLabelName(3, QStringLiteral("Check"));
        colors.SetLabelColor(3, 0x0000FFu);
        colors.SetLabelName(5, QStringLiteral("Later"));
        colors.SetLabelColor(5, 0x00FF00u);
        colors.SetActiveLabelIndex(5);

        Application::SetToolbars(bars);
        StatusBar::SetControls(gauge, labelStatus, &window);
        StatusBar::SetSources({&colors, &settings, [this] { return appending; },
                               [this] { ++scrollbarInits; }, [this] { ++labelMenuUpdates; }});
        App::SetViewHost(views);
        App::DB() = db;
    }

    void TearDown() override {
        if (StatusBar::ProgressShowing()) Application::ClearStatus();
        Application::ClearEscapePressed();
        Application::SetStatusTextHeld(false);
        StatusBar::SetControls(nullptr, nullptr, nullptr);
        StatusBar::SetSources({});
        Application::UnsetToolbars(bars);
        App::SetViewHost(nullptr);
        App::DB().reset();
        IndexFixture::TearDown();
    }

    // An open index of three records; the second carries label 3.
    void OpenWithRecords() {
        CreateAndOpen();
        records = Add({{"Cats", "12"}, {"Dogs", "14"}, {"Eels", "3"}});
        ASSERT_TRUE(Grid().FindRecord(records[1]));
        Grid().SetLabelID(3);
        db->PreviewRS()->Requery();
    }

    Tool& Panel(const char* name) {
        return *bars->BandByName(QStringLiteral("miStatus")).FindTool(QString::fromLatin1(name));
    }
    QString Caption(const char* name) { return Panel(name).Caption(); }

    double TextTwips(const QString& text) const {
        return QFontMetricsF(window.font()).horizontalAdvance(text) * 15.0;
    }

    QMainWindow window;
    platform::CommandBars* bars = nullptr;
    // The hosted controls belong to the window's owner, which deletes them before the window.
    std::unique_ptr<GaugeControl> gaugeControl = std::make_unique<GaugeControl>();
    std::unique_ptr<GaugeControl> labelControl = std::make_unique<GaugeControl>();
    GaugeControl* gauge = gaugeControl.get();
    GaugeControl* labelStatus = labelControl.get();
    TarnTextbox::TarnIndexColors colors;
    IndexSettings settings;
    std::shared_ptr<PaneAndGrid> views = std::make_shared<PaneAndGrid>();
    bool appending = false;
    int scrollbarInits = 0;
    int labelMenuUpdates = 0;
    std::vector<qint32> records;
};

// ---- Panel sizes

TEST_F(StatusBarTest, LabelPanelFitsTheLongestLabelNameOrNotLabeled) {
    const qint32 notLabeled = platform::CLng(std::round(TextTwips("Not Labeled")) + 120);
    const QString longName = QStringLiteral("Check with the author before the proofs");
    struct Case {
        int label;
        QString name;
        qint32 expected;
    } cases[] = {
        {3, QStringLiteral("Chk"), notLabeled},
        {0, longName, notLabeled}, // label 0 is "no label": its name never counts
        {9, longName, platform::CLng(std::round(TextTwips(longName)) + 120)},
    };
    for (const Case& c : cases) {
        TarnTextbox::TarnIndexColors table;
        table.SetLabelName(c.label, c.name);
        StatusBar::SetSources({&table, &settings, {}, {}, {}});
        EXPECT_EQ(Initializers::LabelPanelWidth(), c.expected) << c.label;
    }
}

TEST_F(StatusBarTest, BuildStatusBarSizesThePanelsFromTheWindowFont) {
    Initializers::BuildStatusBar();
    const struct {
        const char* panel;
        const char* sample;
    } samples[] = {{"lblViewMode", " Page Ordered  "},
                   {"lblSortMode", " Letter-by-letter (CMS)  "},
                   {"lblRecords", " 000000  "},
                   {"lblFiltered", " Filtered  "}};
    for (const auto& s : samples) {
        const qint32 twips = platform::CLng(TextTwips(QString::fromLatin1(s.sample)));
        EXPECT_EQ(Panel(s.panel).Width(), twips) << s.panel;
        auto* panel = window.statusBar()->findChild<QWidget*>(QString::fromLatin1(s.panel));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->width(), std::lround(twips / 15.0)) << s.panel;
    }
    const qint32 label = Initializers::LabelPanelWidth();
    EXPECT_EQ(Panel("ctrLabelStatus").Width(), label);
    EXPECT_EQ(labelStatus->width(), std::lround(label / 15.0));
    EXPECT_EQ(Panel("lblStatus").Width(), 0);
    EXPECT_EQ(Panel("ctrGauge").Width(), 0);
}

// ---- Label panel

TEST_F(StatusBarTest, LabelPanelChangesNothingWithoutAnOpenIndexOrRecords) {
    labelStatus->SetCaption(QStringLiteral("untouched"));
    Application::UpdateLabelStatus(false);
    EXPECT_EQ(labelStatus->Caption(), QStringLiteral("untouched"));
    CreateAndOpen();
    Application::UpdateLabelStatus(true);
    EXPECT_EQ(labelStatus->Caption(), QStringLiteral("untouched"));
    EXPECT_EQ(labelMenuUpdates, 0);
}

TEST_F(StatusBarTest, LabelPanelShowsTheCurrentRecordsLabelOrTheActiveOne) {
    OpenWithRecords();
    struct Case {
        qint32 mode;
        int record; // index into the records; -1 a record that is not there
        bool showActive;
        bool appending;
        const char* caption;
        quint32 fill;
    } cases[] = {
        {vmSlave, 1, false, false, "Check", 0x0000FFu},
        {vmSlave, 0, false, false, "Not Labeled", platform::vbWindowBackground},
        {vmSlave, 0, true, false, "Later", 0x00FF00u},
        {vmSlave, 1, true, true, "Not Labeled", platform::vbWindowBackground},
        {vmMaster, 1, false, true, "Check", 0x0000FFu}, // the edit view reads the pane's record
        {vmSlave, -1, false, false, "before", 0x123456u},
        {vmMaster, -1, true, false, "before", 0x123456u},
    };
    for (const Case& c : cases) {
        labelStatus->SetCaption(QStringLiteral("before"));
        labelStatus->SetFillColor(0x123456u);
        views->mode = c.mode;
        const qint32 record = c.record < 0 ? 999 : records[size_t(c.record)];
        (c.mode == vmMaster ? views->paneRecord : views->gridRecord) = record;
        appending = c.appending;
        Application::UpdateLabelStatus(c.showActive);
        EXPECT_EQ(labelStatus->Caption(), QString::fromLatin1(c.caption)) << c.caption;
        EXPECT_EQ(labelStatus->FillColor(), c.fill) << c.caption;
        EXPECT_EQ(PendingError().Number, 0) << c.caption;
    }
    // The Labels menu is refreshed after each label shown, not when the grid appends or the
    // record is missing.
    EXPECT_EQ(labelMenuUpdates, 4);
}

// ---- Progress mode

TEST_F(StatusBarTest, ProgressModeShowsTheGaugeInPlaceOfTheStatusText) {
    Initializers::BuildStatusBar();
    window.show();
    // Exactly one of the status text and the gauge shows and takes the free width.
    auto expectMode = [&](bool progress, float max, float value, const char* caption) {
        EXPECT_EQ(StatusBar::ProgressShowing(), progress);
        EXPECT_EQ(Panel("lblStatus").Visible(), !progress);
        EXPECT_EQ(Panel("lblStatus").Stretch(), !progress);
        EXPECT_EQ(Panel("ctrGauge").Visible(), progress);
        EXPECT_EQ(Panel("ctrGauge").Stretch(), progress);
        EXPECT_EQ(gauge->isVisible(), progress);
        EXPECT_EQ(gauge->MaxValue(), max);
        EXPECT_EQ(gauge->Value(), value);
        EXPECT_EQ(gauge->Caption(), QString::fromLatin1(caption));
    };
    Application::ShowProgress(true, QStringLiteral("Exporting..."), 0, 100);
    expectMode(true, 100, 0, "Exporting...");
    EXPECT_EQ(gauge->FillWidth(), 0);

    // A second start keeps the panels and sets the gauge again.
    Application::ShowProgress(true, QStringLiteral("Importing..."), 5, 50);
    expectMode(true, 50, 5, "Importing...");
    Application::UpdateProgress(25);
    EXPECT_EQ(gauge->Value(), 25);

    // Leaving resets the gauge whatever the arguments, and the status text comes back.
    Application::SetStatusText(QStringLiteral("Working"));
    Application::ShowProgress(false, QStringLiteral("ignored"), 40, 70);
    expectMode(false, 50, 0, "");
    EXPECT_EQ(Caption("lblStatus"), QStringLiteral("Press F1 for help"));
    // The panels beside the status text are as they were.
    EXPECT_TRUE(Panel("ctrLabelStatus").Visible());
    EXPECT_TRUE(Panel("lblRecords").Visible());
}

TEST_F(StatusBarTest, ShownPanelTakesTheFreeWidthOfTheBand) {
    Initializers::BuildStatusBar();
    window.show();
    for (bool progress : {true, false}) {
        Application::ShowProgress(progress, QString(), 0, 100);
        QApplication::processEvents();
        QWidget* shown = progress
                             ? static_cast<QWidget*>(gauge)
                             : window.statusBar()->findChild<QWidget*>(QStringLiteral("lblStatus"));
        ASSERT_NE(shown, nullptr);
        // From the bar's left edge to the label panel, less the layout's spacing.
        EXPECT_LT(shown->x(), 12) << progress;
        EXPECT_LE(shown->geometry().right(), labelStatus->x()) << progress;
        EXPECT_GT(shown->geometry().right(), labelStatus->x() - 12) << progress;
    }
}

TEST_F(StatusBarTest, UpdateProgressInNormalModeMovesTheHiddenGaugeOnly) {
    Application::UpdateProgress(30);
    EXPECT_EQ(gauge->Value(), 30);
    EXPECT_FALSE(Panel("ctrGauge").Visible());
    EXPECT_TRUE(Panel("lblStatus").Visible());
    EXPECT_FALSE(StatusBar::ProgressShowing());
}

// ---- Progress reporting

TEST_F(StatusBarTest, ReportProgressModesSetGaugePointerAndText) {
    struct Case {
        qint32 mode;
        bool gaugeShows;
        bool hourglass;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}, {7, true, false}};
    for (const Case& c : cases) {
        Application::ReportProgress(QStringLiteral("Compacting..."), c.mode, 0, 250);
        EXPECT_EQ(Panel("ctrGauge").Visible(), c.gaugeShows) << c.mode;
        EXPECT_EQ(Panel("lblStatus").Visible(), !c.gaugeShows) << c.mode;
        EXPECT_EQ(Caption("lblStatus"), QStringLiteral("Compacting...")) << c.mode;
        EXPECT_EQ(gauge->MaxValue(), 250) << c.mode;
        const QCursor* pointer = QGuiApplication::overrideCursor();
        EXPECT_EQ(pointer && pointer->shape() == Qt::WaitCursor, c.hourglass) << c.mode;
        Application::ClearStatus();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.mode;
        EXPECT_EQ(Caption("lblStatus"), QStringLiteral("Press F1 for help")) << c.mode;
    }
}

TEST_F(StatusBarTest, ReportProgressClearsAnEarlierEscapeOnlyWhenAsked) {
    Application::SetEscapePressed();
    Application::ReportProgress(QStringLiteral("Checking..."), 1, 0, 10);
    EXPECT_TRUE(Application::EscapePressed());
    Application::ReportProgress(QStringLiteral("Checking..."), 1, -1, 10);
    EXPECT_FALSE(Application::EscapePressed());
}

TEST_F(StatusBarTest, ResetStatusBarWaitsForTheGaugeAndAHeldText) {
    Application::ReportProgress(QStringLiteral("Scanning..."), 0, 0, 10);
    Application::ResetStatusBar();
    EXPECT_EQ(Caption("lblStatus"), QStringLiteral("Scanning..."));
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    Application::ClearStatus();
    EXPECT_EQ(Caption("lblStatus"), QStringLiteral("Press F1 for help"));

    Application::SetStatusTextHeld(true);
    Application::SetStatusText(QStringLiteral("Propagating..."));
    Application::ResetStatusBar();
    EXPECT_EQ(Caption("lblStatus"), QStringLiteral("Propagating..."));
    Application::SetStatusTextHeld(false);
    SetPendingError(5, QStringLiteral("x"), QStringLiteral("y"));
    Application::ResetStatusBar();
    EXPECT_EQ(Caption("lblStatus"), QStringLiteral("Press F1 for help"));
    EXPECT_EQ(PendingError().Number, 0);
}

// ---- Panel texts

TEST_F(StatusBarTest, PanelsReadNoIndexWhenNoneIsOpen) {
    Application::UpdateStatusPanels();
    EXPECT_EQ(Caption("lblSortMode"), QStringLiteral(" (No Index) "));
    EXPECT_EQ(Caption("lblViewMode"), QStringLiteral(" (No Index) "));
    EXPECT_EQ(Caption("lblRecords"), QString(7, u' '));
    EXPECT_EQ(Caption("lblFiltered"), QStringLiteral(" Filtered ")); // left as it was
    Application::RefreshRecordCount();
    EXPECT_EQ(scrollbarInits, 0);
}

TEST_F(StatusBarTest, SortModePanelNamesTheSortMethod) {
    CreateAndOpen();
    const struct {
        Galley::stSortMethods method;
        const char* text;
    } cases[] = {{Galley::smASCII, " ASCII "},
                 {Galley::smLetterByLetter_CMS, " Letter by Letter (CMS) "},
                 {Galley::smLetterByLetter_ISO, " Letter by Letter (ISO) "},
                 {Galley::smWordByWord_CMS, " Word by Word (CMS) "},
                 {Galley::smWordByWord_ISO, " Word by Word (ISO) "},
                 {Galley::smUserDefined, ""}};
    for (const auto& c : cases) {
        settings.SortingInfo().SetSortMethod(c.method);
        Application::UpdateSortModePanel();
        EXPECT_EQ(Caption("lblSortMode"), QString::fromLatin1(c.text)) << c.method;
    }
}

TEST_F(StatusBarTest, ViewModePanelFollowsTheViewOrderPaneModeAndGroup) {
    OpenWithRecords();
    const struct {
        qint32 paneMode;
        qint32 order;
        bool grouped;
        const char* text;
    } cases[] = {
        {vmSlave, 0, false, " As Entered "},    {vmSlave, 1, false, " Sorted "},
        {vmSlave, 2, false, " Page Ordered "},  {vmMaster, 0, false, " Sorted "},
        {vmSlave, 2, true, " (Page Ordered) "}, {vmMaster, 2, true, " (Sorted) "},
    };
    for (const auto& c : cases) {
        if (c.grouped && !db->Grouped()) {
            qint32 error = 0;
            ASSERT_TRUE(db->GroupOnSQL(QStringLiteral("[Record] < 3"), error, {})) << error;
        }
        db->SetSortMethod(c.order);
        views->mode = c.paneMode;
        Application::UpdateViewModePanel();
        EXPECT_EQ(Caption("lblViewMode"), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST_F(StatusBarTest, RecordCountAndFilterPanels) {
    CreateAndOpen();
    Application::UpdateStatusBar();
    EXPECT_EQ(Caption("lblRecords"), QString(6, u' '));
    EXPECT_EQ(Caption("lblFiltered"), QString(9, u' '));

    Add({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}, {"g", "7"}});
    Application::RefreshRecordCount();
    EXPECT_EQ(Caption("lblRecords"), QStringLiteral("    7 "));
    EXPECT_EQ(scrollbarInits, 1);

    db->Filter().SetFilterOnLabeled(true);
    Application::UpdateFilteredPanel();
    EXPECT_EQ(Caption("lblFiltered"), QStringLiteral(" Filtered "));
    EXPECT_EQ(Caption("lblFiltered").size(), 10);
}

// ---- Input while a long operation runs

class ProgressInput : public StatusBarTest {
protected:
    void SetUp() override {
        StatusBarTest::SetUp();
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        button = new QPushButton(QStringLiteral("Open"), central);
        edit = new KeyLog;
        layout->addWidget(button);
        layout->addWidget(edit);
        window.setCentralWidget(central);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        bars->AddTool(0, QStringLiteral("miOpen")).SetShortcuts({QStringLiteral("Ctrl+O")});
        QObject::connect(bars, &platform::CommandBars::ToolClick,
                         [this](const QString& tool) { tools << tool; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }

    // A click on the button, a letter, a shortcut and Escape.
    void Try() {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A);
        QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Escape);
    }

    QPushButton* button = nullptr;
    KeyLog* edit = nullptr;
    int clicks = 0;
    QStringList tools;
};

TEST_F(ProgressInput, OnlyEscapeReachesTheProgramWhileProgressShows) {
    Application::ReportProgress(QStringLiteral("Searching..."), 0, -1, 100);
    Try();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(tools.isEmpty());
    EXPECT_EQ(edit->keys, QList<int>{Qt::Key_Escape});
    EXPECT_TRUE(Application::EscapePressed());

    // Once the operation ends, input reaches the window again.
    Application::ClearStatus();
    Application::ClearEscapePressed();
    edit->keys.clear();
    Try();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_EQ(tools, QStringList{QStringLiteral("miOpen")});
    EXPECT_FALSE(Application::EscapePressed());
}

TEST_F(ProgressInput, ABusyOperationBlocksInputWithoutTheGauge) {
    {
        Application::BusyScope busy;
        Try();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(edit->text(), QString());
        EXPECT_TRUE(Application::EscapePressed());
    }
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ProgressInput, APromptOpenedDuringTheOperationTakesItsInput) {
    Application::ReportProgress(QStringLiteral("Importing..."), 1, 0, 100);
    QWidget prompt;
    prompt.setWindowModality(Qt::ApplicationModal);
    auto* ok = new QPushButton(QStringLiteral("OK"), &prompt);
    int answered = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++answered; });
    prompt.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(answered, 1);
    QTest::keyClick(ok, Qt::Key_Escape);
    EXPECT_FALSE(Application::EscapePressed());
    prompt.close();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ProgressInput, ClosingTheWindowIsRefusedWhileProgressShows) {
    Application::ReportProgress(QStringLiteral("Exporting..."), 1, 0, 100);
    QCloseEvent close; // as the window system sends it
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(&window, &close); // sendEvent would make it the program's own
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(window.isVisible());
}

} // namespace
