#include "controls/textbox/TarnTextbox.h"

#include "controls/textbox/EditorOwner.h"
#include "controls/textbox/ThemeBorder.h"
#include "core/text/RTFParser.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include "platform/draw/Conversions.h"
#include "platform/draw/Fonts.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace TarnTextbox {

namespace {

constexpr quint32 kDefaultHideColor = 0x00FF0000u;
constexpr quint32 kDefaultIgnoreColor = 0x0000C000u;
constexpr quint32 kDefaultNoteColor = 0x0000C0C0u;
const QString kDefaultFontName = QStringLiteral("Arial");
constexpr float kDefaultFontSize = 8.0f;

void SetBoxBackground(platform::RichTextBox& box, quint32 color) {
    QPalette p = box.palette();
    p.setColor(QPalette::Base, platform::ToQColor(color));
    box.setPalette(p);
}

} // namespace

TarnTextbox::TarnTextbox(QWidget* parent)
    : QWidget(parent), m_parser(std::make_unique<RTFParser>()) {
    platform::InstallFontSubstitutions();
    for (std::size_t i = 0; i < m_rtb.size(); ++i) {
        auto* box = new platform::RichTextBox(this);
        box->SetMultiLine(i == 1);
        box->setFrameShape(QFrame::NoFrame);
        box->setTabChangesFocus(true);
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
        box->SetInsertHandler([this, box](const QMimeData& data) {
            box->setFocus();
            PasteData(data);
        });
        connect(box, &platform::RichTextBox::ContentChanged, this, &TarnTextbox::BoxChanged);
        m_rtb[i] = box;
    }
    m_rtb[1]->hide();
    setFocusProxy(m_rtb[0]);
    m_parser->SetRecognizeCRLF(false);
    m_parser->SetRecognizeTabs(false);
    m_parser->SetConvertNLToSpace(true);
    m_parser->SetConvertTabsToSpace(true);
    // A box a host builds in code gets its theme border at once, as a loaded one does.
    UpdateBorderColor();
}

TarnTextbox::~TarnTextbox() = default;

platform::RichTextBox& TarnTextbox::ActiveBox() const {
    if (m_largeEditorVisible && m_te) return m_te->RichTextBoxObj();
    return *m_rtb[std::size_t(m_current)];
}

platform::RichTextBox& TarnTextbox::CurrentRichTextBox() const {
    return ActiveBox();
}

void TarnTextbox::BoxChanged() {
    if (!m_suppressChange) emit Change();
}

void TarnTextbox::Suppressed(const std::function<void()>& action) {
    const bool before = std::exchange(m_suppressChange, true);
    try {
        action();
    } catch (...) {
        m_suppressChange = before;
        throw;
    }
    m_suppressChange = before;
}

TarnIndexColors& TarnTextbox::Colors() {
    if (!m_colors) m_colors = std::make_shared<TarnIndexColors>();
    return *m_colors;
}

void TarnTextbox::SetColors(std::shared_ptr<TarnIndexColors> value) {
    m_colors = std::move(value);
}

TarnIndexFonts& TarnTextbox::Fonts() {
    if (!m_fonts) m_fonts = std::make_shared<TarnIndexFonts>();
    return *m_fonts;
}

void TarnTextbox::SetFonts(std::shared_ptr<TarnIndexFonts> value) {
    m_fonts = std::move(value);
}

quint32 TarnTextbox::ConvertSystemColor(quint32 SysColor) {
    // An ordinary colour is already its own value.
    return platform::IsSystemColor(SysColor) ? platform::ConvertSystemColor(SysColor) : SysColor;
}

bool TarnTextbox::ConvertNLToSpace() const {
    return m_parser->ConvertNLToSpace();
}
void TarnTextbox::SetConvertNLToSpace(bool value) {
    m_parser->SetConvertNLToSpace(value);
    Notify("ConvertNLToSpace");
}
bool TarnTextbox::ConvertTabsToSpace() const {
    return m_parser->ConvertTabsToSpace();
}
void TarnTextbox::SetConvertTabsToSpace(bool value) {
    m_parser->SetConvertTabsToSpace(value);
    Notify("ConvertTabsToSpace");
}
bool TarnTextbox::RecognizeCRLF() const {
    return m_parser->RecognizeCRLF();
}
void TarnTextbox::SetRecognizeCRLF(bool value) {
    m_parser->SetRecognizeCRLF(value);
    Notify("RecognizeCRLF");
}
bool TarnTextbox::RecognizeTabs() const {
    return m_parser->RecognizeTabs();
}
void TarnTextbox::SetRecognizeTabs(bool value) {
    m_parser->SetRecognizeTabs(value);
    Notify("RecognizeTabs");
}

