#include "app/options/HeaderFooterPage.h"

#include "app/controls/SpinTextbox.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/DocumentOptionsPages.h"
#include "app/options/FocusEvents.h"
#include "app/options/FontLists.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/format/Numerals.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeaderInfo.h"
#include "platform/draw/PainterSurface.h"
#include "platform/draw/PixelLine.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace TarnIndex {

namespace {

// The framed panel that holds the band fields.
class HeaderOptionsPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(240, 240, 240));
        DrawPanelFrame(painter, width(), height());
    }
};

QComboBox* MakeList(QWidget* parent, const char* name, bool editable = false) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(editable);
    return list;
}

QLabel* HeaderFooterPageMakeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    if (buddy) label->setBuddy(buddy);
    return label;
}

// Fills a list with items; filling chooses nothing.
void Fill(QComboBox& list, const QStringList& items) {
    const QSignalBlocker blocker(&list);
    list.clear();
    list.addItems(items);
}

// Selects a stored value's position; a value outside the list leaves the selection as it was.
void SelectPosition(QComboBox& list, int position) {
    if (position >= 0 && position < list.count()) list.setCurrentIndex(position);
}

// A text that starts with a number (after blanks and a sign), so that reading it means
// something: an empty or a lettered box does not count as page 0.
bool StartsWithNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d|[.,]\\d)"));
    return number.match(text).hasMatch();
}

} // namespace

BandTextPlacement PlaceBandText(const BandTextInput& in) {
    BandTextPlacement out;
    const bool numbered = in.PageNoStyle == Galley::pnsArabic || in.PageNoStyle == Galley::pnsRoman;
    // Placements 0 and 1 number the header, 2 and 3 the footer; 1 and 3 at the outside edge.
    const int placement = int(in.PageNoAlignment);
    const bool onThisBand = in.Footer ? (placement == Galley::paCenteredInFooter ||
                                         placement == Galley::paOutsideEdgeOfFooter)
                                      : (placement == Galley::paCenteredInHeader ||
                                         placement == Galley::paOutsideEdgeOfHeader);
    out.ShowsNumber = numbered && onThisBand;
    const bool numberOutside =
        placement == Galley::paOutsideEdgeOfHeader || placement == Galley::paOutsideEdgeOfFooter;
    const bool captionCentred = in.Alignment == Galley::haCentered;
    const double wc = in.CaptionWidth;
    const double wn = in.NumberWidth;
    const double g = in.Gap;
    // Centring is over the whole preview width, not between the margins.
    const double W = in.W;

    if (!out.ShowsNumber) {
        if (captionCentred)
            out.CaptionX = (W - wc) / 2;
        else
            out.CaptionX = in.LeftPage ? in.L : in.R - wc;
    } else if (!numberOutside) {
        if (captionCentred) {
            out.CaptionX = (W - (wc + wn + g)) / 2;
            out.NumberX = out.CaptionX + wc + g;
        } else {
            out.NumberX = (W - wn) / 2;
            out.CaptionX = in.LeftPage ? in.L : in.R - wc;
        }
    } else {
        out.NumberX = in.LeftPage ? in.L : in.R - wn;
        if (captionCentred)
            out.CaptionX = (W - wc) / 2;
        else
            out.CaptionX = in.LeftPage ? in.L + g + wn : in.R - (wc + g + wn);
    }
    // The line midway between the page's edge and the top or bottom margin line.
    out.Y = in.Footer ? in.B + (in.H - in.B - in.LineHeight) / 2 : (in.T - in.LineHeight) / 2;
    return out;
}

