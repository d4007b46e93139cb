#include "controls/findreplace/FindControl.h"

#include "controls/findreplace/PanelDrawing.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/PaintTarget.h"
#include "platform/draw/PaletteColor.h"
#include "platform/system/SystemColors.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace TarnFindReplace {

namespace {

constexpr quint32 LineBackColor = 0x00EAF4F4;
constexpr quint32 FrameGrey = 0x707070; // (112, 112, 112)

void Fill(QWidget* widget, quint32 color) {
    widget->setAutoFillBackground(true);
    platform::SetPaletteColor(widget, QPalette::Window, color);
    platform::SetPaletteColor(widget, QPalette::Button, color);
}

} // namespace

FindOptions::FindOptions(QWidget* parent) : QWidget(parent) {
    resize(ToPixels(2115), ToPixels(315));
    Fill(this, LineBackColor);
    m_picOptions = new QWidget(this);
    PlaceTwips(m_picOptions, 0, 0, 2115, 315);
    m_picOptions->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_optAnd = new QRadioButton(QStringLiteral("And"), this);
    m_optOr = new QRadioButton(QStringLiteral("Or"), this);
    m_optPlus = new QRadioButton(QStringLiteral("Plus"), this);
    PlaceTwips(m_optAnd, 120, 45, 585, 240);
    PlaceTwips(m_optOr, 825, 45, 585, 240);
    PlaceTwips(m_optPlus, 1410, 45, 705, 240);
    for (QRadioButton* option : {m_optAnd, m_optOr, m_optPlus}) {
        // The group chooses on the press itself; the buttons never toggle on their own.
        option->setAutoExclusive(false);
        option->installEventFilter(this);
        Fill(option, platform::vbInfoBackground);
    }
    installEventFilter(this);
    setFocusPolicy(Qt::TabFocus);
    Reset();
}

void FindOptions::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    bool altIsDown = false;
    if (m_host) m_host->QueryAltIsDown(altIsDown);
    if (altIsDown) {
        const fLogicOptions selected = LogicChoice();
        if (selected != foNotSpecified) Choose(selected);
        return;
    }
    if (m_optOr->isChecked())
        m_optOr->setFocus(Qt::TabFocusReason);
    else if (!m_optPlus->isChecked() && m_optAnd->isEnabled())
        m_optAnd->setFocus(Qt::TabFocusReason);
    else
        m_optPlus->setFocus(Qt::TabFocusReason);
}

QRadioButton* FindOptions::Option(fLogicOptions value) const {
    switch (value) {
    case foAnd:
        return m_optAnd;
    case foOr:
        return m_optOr;
    case foPlus:
        return m_optPlus;
    default:
        return nullptr;
    }
}

void FindOptions::RemoveShortcuts() {
    m_optAnd->setText(QStringLiteral("And"));
    m_optOr->setText(QStringLiteral("Or"));
    m_optPlus->setText(QStringLiteral("Plus"));
}

void FindOptions::SetEnableOptions(bool value) {
    m_optAnd->setEnabled(value);
    m_optOr->setEnabled(value);
}

void FindOptions::SetEnablePlus(bool value) {
    m_optPlus->setEnabled(value);
}

void FindOptions::SetShowOptions(bool value) {
    for (QRadioButton* option : {m_optAnd, m_optOr, m_optPlus})
        option->setVisible(value);
}

bool FindOptions::OptionsShown() const {
    return !m_optAnd->isHidden();
}

fLogicOptions FindOptions::LogicChoice() const {
    if (m_optPlus->isChecked()) return foPlus;
    if (m_optAnd->isChecked()) return foAnd;
    if (m_optOr->isChecked()) return foOr;
    return foNotSpecified;
}

void FindOptions::SetLogicChoice(fLogicOptions value) {
    if (value == foNotSpecified) {
        Select(foNotSpecified);
        return;
    }
    QRadioButton* option = Option(value);
    if (option && option->isEnabled()) Choose(value);
}

void FindOptions::Reset() {
    Select(foNotSpecified);
    for (QRadioButton* option : {m_optAnd, m_optOr, m_optPlus})
        option->setEnabled(true);
    m_firstChoice = false;
    m_choice = foNotSpecified;
}

