#include "controls/findreplace/CriteriaControl.h"

#include "controls/findreplace/PanelDrawing.h"
#include "controls/findreplace/model/LineStyles.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PaletteColor.h"
#include "platform/system/PropertyBag.h"
#include "platform/system/SystemColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace TarnFindReplace {

namespace {

constexpr quint32 PanelColor = 0x00EAF4F4;
constexpr quint32 Blue = 0x00FF7E39;
constexpr quint32 RuleGrey = 0x00C0C0C0;
constexpr int PanelWidth = 6720;
constexpr int OptionsHeight = 495;
constexpr int MoreHeight = 2490;
constexpr int LineLeft = 180;
constexpr int LineHeight = 450;
constexpr int LineMargin = 60; // 4 pixels above the first line and below the last
// The bracket's left line and the gap of its right line from the panels' right edge.
constexpr double BracketLeft = 75;
constexpr double BracketRightGap = 90;

constexpr LineStyle BoxStyles[StyleBoxCount] = {lsBold,       lsItalic,      lsUnderline,
                                                lsStrikethru, lsSuperscript, lsSubscript};

} // namespace

bool StyleOfBox(const LineStyleFlags& line, int box) {
    switch (BoxStyles[box]) {
    case lsBold:
        return line.Bold();
    case lsItalic:
        return line.Italic();
    case lsUnderline:
        return line.Underline();
    case lsStrikethru:
        return line.Strikethru();
    case lsSuperscript:
        return line.Superscript();
    default:
        return line.Subscript();
    }
}

void SetStyleOfBox(LineStyleFlags& line, int box, bool value) {
    switch (BoxStyles[box]) {
    case lsBold:
        line.SetBold(value);
        break;
    case lsItalic:
        line.SetItalic(value);
        break;
    case lsUnderline:
        line.SetUnderline(value);
        break;
    case lsStrikethru:
        line.SetStrikethru(value);
        break;
    case lsSuperscript:
        line.SetSuperscript(value);
        break;
    default:
        line.SetSubscript(value);
        break;
    }
}

EntryStyles StylesOfEntry(int entry) {
    static constexpr EntryStyles Entries[] = {{},
                                              {},
                                              {true, false, false},
                                              {false, true, false},
                                              {false, false, true},
                                              {true, true, false},
                                              {true, false, true},
                                              {false, true, true},
                                              {true, true, true}};
    return entry >= 0 && entry <= 8 ? Entries[entry] : EntryStyles{};
}

int CombinedStyleEntry(const LineStyleFlags& line) {
    for (int entry : {8, 7, 6, 5, 4, 3, 2}) {
        const EntryStyles s = StylesOfEntry(entry);
        if ((!s.bold || line.Bold()) && (!s.italic || line.Italic()) &&
            (!s.underline || line.Underline()))
            return entry;
    }
    return -1;
}

void FillFontList(QComboBox* list, const QString& first, const QString& delimitedFonts) {
    QStringList names = delimitedFonts.split(QLatin1Char(','));
    while (names.size() < 9)
        names.append(QString());
    list->clear();
    list->addItem(first);
    list->addItem(QStringLiteral("<Default Font>"));
    list->addItems(names.mid(0, 9));
}

void SelectFont(QComboBox* list, int choice) {
    list->setCurrentIndex(choice >= 0 && choice < list->count() ? choice : 0);
}

// A panel that the control paints: its colour, then its share of the outline and bracket.
class CriteriaControl::Panel : public QWidget {
public:
    Panel(CriteriaControl* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), platform::ToQColor(PanelColor));
        platform::PainterTarget target(painter, platform::ScreenTwipsPerPixel);
        m_owner->PaintPanel(this, target);
    }

private:
    CriteriaControl* m_owner;
};

CriteriaControl::CriteriaControl(QWidget* parent) : QWidget(parent) {
    m_picCanvas = new Panel(this);
    m_picOptions = new Panel(this);
    m_picMore = new Panel(this);
    m_picMore->hide();
    m_cmdMore = new QPushButton(QStringLiteral("&More >>"), m_picOptions);
    connect(m_cmdMore, &QPushButton::clicked, this, &CriteriaControl::ClickMore);
    SetBackColor(m_backColor);
}

void CriteriaControl::SetBackColor(quint32 value) {
    m_backColor = value;
    setAutoFillBackground(true);
    platform::SetPaletteColor(this, QPalette::Window, value);
    update();
}