HeaderFooterPage::HeaderFooterPage(Galley::iDocumentInfo& working, QWidget* parent)
    : QWidget(parent), m_working(working) {
    setObjectName(QStringLiteral("picHeaderFooter"));

    tabHeaderFooter = MakeSubStrip(this, "tabHeaderFooter", QStringLiteral("Header\tFooter"), 2, 1);
    picHeaderOptions = new HeaderOptionsPanel(this);
    picHeaderOptions->setObjectName(QStringLiteral("picHeaderOptions"));

    for (auto** box : {&txtRightCaption, &txtLeftCaption}) {
        *box = new TarnTextbox::TarnTextbox(picHeaderOptions);
        (*box)->SetShowEditorOnShiftF2(true);
        (*box)->SetFontName(QStringLiteral("Times New Roman"));
        (*box)->SetFontSize(8.25f);
        (*box)->setMinimumSize(220, 22);
        (*box)->setMaximumHeight(24);
    }
    txtRightCaption->setObjectName(QStringLiteral("txtRightCaption"));
    txtLeftCaption->setObjectName(QStringLiteral("txtLeftCaption"));
    cboHeaderFont = MakeList(picHeaderOptions, "cboHeaderFont");
    cboHeaderFontSize = MakeList(picHeaderOptions, "cboHeaderFontSize", true);
    cboBorder = MakeList(picHeaderOptions, "cboBorder");
    cboHeaderAlignment = MakeList(picHeaderOptions, "cboHeaderAlignment");
    cboPageAlignment = MakeList(this, "cboPageAlignment");
    cboPageNoStyle = MakeList(this, "cboPageNoStyle");
    spnStartingPage = new SpinTextbox(this);
    spnStartingPage->setObjectName(QStringLiteral("spnStartingPage"));
    // A page number has no unit.
    spnStartingPage->SetScaleSystem(0);
    spnStartingPage->SetDefaultScaleSystem(0);
    spnStartingPage->setMinimumSize(80, 21);

    auto* panel = new QGridLayout(picHeaderOptions);
    panel->setContentsMargins(10, 10, 14, 14);
    panel->addWidget(HeaderFooterPageMakeLabel(picHeaderOptions, "lblRightCaption",
                               QStringLiteral("&Right page caption:"), txtRightCaption),
                     0, 0);
    panel->addWidget(txtRightCaption, 0, 1, 1, 3);
    panel->addWidget(HeaderFooterPageMakeLabel(picHeaderOptions, "lblLeftCaption",
                               QStringLiteral("&Left page caption:"), txtLeftCaption),
                     1, 0);
    panel->addWidget(txtLeftCaption, 1, 1, 1, 3);
    panel->addWidget(
        HeaderFooterPageMakeLabel(picHeaderOptions, "lblHeaderFont", QStringLiteral("F&ont:"), cboHeaderFont), 2,
        0);
    panel->addWidget(cboHeaderFont, 2, 1, 1, 3);
    panel->addWidget(HeaderFooterPageMakeLabel(picHeaderOptions, "lblHeaderFontSize", QStringLiteral("Font si&ze:"),
                               cboHeaderFontSize),
                     3, 0);
    panel->addWidget(cboHeaderFontSize, 3, 1);
    panel->addWidget(
        HeaderFooterPageMakeLabel(picHeaderOptions, "lblBorder", QStringLiteral("&Border:"), cboBorder), 3, 2);
    panel->addWidget(cboBorder, 3, 3);
    panel->addWidget(HeaderFooterPageMakeLabel(picHeaderOptions, "lblAlignment", QStringLiteral("&Alignment:"),
                               cboHeaderAlignment),
                     4, 0);
    panel->addWidget(cboHeaderAlignment, 4, 1);

    auto* numbering = new QGridLayout;
    auto* heading = HeaderFooterPageMakeLabel(this, "lblPageNumbering", QStringLiteral("PageNumbering"), nullptr);
    heading->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); font-weight: bold;"));
    numbering->addWidget(heading, 0, 0, 1, 2);
    numbering->addWidget(
        HeaderFooterPageMakeLabel(this, "lblPageAlignment", QStringLiteral("&Alignment:"), cboPageAlignment), 1, 0);
    numbering->addWidget(cboPageAlignment, 1, 1);
    numbering->addWidget(HeaderFooterPageMakeLabel(this, "lblStartingPage", QStringLiteral("S&tarting page:"),
                                   spnStartingPage->txtSpin()),
                         2, 0);
    numbering->addWidget(spnStartingPage, 2, 1, Qt::AlignLeft);
    numbering->addWidget(HeaderFooterPageMakeLabel(this, "lblPageStyle", QStringLiteral("St&yle:"), cboPageNoStyle),
                         3, 0);
    numbering->addWidget(cboPageNoStyle, 3, 1);
    numbering->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(tabHeaderFooter, 0, Qt::AlignLeft);
    page->setSpacing(0);
    page->addWidget(picHeaderOptions);
    page->addSpacing(12);
    page->addLayout(numbering);
    page->addStretch(1);
    page->addWidget(HeaderFooterPageMakeLabel(this, "lblPressShiftF2",
                              QStringLiteral("(Press Shift+F2 for larger editor)"), nullptr));

    // The band tabs: every edit is already stored, so leaving a band stores nothing.
    connect(tabHeaderFooter, &TarnTabCtrl::Tarn_TabStrip::LoadSettings, this,
            [this](qint16 TabNum, const QString&) { LoadHeaderFooterControls(TabNum); });
    connect(tabHeaderFooter, &TarnTabCtrl::Tarn_TabStrip::TabClick, this,
            [this](qint16, const QString&) {
                txtRightCaption->setFocus(Qt::OtherFocusReason);
                emit PreviewChanged();
            });
    // While the strip has the focus, Enter acts on it rather than on the dialog's OK.
    FocusEvents::Watch(
        tabHeaderFooter,
        [this] {
            if (auto* ok = window()->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                ok->setDefault(false);
        },
        [this] {
            if (auto* ok = window()->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                ok->setDefault(true);
        });

    connect(txtRightCaption, &TarnTextbox::TarnTextbox::Change, this, [this] {
        CurrentBand().SetRightCaption(txtRightCaption->TextTarn());
        emit PreviewChanged();
    });
    connect(txtLeftCaption, &TarnTextbox::TarnTextbox::Change, this, [this] {
        CurrentBand().SetLeftCaption(txtLeftCaption->TextTarn());
        emit PreviewChanged();
    });
    for (TarnTextbox::TarnTextbox* box : {txtRightCaption, txtLeftCaption}) {
        // A mouse press keeps the caret where it is put instead of selecting the whole text.
        connect(box, &TarnTextbox::TarnTextbox::MouseDown, this,
                [] { Application::SetSuppressSelectAll(true); });
        const bool left = box == txtLeftCaption;
        for (int i = 0; i < 2; ++i)
            FocusEvents::Watch(
                &box->Box(i),
                [this, left] {
                    Application::SelectActiveText();
                    if (left) {
                        m_leftPage = true;
                        emit PreviewChanged();
                    }
                },
                [this, left] {
                    if (left) {
                        m_leftPage = false;
                        emit PreviewChanged();
                    }
                });
    }

    connect(cboHeaderFont, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        CurrentBand().Font()->SetName(cboHeaderFont->currentText());
        emit PreviewChanged();
    });
    // Choosing a size from the list changes the box's text too, so one handler serves both.
    connect(cboHeaderFontSize, &QComboBox::editTextChanged, this,
            &HeaderFooterPage::cboHeaderFontSize_Change);
    connect(cboHeaderAlignment, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        CurrentBand().SetAlignment(cboHeaderAlignment->currentText() == QStringLiteral("Centered")
                                       ? Galley::haCentered
                                       : Galley::haOutsideEdge);
        emit PreviewChanged();
    });
    connect(cboBorder, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        CurrentBand().SetBorder(Galley::HeaderBorder(index));
        emit PreviewChanged();
    });
    connect(cboPageAlignment, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        m_working.SetPageNoAlignment(Galley::PageAlignments(index));
        emit PreviewChanged();
    });
    connect(cboPageNoStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        m_working.SetPageNoStyle(Galley::PageNumberStyle(index));
        emit PreviewChanged();
    });
    connect(spnStartingPage, &SpinTextbox::Change, this, &HeaderFooterPage::spnStartingPage_Change);
}

