#include "controls/findreplace/PanelDrawing.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/system/PropertyBag.h"

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace TarnFindReplace;
using namespace TarnFindReplace::PanelDrawing;

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Green = 0x00FF00;
constexpr quint32 Blue = 0x00FF7E39;

quint32 At(const QImage& image, int x, int y) {
    return platform::FromQColor(image.pixelColor(x, y));
}

// A white image of w x h pixels drawn on in twips.
QImage Drawn(int w, int h, const std::function<void(platform::PaintTarget&)>& draw) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterTarget target(painter, platform::ScreenTwipsPerPixel);
    draw(target);
    return image;
}

int CountOf(const QImage& image, quint32 color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += At(image, x, y) == color;
    return count;
}

} // namespace

TEST(PanelDrawing, EdgesCornersAndArrows) {
    QImage image = Drawn(20, 10, [](platform::PaintTarget& t) {
        DrawEdge(t, edgeTop, 4, 4, Red);
        DrawEdge(t, edgeRight, 0, 4, Green);
    });
    EXPECT_EQ(At(image, 3, 0), White);
    EXPECT_EQ(At(image, 4, 0), Red);
    EXPECT_EQ(At(image, 15, 0), Red);
    EXPECT_EQ(At(image, 16, 0), White);
    EXPECT_EQ(At(image, 19, 5), Green);
    EXPECT_EQ(At(image, 19, 6), White);

    image = Drawn(10, 10, [](platform::PaintTarget& t) {
        DrawCorner(t, cornerBottomRight, Red, 0);
        DrawCornerAt(t, cornerTopLeft, 50, 50, Red, Green);
    });
    EXPECT_EQ(CountOf(image, Red), 5);
    EXPECT_EQ(CountOf(image, Green), 0);
    EXPECT_EQ(At(image, 6, 9), Red);
    EXPECT_EQ(At(image, 8, 8), Red);
    image =
        Drawn(10, 10, [](platform::PaintTarget& t) { DrawCorner(t, cornerTopLeft, Red, Green); });
    EXPECT_EQ(At(image, 0, 0), Green);
    EXPECT_EQ(At(image, 1, 1), Red);
    EXPECT_EQ(CountOf(image, Green), 5);

    image = Drawn(20, 20, [](platform::PaintTarget& t) {
        DrawArrowHead(t, 75, 150, arrowRight, Red);
        DrawArrowHead(t, 150, 0, arrowLeft, Green);
    });
    EXPECT_EQ(CountOf(image, Red), 9 + 7 + 5 + 3 + 1);
    EXPECT_EQ(CountOf(image, Green), 0);
    EXPECT_EQ(At(image, 5, 6), Red); // base column, 9 high: rows 6 to 14
    EXPECT_EQ(At(image, 5, 14), Red);
    EXPECT_EQ(At(image, 9, 10), Red); // tip
}

TEST(CriteriaDrawing, OutlineAndBracketOfTheFindControl) {
    TarnFindControl control;
    control.SetBackColor(Green);
    control.show();
    QImage image = control.grab().toImage();
    // One line: the outline, no bracket.
    EXPECT_EQ(At(image, 10, 0), 0u);
    EXPECT_EQ(At(image, 0, 0), Green);
    EXPECT_EQ(At(image, 0, 10), 0u);
    EXPECT_EQ(CountOf(image, Blue), 0);
    control.SetLogicChoice(1, foAnd);
    control.SetControlIndex(1);
    image = control.grab().toImage();
    // Arrow heads at the middle of line 1 (top 4 + 15 pixels), lines down at 5 pixels and 90
    // twips before the right edge, the bottom line 5 pixels above the control's bottom.
    const int middle = 4 + 15;
    const int right = control.width() - 6;
    EXPECT_EQ(At(image, 5, middle), Blue);
    EXPECT_EQ(At(image, 9, middle), Blue);
    EXPECT_EQ(At(image, right, middle), Blue);
    const int options = control.OptionsPanel()->y();
    EXPECT_EQ(At(image, 5, options + 10), Blue);
    EXPECT_EQ(At(image, right, options + 10), Blue);
    const int bottomLine = control.height() - 5;
    EXPECT_EQ(At(image, 40, bottomLine), Blue);
    EXPECT_EQ(At(image, 40, control.height() - 1), 0u); // bottom edge of the outline
    EXPECT_EQ(At(image, 0, control.height() - 1), Green);
}

TEST(CriteriaDrawing, MoreButtonResizesAndReportsTheChange) {
    TarnReplaceCtrl control;
    QSignalSpy resized(&control, &CriteriaControl::Resize);
    const int before = control.height();
    control.ClickMore();
    ASSERT_EQ(resized.count(), 1);
    EXPECT_FLOAT_EQ(resized.at(0).at(0).toFloat(), float((control.height() - before) * 15));
    EXPECT_EQ(control.height() - before, control.MorePanel()->height());
    control.ClickMore();
    EXPECT_EQ(control.height(), before);
}

// A dialog holding a strip and both criteria controls closes with one SaveSettings and is
// deleted cleanly.
TEST(CriteriaDrawing, DialogWithAllThreeControlsClosesAndDeletes) {
    auto* dialog = new QDialog;
    auto* strip = new TarnTabCtrl::Tarn_TabStrip(dialog);
    auto* find = new TarnFindControl(dialog);
    auto* replace = new TarnReplaceCtrl(dialog);
    QSignalSpy saved(strip, &TarnTabCtrl::Tarn_TabStrip::SaveSettings);
    dialog->show();
    find->SetLogicChoice(1, foAnd);
    replace->ClickPlus();
    dialog->close();
    EXPECT_EQ(saved.count(), 1);
    delete dialog;

    // A window deleted while shown raises nothing from its destructors.
    auto* shown = new QDialog;
    auto* other = new TarnTabCtrl::Tarn_TabStrip(shown);
    new TarnFindControl(shown);
    new TarnReplaceCtrl(shown);
    QSignalSpy none(other, &TarnTabCtrl::Tarn_TabStrip::SaveSettings);
    shown->show();
    delete shown;
    EXPECT_EQ(none.count(), 0);
}

TEST(CriteriaDrawing, BackColorIsStored) {
    TarnReplaceCtrl control;
    platform::PropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_FALSE(bag.Contains(QStringLiteral("BackColor")));
    control.SetBackColor(Green);
    control.WriteProperties(bag);
    TarnFindControl copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.BackColor(), Green);
    copy.ReadProperties(platform::PropertyBag());
    EXPECT_EQ(copy.BackColor(), 0x8000000Fu);
}
