#include "controls/galley/widgets/GalleyEditStrip.h"

#include "controls/galley/GalleyColors.h"
#include "controls/galley/GalleyEngine.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/DrawSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"
#include "platform/system/SystemColors.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <utility>

namespace Galley {

namespace {

qint32 Round(double value) {
    return qint32(platform::RoundHalfEven(value));
}

// Reports an error a host raised while the user typed or moved between the boxes.
void Report(const platform::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly | platform::vbExclamation,
                     QStringLiteral("Error"));
}

} // namespace

GalleyEditStrip::GalleyEditStrip(QWidget* parent, GalleyEngine& engine)
    : QWidget(parent), m_engine(engine) {
    static const char* const captions[] = {"Heading:", "Locators:", "Cross-references:"};
    for (int i = acHeading; i <= acXref; ++i) {
        auto* box = new TarnTextbox::TarnTextbox(this);
        m_boxes[size_t(i)] = box;
        const auto which = gleActiveControl(i);
        connect(box, &TarnTextbox::TarnTextbox::Change, this, [this, which] { BoxChanged(which); });
        box->Box(0).installEventFilter(this);
        box->Box(1).installEventFilter(this);
        m_captions[size_t(i)] = new QLabel(QString::fromLatin1(captions[i]), this);
    }
    m_text2.SetShowHiddenText(true);
    m_text2.SetWordWrap(true);
    m_text2.SetDefaultFont(QStringLiteral("Arial"));
    m_text2.SetDefaultFontSize(10);
}

GalleyEditStrip::~GalleyEditStrip() = default;

void GalleyEditStrip::SetKeyHandler(TarnTextbox::TarnTextboxHost* handler) {
    for (TarnTextbox::TarnTextbox* box : m_boxes)
        box->SetHost(handler);
}

template <typename F> void GalleyEditStrip::Filling(F&& fill) {
    const bool before = std::exchange(m_filling, true);
    try {
        fill();
    } catch (...) {
        m_filling = before;
        throw;
    }
    m_filling = before;
}

void GalleyEditStrip::SetInPlaceBoxes(const std::array<TarnTextbox::TarnTextbox*, 3>& Boxes) {
    m_inPlaceBoxes = Boxes;
    for (int i = acHeading; i <= acXref; ++i) {
        const auto which = gleActiveControl(acIPHeading + i);
        connect(Boxes[size_t(i)], &TarnTextbox::TarnTextbox::Change, this,
                [this, which] { BoxChanged(which); });
    }
}

TarnTextbox::TarnTextbox* GalleyEditStrip::EditBox(gleActiveControl Which) const {
    if (Which >= acHeading && Which <= acXref) return m_boxes[size_t(Which)];
    if (Which >= acIPHeading && Which <= acIPXref)
        return m_inPlaceBoxes[size_t(Which - acIPHeading)];
    return nullptr;
}

void GalleyEditStrip::HeadingOfLine(const LineRecord& Line, qint32& RecNo, qint32& Level) {
    RecNo = Line.RecNo;
    Level = Line.Level;
    if (Line.XrefOwnLine || Line.XrefBelowHeading) {
        // A line at the main heading's level has no heading above it.
        Level = qMax(Level - 1, 0);
    } else if (Line.MergedRecNo != 0) {
        Level = Line.Level + 1;
        RecNo = Line.MergedRecNo;
    }
}

void GalleyEditStrip::LoadEditBoxes() {
    if (m_painting || m_editInPlace || m_engine.State().mMode != vmMaster) return;
    LoadBoxes(m_boxes, false);
}

void GalleyEditStrip::LoadInPlaceBoxes() {
    if (!m_inPlaceBoxes[0]) return;
    LoadBoxes(m_inPlaceBoxes, true);
}

void GalleyEditStrip::ClearEditState() {
    m_editRecNo = 0;
    m_editLevel = 0;
    m_editHeading.clear();
    m_savedHeading.clear();
    m_savedPage.clear();
    m_savedXrefs.clear();
    m_noLocators = true;
    m_entryPath = QStringLiteral("/y5n/a/y0");
}