HeaderFooterPage::~HeaderFooterPage() {
    // The caption boxes lose the focus as they go: that tells no one any more.
    blockSignals(true);
    delete picHeaderOptions;
}

Galley::iHeaderInfo& HeaderFooterPage::CurrentBand() const {
    return m_bandTab == 1 ? *m_working.Header() : *m_working.Footer();
}

void HeaderFooterPage::FillLists() {
    Fill(*cboHeaderAlignment, {QStringLiteral("Centered"), QStringLiteral("Outside Edge")});
    Fill(*cboHeaderFont, SortedScreenFonts());
    QStringList sizes;
    for (int size = 8; size <= 24; size += 2)
        sizes << QString::number(size);
    {
        // Filling the editable list leaves its text for the load to set.
        const QSignalBlocker blocker(cboHeaderFontSize);
        const QString text = cboHeaderFontSize->currentText();
        cboHeaderFontSize->clear();
        cboHeaderFontSize->addItems(sizes);
        cboHeaderFontSize->setCurrentIndex(-1);
        cboHeaderFontSize->setEditText(text);
    }
    Fill(*cboBorder, {QStringLiteral("None"), QStringLiteral("Thin"), QStringLiteral("Thick")});
    Fill(*cboPageAlignment,
         {QStringLiteral("Centered in header"), QStringLiteral("Outside edge of header"),
          QStringLiteral("Centered in footer"), QStringLiteral("Outside edge of footer")});
    Fill(*cboPageNoStyle, {QStringLiteral("Don't number pages"), QStringLiteral("1, 2, 3, ..."),
                           QStringLiteral("i, ii, iii, ...")});
}