QString TarnTextbox::FontName() const {
    return font().family();
}

void TarnTextbox::ApplyDefaultFont() {
    for (auto* box : m_rtb)
        box->SetDefaultFont(font().family(), font().pointSizeF());
}

void TarnTextbox::SetFontName(const QString& value) {
    Suppressed([&] {
        QFont f = font();
        f.setFamily(value);
        setFont(f);
        ApplyDefaultFont();
    });
    Notify("FontName");
}

float TarnTextbox::FontSize() const {
    return float(font().pointSizeF());
}

void TarnTextbox::SetFontSize(float value) {
    Suppressed([&] {
        QFont f = font();
        if (value > 0) f.setPointSizeF(value);
        setFont(f);
        ApplyDefaultFont();
    });
    Notify("FontSize");
}

void TarnTextbox::SetTestFont(const QString& value) {
    m_testFont = value;
}

QString TarnTextbox::HexToChar(const QString& HexValue) {
    if (HexValue.isEmpty()) return {};
    const auto nibble = [](QChar c) {
        const char16_t u = c.toLower().unicode();
        if (u >= u'0' && u <= u'9') return int(u - u'0');
        if (u >= u'a' && u <= u'f') return int(u - u'a' + 10);
        return -1;
    };
    const int high = nibble(HexValue.front());
    const int low = nibble(HexValue.back());
    const int value = (high < 0 ? 0 : high * 16) + (low < 0 ? 0 : low);
    return value >= 32 ? platform::Chr(value) : QString();
}

void TarnTextbox::SetForeColor(quint32 value) {
    m_foreColor = value;
    for (auto* box : m_rtb)
        box->SetDefaultColor(platform::ResolveColor(value));
    Notify("ForeColor");
}

quint32 TarnTextbox::HideColor() {
    return Colors().HiddenColor();
}
void TarnTextbox::SetHideColor(quint32 value) {
    try {
        Colors().SetHiddenColor(value);
    } catch (const std::exception&) {
    }
    Notify("HideColor");
}
quint32 TarnTextbox::IgnoreColor() {
    return Colors().IgnoredColor();
}
void TarnTextbox::SetIgnoreColor(quint32 value) {
    try {
        Colors().SetIgnoredColor(value);
    } catch (const std::exception&) {
    }
    Notify("IgnoreColor");
}
quint32 TarnTextbox::NoteColor() {
    return Colors().NoteColor();
}
void TarnTextbox::SetNoteColor(quint32 value) {
    try {
        Colors().SetNoteColor(value);
    } catch (const std::exception&) {
    }
    Notify("NoteColor");
}

void TarnTextbox::ApplyBackColor() {
    for (auto* box : m_rtb)
        SetBoxBackground(*box, m_backColor);
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::ToQColor(m_backColor));
    setPalette(p);
    setAutoFillBackground(true);
}

void TarnTextbox::SetBackColor(quint32 value) {
    m_backColor = value;
    ApplyBackColor();
    Notify("BackColor");
}

void TarnTextbox::SetFontsAndColors(const TarnIndexFonts& TNFonts,
                                    const TarnIndexColors& TNColors) {
    Fonts().CopyFrom(TNFonts);
    Colors().CopyFrom(TNColors);
}

QString TarnTextbox::TarnToRTF(const QString& Text) {
    return m_parser->TarnToRTF(Text, Fonts(), Colors());
}

QString TarnTextbox::TarnToRTFWithoutTables(const QString& Text) const {
    return RTFParser::TarnToRTFWithoutTables(Text);
}

QString TarnTextbox::RTFToTarn(const QString& TextRTF) {
    QString result = m_parser->RTFToTarn(TextRTF, Fonts(), Colors());
    if (result.endsWith(u'\n')) result.chop(2);
    return result;
}

