#include "controls/galley/widgets/GalleyPane.h"

#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/galley/widgets/PaneSurface.h"
#include "controls/textbox/KeyInput.h"
#include "controls/textbox/TarnTextbox.h"
#include "controls/textbox/TarnTextboxHost.h"
#include "platform/draw/BackingImage.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace Galley {

namespace {

constexpr int LabelStripWidth = 24;
constexpr quint32 DefaultLostFocusColor = 0xC0C0C0;
constexpr quint32 DefaultHiddenColor = 0xFF0000;
constexpr quint32 DefaultIgnoredColor = 0xC000;
constexpr quint32 DefaultNoteColor = 0xC0C0;
const char* const DefaultIgnoredWords = "a,against,and,an,as,at,before,between,by,during,for,from,"
                                        "in,into,of,on,the,to,under,versus,vs.,with,within";

} // namespace

// Turns the engine's notifications into the pane's: a drawing of the lines is painted at once,
// a new current line is a signal.
class PaneListener : public GalleyHost {
public:
    explicit PaneListener(GalleyPane& pane) : m_pane(pane) {}
    void NewCurrentRec(qint32& RecNo, gleHeadingLevel& Level, gleHeadingLevel& DBLevel) override {
        if (!m_pane.m_quietMoves) emit m_pane.NewCurrentRec(RecNo, Level, DBLevel);
    }
    void Painted() override {
        m_pane.RedrawGalley(false, false);
        if (!m_pane.m_deferPainted) emit m_pane.Painted();
    }

private:
    GalleyPane& m_pane;
};

// The keys typed into the editor strip's boxes go through the pane's key handling.
class PaneKeys : public TarnTextbox::TarnTextboxHost {
public:
    explicit PaneKeys(GalleyPane& pane) : m_pane(pane) {}
    void KeyDown(int& KeyCode, int& Shift) override {
        qint16 code = qint16(KeyCode), shift = qint16(Shift);
        m_pane.KeyDown(code, shift);
        KeyCode = code;
    }
    void KeyUp(int& KeyCode, int& Shift) override {
        qint16 code = qint16(KeyCode), shift = qint16(Shift);
        m_pane.KeyUp(code, shift);
        KeyCode = code;
    }
    void KeyPress(int& KeyAscii) override {
        qint16 ascii = qint16(KeyAscii);
        m_pane.KeyPress(ascii);
        KeyAscii = ascii;
    }

private:
    GalleyPane& m_pane;
};

