// The header and footer page of the document options dialog over a working copy of its own:
// every control stored into the band it edits, loading and reverting, the fonts kept by name,
// the placement of the band texts, and the bands drawn into a preview image.
#include "app/config/Folders.h"
#include "app/controls/SpinTextbox.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/DocumentOptionsPages.h"
#include "app/options/HeaderFooterPage.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeaderInfo.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace TarnIndex;
using Galley::iDocumentInfo;
using Galley::iHeaderInfo;

namespace {

// Installed font names the tests choose, so that no test depends on the machine's fonts.
const QStringList TestFonts = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"),
                               QStringLiteral("Liberation Sans")};

QString BandText(const iHeaderInfo& band) {
    return band.All();
}

class HeaderFooterPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedFonts = Application::ScreenFontList;
        Application::ScreenFontList = TestFonts;
        Application::ScreenFontCount = int(TestFonts.size());
        // The index's own settings: every field of the page differs between the two bands.
        stored.Header()->SetRightCaption(QStringLiteral("Index right"));
        stored.Header()->SetLeftCaption(QStringLiteral("Index left"));
        stored.Header()->Font()->SetName(QStringLiteral("Liberation Serif"));
        stored.Header()->Font()->SetSize(12);
        stored.Header()->SetAlignment(Galley::haCentered);
        stored.Header()->SetBorder(Galley::hbThin);
        stored.Footer()->SetRightCaption(QStringLiteral("Foot right"));
        stored.Footer()->SetLeftCaption(QStringLiteral("Foot left"));
        stored.Footer()->Font()->SetName(QStringLiteral("DejaVu Sans"));
        stored.Footer()->Font()->SetSize(10);
        stored.Footer()->SetAlignment(Galley::haOutsideEdge);
        stored.Footer()->SetBorder(Galley::hbThick);
        stored.SetPageNoAlignment(Galley::paOutsideEdgeOfFooter);
        stored.SetPageNoStyle(Galley::pnsArabic);
        stored.SetStartingPageNo(5);
        working.SetAll(stored.All());
        page = std::make_unique<HeaderFooterPage>(working, nullptr);
        page->FillLists();
        page->resize(420, 360);
        page->show();
        QApplication::processEvents();
        page->LoadHeaderFooterControls(1);
    }
    void TearDown() override {
        page.reset();
        Application::ScreenFontList = m_savedFonts;
        Application::ScreenFontCount = int(m_savedFonts.size());
    }

    template <typename T> T* Control(const char* name) {
        T* control = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void ShowBand(int tab) {
        Control<TarnTabCtrl::Tarn_TabStrip>("tabHeaderFooter")->SetCurrentTab(qint16(tab));
        QApplication::processEvents();
    }

    iDocumentInfo stored;
    iDocumentInfo working;
    std::unique_ptr<HeaderFooterPage> page;

private:
    QStringList m_savedFonts;
};

// One edit of a control as the indexer makes it, and the field of the working copy it lands in.
struct ControlCase {
    int Band; // 1 header, 2 footer
    const char* Control;
    std::function<void(HeaderFooterPageTest&, QWidget&)> Edit;
    std::function<QString(const iDocumentInfo&, const iHeaderInfo&)> Field;
    QString Expected;
};

void SelectItem(QWidget& control, int index) {
    static_cast<QComboBox&>(control).setCurrentIndex(index);
}
void TypeInto(QWidget& control, const QString& text) {
    if (auto* list = qobject_cast<QComboBox*>(&control))
        list->setEditText(text);
    else if (auto* spin = dynamic_cast<SpinTextbox*>(&control))
        spin->txtSpin()->setText(text);
    else
        static_cast<TarnTextbox::TarnTextbox&>(control).SetTextTarn(text);
}