void FindOptions::Select(fLogicOptions value) {
    for (fLogicOptions v : {foAnd, foOr, foPlus})
        Option(v)->setChecked(v == value);
}

void FindOptions::Choose(fLogicOptions value) {
    bool& busy = m_busy[std::size_t(value)];
    if (busy) return;
    busy = true;
    m_choice = value;
    Select(value);
    if (!m_firstChoice) {
        m_firstChoice = true;
        emit OptionClick(value);
    } else {
        emit OptionChanged(value);
    }
    busy = false;
}

bool FindOptions::eventFilter(QObject* watched, QEvent* event) {
    auto* option = qobject_cast<QRadioButton*>(watched);
    const fLogicOptions value = option == m_optAnd    ? foAnd
                                : option == m_optOr   ? foOr
                                : option == m_optPlus ? foPlus
                                                      : foNotSpecified;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (value == foNotSpecified) break;
        option->setFocus(Qt::MouseFocusReason);
        Choose(value);
        return true;
    case QEvent::MouseButtonRelease:
        return value != foNotSpecified;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (value != foNotSpecified && key->key() == Qt::Key_Space) {
            Choose(value);
            return true;
        }
        // Lower-case letters only: capitals choose nothing.
        const QString text = key->text();
        const fLogicOptions typed = text == QLatin1String("a")   ? foAnd
                                    : text == QLatin1String("o") ? foOr
                                    : text == QLatin1String("p") ? foPlus
                                                                 : foNotSpecified;
        if (typed != foNotSpecified) {
            if (Option(typed)->isEnabled()) Choose(typed);
            return true;
        }
        return value != foNotSpecified && key->key() == Qt::Key_Space;
    }
    case QEvent::KeyRelease:
        return value != foNotSpecified && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FindOptions::paintEvent(QPaintEvent*) {
    // A one-pixel frame with rounded corners, cut off against the line's colour.
    QPainter painter(this);
    painter.fillRect(rect(), platform::ToQColor(platform::vbInfoBackground));
    platform::PainterTarget target(painter, platform::ScreenTwipsPerPixel);
    using namespace PanelDrawing;
    DrawEdge(target, edgeTop, 2, 2, FrameGrey);
    DrawEdge(target, edgeBottom, 2, 2, FrameGrey);
    DrawEdge(target, edgeLeft, 2, 2, FrameGrey);
    DrawEdge(target, edgeRight, 2, 2, FrameGrey);
    const double p = platform::ScreenTwipsPerPixel;
    const double W = target.Width();
    const double H = target.Height();
    for (const auto& [x, y] :
         {std::pair{p, p}, {W - 2 * p, p}, {p, H - 2 * p}, {W - 2 * p, H - 2 * p}})
        target.PSet(x, y, FrameGrey);
    for (const auto& [x, y] : {std::pair{0.0, 0.0},
                               {p, 0.0},
                               {0.0, p},
                               {W - p, 0.0},
                               {W - 2 * p, 0.0},
                               {W - p, p},
                               {0.0, H - p},
                               {p, H - p},
                               {0.0, H - 2 * p},
                               {W - p, H - p},
                               {W - 2 * p, H - p},
                               {W - p, H - 2 * p}})
        target.PSet(x, y, LineBackColor);
}