void GalleyEditStrip::LoadBoxes(const std::array<TarnTextbox::TarnTextbox*, 3>& Boxes,
                                bool InPlace) {
    GalleyState& s = m_engine.State();
    Filling([&] {
        for (TarnTextbox::TarnTextbox* box : Boxes)
            box->SetTextRTF(QString());
    });
    TarnTextbox::TarnTextbox& headingBox = *Boxes[acHeading];
    const qint32 index = s.mCurPos.LineIndex;
    if (index >= 1 && size_t(index) < s.mPreview.size()) {
        const LineRecord& line = s.mPreview[size_t(index)];
        qint32 recNo = 0;
        qint32 level = 0;
        HeadingOfLine(line, recNo, level);
        if (!s.source.FindRecord(recNo)) {
            ClearEditState();
            update();
            platform::MsgBox(
                QStringLiteral("An error occured while trying to seek the current record."),
                platform::vbOKOnly);
        } else {
            m_editLevel = level;
            m_editRecNo = recNo;
            m_editHeading = PreviewLines::PadEntryLevels(s.source.QueryEntry(), level);
            const QString heading = s.source.QueryField(qint16(level + 1));
            // The path is read while the host's cursor is still on the record.
            m_entryPath = BuildEntryPath(line.Level);
            QString pages;
            QString xrefs;
            m_engine.Edits().LoadLocatorRecords(recNo, level, pages, xrefs);
            m_noLocators = pages.isEmpty() && xrefs.isEmpty();
            Filling([&] {
                headingBox.SetTextTarn(heading);
                const int length = int(headingBox.Text().size());
                // The placeholders of new headings are matched exactly, letter case included.
                const bool placeholder = heading == QLatin1String("<Edit Me>") ||
                                         heading.startsWith(QLatin1String("<New Sub"));
                const bool whole = !InPlace || placeholder;
                headingBox.SetSelStart(whole ? 0 : length);
                if (whole) headingBox.SetSelLength(length);
                Boxes[acPage]->SetTextTarn(pages);
                Boxes[acXref]->SetTextTarn(xrefs);
            });
            m_savedHeading = heading;
            m_savedPage = pages;
            m_savedXrefs = xrefs;
            update();
            if (!InPlace) emit RestoreFocusRequested();
        }
    }
    m_headingChanged = false;
    m_locatorsChanged = false;
    m_xrefsChanged = false;
}

void GalleyEditStrip::ShowEmptyIndex() {
    const QString placeholder = QStringLiteral("<Edit Me>");
    Filling([&] {
        txtHeading().SetTextTarn(placeholder);
        txtHeading().SetSelStart(0);
        txtHeading().SetSelLength(int(placeholder.size()));
        txtPage().SetTextTarn(QString());
        txtXrefs().SetTextTarn(QString());
    });
    m_editRecNo = 0;
    m_editLevel = 0;
    m_editHeading.clear();
    m_savedHeading = placeholder;
    m_savedPage.clear();
    m_savedXrefs.clear();
    m_noLocators = true;
    m_entryPath = QStringLiteral("/y5Press Ctrl+; (Ctrl plus semicolon) to add records to your "
                                 "index. Esc returns you to Edit View./y0");
    m_headingChanged = false;
    m_locatorsChanged = false;
    m_xrefsChanged = false;
    update();
}

QString GalleyEditStrip::BuildEntryPath(qint32 Level) {
    const RecordSource& source = m_engine.State().source;
    QString path;
    for (qint32 l = 0; l <= Level; ++l) {
        const QString text = source.QueryField(qint16(l + 1));
        // A cross-reference line lies one level below the record's deepest heading.
        if (text.isEmpty()) break;
        if (l == 0)
            path = QStringLiteral("/y5") + text + QStringLiteral("/y0");
        else
            path += QStringLiteral("/y4/b1 \u2014  /b0/y0/y5") + text + QStringLiteral("/y0");
    }
    return path.isEmpty() ? QStringLiteral("/y5n/a/y0") : path;
}

