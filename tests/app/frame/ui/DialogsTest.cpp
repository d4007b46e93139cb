#include "app/config/PreferenceStore.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/Frames3D.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/MouseWheel.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/frame/ui/frmAbout.h"
#include "app/frame/ui/frmGetUsername.h"
#include "app/frame/ui/frmTips.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PrinterSurface.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/RecordedHelp.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempHome.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace TarnIndex;

TEST(frmGetUsername, SuggestsInitialsAndNeedsBoth) {
    struct Case {
        const char* name;
        const char* initials;
    };
    const Case cases[] = {{"Ann Mary Bee", "AMB"}, {"Ann Mary Bee Cole", "AMB"},
                          {"Ann  Bee", "AB"},      {"ann bee", "ab"},
                          {" Ann", "A"},           {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(frmGetUsername::SuggestedInitials(QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.initials))
            << c.name;

    ProgramSettings settings;
    settings.IndexerName = QStringLiteral("Ann Bee");
    settings.Initials = QStringLiteral("XYZ");
    frmGetUsername dialog(settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("User Information"));
    // Loading the stored name suggests its initials, which replace the stored ones.
    EXPECT_EQ(dialog.txtInitials()->text(), QStringLiteral("AB"));
    EXPECT_EQ(settings.Initials, QStringLiteral("AB"));
    EXPECT_TRUE(dialog.cmdOK()->isEnabled());

    dialog.txtInitials()->setText(QStringLiteral("abx"));
    EXPECT_EQ(settings.Initials, QStringLiteral("abx"));
    dialog.txtName()->clear();
    EXPECT_TRUE(dialog.txtInitials()->text().isEmpty());
    EXPECT_FALSE(dialog.cmdOK()->isEnabled());
    EXPECT_TRUE(settings.IndexerName.isEmpty());
    dialog.txtName()->setText(QStringLiteral("Cy"));
    dialog.txtInitials()->clear();
    EXPECT_FALSE(dialog.cmdOK()->isEnabled());
}

TEST(HelpDisplay, HelpMenuAndTheHelpKey) {
    auto help = std::make_shared<tests::RecordedHelp>();
    const auto previous = platform::SetHelpHandler(help);
    ProgramSettings& settings = ProgramPreferences();
    const bool pdf = settings.PDFHelp;
    HelpMenu menu;
    settings.PDFHelp = false;
    menu.Contents();
    menu.Search();
    menu.KeyboardShortcuts();
    settings.PDFHelp = true;
    menu.Contents();
    menu.KeyboardShortcuts();
    ProgramSettings user;
    user.IndexerName = QStringLiteral("Ann");
    user.Initials = QStringLiteral("A");
    frmGetUsername dialog(user);
    QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier); // not the help key
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(help->requests, QStringList({"html:-1", "html:-3", "html:718", "pdf:Contents",
                                           "pdf:Keyboard_Shortcuts", "pdf:frmGetUsername"}));
    settings.PDFHelp = pdf;
    platform::SetHelpHandler(previous);

    EXPECT_EQ(Help::PdfDestination(QStringLiteral("frmGoto")), QStringLiteral("ND_frmGoto"));
    EXPECT_EQ(Help::PdfDestination(QString(40, QLatin1Char('t'))).size(), 31);
    EXPECT_EQ(Help::UpdatePageUrl({7, 0, 10}).toString(),
              QStringLiteral("https://www.tarnsoftware.com/updates/checkforupdate.php"
                             "?Product=TNP&Version=7&PointVersion=0&ServicePackLevel=10"));
    EXPECT_EQ(frmAbout::VersionCaption(7, 0, 10), QStringLiteral("Version 7.0.10"));
}

namespace {

class TipsTest : public ::testing::Test {
protected:
    void WriteTips(int count) {
        QFile file(home.File(QStringLiteral("Tips.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Tips]\r\nCount=%1\r\n").arg(count).toUtf8());
        for (int i = 1; i <= count; ++i)
            file.write(QStringLiteral("%1=Tip /b1number/b0 %1\r\n").arg(i).toUtf8());
    }
    QString folder() const { return home.Path() + QLatin1Char('/'); }

    tests::TempHome home;
    ProgramSettings settings;
};

} // namespace

TEST_F(TipsTest, StepsRoundTheTipsAndRemembersTheLastOne) {
    WriteTips(3);
    settings.LastTip = 3;
    settings.ShowTips = true;
    {
        frmTips tips(settings, folder());
        EXPECT_EQ(tips.CurrentTip(), 1); // after the last one comes the first
        EXPECT_EQ(tips.windowTitle(), QStringLiteral("Tip of the Day #1"));
        EXPECT_EQ(tips.lblTip()->Text(), QStringLiteral("Tip /b1number/b0 1"));
        EXPECT_EQ(tips.TipText(), tips.lblTip()->Text());
        EXPECT_TRUE(tips.chkShowAgain()->isChecked());
        // The panel draws its heading in the heading's blue on the tooltip colour.
        tips.lblTip()->resize(400, 200);
        const QImage panel = tips.lblTip()->grab().toImage();
        bool blue = false;
        for (int y = 0; y < panel.height() && !blue; ++y)
            for (int x = 0; x < panel.width() && !blue; ++x)
                blue = panel.pixelColor(x, y) == QColor(0, 127, 255);
        EXPECT_TRUE(blue);
        tips.cmdPrevious_Click();
        EXPECT_EQ(tips.CurrentTip(), 3);
        tips.cmdNext_Click();
        tips.cmdNext_Click();
        EXPECT_EQ(tips.CurrentTip(), 2);
        tips.chkShowAgain()->setChecked(false);
        tips.cmdClose()->click();
    }
    EXPECT_EQ(settings.LastTip, 2);
    EXPECT_FALSE(settings.ShowTips);
    {
        frmTips tips(settings, folder());
        EXPECT_EQ(tips.CurrentTip(), 3);
        EXPECT_FALSE(tips.chkShowAgain()->isChecked());
    } // closed without a button: still remembered
    EXPECT_EQ(settings.LastTip, 3);
}

TEST_F(TipsTest, NoTipsOrNoFile) {
    WriteTips(0);
    {
        frmTips tips(settings, folder());
        EXPECT_EQ(tips.CurrentTip(), 0);
        EXPECT_EQ(tips.windowTitle(), QStringLiteral("Tip of the day"));
        tips.cmdNext_Click();
        EXPECT_EQ(tips.CurrentTip(), 0);
    }
    QFile::remove(home.File(QStringLiteral("Tips.ini")));
    settings.ShowTips = true;
    settings.LastTip = 2;
    tests::ScriptedPrompts prompts;
    prompts.ExpectMessage(); // the configuration reader's own notice
    prompts.ExpectMessage();
    {
        frmTips tips(settings, folder());
        EXPECT_FALSE(tips.Loaded());
        ASSERT_EQ(prompts.Messages().size(), 2u);
        EXPECT_EQ(prompts.Messages()[1].title, QStringLiteral("Error"));
        tips.show();
        QTRY_VERIFY(!tips.isVisible()); // the dialog ends as soon as it shows
    }
    EXPECT_EQ(settings.LastTip, 0);
    EXPECT_TRUE(settings.ShowTips); // the user's choice stands
}

namespace {

// A dialog of fixed controls: a label, a text box and the buttons.
struct TestDialog {
    TestDialog(bool withHelp) : label(QStringLiteral("Find:"), &dialog), text(&dialog) {
        dialog.setObjectName(QStringLiteral("frmFind"));
        label.setGeometry(12, 12, 60, 20);
        text.setGeometry(80, 12, 200, 20);
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
        if (withHelp) help = new QPushButton(QStringLiteral("Help"), &dialog);
        helpControl = new HelpButton(&dialog);
        dialog.resize(500, 400);
    }
    QDialog dialog;
    QLabel label;
    QLineEdit text;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    HelpButton* helpControl = nullptr;
};

} // namespace

TEST(DialogLayout, StandardButtonLayouts) {
    {
        TestDialog d(false);
        Application::ArrangeDialog(&d.dialog, Application::dlColumnBottomRight, 0, true);
        EXPECT_EQ(d.dialog.size(), QSize(280 + 24 + 72 + 12, 129 - 33 + 0));
        EXPECT_EQ(d.cancel->geometry(), QRect(388 - 84, 96 - 33, 72, 21));
        EXPECT_EQ(d.ok->geometry(), QRect(304, 63 - 27, 72, 21));
        EXPECT_EQ(d.helpControl->pos(), QPoint(388 - d.helpControl->width(), 0));
    }
    {
        TestDialog d(true);
        Application::ArrangeDialog(&d.dialog, Application::dlRowBottomRight, 0, true);
        EXPECT_EQ(d.dialog.width(), 292);
        EXPECT_EQ(d.dialog.height(), 32 + 24 + 21 + 12);
        const int top = d.dialog.height() - 33;
        EXPECT_EQ(d.cancel->geometry(), QRect(292 - 84, top, 72, 21));
        EXPECT_EQ(d.ok->geometry(), QRect(292 - 84 - 78, top, 72, 21));
        EXPECT_EQ(d.help->geometry(), QRect(292 - 84 - 78 - 84, top, 72, 21));
    }
    {
        // Hidden controls count only when asked; a small dialog keeps the minimum size.
        TestDialog d(true);
        d.text.hide();
        Application::ArrangeDialog(&d.dialog, Application::dlColumnTopRight, 0, false);
        EXPECT_EQ(d.dialog.size(), QSize(198, 129));
        EXPECT_EQ(d.help->geometry(), QRect(198 - 84, 12 + 27 + 33, 72, 21));
    }
    {
        TestDialog d(false);
        Application::ArrangeDialog(&d.dialog, Application::dlKeepButtons, 0, true);
        EXPECT_EQ(d.dialog.size(), QSize(500, 400));
        EXPECT_EQ(d.ok->size(), QSize(72, 21));
    }
}

// Dialogs are placed over the main window or the pointer but never leave the screen.
TEST(DialogLayout, DialogsStayOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget mainWindow;
    mainWindow.setGeometry(screen.x() + 10, screen.y() + 10, 200, 150);
    QDialog dialog;
    dialog.resize(300, 200);
    struct Case {
        const char* what;
        int placement;
        QRect owner;
    };
    const Case cases[] = {
        {"over a main window near the top left", Application::fpCentreMainWindow,
         QRect(screen.x() - 150, screen.y() - 100, 200, 150)},
        {"over a main window off the right edge", Application::fpCentreMainWindow,
         QRect(screen.right() - 50, screen.bottom() - 50, 400, 300)},
        {"at the top over the main window", Application::fpTopOverMainWindow,
         QRect(screen.right() - 20, 0, 100, 100)},
        {"centred on the screen", Application::fpCentreScreen, QRect(10, 10, 100, 100)},
    };
    for (const Case& c : cases) {
        mainWindow.setGeometry(c.owner);
        Application::PositionForm(&dialog, c.placement, &mainWindow);
        const QRect placed = dialog.frameGeometry();
        EXPECT_TRUE(screen.contains(placed)) << c.what;
    }
    dialog.move(123, 45);
    Application::PositionForm(&dialog, 5, &mainWindow);
    EXPECT_EQ(dialog.pos(), QPoint(123, 45));
}

namespace {

// Records what is drawn, point by point.
class RecordingTarget : public PaintTarget {
public:
    double Width() const override { return 100; }
    double Height() const override { return 50; }
    void Line(double x1, double y1, double x2, double y2, quint32 color) override {
        lines.push_back({QLine(int(x1), int(y1), int(x2), int(y2)), color});
    }
    void PSet(double x, double y, quint32 color) override { points[{int(x), int(y)}] = color; }
    std::vector<std::pair<QLine, quint32>> lines;
    std::map<std::pair<int, int>, quint32> points;
};

} // namespace

TEST(Frames3D, SplitterGripAndThinBorder) {
    RecordingTarget grip;
    Application::DrawSplitterGrip(grip, 10, 5, false);
    EXPECT_EQ(grip.points.size(), 8u);
    for (auto point : {std::pair{9, 4}, std::pair{10, 4}, std::pair{9, 5}})
        EXPECT_EQ(grip.points[point], 0xFFFFFFu);
    for (auto point :
         {std::pair{11, 4}, std::pair{11, 5}, std::pair{11, 6}, std::pair{10, 6}, std::pair{9, 6}})
        EXPECT_EQ(grip.points[point], 0x707070u);
    EXPECT_EQ(grip.points.count({10, 5}), 0u);
    RecordingTarget pit;
    Application::DrawSplitterGrip(pit, 10, 5, true);
    EXPECT_EQ(pit.points[std::pair(9, 4)], 0x707070u);

    RecordingTarget raised, sunken;
    Application::DrawThin3DBorder(raised, 1, 2, 30, 40, 1);
    Application::DrawThin3DBorder(sunken, 1, 2, 30, 40, 0);
    ASSERT_EQ(raised.lines.size(), 4u);
    EXPECT_EQ(raised.lines[0].first, QLine(1, 2, 1, 40));
    EXPECT_EQ(raised.lines[3].first, QLine(30, 40, 1, 40));
    EXPECT_EQ(raised.lines[0].second, sunken.lines[2].second); // light and dark swap
    EXPECT_EQ(raised.lines[2].second, sunken.lines[0].second);
    EXPECT_NE(raised.lines[0].second, raised.lines[2].second);
}

TEST(MouseWheel, PointerOverAPane) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    QWidget pane(&window);
    pane.setGeometry(10, 20, 50, 40);
    window.show();
    const QPoint origin = pane.mapToGlobal(QPoint(0, 0));
    struct Case {
        QPoint offset;
        bool over;
    };
    // The window rectangle's right and bottom edges count.
    const Case cases[] = {
        {{0, 0}, true}, {{50, 40}, true}, {{51, 40}, false}, {{-1, 10}, false}, {{25, 41}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(MouseWheel::IsMouseOverControl(&pane, origin + c.offset), c.over) << c.offset.x();
        EXPECT_EQ(MouseWheel::IsMouseOverGrid(&pane, origin + c.offset), c.over) << c.offset.x();
    }
    pane.hide();
    EXPECT_FALSE(MouseWheel::IsMouseOverControl(&pane, origin));
    EXPECT_TRUE(MouseWheel::IsMouseOverGrid(&pane, origin));
}

TEST(SystemPrinter, NeedsAnInstalledPrinter) {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        SystemPrinter printer;
        EXPECT_GT(printer.Surface().PaperWidth(), 0);
    } else {
        EXPECT_EQ(tests::ErrorNumberOf([] { SystemPrinter printer; }), 482);
    }
}

namespace {

// Points the desktop's program folders at the test's own for its lifetime.
class TempDesktop {
public:
    explicit TempDesktop(const QString& root) {
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            m_saved.emplace_back(name, qgetenv(name));
            qputenv(name, (root + QLatin1Char('/') + QLatin1String(name)).toUtf8());
        }
    }
    ~TempDesktop() {
        for (const auto& [name, value] : m_saved)
            qputenv(name, value);
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

} // namespace

// The user's guide opens in the desktop's PDF program, the guide one argument of its command.
TEST(HelpDisplay, UsersGuideInTheDesktopsPdfProgram) {
    tests::TempHome home;
    // The guide this test writes goes into the home's own shared data, never the shipped one.
    QDir().mkpath(home.File(QStringLiteral("shared")));
    TempDesktop desktop(home.Path());
    const auto previous = platform::SetHelpHandler(nullptr);
    Help::InstallHelpViewer();
    {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage();
        platform::ShowPDFHelp(QStringLiteral("frmGoto"));
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Help Requires a PDF Reader"));
        EXPECT_EQ(prompts.Messages()[0].prompt,
                  QStringLiteral("A PDF reader is required to display Tarn Index's Help "
                                 "content.\r\n\r\nNo program is registered to open PDF "
                                 "files.\r\n"));
    }

    const QString applications = home.Path() + QStringLiteral("/XDG_DATA_HOME/applications");
    QDir().mkpath(applications);
    const QString reader = home.File(QStringLiteral("reader"));
    const QString record = home.File(QStringLiteral("arguments"));
    QFile script(reader);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n").arg(record).toUtf8());
    script.close();
    QFile::setPermissions(reader,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile entry(applications + QStringLiteral("/reader.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(("[Desktop Entry]\nType=Application\nName=Reader\nExec=\"" + reader.toUtf8() +
                 "\" %f\nMimeType=application/pdf;\n"));
    entry.close();
    {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage(); // the guide is not there yet
        platform::ShowPDFHelp(QStringLiteral("frmGoto"));
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_TRUE(
            prompts.Messages()[0].prompt.startsWith(QStringLiteral("Help could not be displayed")));
    }
    QDir().mkpath(QFileInfo(Help::UsersGuidePath()).path());
    QFile guide(Help::UsersGuidePath());
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    platform::ShowPDFHelp(QStringLiteral("frmGoto"));
    QTRY_VERIFY(QFile::exists(record));
    QFile arguments(record);
    QTRY_VERIFY(arguments.open(QIODevice::ReadOnly) && arguments.size() > 0);
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()),
              QStringLiteral("1\n") + Help::UsersGuidePath() + QStringLiteral("\n"));
    arguments.close();

    // A reader that takes named destinations opens the guide at the topic.
    const QString evince = home.File(QStringLiteral("evince"));
    ASSERT_TRUE(QFile::copy(reader, evince));
    QFile::remove(record);
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
    entry.write(("[Desktop Entry]\nType=Application\nName=Reader\nExec=\"" + evince.toUtf8() +
                 "\" %f\nMimeType=application/pdf;\n"));
    entry.close();
    platform::ShowPDFHelp(QStringLiteral("frmGoto"));
    QTRY_VERIFY(QFile::exists(record));
    QTRY_VERIFY(arguments.open(QIODevice::ReadOnly) && arguments.size() > 0);
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()),
              QStringLiteral("2\n--named-dest=ND_frmGoto\n") + Help::UsersGuidePath() +
                  QStringLiteral("\n"));
    platform::SetHelpHandler(previous);
}