QString TarnTextbox::CodedTextOf(platform::RichTextBox& box) {
    QString result = m_parser->RunsToTarn(box.Content().Runs(), Fonts(), Colors(), true);
    if (result.endsWith(u'\n')) result.chop(2);
    return result;
}

void TarnTextbox::SetCodedText(platform::RichTextBox& box, const QString& text) {
    box.SetContent(RTFParser::TarnToContent(text, Fonts(), Colors(), box.Content().Defaults()));
}

QString TarnTextbox::Text() const {
    return ActiveBox().Text();
}

void TarnTextbox::SetText(const QString& value) {
    ActiveBox().SetText(value);
    Notify("Text");
}

QString TarnTextbox::TextTarn() {
    if (m_revealCodes) return ActiveBox().Text();
    return CodedTextOf(ActiveBox());
}

void TarnTextbox::SetTextTarn(const QString& value) {
    if (m_revealCodes)
        ActiveBox().SetText(value);
    else
        SetCodedText(ActiveBox(), value);
    Notify("TextTarn");
}

QString TarnTextbox::TextRTF() {
    if (!m_userMode) return {};
    return m_parser->SimpleRTF(ActiveBox().TextRTF(), Fonts(), Colors());
}

void TarnTextbox::SetTextRTF(const QString& value) {
    if (!m_userMode) return;
    ActiveBox().SetTextRTF(value);
    Notify("TextRTF");
}

int TarnTextbox::GetFontIndexGivenFontName(const QString& FontName) {
    return Fonts().FontIndexGivenFontName(FontName);
}

QString TarnTextbox::GetFontNameGivenFontIndex(int FontIndex) {
    return Fonts().Font(FontIndex);
}

quint32 TarnTextbox::GetColorGivenColorIndex(int ColorIndex) {
    return Colors().Color(ColorIndex);
}

int TarnTextbox::GetColorIndexGivenColor(quint32 Color) {
    return Colors().ColorIndexGivenColor(Color);
}

// Lifecycle and appearance.

QString TarnTextbox::XPThemeColor() const {
    return ThemeColorScheme();
}

void TarnTextbox::UpdateBorderColor() {
    m_borderColor = ThemeBorderColor(int(m_xpTheme), m_enabled, m_borderColor);
}

void TarnTextbox::InitProperties() {
    m_actOnStyles = m_actOnFonts = m_actOnColors = m_actOnPlain = true;
    m_allowEdits = EditsAllowed;
    m_backColor = 0x80000005u;
    m_borderStyle = BorderSingle;
    m_foreColor = 0x80000008u;
    m_enabled = true;
    m_multiline = false;
    m_revealCodes = false;
    m_scrollBars = ::TarnTextbox::ScrollBars::None;
    m_selAlignment = 0;
    m_tabStop = true;
    m_xpTheme = ::TarnTextbox::XPTheme::Auto;
    m_showEditorOnShiftF2 = false;
    m_pasteTextOnly = false;
    m_smartQuotes = false;
    QFont f = font();
    f.setFamily(kDefaultFontName);
    f.setPointSizeF(kDefaultFontSize);
    setFont(f);
    m_parser->SetRecognizeCRLF(false);
    m_parser->SetRecognizeTabs(false);
    m_parser->SetConvertNLToSpace(true);
    m_parser->SetConvertTabsToSpace(true);
    for (auto* box : m_rtb) {
        box->SetDefaultFont(kDefaultFontName, kDefaultFontSize);
        box->SetSelLength(0);
        box->SetSelStart(0);
        box->SetSelText(QString());
    }
    UpdateBorderColor();
}

