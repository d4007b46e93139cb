// A client program as another program's developer writes one: it sees the library's public
// header alone, links the shared library, and draws with its own painter.

#include "client/Quill10.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An image of 96 logical dots per inch, white.
QImage Page(int width = 200, int height = 60) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

bool IsInk(QRgb pixel) {
    return qGray(pixel) < 160;
}

// The columns [from, to) and rows [top, bottom) hold a pixel for which `test` holds.
template <class Test>
bool Any(const QImage& image, int from, int to, int top, int bottom, Test test) {
    for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x)
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
            if (test(image.pixel(x, y))) return true;
    return false;
}

const QString kFace = QStringLiteral("Liberation Sans");

} // namespace

TEST(DrawClient, PointSizeBecomesPixelsOfTheDeviceHalvesToEven) {
    QImage image = Page();
    QPainter painter(&image);
    ASSERT_EQ(painter.device()->logicalDpiY(), 96);
    struct Case {
        float points;
        int pixels;
    };
    const Case cases[] = {{10, 13}, {12, 16}, {1.875f, 2}, {2.625f, 4}, {3.375f, 4}};
    for (const Case& c : cases) {
        Quill10::Draw draw;
        draw.SetHdc(&painter);
        ASSERT_TRUE(draw.SetFont(kFace, c.points));
        EXPECT_EQ(painter.font().pixelSize(), c.pixels) << c.points;
        EXPECT_EQ(draw.FontName(), kFace);
        EXPECT_EQ(draw.FontSize(), 10); // SetFont leaves the size property alone
    }
}

TEST(DrawClient, StringsFollowOneAnotherFromTheTopOfTheirLine) {
    QImage image = Page();
    QPainter painter(&image);
    Quill10::Draw draw;
    draw.SetHdc(&painter);
    ASSERT_TRUE(draw.SetFont(kFace, 10));
    const int width = draw.TextWidth("HH");
    const int height = draw.TextHeight("HH");
    ASSERT_GT(width, 8);
    ASSERT_GT(height, 10);
    draw.DrawStringAT("HH", 10, 20);
    EXPECT_EQ(draw.CurrentX(), 10 + width);
    draw.DrawString("HH");
    EXPECT_EQ(draw.CurrentX(), 10 + 2 * width);
    EXPECT_EQ(draw.CurrentY(), 20);
    painter.end();

    EXPECT_FALSE(Any(image, 0, 10, 0, 60, IsInk)) << "nothing left of X";
    EXPECT_FALSE(Any(image, 0, 200, 0, 20, IsInk)) << "nothing above the line's top";
    EXPECT_FALSE(Any(image, 0, 200, 20 + height, 60, IsInk)) << "nothing below the line";
    EXPECT_TRUE(Any(image, 10, 10 + width, 20, 20 + height, IsInk));
    EXPECT_TRUE(Any(image, 10 + width, 10 + 2 * width, 20, 20 + height, IsInk));
    EXPECT_FALSE(Any(image, 10 + 2 * width + 1, 200, 0, 60, IsInk)) << "nothing after both";
}

TEST(DrawClient, ColoursAndTheBackgroundModes) {
    const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; };
    const auto green = [](QRgb p) { return qGreen(p) > 200 && qRed(p) < 80 && qBlue(p) < 80; };
    for (bool transparent : {false, true}) {
        QImage image = Page();
        QPainter painter(&image);
        Quill10::Draw draw;
        draw.SetHdc(&painter);
        draw.SetColor(0x0000FF);     // red
        draw.SetBackColor(0x00FF00); // green
        draw.SetTransparent(transparent);
        ASSERT_TRUE(draw.SetFont(kFace, 14));
        draw.DrawStringAT("Wi", 5, 5);
        const int right = draw.CurrentX();
        const int bottom = 5 + draw.TextHeight("Wi");
        painter.end();
        EXPECT_TRUE(Any(image, 5, right, 5, bottom, red)) << transparent;
        EXPECT_EQ(Any(image, 5, right, 5, bottom, green), !transparent) << transparent;
        EXPECT_FALSE(Any(image, right + 1, 200, 0, 60, green)) << transparent;
    }
}

TEST(DrawClient, ColourChangesOnlyWhenItDiffers) {
    QImage image = Page();
    QPainter painter(&image);
    painter.setPen(QColor(Qt::blue));
    painter.setBackground(QColor(Qt::yellow));
    Quill10::Draw draw;
    draw.SetHdc(&painter);
    draw.SetColor(0);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
    draw.SetColor(0x00FF00);
    EXPECT_EQ(painter.pen().color(), QColor(0, 255, 0));
    draw.SetBackColor(0x0000FF);
    EXPECT_EQ(painter.background().color(), QColor(255, 0, 0));
    EXPECT_EQ(draw.LastBackColor(), 0x00FFFF); // yellow
}

TEST(DrawClient, FontAttributesNeedAFontOfDrawsOwn) {
    QImage image = Page();
    QPainter painter(&image);
    Quill10::Draw draw;
    draw.SetHdc(&painter);
    draw.SetBold(true);
    EXPECT_FALSE(draw.Bold());
    EXPECT_FALSE(painter.font().bold());

    ASSERT_TRUE(draw.SetFont(kFace, 10));
    draw.SetBold(true);
    draw.SetItalic(true);
    EXPECT_TRUE(painter.font().bold());
    EXPECT_TRUE(painter.font().italic());
    draw.SetFontSize(20);
    EXPECT_EQ(painter.font().pixelSize(), 27);
    EXPECT_TRUE(painter.font().bold()); // a new size keeps the attributes
    ASSERT_TRUE(draw.SetFont(kFace, 10));
    EXPECT_FALSE(painter.font().bold()); // a plain font
    EXPECT_TRUE(draw.Bold());

    // A face name is taken whole.
    const QString longName = QStringLiteral("A Face Name Well Beyond Thirty-One Characters");
    draw.SetFontName(longName);
    EXPECT_EQ(painter.font().family(), longName);
    EXPECT_EQ(draw.FontName(), longName);
}

