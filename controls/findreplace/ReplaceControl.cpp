#include "controls/findreplace/ReplaceControl.h"

#include "controls/findreplace/PanelDrawing.h"
#include "platform/draw/PaletteColor.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace TarnFindReplace {

ReplaceControl::ReplaceControl(QWidget* parent) : QWidget(parent) {
    setFixedSize(ToPixels(6360), ToPixels(450));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    m_lblReplace = new QLabel(QStringLiteral("Replace:"), this);
    m_lblReplace->move(0, ToPixels(105));
    m_lblReplace->adjustSize();
    m_txtReplace = new QLineEdit(this);
    PlaceTwips(m_txtReplace, 705, 60, 4845, 315);
    m_chkPlus = new QCheckBox(QStringLiteral("&Plus"), this);
    PlaceTwips(m_chkPlus, 5700, 120, 735, 210);
    SetBackColor(0x00EAF4F4);
    connect(m_chkPlus, &QCheckBox::clicked, this, &ReplaceControl::PlusBoxClicked);
    connect(m_txtReplace, &QLineEdit::textChanged, this, &ReplaceControl::ReplaceTextChanged);
    m_txtReplace->installEventFilter(this);
}

void ReplaceControl::Clear() {
    m_txtReplace->clear();
}

void ReplaceControl::SetBackColor(quint32 value) {
    m_backColor = value;
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_chkPlus)}) {
        widget->setAutoFillBackground(true);
        platform::SetPaletteColor(widget, QPalette::Window, value);
    }
    update();
}

void ReplaceControl::PlusBoxClicked() {
    const bool ticked = m_chkPlus->isChecked();
    m_logicChoice = ticked ? rlcLogicPlus : rlcLogicNone;
    emit PlusClicked(ticked);
}

void ReplaceControl::ClickPlus() {
    m_chkPlus->setChecked(!m_chkPlus->isChecked());
    PlusBoxClicked();
}

void ReplaceControl::HidePlus() {
    m_chkPlus->hide();
}

void ReplaceControl::ShowPlus() {
    m_chkPlus->show();
}

bool ReplaceControl::PlusShown() const {
    return !m_chkPlus->isHidden();
}

void ReplaceControl::SetLogicChoice(rLogicChoices value) {
    m_logicChoice = value;
    m_chkPlus->setChecked(value == rlcLogicPlus);
}

QString ReplaceControl::ReplaceText() const {
    return m_txtReplace->text();
}

void ReplaceControl::SetReplaceText(const QString& value) {
    m_txtReplace->setText(value);
    m_txtReplace->end(false);
}

void ReplaceControl::Reset() {
    SetLogicChoice(rlcLogicNone);
}

void ReplaceControl::SelectAll() {
    m_txtReplace->selectAll();
}

bool ReplaceControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_txtReplace && event->type() == QEvent::FocusIn) m_txtReplace->selectAll();
    return QWidget::eventFilter(watched, event);
}

} // namespace TarnFindReplace