void GalleyEditStrip::RevertEditBox(TarnTextbox::TarnTextbox* InPlaceBox) {
    if (m_activeEditBox < acHeading || m_activeEditBox > acIPXref) return;
    TarnTextbox::TarnTextbox* box =
        m_activeEditBox <= acXref ? m_boxes[size_t(m_activeEditBox)] : InPlaceBox;
    if (!box) box = EditBox(m_activeEditBox);
    if (!box) return;
    const int kind = m_activeEditBox % 3;
    const QString& saved = kind == acHeading ? m_savedHeading
                           : kind == acPage  ? m_savedPage
                                             : m_savedXrefs;
    Filling([&] {
        if (kind == acHeading)
            box->SetTextRTF(QString());
        else
            box->SetText(QString());
        box->SetSelRTF(box->TarnToRTF(saved));
    });
}

void GalleyEditStrip::SelectFirstItem(TarnTextbox::TarnTextbox& Box, QChar Separator) {
    Box.SetSelStart(0);
    const QString text = Box.Text();
    const qsizetype at = text.indexOf(Separator);
    Box.SetSelLength(int(at < 0 ? text.size() : at));
}

void GalleyEditStrip::BoxChanged(gleActiveControl Box) {
    if (m_filling) return;
    GalleyState& s = m_engine.State();
    GalleyHost& host = s.source.Host();
    try {
        QString text = EditBox(Box)->TextTarn();
        switch (gleActiveControl(Box % 3)) {
        case acHeading:
            if (s.mMode != vmMaster) return;
            m_headingChanged = true;
            // The host hears the heading as the renderer writes it back.
            s.mText.SetTarnText(text);
            text = s.mText.GetTarnText();
            host.HeadingTextChanged(text);
            break;
        case acPage:
            m_locatorsChanged = true;
            host.PageTextChanged(text);
            break;
        default:
            m_xrefsChanged = true;
            host.XrefTextChanged(text);
            break;
        }
    } catch (const platform::Error& e) {
        Report(e);
    }
}

void GalleyEditStrip::BoxEntered(gleActiveControl Box) {
    m_activeEditBox = Box;
    TarnTextbox::TarnTextbox& box = *m_boxes[size_t(Box)];
    GalleyHost& host = m_engine.State().source.Host();
    try {
        if (Box == acPage) SelectFirstItem(box, QLatin1Char(','));
        if (Box == acXref) SelectFirstItem(box, QLatin1Char(';'));
        QString text = box.TextTarn();
        if (Box == acHeading)
            host.EnterHeadingTextbox(text);
        else if (Box == acPage)
            host.EnterPageTextbox(text);
        else
            host.EnterXrefTextbox(text);
    } catch (const platform::Error& e) {
        Report(e);
    }
}

bool GalleyEditStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = acHeading; i <= acXref; ++i) {
            TarnTextbox::TarnTextbox* box = m_boxes[size_t(i)];
            if (watched == &box->Box(0) || watched == &box->Box(1)) BoxEntered(gleActiveControl(i));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GalleyEditStrip::SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts,
                                        float DefaultFontSize) {
    const TarnTextbox::TarnIndexColors& colors = *m_engine.State().mText.Colors();
    for (TarnTextbox::TarnTextbox* box : m_boxes) {
        box->SetFontName(Fonts.DefaultFont());
        box->SetFontSize(DefaultFontSize);
    }
    m_text2.SetDefaultFont(Fonts.DefaultFont());
    m_text2.SetDefaultFontSize(DefaultFontSize);
    m_text2.SetFonts(Fonts);
    m_text2.SetColors(colors);
    for (int i : {acXref, acHeading, acPage})
        m_boxes[size_t(i)]->SetFontsAndColors(Fonts, colors);
}

qint32 GalleyEditStrip::StripHeight() {
    const TarnTextbox::TarnText& text = m_engine.State().mText;
    platform::DrawSurface& surface = m_picture.Text();
    surface.SetFontName(text.DefaultFont());
    surface.SetFontSize(text.DefaultFontSize());
    m_boxHeight = Round(surface.TextHeight(u"") / platform::ScreenTwipsPerPixel) + 9;
    PlaceBoxes();
    return m_layout[erPage].Bottom + 13;
}