TEST(DrawClient, CharacterSetOfAFace) {
    QImage image = Page();
    QPainter painter(&image);
    Quill10::Draw draw;
    draw.SetHdc(&painter);
    EXPECT_EQ(draw.CharSet(kFace), 0);
    EXPECT_EQ(painter.font().family(), kFace);
    EXPECT_EQ(painter.font().pixelSize(), 13);
    EXPECT_EQ(draw.FontName(), kFace);
    if (QFontDatabase::writingSystems("OpenSymbol") ==
        QList<QFontDatabase::WritingSystem>{QFontDatabase::Symbol})
        EXPECT_EQ(draw.CharSet("OpenSymbol"), 2);
}

TEST(DrawClient, EndingGivesThePainterItsFontBack) {
    QImage image = Page();
    QPainter painter(&image);
    const QFont earlier("Liberation Mono", 7);
    painter.setFont(earlier);
    {
        Quill10::Draw draw;
        draw.SetHdc(&painter);
        ASSERT_TRUE(draw.SetFont(kFace, 20));
        ASSERT_TRUE(draw.ResetFont("Liberation Serif", 9));
        EXPECT_EQ(painter.font().family(), "Liberation Serif");
    }
    EXPECT_EQ(painter.font(), earlier);
}

TEST(DrawClient, WithoutAnActivePainterNothingIsDrawnOrMeasured) {
    Quill10::Draw none;
    EXPECT_FALSE(none.SetFont(kFace, 10));
    none.DrawStringAT("abc", 4, 5);
    EXPECT_EQ(none.CurrentX(), 4);
    EXPECT_EQ(none.TextWidth("abc"), 0);
    EXPECT_EQ(none.TextHeight("abc"), 0);
    EXPECT_EQ(none.CharSet(kFace), 0);

    QImage image = Page();
    QPainter painter(&image);
    Quill10::Draw draw;
    draw.SetHdc(&painter);
    ASSERT_TRUE(draw.SetFont(kFace, 10));
    painter.end();
    draw.DrawStringAT("abc", 4, 5);
    EXPECT_EQ(draw.CurrentX(), 4);
    EXPECT_EQ(draw.TextWidth("abc"), 0);
    draw.SetBold(true);
    EXPECT_FALSE(draw.ResetFont(kFace, 12));
    draw.SetHdc(nullptr);
    EXPECT_EQ(draw.TextWidth("abc"), 0);
    EXPECT_EQ(image.pixel(5, 10), QColor(Qt::white).rgb());
}

// Every public class, as a program that loads the library uses it.
TEST(ClientProgram, UsesEveryClass) {
    Quill10::Interface client;
    // Not connected: every command fails plainly.
    EXPECT_EQ(client.GetEntry(), "");
    EXPECT_EQ(client.CurRowRecNo(), 0);
    Quill10::IndexRows& rows = client.IndexRows();
    EXPECT_EQ(rows.Count(), 0);
    for (const std::shared_ptr<Quill10::IndexRow>& row : rows)
        ADD_FAILURE() << row->Record();
    EXPECT_THROW(rows.Item(1), std::out_of_range);

    Quill10::TextStyle style;
    style.SetItalic(true);
    Quill10::StyledText text;
    text.SetTarnText("/b1Bold/b0 and plain");
    EXPECT_EQ(text.WordCount(), 5);
    const auto runs = text.Segments();
    runs->Add("!", style);
    EXPECT_EQ(text.TarnText(), "/b1Bold/b0 and plain/i1!/i0");
    for (const std::shared_ptr<Quill10::Segment>& run : runs->NewEnum())
        EXPECT_FALSE(run->Text().isEmpty());
    for (const std::shared_ptr<Quill10::Word>& word : text.Words()->NewEnum())
        EXPECT_GE(word->SegmentCount(), 1);
    Quill10::Segment loose;
    Quill10::Word word;
    word.AppendSegment(loose);
    Quill10::SegmentCollection ownRuns;
    Quill10::WordCollection noWords;
    EXPECT_EQ(ownRuns.IndexOf(loose) + noWords.Count() + word.SegmentCount(), 1);
    EXPECT_EQ(text.StuffStr("ab", 2, 0, "X", &style), "a/i1X/i0b");
    Quill10::CodeFlags codes;
    EXPECT_EQ(Quill10::StyledText::OnCodes(style, codes), "/i1");
    EXPECT_TRUE(codes.Italic);

    Quill10::TextCase cases;
    EXPECT_EQ(cases.UpperCase("/i1ab/i0", 0, -1), "/i1AB/i0");
    Quill10::cReplaceData replace;
    replace.SetStrikeout(true);
    EXPECT_TRUE(replace.Strikeout());

    QImage image = Page();
    QPainter painter(&image);
    Quill10::Draw draw;
    draw.SetHdc(&painter);
    EXPECT_TRUE(draw.SetFont(kFace, 10));
}

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("TARN_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