std::function<void(HeaderFooterPageTest&, QWidget&)> Select(int index) {
    return [index](HeaderFooterPageTest&, QWidget& c) { SelectItem(c, index); };
}
std::function<void(HeaderFooterPageTest&, QWidget&)> Type(const char* text) {
    return [text](HeaderFooterPageTest&, QWidget& c) { TypeInto(c, QString::fromUtf8(text)); };
}

QString RightCaption(const iDocumentInfo&, const iHeaderInfo& b) {
    return b.RightCaption();
}
QString LeftCaption(const iDocumentInfo&, const iHeaderInfo& b) {
    return b.LeftCaption();
}
QString FontName(const iDocumentInfo&, const iHeaderInfo& b) {
    return b.Font()->Name();
}
QString FontSize(const iDocumentInfo&, const iHeaderInfo& b) {
    return platform::SingleToText(b.Font()->Size());
}
QString Alignment(const iDocumentInfo&, const iHeaderInfo& b) {
    return QString::number(b.Alignment());
}
QString Border(const iDocumentInfo&, const iHeaderInfo& b) {
    return QString::number(b.Border());
}
QString PagePlacement(const iDocumentInfo& d, const iHeaderInfo&) {
    return QString::number(d.PageNoAlignment());
}
QString PageStyle(const iDocumentInfo& d, const iHeaderInfo&) {
    return QString::number(d.PageNoStyle());
}
QString StartingPage(const iDocumentInfo& d, const iHeaderInfo&) {
    return QString::number(d.StartingPageNo());
}

TEST_F(HeaderFooterPageTest, EachControlStoresIntoTheBandItEditsAndRepaints) {
    const std::vector<ControlCase> cases = {
        {1, "txtRightCaption", Type("Chapter index"), RightCaption, "Chapter index"},
        {1, "txtLeftCaption", Type("Left running head"), LeftCaption, "Left running head"},
        // Codes are stored as typed.
        {1, "txtRightCaption", Type("/b1Bold/b0 index"), RightCaption, "/b1Bold/b0 index"},
        {1, "cboHeaderFont", Select(1), FontName, "Liberation Sans"},
        {1, "cboHeaderFontSize", Select(3), FontSize, "14"},
        {1, "cboHeaderFontSize", Type("13.5 pt"), FontSize, "13.5"},
        // Text that does not begin with a number is size 0.
        {1, "cboHeaderFontSize", Type("large"), FontSize, "0"},
        {1, "cboHeaderAlignment", Select(1), Alignment, "1"},
        {1, "cboBorder", Select(2), Border, "2"},
        {2, "txtRightCaption", Type("Page foot"), RightCaption, "Page foot"},
        {2, "txtLeftCaption", Type("Even foot"), LeftCaption, "Even foot"},
        {2, "cboHeaderFont", Select(2), FontName, "Liberation Serif"},
        {2, "cboHeaderFontSize", Type("0.5"), FontSize, "0.5"},
        {2, "cboHeaderAlignment", Select(0), Alignment, "0"},
        {2, "cboBorder", Select(0), Border, "0"},
        {1, "cboPageAlignment", Select(1), PagePlacement, "1"},
        {2, "cboPageNoStyle", Select(2), PageStyle, "2"},
        {1, "spnStartingPage", Type("17"), StartingPage, "17"},
        // Halves go to the even neighbour.
        {1, "spnStartingPage", Type("12.5"), StartingPage, "12"},
        // A box that holds no number, or one no page number holds, keeps the old value.
        {1, "spnStartingPage", Type("abc"), StartingPage, "5"},
        {1, "spnStartingPage", Type(""), StartingPage, "5"},
        {2, "spnStartingPage", Type("40000"), StartingPage, "5"},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(std::string(c.Control) + " band " + std::to_string(c.Band) + " -> " +
                     c.Expected.toStdString());
        working.SetAll(stored.All());
        ShowBand(c.Band);
        page->LoadHeaderFooterControls(c.Band);
        // The sorted list shows the three test fonts.
        ASSERT_EQ(Control<QComboBox>("cboHeaderFont")->count(), 3);
        const iHeaderInfo& edited = c.Band == 1 ? *working.Header() : *working.Footer();
        const iHeaderInfo& other = c.Band == 1 ? *working.Footer() : *working.Header();
        const QString otherBefore = BandText(other);
        QSignalSpy repaints(page.get(), &HeaderFooterPage::PreviewChanged);
        QWidget* control = Control<QWidget>(c.Control);
        ASSERT_NE(control, nullptr);
        c.Edit(*this, *control);
        EXPECT_EQ(c.Field(working, edited), c.Expected);
        EXPECT_EQ(BandText(other), otherBefore) << "the other band changed";
        if (c.Field(working, edited) !=
            c.Field(stored, c.Band == 1 ? *stored.Header() : *stored.Footer())) {
            EXPECT_GT(repaints.count(), 0) << "no repaint";
        }
    }
}