GalleyPane::GalleyPane(QWidget* parent)
    : QWidget(parent), m_s(m_engine.State()), m_listener(std::make_unique<PaneListener>(*this)),
      m_image(std::make_unique<platform::BackingImage>()),
      m_labelImage(std::make_unique<platform::BackingImage>()) {
    setObjectName(QStringLiteral("Galley"));
    m_s.source.SetListener(m_listener.get());

    // A new pane: disabled, without data, in edit view, drawing in the program's font.
    m_s.mEnabled = false;
    m_s.mDataReady = false;
    m_s.mCommasInsideQuotes = false;
    m_s.mUseProgramFont = true;
    m_s.mGenStrikeAsSmallCaps = true;
    m_s.mDontShowAlhpaSeps = true;
    m_s.mMode = vmMaster;
    m_s.mSubheadingLevels = 1;
    m_s.mLineTarget = 2;
    m_backgroundColor = platform::vbWindowBackground;
    m_lostFocusColor = DefaultLostFocusColor;
    m_textColor = platform::vbWindowText;

    TarnTextbox::TarnText& text = m_s.mText;
    text.Fonts()->SetFontSize(10);
    text.SetDefaultFontSize(10);
    text.SetShowHiddenText(false);
    text.SetWordWrap(true);
    m_engine.ResetToStartUpDefaults();

    m_preview = new PaneSurface(this, PaneSurface::Preview);
    m_labels = new PaneSurface(this, PaneSurface::Labels);
    m_scroll = new QScrollBar(Qt::Vertical, m_preview);
    m_scroll->setObjectName(QStringLiteral("scrPreview"));
    // The value changes when the box is let go; while it is dragged the pane only tells.
    m_scroll->setTracking(false);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int v) { ScrollBarChanged(v); });
    connect(m_scroll, &QScrollBar::sliderMoved, this, [this](int v) { ScrollBarDragged(v); });
    m_close = new QPushButton(QStringLiteral("\u00D7"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->hide();
    connect(m_close, &QPushButton::pressed, this, &GalleyPane::CloseClicked);
    m_strip = new GalleyEditStrip(this, m_engine);
    m_strip->hide();
    m_keys = std::make_unique<PaneKeys>(*this);
    m_strip->SetKeyHandler(m_keys.get());
    connect(m_strip, &GalleyEditStrip::RestoreFocusRequested, this, [this] { RestoreFocus(); });
    m_ipe = new InPlaceEditor(m_preview);
    m_ipe->hide();
    m_ipe->SetHost(m_keys.get());
    m_strip->SetInPlaceBoxes({&m_ipe->HeadingEditor(), &m_ipe->PageEditor(), &m_ipe->XrefEditor()});
    connect(m_ipe, &InPlaceEditor::HeadingGotFocus, this,
            [this] { m_strip->SetActiveEditBox(acIPHeading); });
    connect(m_ipe, &InPlaceEditor::PageGotFocus, this,
            [this] { m_strip->SetActiveEditBox(acIPPage); });
    connect(m_ipe, &InPlaceEditor::XrefGotFocus, this,
            [this] { m_strip->SetActiveEditBox(acIPXref); });
    setFocusProxy(m_preview);
}

GalleyPane::~GalleyPane() {
    // The focus leaves the pane's widgets while the pane is whole: they tell the pane.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    m_s.source.SetListener(nullptr);
    m_strip->SetKeyHandler(nullptr);
    m_ipe->SetHost(nullptr);
}

gleActiveControl GalleyPane::ActiveEditBox() const {
    return m_strip->ActiveEditBox();
}

void GalleyPane::SetActiveEditBox(gleActiveControl value) {
    m_strip->SetActiveEditBox(value);
}

QWidget* GalleyPane::CurrentEditor() const {
    return m_strip->EditBox(m_strip->ActiveEditBox());
}

void GalleyPane::SetHost(GalleyHost* host) {
    m_engine.SetHost(host);
}

void GalleyPane::InitProperties() {
    SetBackgroundColor(platform::vbWindowBackground);
    m_s.mCommasInsideQuotes = false;
    m_s.mText.Fonts()->SetFontSize(10);
    m_s.mText.SetDefaultFontSize(10);
    m_s.mText.SetHiddenColor(DefaultHiddenColor);
    m_s.mText.SetIgnoredColor(DefaultIgnoredColor);
    m_s.mText.SetNoteColor(DefaultNoteColor);
    ShareTextColors();
    m_textColor = platform::vbWindowText;
    m_s.mMode = vmMaster;
    m_editInPlace = false;
    m_s.mColumnWidth = 0;
    m_absPositioning = true;
    m_s.mEnabled = false;
    m_reactToMouseWheel = m_useIgnoreList = m_showLabels = true;
    m_s.mUseProgramFont = m_s.mGenStrikeAsSmallCaps = m_s.mDontShowAlhpaSeps = true;
    m_pasteTextOnly = m_ignoreMouse = false;
}

void GalleyPane::ReadProperties(const platform::PropertyBag& bag) {
    const auto read = [&bag](const char* key, const QVariant& def) {
        return bag.ReadProperty(QString::fromLatin1(key), def);
    };
    TarnTextbox::TarnText& text = m_s.mText;
    m_absPositioning = read("AbsPositioning", true).toBool();
    SetBackgroundColor(read("BackgroundColor", quint32(platform::vbWindowBackground)).toUInt());
    m_s.mColumnWidth = read("ColumnWidth", 0).toInt();
    m_s.mCommasInsideQuotes = read("CommasInsideQuotes", false).toBool();
    m_s.mEnabled = read("Enabled", false).toBool();
    text.Fonts()->SetDefaultFont(read("FontName", text.Fonts()->DefaultFont()).toString());
    text.Fonts()->SetFontSize(float(read("FontSize", 10).toInt()));
    text.SetHiddenColor(read("HiddenTextColor", DefaultHiddenColor).toUInt());
    text.SetIgnoredColor(read("IgnoredTextColor", DefaultIgnoredColor).toUInt());
    const QString words =
        read("IgnoredWordList", QString::fromLatin1(DefaultIgnoredWords)).toString();
    m_s.mSorting->SetIgnoredWordList(words);
    m_lostFocusColor = read("LostFocusColor", DefaultLostFocusColor).toUInt();
    m_s.mMode = gleViewModes(read("Mode", 0).toInt());
    m_editInPlace = read("EditInPlace", false).toBool();
    text.SetNoteColor(read("NoteTextColor", DefaultNoteColor).toUInt());
    m_s.mSorting->SetNotInMainHead(read("NotInMainHeading", true).toBool());
    m_reactToMouseWheel = read("ReactToMouseWheel", true).toBool();
    // Kept, not applied to the picture until the property is set again.
    m_textColor = read("TextColor", quint32(platform::vbWindowText)).toUInt();
    m_useIgnoreList = read("UseIgnoreList", true).toBool();
    m_showLabels = read("ShowLabels", true).toBool();
    m_s.mUseProgramFont = read("UseProgramFont", true).toBool();
    m_s.mGenStrikeAsSmallCaps = read("GenStrikeAsSmallCaps", true).toBool();
    m_s.mDontShowAlhpaSeps = read("DontShowAlhpaSeps", true).toBool();
    m_pasteTextOnly = read("PasteTextOnly", false).toBool();
    ShareTextColors();
    SetFontsAndColors(*text.Fonts(), text.Fonts()->FontSize(), *text.Colors(), false);
}

void GalleyPane::WriteProperties(platform::PropertyBag& bag) const {
    const auto write = [&bag](const char* key, const QVariant& value, const QVariant& def) {
        bag.WriteProperty(QString::fromLatin1(key), value, def);
    };
    const TarnTextbox::TarnText& text = m_s.mText;
    write("AbsPositioning", m_absPositioning, true);
    write("BackgroundColor", m_backgroundColor, quint32(platform::vbWindowBackground));
    write("ColumnWidth", m_s.mColumnWidth, 0);
    write("CommasInsideQuotes", m_s.mCommasInsideQuotes, false);
    write("Enabled", m_s.mEnabled, false);
    write("FontName", text.Fonts()->DefaultFont(), QStringLiteral("Arial"));
    write("FontSize", int(std::lround(text.Fonts()->FontSize())), 10);
    write("HiddenTextColor", text.HiddenColor(), DefaultHiddenColor);
    write("IgnoredTextColor", text.IgnoredColor(), DefaultIgnoredColor);
    write("IgnoredWordList", m_s.mSorting->IgnoredWordList(),
          QString::fromLatin1(DefaultIgnoredWords));
    write("LostFocusColor", m_lostFocusColor, DefaultLostFocusColor);
    write("Mode", qint32(m_s.mMode), 0);
    write("EditInPlace", m_editInPlace, false);
    write("NoteTextColor", text.NoteColor(), DefaultNoteColor);
    write("NotInMainHeading", m_s.mSorting->NotInMainHead(), true);
    write("ReactToMouseWheel", m_reactToMouseWheel, true);
    write("TextColor", m_textColor, quint32(platform::vbWindowText));
    write("UseIgnoreList", m_useIgnoreList, true);
    write("ShowLabels", m_showLabels, true);
    write("UseProgramFont", m_s.mUseProgramFont, true);
    write("GenStrikeAsSmallCaps", m_s.mGenStrikeAsSmallCaps, true);
    write("DontShowAlhpaSeps", m_s.mDontShowAlhpaSeps, true);
    write("PasteTextOnly", m_pasteTextOnly, false);
}

void GalleyPane::SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts, float DefaultFontSize,
                                   const TarnTextbox::TarnIndexColors& Colors, bool Quiet) {
    // The engine copies the tables, so the pane's own tables may be passed.
    const TarnTextbox::TarnIndexFonts fonts = Fonts;
    const TarnTextbox::TarnIndexColors colors = Colors;
    m_engine.SetFontsAndColors(fonts, DefaultFontSize, colors);
    m_s.mText.Fonts()->SetFontSize(DefaultFontSize);
    m_strip->SetFontsAndColors(fonts, DefaultFontSize);
    m_ipe->SetFontsAndColors(fonts, DefaultFontSize, colors);
    if (!Quiet && m_s.mPainted) Resize();
}