void HeaderFooterPage::LoadHeaderFooterControls(int TabNum) {
    // The fields edit the band being loaded; each control's handler stores what it shows.
    m_bandTab = TabNum == 1 ? 1 : 2;
    const Galley::iHeaderInfo& band = CurrentBand();
    const QString right = band.RightCaption();
    const QString left = band.LeftCaption();
    const int alignment = int(band.Alignment());
    const int border = int(band.Border());
    const float size = band.Font()->Size();
    const QString fontName = band.Font()->Name();
    txtRightCaption->SetTextTarn(right);
    txtLeftCaption->SetTextTarn(left);
    SelectPosition(*cboHeaderAlignment, alignment);
    SelectPosition(*cboBorder, border);
    cboHeaderFontSize->setEditText(platform::SingleToText(size));
    SelectFontKeepingName(*cboHeaderFont, fontName);
    SelectPosition(*cboPageAlignment, int(m_working.PageNoAlignment()));
    SelectPosition(*cboPageNoStyle, int(m_working.PageNoStyle()));
    spnStartingPage->SetDefaultScaleSystem(0);
    spnStartingPage->SetDecimalPlaces(0);
    spnStartingPage->SetAllowNegative(false);
    spnStartingPage->SetSpinIncrement(1);
    spnStartingPage->SetValue(float(m_working.StartingPageNo()), 0);
    emit PreviewChanged();
}

void HeaderFooterPage::RevertHeaderFooterSettings(const Galley::iDocumentInfo& stored) {
    for (const auto& [from, to] : {std::pair{stored.Header(), m_working.Header()},
                                   std::pair{stored.Footer(), m_working.Footer()}}) {
        to->Font()->SetName(from->Font()->Name());
        to->Font()->SetSize(from->Font()->Size());
        to->SetRightCaption(from->RightCaption());
        to->SetLeftCaption(from->LeftCaption());
        to->SetAlignment(from->Alignment());
        to->SetBorder(from->Border());
    }
    m_working.SetPageNoAlignment(stored.PageNoAlignment());
    m_working.SetPageNoStyle(stored.PageNoStyle());
    m_working.SetStartingPageNo(stored.StartingPageNo());
}

int HeaderFooterPage::CurrentBandTab() const {
    return tabHeaderFooter->CurrentTab();
}

SpinTextbox& HeaderFooterPage::StartingPageBox() {
    return *spnStartingPage;
}

void HeaderFooterPage::cboHeaderFontSize_Change(const QString& text) {
    // The number at the start of the text; none reads as 0. A number beyond single precision
    // cannot be a size and is not stored.
    const double size = platform::LeadingNumber(text);
    if (!platform::FitsInSingle(size)) return;
    CurrentBand().Font()->SetSize(float(size));
    emit PreviewChanged();
}

