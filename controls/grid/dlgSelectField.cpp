#include "controls/grid/dlgSelectField.h"
#include "controls/grid/NamedChild.h"

#include "platform/system/Prompts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ledger {

namespace {
constexpr int kMaxTyped = 4;
} // namespace

dlgSelectField::dlgSelectField(QWidget* parent) : QDialog(parent), m_tag(QStringLiteral("Cancel")) {
    setObjectName(QStringLiteral("dlgSelectField"));
    setWindowTitle(QStringLiteral("Select Field"));
    lblField = NamedChild<QLabel>(this, "lblField", QStringLiteral("&Field"));
    cboField = NamedChild<QComboBox>(this, "cboField");
    cboField->setEditable(true);
    cboField->setInsertPolicy(QComboBox::NoInsert);
    cboField->setCompleter(nullptr);
    cboField->lineEdit()->installEventFilter(this);
    lblField->setBuddy(cboField);
    cmdOK = NamedChild<QPushButton>(this, "cmdOK", QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdCancel = NamedChild<QPushButton>(this, "cmdCancel", QStringLiteral("Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &dlgSelectField::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &dlgSelectField::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lblField);
    all->addWidget(cboField);
    all->addLayout(buttons);
}

void dlgSelectField::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void dlgSelectField::Form_Activate() {
    cboField->clear();
    const char* names[] = {"Main", "Sub1", "Sub2", "Sub3"};
    for (int i = 0; i < 4; ++i)
        cboField->addItem(QString::fromLatin1(names[i]), i + 1);
    cboField->setCurrentIndex(0);
    cboField->setFocus();
    m_tag = QStringLiteral("Cancel");
}

void dlgSelectField::cmdOK_Click() {
    const int found = cboField->findText(cboField->currentText(), Qt::MatchFixedString);
    if (found < 0) {
        platform::MsgBox(QStringLiteral("You must choose from the supplied list."),
                         platform::vbExclamation, QStringLiteral("Notice"));
        return;
    }
    cboField->setCurrentIndex(found);
    m_tag = QString::number(cboField->itemData(found).toInt());
    hide();
    QCoreApplication::processEvents();
}

void dlgSelectField::cmdCancel_Click() {
    m_tag = QStringLiteral("0");
    hide();
}

void dlgSelectField::keyPressEvent(QKeyEvent* event) {
    // F1 alone does nothing here.
    if (event->key() == Qt::Key_F1 &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    QDialog::keyPressEvent(event);
}

bool dlgSelectField::CutToFour() {
    QLineEdit* edit = cboField->lineEdit();
    if (edit->text().size() <= kMaxTyped) return false;
    platform::Beep();
    edit->setText(edit->text().left(kMaxTyped));
    return true;
}

void dlgSelectField::Complete() {
    QLineEdit* edit = cboField->lineEdit();
    const QString typed = edit->text();
    if (typed.isEmpty()) return;
    for (int i = 0; i < cboField->count(); ++i) {
        const QString entry = cboField->itemText(i);
        if (entry.startsWith(typed, Qt::CaseInsensitive)) {
            edit->setText(entry);
            edit->setSelection(int(entry.size()), int(typed.size() - entry.size()));
            return;
        }
    }
}

bool dlgSelectField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != cboField->lineEdit()) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        cmdOK_Click();
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && CutToFour()) return true;
        break;
    }
    case QEvent::KeyRelease: {
        const int code = static_cast<QKeyEvent*>(event)->key();
        if (code >= Qt::Key_A && code <= Qt::Key_Z) {
            CutToFour();
            Complete();
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Ledger