void GalleyPane::SetEnabled(bool value) {
    SettleLines();
    m_s.mEnabled = value;
}

void GalleyPane::SetEditInPlace(bool value) {
    m_editInPlace = value;
    LayoutBorder();
}

void GalleyPane::SetMode(gleViewModes value) {
    SettleLines();
    if (value == m_s.mMode) return;
    m_s.mMode = value;
    Refresh(false);
    Notify("Mode");
}

void GalleyPane::RefreshIfPainted() {
    if (m_s.mPainted) Refresh(false);
}

quint32 GalleyPane::HiddenTextColor() const {
    return m_s.mText.HiddenColor();
}

void GalleyPane::ShareTextColors() {
    TarnTextbox::TarnTextbox& heading = m_strip->txtHeading();
    heading.SetHideColor(m_s.mText.HiddenColor());
    heading.SetIgnoreColor(m_s.mText.IgnoredColor());
    heading.SetNoteColor(m_s.mText.NoteColor());
}

bool GalleyPane::SmartQuotes() const {
    return m_strip->txtHeading().SmartQuotes();
}

void GalleyPane::SetSmartQuotes(bool value) {
    m_strip->txtHeading().SetSmartQuotes(value);
    m_strip->txtPage().SetSmartQuotes(value);
    m_strip->txtXrefs().SetSmartQuotes(value);
}