void HeaderFooterPage::spnStartingPage_Change() {
    // A box that does not hold a number, or a number no page number can hold, keeps the page
    // number it had.
    if (!StartsWithNumber(spnStartingPage->Text())) return;
    const double value = platform::RoundHalfEven(spnStartingPage->GetValue(0));
    if (!(value >= std::numeric_limits<qint16>::min() &&
          value <= std::numeric_limits<qint16>::max()))
        return;
    m_working.SetStartingPageNo(qint16(value));
    emit PreviewChanged();
}

void HeaderFooterPage::DrawHeaderPreview(QPainter& painter, const PreviewGeometry& geometry) {
    DrawBand(painter, geometry, false);
}

void HeaderFooterPage::DrawFooterPreview(QPainter& painter, const PreviewGeometry& geometry) {
    DrawBand(painter, geometry, true);
}

void HeaderFooterPage::DrawBand(QPainter& painter, const PreviewGeometry& geometry, bool footer) {
    const Galley::iHeaderInfo& band = footer ? *m_working.Footer() : *m_working.Header();
    const QString fontName = band.Font()->Name();
    const double fontSize = band.Font()->Size();
    if (fontName.isEmpty()) return;
    // A header under one point shows nothing; a footer still shows its border.
    if (!footer && fontSize < 1) return;

    // Points per preview pixel: the page height in points over the preview's height.
    const double q = geometry.PageHeightInches * 72 / geometry.H;
    const double s = fontSize / q;
    if (std::isfinite(s) && s > 0 && s <= 2048) {
        try {
            BandTextInput in;
            in.Footer = footer;
            in.PageNoAlignment = m_working.PageNoAlignment();
            in.PageNoStyle = m_working.PageNoStyle();
            in.Alignment = band.Alignment();
            in.LeftPage = m_leftPage;
            in.W = geometry.W;
            in.H = geometry.H;
            in.L = geometry.L;
            in.R = geometry.R;
            in.T = geometry.T;
            in.B = geometry.B;
            QString number;
            if (in.PageNoStyle == Galley::pnsArabic)
                number = QString::number(m_working.StartingPageNo());
            else if (in.PageNoStyle == Galley::pnsRoman)
                number = Galley::ArabicToRoman(m_working.StartingPageNo());
            // Codes in the caption are shown as typed, not applied.
            const QString caption = m_leftPage ? band.LeftCaption() : band.RightCaption();

            platform::PainterSurface surface(&painter);
            const double twips = 1440.0 / surface.DotsPerInch();
            surface.SetFontSize(s);
            surface.SetFontName(fontName);
            surface.SetFontSize(s);
            in.CaptionWidth = surface.TextWidth(caption) / twips;
            in.NumberWidth = surface.TextWidth(number) / twips;
            in.Gap = surface.TextWidth(u"   ") / twips;
            in.LineHeight = surface.TextHeight(u"") / twips;
            const BandTextPlacement at = PlaceBandText(in);
            surface.SetCurrentY(at.Y * twips);
            surface.SetCurrentX(at.CaptionX * twips);
            surface.Print(caption);
            if (at.ShowsNumber) {
                surface.SetCurrentX(at.NumberX * twips);
                surface.Print(number);
            }
        } catch (const platform::Error&) {
            // Text that cannot be measured or drawn stays undrawn; the border still shows.
        }
    }

    const QColor black(0, 0, 0);
    const int y = footer ? geometry.B : geometry.T;
    const int step = footer ? 1 : -1;
    if (band.Border() == Galley::hbThin || band.Border() == Galley::hbThick)
        platform::DrawPixelLine(painter, geometry.L, y, geometry.R, y, black);
    if (band.Border() == Galley::hbThick) {
        platform::DrawPixelLine(painter, geometry.L, y + step, geometry.R, y + step, black);
        platform::DrawPixelLine(painter, geometry.L, y + 2 * step, geometry.R, y + 2 * step, black);
    }
}

} // namespace TarnIndex