FindControl::FindControl(QWidget* parent) : QWidget(parent) {
    setFixedSize(ToPixels(6360), ToPixels(450));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    m_lblFind = new QLabel(QStringLiteral("Fin&d:"), this);
    m_lblFind->move(0, ToPixels(105));
    m_lblFind->adjustSize();
    m_txtFind = new QLineEdit(this);
    PlaceTwips(m_txtFind, 465, 60, 2505, 315);
    m_lblFind->setBuddy(m_txtFind);
    m_options = new FindOptions(this);
    PlaceTwips(m_options, 3120, 60, 2175, 315);
    m_chkNot = new QCheckBox(QStringLiteral("&Not"), this);
    PlaceTwips(m_chkNot, 5445, 112, 555, 210);
    m_cmdClose = new QToolButton(this);
    PlaceTwips(m_cmdClose, 6045, 105, 240, 240);
    m_cmdClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_cmdClose->setAutoRaise(true);
    SetBackColor(LineBackColor);

    connect(m_options, &FindOptions::OptionClick, this, [this](qint32 value) {
        m_chkNot->setEnabled(value != foPlus);
        if (value == foPlus) m_chkNot->setChecked(false);
        emit OptionClick(value);
    });
    connect(m_options, &FindOptions::OptionChanged, this, [this](qint32 value) {
        m_chkNot->setEnabled(true);
        if (value == foPlus) m_chkNot->setChecked(false);
        emit OptionChanged(value);
    });
    connect(m_txtFind, &QLineEdit::textChanged, this, &FindControl::FindTextChanged);
    connect(m_chkNot, &QCheckBox::clicked, this,
            [this] { emit NotChanged(m_chkNot->isChecked()); });
    connect(m_cmdClose, &QToolButton::clicked, this, &FindControl::cmdClose_Click);
    m_txtFind->installEventFilter(this);
}

void FindControl::AddShortcuts() {
    m_lblFind->setText(QStringLiteral("Fin&d:"));
    m_options->AddShortcuts();
    m_chkNot->setText(QStringLiteral("&Not"));
}

void FindControl::RemoveShortcuts() {
    m_lblFind->setText(QStringLiteral("Find:"));
    m_options->RemoveShortcuts();
    m_chkNot->setText(QStringLiteral("Not"));
}

void FindControl::Clear() {
    m_txtFind->clear();
    m_chkNot->setChecked(false);
    m_chkNot->setEnabled(true);
}

void FindControl::SetBackColor(quint32 value) {
    m_backColor = value;
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_chkNot),
                            static_cast<QWidget*>(m_cmdClose)})
        Fill(widget, value);
    update();
}

void FindControl::SetCloseVisible(bool value) {
    m_closeVisible = value;
    m_cmdClose->setVisible(value);
}

void FindControl::EnableAndOr() {
    m_options->SetEnableOptions(true);
    m_chkNot->setEnabled(true);
}

void FindControl::DiableAndOr() {
    m_options->SetEnableOptions(false);
    m_options->SetEnablePlus(true);
    m_chkNot->setEnabled(false);
    m_chkNot->setChecked(false);
}

QString FindControl::FindText() const {
    return m_txtFind->text();
}

void FindControl::SetFindText(const QString& value) {
    m_txtFind->setText(value);
    m_txtFind->end(false);
}

void FindControl::SelFindText(const QString& value) {
    m_txtFind->setText(value);
    m_txtFind->selectAll();
}

void FindControl::SetHideLogicOptions(bool value) {
    m_hideLogicOptions = value;
    m_options->SetShowOptions(!value);
}

void FindControl::SetLocked(bool value) {
    m_locked = value;
    m_options->SetEnableOptions(!value);
}

fLogicOptions FindControl::LogicChoice() const {
    return m_options->LogicChoice();
}

void FindControl::SetLogicChoice(fLogicOptions value) {
    m_options->SetLogicChoice(value);
}

bool FindControl::Not_() const {
    return m_chkNot->isChecked();
}

void FindControl::SetNot_(bool value) {
    m_chkNot->setChecked(value);
}

void FindControl::Reset() {
    m_options->Reset();
    if (!m_locked) m_chkNot->setEnabled(true);
}

void FindControl::SelectAll() {
    QApplication::processEvents();
    m_txtFind->setFocus();
    m_txtFind->selectAll();
}

void FindControl::cmdClose_Click() {
    if (m_closeVisible) emit CloseClick();
}

bool FindControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_txtFind && event->type() == QEvent::FocusIn) {
        m_txtFind->selectAll();
    } else if (watched == m_txtFind && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (platform::VirtualKeyFromQtKey(key->key()) == platform::vbKeyTab &&
            platform::ShiftMaskFromModifiers(key->modifiers()) == 0) {
            bool cancel = true;
            if (TabToReplace) TabToReplace(cancel);
            if (!cancel) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace TarnFindReplace