QWidget* GalleyPane::LocatorsTextboxObj() const {
    if (m_editInPlace) return &m_ipe->PageEditor();
    return &m_strip->txtPage();
}

void GalleyPane::SetHiddenTextColor(quint32 value) {
    m_s.mText.SetHiddenColor(value);
    ShareTextColors();
    Notify("HiddenTextColor");
    RefreshIfPainted();
}

quint32 GalleyPane::IgnoredTextColor() const {
    return m_s.mText.IgnoredColor();
}

void GalleyPane::SetIgnoredTextColor(quint32 value) {
    m_s.mText.SetIgnoredColor(value);
    ShareTextColors();
    Notify("IgnoredTextColor");
    RefreshIfPainted();
}

quint32 GalleyPane::NoteTextColor() const {
    return m_s.mText.NoteColor();
}

void GalleyPane::SetNoteTextColor(quint32 value) {
    m_s.mText.SetNoteColor(value);
    ShareTextColors();
    Notify("NoteTextColor");
    RefreshIfPainted();
}

void GalleyPane::SetTextColor(quint32 value) {
    m_textColor = value;
    Notify("TextColor");
    RefreshIfPainted();
}

void GalleyPane::SetBackgroundColor(quint32 value) {
    m_backgroundColor = value;
    Notify("BackgroundColor");
    RefreshIfPainted();
}

void GalleyPane::SetLostFocusColor(quint32 value) {
    m_lostFocusColor = value;
    Notify("LostFocusColor");
    RefreshIfPainted();
}

void GalleyPane::SetNotInMainHead(bool value) {
    m_s.mSorting->SetNotInMainHead(value);
    Notify("NotInMainHead");
    Refresh(false);
}

void GalleyPane::SetIgnoredWordList(const QString& value) {
    if (m_s.mSorting) {
        m_s.mSorting->SetIgnoredWordList(value);
        m_s.mText.SetIgnoredWordList(value);
    }
    Notify("IgnoredWordList");
}

void GalleyPane::SetTopRecNo(qint32 value) {
    m_s.mTopRecNo = value;
    m_s.mCurRec = value;
    DrawPreview(hlMainLevel, mc_Forward, false, 0);
}