void CriteriaControl::ReadProperties(const platform::PropertyBag& bag) {
    SetBackColor(
        quint32(bag.ReadProperty(QStringLiteral("BackColor"), qint64(platform::vbButtonFace))
                    .toLongLong()));
}

void CriteriaControl::WriteProperties(platform::PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("BackColor"), qint64(m_backColor),
                      qint64(platform::vbButtonFace));
}

void CriteriaControl::AddSectionCaption(const QString& text, int left, int top, int ruleFrom,
                                        int ruleTo, int ruleY) {
    auto* label = new QLabel(text, m_picMore);
    label->move(ToPixels(left), ToPixels(top));
    platform::SetPaletteColor(label, QPalette::WindowText, Blue);
    label->adjustSize();
    m_rules.push_back({ruleFrom, ruleTo, ruleY});
}

QCheckBox* CriteriaControl::AddCheckBox(QWidget* panel, const QString& text, int left, int top,
                                        int width, int height) {
    auto* box = new QCheckBox(text, panel);
    if (width > 0)
        PlaceTwips(box, left, top, width, height);
    else {
        box->move(ToPixels(left), ToPixels(top));
        box->adjustSize();
    }
    return box;
}

QRadioButton* CriteriaControl::AddOption(QWidget* panel, const QString& text, int left, int top) {
    auto* option = new QRadioButton(text, panel);
    option->move(ToPixels(left), ToPixels(top));
    option->adjustSize();
    return option;
}

void CriteriaControl::CreateStyleList(int labelTop, int listLeft,
                                      const char* const (&entries)[10]) {
    auto* label = new QLabel(QStringLiteral("&Style:"), m_picOptions);
    label->move(ToPixels(180), ToPixels(labelTop));
    m_cboStyle = new QComboBox(m_picOptions);
    PlaceTwips(m_cboStyle, listLeft, 61, 2055, 315);
    label->setBuddy(m_cboStyle);
    for (const char* entry : entries)
        m_cboStyle->addItem(QString::fromLatin1(entry));
    connect(m_cboStyle, &QComboBox::activated, this, [this] { StyleListChosen(); });
}

void CriteriaControl::CreateStyleBoxes(int left, int secondLeft, int top) {
    const Place places[StyleBoxCount] = {{"&Bold", left, top + 2 * 285},
                                         {"&Italic", left, top + 3 * 285},
                                         {"&Underline", secondLeft, top},
                                         {"Stri&keout", secondLeft, top + 285},
                                         {"Su&perscript", secondLeft, top + 2 * 285},
                                         {"Subs&cript", secondLeft, top + 3 * 285}};
    for (int b = 0; b < StyleBoxCount; ++b) {
        m_styleBoxes[std::size_t(b)] = AddCheckBox(m_picMore, QString::fromLatin1(places[b].text),
                                                   places[b].left, places[b].top);
        connect(m_styleBoxes[std::size_t(b)], &QCheckBox::clicked, this,
                [this, b] { StyleBoxClicked(b); });
    }
}

void CriteriaControl::CreateSpecialOptions(const Place (&places)[5]) {
    for (int v = 0; v < 5; ++v) {
        m_special[std::size_t(v)] = AddOption(m_picMore, QString::fromLatin1(places[v].text),
                                              places[v].left, places[v].top);
        connect(m_special[std::size_t(v)], &QRadioButton::clicked, this,
                [this, v] { SpecialChosen(v); });
    }
}

void CriteriaControl::CreateFontList(const Place& label, int listLeft, int listTop) {
    auto* caption = new QLabel(QString::fromLatin1(label.text), m_picMore);
    caption->move(ToPixels(label.left), ToPixels(label.top));
    m_cboFont = new QComboBox(m_picMore);
    PlaceTwips(m_cboFont, listLeft, listTop, 2655, 315);
    caption->setBuddy(m_cboFont);
    connect(m_cboFont, &QComboBox::activated, this, [this](int index) { FontChosen(index); });
}

void CriteriaControl::FocusLine(int index) {
    if (index < 0 || index >= VisibleLines()) return;
    LineTextBox(index)->setFocus();
    MakeCurrent(index);
}

int CriteriaControl::OwnHeightTwips() const {
    return int(height() * platform::ScreenTwipsPerPixel);
}