void TarnTextbox::ReadProperties(const platform::PropertyBag& bag) {
    const auto read = [&bag](const char* key, const QVariant& def) {
        return bag.ReadProperty(QString::fromLatin1(key), def);
    };
    SetActOnColors(read("ActOnColors", true).toBool());
    m_actOnFonts = read("ActOnFonts", true).toBool();
    m_actOnPlain = read("ActOnPlain", true).toBool();
    m_actOnStyles = read("ActOnStyles", true).toBool();
    m_allowEdits = read("AllowEdits", true).toBool() ? EditsAllowed : EditsNotAllowed;
    SetBackColor(read("BackColor", 0x80000005u).toUInt());
    m_borderStyle = rtbBorderStyles(read("BorderStyle", 1).toInt());
    SetEnabled(read("Enabled", true).toBool());
    SetFontName(read("FontName", kDefaultFontName).toString());
    SetFontSize(read("FontSize", kDefaultFontSize).toFloat());
    ApplyDefaultFont();
    SetForeColor(read("ForeColor", 0x80000008u).toUInt());
    SetHideColor(read("HideColor", kDefaultHideColor).toUInt());
    SetIgnoreColor(read("IgnoreColor", kDefaultIgnoreColor).toUInt());
    SetNoteColor(read("NoteColor", kDefaultNoteColor).toUInt());
    SetMultiline(read("Multiline", false).toBool());
    m_dragMode = rtbDragModes(read("OLEDragMode", 0).toInt());
    m_dropMode = rtbDropModes(read("OLEDropMode", 1).toInt());
    SetOLEDragMode(m_dragMode);
    SetOLEDropMode(m_dropMode);
    SetRecognizeCRLF(read("RecognizeCRLF", false).toBool());
    SetRecognizeTabs(read("RecognizeTabs", false).toBool());
    SetConvertNLToSpace(read("ConvertNLToSpace", true).toBool());
    SetConvertTabsToSpace(read("ConvertTabsToSpace", true).toBool());
    m_revealCodes = read("RevealCodes", false).toBool();
    m_scrollBars = ::TarnTextbox::ScrollBars(read("ScrollBars", 0).toInt());
    SetSelAlignment(read("SelAlignment", 0).toInt());
    SetText(read("Text", QString()).toString());
    SetTextTarn(read("TextTarn", QString()).toString());
    SetTabStop(read("TabStop", true).toBool());
    m_xpTheme = ::TarnTextbox::XPTheme(read("XPTheme", 0).toInt());
    m_showEditorOnShiftF2 = read("ShowEditorOnShiftF2", false).toBool();
    m_smartQuotes = read("SmartQuotes", false).toBool();
    m_pasteTextOnly = read("PasteTextOnly", false).toBool();
    UpdateBorderColor();
}

void TarnTextbox::WriteProperties(platform::PropertyBag& bag) {
    const auto write = [&bag](const char* key, const QVariant& value, const QVariant& def) {
        bag.WriteProperty(QString::fromLatin1(key), value, def);
    };
    write("ActOnColors", m_actOnColors, true);
    write("ActOnFonts", m_actOnFonts, true);
    write("ActOnPlain", m_actOnPlain, true);
    write("ActOnStyles", m_actOnStyles, true);
    write("AllowEdits", m_allowEdits == EditsAllowed, true);
    write("BackColor", m_backColor, 0x80000005u);
    write("BorderStyle", int(m_borderStyle), 1);
    write("Enabled", m_enabled, true);
    write("FontName", FontName(), kDefaultFontName);
    // Four decimals, as the stored form always had.
    const QString size = QString::number(m_rtb[0]->font().pointSizeF(), 'f', 4);
    write("FontSize", size, QString::number(double(kDefaultFontSize), 'f', 4));
    write("ForeColor", m_foreColor, 0x80000008u);
    write("HideColor", Colors().HiddenColor(), kDefaultHideColor);
    write("IgnoreColor", Colors().IgnoredColor(), kDefaultIgnoreColor);
    write("NoteColor", Colors().NoteColor(), kDefaultNoteColor);
    write("Multiline", m_multiline, false);
    write("OLEDragMode", int(m_dragMode), 0);
    write("OLEDropMode", int(m_dropMode), 1);
    write("RecognizeCRLF", m_parser->RecognizeCRLF(), false);
    write("RecognizeTabs", m_parser->RecognizeTabs(), false);
    write("ConvertNLToSpace", m_parser->ConvertNLToSpace(), true);
    write("ConvertTabsToSpace", m_parser->ConvertTabsToSpace(), true);
    write("RevealCodes", m_revealCodes, false);
    write("ScrollBars", int(m_scrollBars), 0);
    write("SelAlignment", m_selAlignment, 0);
    write("Text", Text(), QString());
    write("TextTarn", TextTarn(), QString());
    write("TabStop", m_tabStop, true);
    write("XPTheme", int(m_xpTheme), 0);
    write("ShowEditorOnShiftF2", m_showEditorOnShiftF2, false);
    write("PasteTextOnly", m_pasteTextOnly, false);
    write("SmartQuotes", m_smartQuotes, false);
}