void GalleyPane::SetUseIgnoreList(bool value) {
    m_useIgnoreList = value;
    if (m_s.mSorting) m_s.mSorting->SetUseIgnoreList(value);
    Notify("UseIgnoreList");
    Refresh(false);
}

void GalleyPane::SetCommasInsideQuotes(bool value) {
    m_s.mCommasInsideQuotes = value;
    Notify("CommasInsideQuotes");
    Refresh(false);
}

void GalleyPane::SetShowLabels(bool value) {
    m_showLabels = value;
    Notify("ShowLabels");
    Resize();
}

void GalleyPane::SetReactToMouseWheel(bool value) {
    m_reactToMouseWheel = value;
    Notify("ReactToMouseWheel");
}

void GalleyPane::SetAbsPositioning(bool value) {
    if (value == m_absPositioning) return;
    m_absPositioning = value;
    InitScrollbar();
    Notify("AbsPositioning");
}

quint32 GalleyPane::LabelColor(int Index) const {
    return Index >= 1 && Index <= 9 ? m_s.mText.Colors()->LabelColor(Index) : 0;
}

void GalleyPane::SetLabelColor(int Index, quint32 value) {
    m_s.mText.Colors()->SetLabelColor(Index, value);
    Notify("LabelColor");
}

qint32 GalleyPane::PreviewWidth() const {
    return m_preview->width();
}

qint32 GalleyPane::PreviewHeight() const {
    return m_preview->height();
}

int GalleyPane::ScrollMax() {
    SettleLines();
    return m_scroll->maximum();
}

int GalleyPane::ScrollMin() {
    SettleLines();
    return m_scroll->minimum();
}

int GalleyPane::ScrollValue() {
    SettleLines();
    return m_scroll->value();
}

void GalleyPane::SetScrollValue(int value) {
    SettleLines();
    m_scroll->setValue(value);
}

void GalleyPane::SetUseProgramFont(bool value) {
    m_s.mUseProgramFont = value;
    Notify("UseProgramFont");
    Refresh(false);
}

QString GalleyPane::HeadingStyle(int Index) {
    return Index >= 0 && Index <= 6 ? m_s.HeadingStyle(Index).All() : QString();
}

void GalleyPane::SetHeadingStyle(int Index, const QString& value) {
    if (Index >= 0 && Index <= 6) m_s.HeadingStyle(Index).SetAll(value);
}

QString GalleyPane::FontName() const {
    return m_s.mText.Fonts()->DefaultFont();
}

void GalleyPane::SetFontName(const QString& value) {
    TarnTextbox::TarnText& text = m_s.mText;
    text.Fonts()->SetDefaultFont(value);
    SetFontsAndColors(*text.Fonts(), text.Fonts()->FontSize(), *text.Colors(), false);
    Notify("FontName");
}

float GalleyPane::FontSize() const {
    return m_s.mText.Fonts()->FontSize();
}

void GalleyPane::SetFontSize(float value) {
    TarnTextbox::TarnText& text = m_s.mText;
    text.Fonts()->SetFontSize(value);
    SetFontsAndColors(*text.Fonts(), value, *text.Colors(), false);
    Notify("FontSize");
}

void GalleyPane::SetBookmark(qint32 RecNo, bool ShowInGalley) {
    m_s.mBookmarkRec = RecNo;
    if (ShowInGalley) {
        qint32 level = hlMainLevel;
        GotoRecord(RecNo, level, false, false);
    } else {
        RedrawGalley(false, false);
    }
}

void GalleyPane::Initialize() {
    m_s.mUpdatePreview = true;
    m_s.source.MoveFirst();
    m_engine.Preview().InitState(m_s.mCurPos, 0, 0, -1);
    m_s.mCurPos.RecNo = m_s.source.QueryRecord();
    m_s.mTopRecNo = m_s.mCurRec = m_s.mCurPos.RecNo;
    DrawPreview(hlMainLevel, mc_Forward, false, 0);
}

// Layout.

void GalleyPane::resizeEvent(QResizeEvent*) {
    try {
        LayoutBorder();
    } catch (const std::exception& e) {
        TarnTextbox::ReportEventError(e);
    }
}

void GalleyPane::Resize() {
    LayoutBorder();
    SizePreview();
}