void CriteriaControl::StackLines() {
    const int before = OwnHeightTwips();
    const int count = VisibleLines();
    for (int i = 0; i < MaxLines; ++i)
        PlaceTwips(LineWidget(i), LineLeft, LineMargin + i * LineHeight, 6360, LineHeight);
    PlaceTwips(m_picCanvas, 0, 0, PanelWidth, count * LineHeight + 2 * LineMargin);
    LayoutPanels();
    const int after = OwnHeightTwips();
    if (after != before) emit Resize(float(after - before));
    m_picCanvas->update();
    m_picOptions->update();
    m_picMore->update();
}

void CriteriaControl::LayoutPanels() {
    const int top = m_picCanvas->height();
    m_picOptions->setGeometry(0, top, ToPixels(PanelWidth), ToPixels(OptionsHeight));
    m_picMore->setGeometry(0, m_picOptions->geometry().bottom() + 1, ToPixels(PanelWidth),
                           ToPixels(MoreHeight));
    m_picMore->setVisible(m_moreOpen);
    const QWidget* lowest = m_moreOpen ? m_picMore : m_picOptions;
    setFixedSize(m_picOptions->width(), lowest->geometry().bottom() + 1);
}

void CriteriaControl::ClickMore() {
    const int before = OwnHeightTwips();
    m_moreOpen = !m_moreOpen;
    m_cmdMore->setText(m_moreOpen ? QStringLiteral("<< &Less") : QStringLiteral("&More >>"));
    LayoutPanels();
    m_picOptions->update();
    m_picMore->update();
    emit Resize(float(OwnHeightTwips() - before));
}

void CriteriaControl::PaintPanel(const QWidget* panel, platform::PaintTarget& target) {
    using namespace PanelDrawing;
    const quint32 fill = m_backColor;
    const double W = target.Width();
    const double H = target.Height();
    const double p = platform::ScreenTwipsPerPixel;
    const bool lowest = panel == (m_moreOpen ? m_picMore : m_picOptions);
    if (panel == m_picCanvas) {
        DrawEdge(target, edgeTop, 4, 4, 0);
        DrawEdge(target, edgeLeft, 4, 0, 0);
        DrawEdge(target, edgeRight, 4, 0, 0);
        DrawCorner(target, cornerTopLeft, 0, fill);
        DrawCorner(target, cornerTopRight, 0, fill);
    } else if (lowest) {
        DrawEdge(target, edgeLeft, 0, 4, 0);
        DrawEdge(target, edgeRight, 0, 4, 0);
        DrawCorner(target, cornerBottomLeft, 0, fill);
        DrawCorner(target, cornerBottomRight, 0, fill);
        DrawEdge(target, edgeBottom, 4, 4, 0);
    } else {
        DrawEdge(target, edgeLeft, 0, 0, 0);
        DrawEdge(target, edgeRight, 0, 0, 0);
    }
    if (panel == m_picMore)
        for (const Rule& rule : m_rules)
            target.Line(rule.from, rule.y, rule.to, rule.y, RuleGrey);

    // The bracket, with two or more lines.
    if (VisibleLines() < 2) return;
    const double left = BracketLeft;
    const double right = W - BracketRightGap;
    double from = 0;
    if (panel == m_picCanvas) {
        const QWidget* line = LineWidget(CurrentLine());
        from = (line->y() + line->height() / 2.0) * p;
        DrawArrowHead(target, left, from, arrowRight, Blue);
        DrawArrowHead(target, right, from, arrowLeft, Blue);
    }
    const double bottomY = H - 75;
    const double to = lowest ? bottomY - 3 * p : H;
    target.Line(left, from, left, to, Blue);
    target.Line(right, from, right, to, Blue);
    if (!lowest) return;
    target.Line(left + 3 * p, bottomY, right - 3 * p, bottomY, Blue);
    DrawCornerAt(target, cornerBottomLeft, left, bottomY, Blue, 0);
    DrawCornerAt(target, cornerBottomRight, right, bottomY, Blue, 0);
}

void CriteriaControl::PreviewKeysOfChildren() {
    // Keys reach the focused child first; a key it leaves passes on to its parents, which are
    // not watched, so each key is previewed once.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus) child->installEventFilter(this);
}

bool CriteriaControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        for (int i = 0; i < VisibleLines(); ++i) {
            if (LineWidget(i)->isAncestorOf(widget)) {
                if (i != CurrentLine()) MakeCurrent(i);
                break;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && PreviewKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace TarnFindReplace