// The font list is in alphabetical order, so the second test font sorts last.
TEST_F(HeaderFooterPageTest, ListsHoldTheirItemsInOrder) {
    auto items = [this](const char* name) {
        QStringList texts;
        auto* list = Control<QComboBox>(name);
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(items("cboHeaderFont"), "DejaVu Sans|Liberation Sans|Liberation Serif");
    EXPECT_EQ(items("cboHeaderFontSize"), "8|10|12|14|16|18|20|22|24");
    EXPECT_EQ(items("cboHeaderAlignment"), "Centered|Outside Edge");
    EXPECT_EQ(items("cboBorder"), "None|Thin|Thick");
    EXPECT_EQ(items("cboPageAlignment"), "Centered in header|Outside edge of header|"
                                         "Centered in footer|Outside edge of footer");
    EXPECT_EQ(items("cboPageNoStyle"), "Don't number pages|1, 2, 3, ...|i, ii, iii, ...");
}

TEST_F(HeaderFooterPageTest, EachBandShowsItsOwnValuesAndKeepsItsEdits) {
    auto shown = [this] {
        return QStringList{Control<TarnTextbox::TarnTextbox>("txtRightCaption")->TextTarn(),
                           Control<TarnTextbox::TarnTextbox>("txtLeftCaption")->TextTarn(),
                           Control<QComboBox>("cboHeaderFont")->currentText(),
                           Control<QComboBox>("cboHeaderFontSize")->currentText(),
                           Control<QComboBox>("cboHeaderAlignment")->currentText(),
                           Control<QComboBox>("cboBorder")->currentText(),
                           Control<QComboBox>("cboPageAlignment")->currentText(),
                           Control<QComboBox>("cboPageNoStyle")->currentText(),
                           Control<SpinTextbox>("spnStartingPage")->Text()}
            .join(QLatin1Char('|'))
            .toStdString();
    };
    EXPECT_EQ(page->CurrentBandTab(), 1);
    EXPECT_EQ(shown(), "Index right|Index left|Liberation Serif|12|Centered|Thin|"
                       "Outside edge of footer|1, 2, 3, ...|5");
    // Loading changed nothing in the working copy.
    EXPECT_EQ(working.All(), stored.All());

    TypeInto(*Control<QWidget>("txtRightCaption"), QStringLiteral("Typed in the header"));
    ShowBand(2);
    EXPECT_EQ(page->CurrentBandTab(), 2);
    EXPECT_EQ(shown(), "Foot right|Foot left|DejaVu Sans|10|Outside Edge|Thick|"
                       "Outside edge of footer|1, 2, 3, ...|5");
    ShowBand(1);
    EXPECT_EQ(Control<TarnTextbox::TarnTextbox>("txtRightCaption")->TextTarn(),
              "Typed in the header");
    EXPECT_EQ(working.Header()->RightCaption(), "Typed in the header");
    EXPECT_EQ(working.Footer()->RightCaption(), "Foot right");
}

// A stored font that is not installed here keeps its name: it is listed, selected and stays
// the band's font in the working copy.
TEST_F(HeaderFooterPageTest, AFontThatIsNotInstalledKeepsItsName) {
    stored.Header()->Font()->SetName(QStringLiteral("Garamond Premier"));
    stored.Footer()->Font()->SetName(QStringLiteral("Zapf Humanist"));
    working.SetAll(stored.All());
    page->LoadHeaderFooterControls(1);
    auto* fonts = Control<QComboBox>("cboHeaderFont");
    EXPECT_EQ(fonts->currentText(), "Garamond Premier");
    EXPECT_EQ(fonts->findText("Garamond Premier"), 1) << "not in its alphabetical place";
    ShowBand(2);
    EXPECT_EQ(fonts->currentText(), "Zapf Humanist");
    EXPECT_EQ(fonts->findText("Zapf Humanist"), fonts->count() - 1);
    EXPECT_EQ(working.All(), stored.All());
    // Choosing an installed font still replaces it.
    fonts->setCurrentIndex(fonts->findText("Liberation Sans"));
    EXPECT_EQ(working.Footer()->Font()->Name(), "Liberation Sans");
}

// Revert restores both bands and the page numbering from the index, whichever band is shown,
// and leaves the other font attributes of the working copy alone.
TEST_F(HeaderFooterPageTest, RevertRestoresBothBandsAndTheNumbering) {
    ShowBand(2);
    TypeInto(*Control<QWidget>("txtLeftCaption"), QStringLiteral("changed"));
    SelectItem(*Control<QWidget>("cboBorder"), 0);
    TypeInto(*Control<QWidget>("cboHeaderFontSize"), QStringLiteral("22"));
    ShowBand(1);
    TypeInto(*Control<QWidget>("txtRightCaption"), QStringLiteral("changed too"));
    SelectItem(*Control<QWidget>("cboHeaderFont"), 0);
    SelectItem(*Control<QWidget>("cboHeaderAlignment"), 1);
    SelectItem(*Control<QWidget>("cboPageAlignment"), 0);
    SelectItem(*Control<QWidget>("cboPageNoStyle"), 2);
    TypeInto(*Control<QWidget>("spnStartingPage"), QStringLiteral("9"));
    working.Header()->Font()->SetBold(true);
    ShowBand(2);
    ASSERT_NE(working.All(), stored.All());

    page->RevertHeaderFooterSettings(stored);
    page->LoadHeaderFooterControls(page->CurrentBandTab());
    EXPECT_TRUE(working.Header()->Font()->Bold());
    working.Header()->Font()->SetBold(false);
    EXPECT_EQ(working.All(), stored.All());
    EXPECT_EQ(Control<TarnTextbox::TarnTextbox>("txtLeftCaption")->TextTarn(), "Foot left");
    EXPECT_EQ(Control<QComboBox>("cboBorder")->currentText(), "Thick");
    EXPECT_EQ(Control<SpinTextbox>("spnStartingPage")->Text(), "5");
}

// The left-page flag is set exactly while the left caption box has the focus.
TEST_F(HeaderFooterPageTest, TheLeftCaptionBoxShowsALeftPage) {
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    auto* left = Control<TarnTextbox::TarnTextbox>("txtLeftCaption");
    auto* right = Control<TarnTextbox::TarnTextbox>("txtRightCaption");
    QSignalSpy repaints(page.get(), &HeaderFooterPage::PreviewChanged);
    left->CurrentRichTextBox().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(page->LeftPage());
    EXPECT_GT(repaints.count(), 0);
    right->CurrentRichTextBox().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(page->LeftPage());
}

// A caption box entered by the keyboard selects its whole text; one entered by a mouse press
// keeps the caret. Choosing a band puts the focus in the right caption box.
TEST_F(HeaderFooterPageTest, CaptionBoxesSelectTheirTextWhenEntered) {
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    auto* right = Control<TarnTextbox::TarnTextbox>("txtRightCaption");
    auto* left = Control<TarnTextbox::TarnTextbox>("txtLeftCaption");
    left->CurrentRichTextBox().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(left->CurrentRichTextBox().textCursor().selectedText(), "Index left");

    ShowBand(2);
    EXPECT_TRUE(right->CurrentRichTextBox().hasFocus());
    EXPECT_EQ(right->CurrentRichTextBox().textCursor().selectedText(), "Foot right");

    Application::SetSuppressSelectAll(true);
    left->CurrentRichTextBox().setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(left->CurrentRichTextBox().textCursor().selectedText(), "");
}

// The band fields sit in a black frame with a two-pixel grey shadow at the right and bottom.
TEST_F(HeaderFooterPageTest, TheBandPanelIsFramed) {
    auto* panel = Control<QWidget>("picHeaderOptions");
    const QImage image = panel->grab().toImage();
    const int w = image.width(), h = image.height();
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(176, 176, 176), face = qRgb(240, 240, 240);
    EXPECT_EQ(image.pixel(0, 0), black);
    EXPECT_EQ(image.pixel(w - 3, h - 3), black);
    EXPECT_EQ(image.pixel(w - 1, h - 1), grey);
    EXPECT_EQ(image.pixel(w - 2, h / 2), grey);
    EXPECT_EQ(image.pixel(w / 2, h - 1), grey);
    // The shadow starts two pixels in from the corners.
    EXPECT_EQ(image.pixel(w - 1, 0), face);
    EXPECT_EQ(image.pixel(w - 6, 4), face);
}

// Each row of the band-position table: where the caption and the number go.
TEST(PlaceBandText, EachPlacementRow) {
    struct Row {
        bool Footer;
        int P;
        int Style;
        int Align;
        bool Left;
        bool Shows;
        double xc;
        double xn;
    };
    // W 200, margins at 20 and 180; caption 40 wide, number 10, gap 6.
    const Row rows[] = {
        // Centred number with a centred caption: one centred group.
        {false, 0, 1, 0, false, true, 72, 118},
        {false, 0, 2, 0, true, true, 72, 118},
        {false, 0, 1, 1, false, true, 140, 95},
        {false, 0, 1, 1, true, true, 20, 95},
        {false, 1, 1, 0, false, true, 80, 170},
        {false, 1, 1, 0, true, true, 80, 20},
        // Outside-edge number and caption: the number at the margin, the caption inside it.
        {false, 1, 1, 1, false, true, 124, 170},
        {false, 1, 2, 1, true, true, 36, 20},
        // A number in the footer never shows in the header, and the reverse.
        {false, 2, 1, 0, false, false, 80, 0},
        {false, 3, 1, 1, false, false, 140, 0},
        {false, 3, 1, 1, true, false, 20, 0},
        {true, 0, 1, 0, false, false, 80, 0},
        {true, 1, 2, 1, true, false, 20, 0},
        {true, 2, 1, 0, false, true, 72, 118},
        {true, 2, 1, 1, true, true, 20, 95},
        {true, 3, 1, 0, false, true, 80, 170},
        {true, 3, 1, 1, false, true, 124, 170},
        {true, 3, 1, 1, true, true, 36, 20},
        // No numbers.
        {false, 0, 0, 0, false, false, 80, 0},
        {false, 1, 0, 1, false, false, 140, 0},
        {true, 2, 0, 1, true, false, 20, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "footer " << r.Footer << " P " << r.P << " style "
                                        << r.Style << " align " << r.Align << " left " << r.Left);
        BandTextInput in;
        in.Footer = r.Footer;
        in.PageNoAlignment = Galley::PageAlignments(r.P);
        in.PageNoStyle = Galley::PageNumberStyle(r.Style);
        in.Alignment = Galley::HeaderAlignments(r.Align);
        in.LeftPage = r.Left;
        in.W = 200;
        in.H = 280;
        in.L = 20;
        in.R = 180;
        in.T = 30;
        in.B = 250;
        in.CaptionWidth = 40;
        in.NumberWidth = 10;
        in.Gap = 6;
        in.LineHeight = 10;
        const BandTextPlacement at = PlaceBandText(in);
        EXPECT_EQ(at.ShowsNumber, r.Shows);
        EXPECT_DOUBLE_EQ(at.CaptionX, r.xc);
        if (r.Shows) {
            EXPECT_DOUBLE_EQ(at.NumberX, r.xn);
        }
        // Midway between the page's edge and the margin line.
        EXPECT_DOUBLE_EQ(at.Y, r.Footer ? 260 : 10);
    }
}

// An empty caption leaves a centred number half a gap right of the centre.
TEST(PlaceBandText, AnEmptyCaptionWithACentredNumber) {
    BandTextInput in;
    in.PageNoStyle = Galley::pnsArabic;
    in.W = 200;
    in.NumberWidth = 10;
    in.Gap = 6;
    EXPECT_DOUBLE_EQ(PlaceBandText(in).NumberX, (200 - 10 + 6) / 2.0);
}

// The preview of a Letter page in a box of 218 by 282 pixels with 0.75-inch margins.
PreviewGeometry LetterPreview() {
    PreviewGeometry g;
    g.W = 218;
    g.H = 282;
    g.L = 19;
    g.R = 199;
    g.T = 19;
    g.B = 263;
    g.Sx = 218 / 8.5f;
    g.Sy = 282 / 11.0f;
    g.PageHeightInches = 11;
    return g;
}

bool Ink(const QImage& image, int x, int y) {
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// The bounding box of the ink in a band of rows.
QRect InkIn(const QImage& image, int top, int bottom) {
    QRect box;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

class BandPixels : public HeaderFooterPageTest {
protected:
    QImage Draw() {
        QImage image(218, 282, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        page->DrawHeaderPreview(painter, LetterPreview());
        page->DrawFooterPreview(painter, LetterPreview());
        painter.end();
        return image;
    }
    void Band(iHeaderInfo& band, float size, Galley::HeaderAlignments align,
              Galley::HeaderBorder border) {
        band.Font()->SetName(QStringLiteral("Arial"));
        band.Font()->SetSize(size);
        band.SetAlignment(align);
        band.SetBorder(border);
        band.SetRightCaption(QStringLiteral("INDEX"));
    }
};

TEST_F(BandPixels, CaptionsBordersAndNumbersLandWhereTheTableSays) {
    // A large header font so the ink is plain: 36 points on an 11-inch page 282 pixels high.
    Band(*working.Header(), 36, Galley::haCentered, Galley::hbThin);
    Band(*working.Footer(), 36, Galley::haOutsideEdge, Galley::hbThick);
    working.SetPageNoStyle(Galley::pnsDontNumber);
    const QImage image = Draw();
    const PreviewGeometry g = LetterPreview();
    // The thin border: from L up to, not including, R on the top margin line.
    EXPECT_TRUE(Ink(image, g.L, g.T));
    EXPECT_TRUE(Ink(image, g.R - 1, g.T));
    EXPECT_FALSE(Ink(image, g.R, g.T));
    EXPECT_FALSE(Ink(image, g.L - 1, g.T));
    EXPECT_FALSE(Ink(image, (g.L + g.R) / 2, g.T + 1));
    // The thick border: three lines down from the bottom margin line.
    for (int y : {g.B, g.B + 1, g.B + 2})
        EXPECT_TRUE(Ink(image, (g.L + g.R) / 2, y)) << y;
    EXPECT_FALSE(Ink(image, (g.L + g.R) / 2, g.B + 3));
    // The centred header caption, above the top margin line.
    const QRect header = InkIn(image, 0, g.T);
    ASSERT_FALSE(header.isEmpty());
    EXPECT_NEAR(header.center().x(), g.W / 2.0, 2.5);
    // The footer caption at the outside edge of a right-hand page ends at the right margin.
    const QRect footer = InkIn(image, g.B + 3, g.H);
    ASSERT_FALSE(footer.isEmpty());
    EXPECT_NEAR(footer.right(), g.R, 3);
    EXPECT_GT(footer.left(), g.W / 2);
}

TEST_F(BandPixels, ANumberInTheFooterMovesWithThePage) {
    Band(*working.Header(), 36, Galley::haCentered, Galley::hbNone);
    Band(*working.Footer(), 36, Galley::haOutsideEdge, Galley::hbNone);
    working.Footer()->SetRightCaption(QString());
    working.SetPageNoStyle(Galley::pnsArabic);
    working.SetStartingPageNo(8);
    working.SetPageNoAlignment(Galley::paOutsideEdgeOfFooter);
    const PreviewGeometry g = LetterPreview();
    const QRect right = InkIn(Draw(), g.B, g.H);
    ASSERT_FALSE(right.isEmpty());
    EXPECT_NEAR(right.right(), g.R, 3);
    // Only the number shows in the footer: a narrow mark.
    EXPECT_LT(right.width(), 20);
    working.Footer()->SetLeftCaption(QString());
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    Control<TarnTextbox::TarnTextbox>("txtLeftCaption")->CurrentRichTextBox().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(page->LeftPage());
    const QRect left = InkIn(Draw(), g.B, g.H);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_NEAR(left.left(), g.L, 3);
}

// A size under one point: the header draws nothing at all, the footer still its border.
TEST_F(BandPixels, ASizeUnderOnePoint) {
    const PreviewGeometry g = LetterPreview();
    for (float size : {0.5f, 0.0f}) {
        SCOPED_TRACE(size);
        Band(*working.Header(), size, Galley::haCentered, Galley::hbThick);
        Band(*working.Footer(), size, Galley::haCentered, Galley::hbThin);
        working.SetPageNoStyle(Galley::pnsArabic);
        const QImage image = Draw();
        EXPECT_TRUE(InkIn(image, 0, g.B).isEmpty());
        EXPECT_TRUE(Ink(image, g.L, g.B));
        if (size == 0) {
            EXPECT_EQ(InkIn(image, 0, g.H), QRect(g.L, g.B, g.R - g.L, 1));
        }
    }
}

// An empty font name, or a page of no height, draws no text; the border still shows.
TEST_F(BandPixels, NoFontOrNoPageHeight) {
    const PreviewGeometry g = LetterPreview();
    Band(*working.Header(), 36, Galley::haCentered, Galley::hbThin);
    Band(*working.Footer(), 36, Galley::haCentered, Galley::hbThin);
    working.Header()->Font()->SetName(QString());
    QImage image = Draw();
    EXPECT_TRUE(InkIn(image, 0, g.B).isEmpty()) << "a header without a font draws nothing";
    EXPECT_FALSE(InkIn(image, g.B + 1, g.H).isEmpty());

    working.Header()->Font()->SetName(QStringLiteral("Arial"));
    PreviewGeometry flat = g;
    flat.PageHeightInches = 0;
    image = QImage(218, 282, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page->DrawHeaderPreview(painter, flat);
    painter.end();
    EXPECT_EQ(InkIn(image, 0, g.H), QRect(g.L, g.T, g.R - g.L, 1));
}

// Under Xvfb (TARN_SCREENSHOT_DIR set by the test run), the page is saved as a picture.
TEST_F(HeaderFooterPageTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TARN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "run under Xvfb to take the screenshot";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QTest::qWait(100);
    const QString file = QDir(dir).filePath(QStringLiteral("options-document-headers.png"));
    ASSERT_TRUE(page->grab().save(file));
    // The bands of the index's settings in a Letter page preview.
    QImage preview(218, 282, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    page->DrawHeaderPreview(painter, LetterPreview());
    page->DrawFooterPreview(painter, LetterPreview());
    painter.end();
    ASSERT_TRUE(preview.save(QDir(dir).filePath(QStringLiteral("options-document-bands.png"))));
}

} // namespace