void GalleyPane::LayoutBorder() {
    const int w = width();
    const int h = height();
    if (m_close->isVisible()) PlaceCloseButton();
    // The editor strip, in edit view without in-place editing, takes the bottom of the pane.
    m_strip->SetEditInPlace(m_editInPlace);
    m_editorHeight = 0;
    if (m_s.mMode == vmMaster && !m_editInPlace) {
        m_strip->resize(w, m_strip->height());
        m_editorHeight = qBound(0, int(m_strip->StripHeight()), h);
        m_strip->setGeometry(0, h - m_editorHeight, w, m_editorHeight);
    }
    m_strip->setVisible(m_editorHeight > 0);
    const int left = m_showLabels ? LabelStripWidth : 0;
    m_labels->setVisible(m_showLabels);
    if (m_showLabels) m_labels->setGeometry(0, 0, LabelStripWidth, h - m_editorHeight);
    const QSize before = m_preview->size();
    m_preview->setGeometry(left, 0, qMax(0, w - left), qMax(0, h - m_editorHeight));
    if (m_preview->size() != before || m_image->Width() != m_preview->width() ||
        m_image->Height() != m_preview->height())
        SurfaceResized();
}

void GalleyPane::SurfaceResized() {
    DrawPendingLines();
    m_image->Resize(m_preview->width(), m_preview->height(), m_preview->devicePixelRatioF(),
                    platform::ResolveColor(m_backgroundColor));
    m_labelImage->Resize(LabelStripWidth, m_preview->height(), m_preview->devicePixelRatioF(),
                         platform::ResolveColor(platform::vbButtonFace));
    SizePreview();
}

void GalleyPane::SizePreview() {
    MeasurePreview();
    RedrawGalley(true, false);
}

void GalleyPane::MeasurePreview() {
    const int pw = m_preview->width();
    const int ph = m_preview->height();
    const int bar = m_scroll->sizeHint().width();
    m_scroll->setGeometry(pw - bar, 0, bar, ph);

    // The lines that fit, in the preview's font or in the smallest heading font.
    QString font = m_s.mText.Fonts()->DefaultFont();
    float size = m_s.mText.Fonts()->FontSize();
    if (!m_s.mUseProgramFont) {
        for (int level = 0; level <= qBound(0, int(m_s.mSubheadingLevels), 6); ++level) {
            const PreviewLines::Style style = m_engine.Preview().LevelStyle(level);
            if (style.size > 0 && style.size < size) {
                font = style.font;
                size = style.size;
            }
        }
    }
    const double t = qMax(1, LineHeight(font, size));
    const double fit = ph / t;
    m_s.mPageLines = qint32(std::floor(fit));
    m_s.mLines = m_s.mPageLines + (fit == std::floor(fit) ? 0 : 1);
    m_s.mLineTarget =
        m_s.mAutoMergeOrphans && m_s.mMode == vmSlave ? m_s.mLines * 2 : m_s.mLines + 3;
    m_s.mPictureHeight = ph;
    // The full usable width: up to the line beside the scroll bar.
    m_s.mColumnWidth = qMax(0, pw - (bar + 1));
}

qint32 GalleyPane::LineHeight(const QString& FontName, float FontSize) {
    return qint32(std::lround(
        m_quiet.Measure(QString(), FontName, FontSize, 0, 15000, 0, 0).LineHeight / 15.0));
}

float GalleyPane::TextHeight(const QString& Text) {
    const LineMeasure::Result r = m_quiet.Measure(Text, m_s.mText.Fonts()->DefaultFont(),
                                                  m_s.mText.Fonts()->FontSize(), 0, 1 << 28, 0, 0);
    return float(r.Lines * r.LineHeight / 15.0);
}

QWidget* GalleyPane::Preview() const {
    return m_preview;
}

const QImage& GalleyPane::PreviewImage() {
    SettleLines();
    DrawPendingLines();
    return m_image->Image();
}

const QImage& GalleyPane::LabelImage() {
    SettleLines();
    DrawPendingLines();
    return m_labelImage->Image();
}

} // namespace Galley