void TarnTextbox::Layout() {
    const int w = width();
    const int h = height();
    QRect r;
    if (m_borderStyle == BorderNone) {
        r = QRect(0, 0, w - 1, h - 1);
    } else {
        const int textHeight = QFontMetrics(font()).boundingRect(QStringLiteral("x")).height();
        r = QRect(1, 2, w - 2, textHeight < h ? h - 4 : h - 3);
    }
    for (auto* box : m_rtb)
        box->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
}

void TarnTextbox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void TarnTextbox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(platform::ToQColor(m_borderStyle == BorderSingle ? m_borderColor : m_backColor));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void TarnTextbox::SetEnabled(bool value) {
    m_enabled = value;
    setEnabled(value);
    for (auto* box : m_rtb)
        box->setEnabled(value);
    UpdateBorderColor();
    update();
    Notify("Enabled");
}

void TarnTextbox::SetTabStop(bool value) {
    m_tabStop = value;
    for (auto* box : m_rtb)
        box->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
    Notify("TabStop");
}

void TarnTextbox::SetMultiline(bool value) {
    m_multiline = value;
    m_current = value ? 1 : 0;
    m_rtb[std::size_t(m_current)]->show();
    m_rtb[std::size_t(m_current)]->raise();
    m_rtb[std::size_t(1 - m_current)]->hide();
    setFocusProxy(m_rtb[std::size_t(m_current)]);
    update();
    Notify("Multiline");
}

void TarnTextbox::SetScrollBars(::TarnTextbox::ScrollBars value) {
    m_scrollBars = value;
    const int v = int(value);
    for (auto* box : m_rtb) {
        box->setHorizontalScrollBarPolicy(v & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(v & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    Notify("ScrollBars");
}

void TarnTextbox::SetBorderStyle(rtbBorderStyles value) {
    m_borderStyle = value;
    Layout();
    update();
    Notify("BorderStyle");
}

void TarnTextbox::SetXPTheme(::TarnTextbox::XPTheme value) {
    m_xpTheme = value;
    UpdateBorderColor();
    update();
    Notify("XPTheme");
}

rtbDragModes TarnTextbox::OLEDragMode() const {
    return m_dragMode;
}

void TarnTextbox::SetOLEDragMode(rtbDragModes value) {
    m_dragMode = value;
    Notify("OLEDragMode");
}

rtbDropModes TarnTextbox::OLEDropMode() const {
    return m_dropMode;
}

void TarnTextbox::SetOLEDropMode(rtbDropModes value) {
    m_dropMode = value;
    for (auto* box : m_rtb)
        box->setAcceptDrops(value != rtbDropNone);
    Notify("OLEDropMode");
}

void TarnTextbox::SetHeight(float value) {
    resize(width(), int(value));
}

void TarnTextbox::SetWidth(float value) {
    resize(int(value), height());
}

void TarnTextbox::Size(float Width, float Height) {
    resize(int(Width), int(Height));
}

void TarnTextbox::Refresh() {
    update();
}

void TarnTextbox::SetFocus() {
    ActiveBox().setFocus();
}

void TarnTextbox::Clear() {
    Suppressed([this] { ActiveBox().SetText(QString()); });
}

void TarnTextbox::InsertCRLF() {
    ActiveBox().SetSelText(QStringLiteral("\r\n"));
}

#define TARN_FLAG(Name, member)                                                                    \
    void TarnTextbox::Set##Name(bool value) {                                                      \
        member = value;                                                                            \
        Notify(#Name);                                                                             \
    }
TARN_FLAG(SmartQuotes, m_smartQuotes)
TARN_FLAG(ActOnStyles, m_actOnStyles)
TARN_FLAG(ActOnFonts, m_actOnFonts)
TARN_FLAG(ActOnColors, m_actOnColors)
TARN_FLAG(ActOnPlain, m_actOnPlain)
TARN_FLAG(ShowEditorOnShiftF2, m_showEditorOnShiftF2)
TARN_FLAG(PasteTextOnly, m_pasteTextOnly)
#undef TARN_FLAG

void TarnTextbox::SetAllowEdits(rtbAllowEdits value) {
    m_allowEdits = value;
    Notify("AllowEdits");
}

} // namespace TarnTextbox
