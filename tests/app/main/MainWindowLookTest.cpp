// What the main window paints, probed in its grabbed image: every area of it is painted; and
// what its toolbars show.
#include "platform/commandbars/CommandBars.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <map>

namespace {

class MainWindowLook : public MainWindowFixture {};

// The longest run of rows, within `area` of the image (logical pixels), in which more than half
// of the pixels are pure black: what an area nobody paints shows in a grab.
int LongestBlackBand(const QImage& image, const QRect& area) {
    const double ratio = image.devicePixelRatio();
    const QRect pixels(
        QPoint(int(area.left() * ratio), int(area.top() * ratio)),
        QPoint(int((area.right() + 1) * ratio) - 1, int((area.bottom() + 1) * ratio) - 1));
    int longest = 0;
    int run = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        int black = 0;
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0) ++black;
        run = black * 2 > pixels.width() ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return int(longest / ratio);
}

// The grid, the pane and the strip under the grid are painted in the window's first screen.
TEST_F(MainWindowLook, EveryAreaOfTheWindowIsPainted) {
    AddAnimals();
    Start({path});
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    for (QWidget* area : {static_cast<QWidget*>(window->Grid()), window->centralWidget()}) {
        ASSERT_NE(area, nullptr);
        const QRect place(area->mapTo(window.get(), QPoint(0, 0)), area->size());
        EXPECT_LT(LongestBlackBand(image, place), 3) << area->objectName().toStdString();
    }
}

// The Enter Locator box, which "," opens over rows of the grid marked with Shift+Down, draws the
// theme's border: its dialog builds the box in code and sets up nothing of its look.
TEST_F(MainWindowLook, EnterLocatorBoxDrawsTheThemeBorder) {
    AddAnimals();
    Start({path});
    FocusGrid();
    tests::PressKey(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(window->Grid()->SelectedRecs_Count(), 2);
    tests::ScriptedDialogs dialogs;
    QStringList border;
    dialogs.Expect([&](QDialog& dialog) {
        auto* box = dialog.findChild<TarnTextbox::TarnTextbox*>(QStringLiteral("txtLocator"));
        ASSERT_NE(box, nullptr);
        const QImage image = box->grab().toImage();
        const double ratio = image.devicePixelRatio();
        for (const QPoint edge : {QPoint(0, 0), QPoint(box->width() / 2, box->height() - 1),
                                  QPoint(box->width() - 1, box->height() / 2)})
            border << image.pixelColor(int(edge.x() * ratio), int(edge.y() * ratio)).name();
        dialog.reject();
    });
    tests::TypeKeys(QStringLiteral(","));
    EXPECT_EQ(dialogs.Shown(), 1);
    const QString blue = QColor(127, 157, 185).name();
    EXPECT_EQ(border.join(u' ').toStdString(),
              QStringList({blue, blue, blue}).join(u' ').toStdString());
}

// The caption as a toolbar button shows it: without its access-key marks and its "...".
QString ButtonText(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
        shown.append(caption.at(i));
    }
    return shown.remove(QStringLiteral("...")).trimmed();
}

// Each toolbar's width and the tools that stand on it rather than in its overflow.
std::map<QString, std::pair<int, QStringList>> ToolbarRoom(platform::CommandBars& bars) {
    std::map<QString, std::pair<int, QStringList>> room;
    for (int b = 0; b < bars.BandCount(); ++b) {
        auto* toolbar = qobject_cast<QToolBar*>(bars.BandAt(b).Widget());
        if (!toolbar || !toolbar->isVisible()) continue;
        QStringList standing;
        for (QAction* action : toolbar->actions())
            if (QWidget* button = toolbar->widgetForAction(action); button && button->isVisible())
                standing << action->objectName();
        room[bars.BandAt(b).Name()] = {toolbar->width(), standing};
    }
    return room;
}

// Opening the menus gives their items the key column; the toolbar buttons keep their captions
// alone, so no toolbar grows and pushes tools into an overflow.
TEST_F(MainWindowLook, ToolbarButtonsShowTheirCaptionsAloneAfterTheMenusOpen) {
    AddAnimals();
    Start({path});
    platform::CommandBars& bars = *window->Toolbars();
    const auto before = ToolbarRoom(bars);
    QMenuBar* menus = window->menuBar();
    int opened = 0;
    for (QAction* title : menus->actions()) {
        if (!title->isVisible() || !title->menu()) continue;
        QTest::mouseClick(menus, Qt::LeftButton, {}, menus->actionGeometry(title).center());
        QMenu* menu = title->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
            << title->text().toStdString();
        ++opened;
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    EXPECT_GE(opened, 10);
    auto* edit = qobject_cast<QMenu*>(bars.BandByName(QStringLiteral("EditBand")).Widget());
    ASSERT_NE(edit, nullptr);
    auto* append = edit->findChild<QAction*>(QStringLiteral("miAppendNew"));
    ASSERT_NE(append, nullptr);
    EXPECT_EQ(append->text(), QStringLiteral("Append &New\tCtrl+Ins"));

    int buttons = 0;
    for (int b = 0; b < bars.BandCount(); ++b) {
        platform::Band& band = bars.BandAt(b);
        auto* toolbar = qobject_cast<QToolBar*>(band.Widget());
        if (band.Type() != platform::BandType::Toolbar || !toolbar) continue;
        const QList<QAction*> actions = toolbar->actions();
        for (int i = 0; i < band.Count() && i < actions.size(); ++i) {
            platform::Tool& tool = band.ToolAt(i);
            auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(actions[i]));
            if (tool.Separator() || !button) continue;
            ++buttons;
            EXPECT_EQ(button->text().toStdString(), ButtonText(tool.Caption()).toStdString())
                << band.Name().toStdString() << " " << tool.Name().toStdString();
        }
    }
    EXPECT_GT(buttons, 20);
    QApplication::processEvents();
    const auto after = ToolbarRoom(bars);
    ASSERT_FALSE(before.empty());
    for (const auto& [name, room] : before) {
        ASSERT_TRUE(after.count(name)) << name.toStdString();
        EXPECT_EQ(after.at(name).first, room.first) << name.toStdString();
        EXPECT_EQ(after.at(name).second.join(u' ').toStdString(),
                  room.second.join(u' ').toStdString())
            << name.toStdString();
    }
}

} // namespace