void GalleyEditStrip::LayoutEditorStrip(qint32 MarginX, qint32 MarginY) {
    const TarnTextbox::TarnText& text = m_engine.State().mText;
    QFont font = lblHeading().font();
    font.setFamily(text.DefaultFont());
    font.setPointSizeF(qMax(1.0, double(text.Fonts()->FontSize())));
    for (QLabel* caption : m_captions) {
        caption->setFont(font);
        caption->adjustSize();
    }
    // The strip's scale is pixels, so the margins need no conversion.
    const qint32 inner = width() - 2 * (MarginX + MarginY);
    const qint32 half = Round((inner - MarginY) / 2.0);
    // The boxes' height as StripHeight sized them, so that laying out again keeps it.
    const qint32 h = m_boxHeight > 0 ? m_boxHeight : txtHeading().height();
    const qint32 l0 = MarginY + MarginX;
    const qint32 l2 = l0 + MarginY + half;
    auto& r = m_layout;
    const auto caption = [&](LayoutPart part, qint32 left, qint32 top, const QLabel& label) {
        r[part] = {top, left, left + label.width(), top + label.height()};
    };

    r[erEntryPath].Top = MarginX + MarginY;
    r[erEntryPath].Bottom = r[erEntryPath].Top + h;
    caption(erHeadingCaption, l0 + 2, r[erEntryPath].Top + Round((h - lblHeading().height()) / 2.0),
            lblHeading());
    r[erEntryPath].Left = r[erHeadingCaption].Right + MarginY;
    r[erEntryPath].Right = l0 + inner;
    r[erHeading] = {r[erEntryPath].Bottom + 2, l0, l0 + inner, r[erEntryPath].Bottom + 2 + h};
    caption(erPageCaption, l0 + 2, r[erHeading].Bottom + 4, lblPage());
    caption(erXrefsCaption, l2 + 2, r[erHeading].Bottom + 4, lblXRefs());
    const qint32 top = r[erPageCaption].Bottom + 2;
    r[erPage] = {top, l0, l0 + half, top + h};
    r[erXrefs] = {top, l2, l2 + half, top + h};
    const qint32 shift = Round((r[erEntryPath].Bottom - r[erEntryPath].Top) / 10.0);
    r[erEntryPath].Top += shift;
    r[erEntryPath].Bottom += shift;
}

void GalleyEditStrip::PlaceBoxes() {
    LayoutEditorStrip(6, 6);
    for (int i = acHeading; i <= acXref; ++i) {
        const EditorRect& r = m_layout[size_t(i)];
        m_boxes[size_t(i)]->setGeometry(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
    }
    lblHeading().move(m_layout[erHeadingCaption].Left, m_layout[erHeadingCaption].Top);
    lblPage().move(m_layout[erPageCaption].Left, m_layout[erPageCaption].Top);
    lblXRefs().move(m_layout[erXrefsCaption].Left, m_layout[erXrefsCaption].Top);
}

void GalleyEditStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceBoxes();
}

void GalleyEditStrip::paintEvent(QPaintEvent*) {
    const qint32 w = width();
    const qint32 ht = height();
    m_picture.Resize(w, ht, devicePixelRatioF(), 0xE8E8E8);
    const qint32 fifth = Round(ht / 5.0);
    DrawGradient(m_picture, 0, 0, w, fifth, 0xE0CCC0, 0xE8E8E8);
    DrawGradient(m_picture, fifth, 0, w, ht, 0xE8E8E8, 0xD0BCB0);
    // A sunken frame: dark along the top and left, grey along the bottom and right.
    DrawRoundedFrame(m_picture, false, 0xD0BCB0, 0, 0x808080, 0x000000);
    try {
        const EditorRect& r = m_layout[erEntryPath];
        const auto twips = [](qint32 pixels) {
            return Round(pixels * platform::ScreenTwipsPerPixel);
        };
        m_text2.SetCanvas(&m_picture.Text());
        m_text2.WriteParagraph(QStringLiteral("/y5") + m_entryPath + QStringLiteral("/y0"),
                               twips(r.Top), twips(r.Left), twips(r.Bottom), twips(r.Right), 0, 0);
    } catch (const platform::Error&) {
        // A path that cannot be drawn leaves the shaded strip.
    }
    m_text2.SetCanvas(nullptr);
    QPainter(this).drawImage(0, 0, m_picture.Image());
}

} // namespace Galley
