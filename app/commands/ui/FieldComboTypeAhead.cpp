#include "app/commands/ui/FieldComboTypeAhead.h"

#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/Prompts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace TarnIndex {

namespace {

constexpr int kMaxTyped = 4;

} // namespace

int FieldCompletion(const QStringList& Names, const QString& Typed) {
    if (Typed.isEmpty()) return -1;
    for (int i = 0; i < Names.size(); ++i)
        if (Names.at(i).startsWith(Typed, Qt::CaseInsensitive)) return i;
    return -1;
}

bool HandleFieldDialogKey(QWidget* Form, QKeyEvent* Event) {
    if (Help::HandleHelpKey(Form, Event)) return true;
    return Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter ||
           Event->key() == Qt::Key_Escape;
}

FieldComboTypeAhead::FieldComboTypeAhead(QComboBox& Combo) : QObject(&Combo), m_combo(Combo) {
    Combo.setEditable(true);
    Combo.setInsertPolicy(QComboBox::NoInsert);
    Combo.setCompleter(nullptr);
    Combo.lineEdit()->installEventFilter(this);
}

bool FieldComboTypeAhead::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Escape)
            return true;
        if (!key->text().isEmpty() && m_combo.currentText().size() > kMaxTyped) {
            CutToFour();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        const int code = static_cast<QKeyEvent*>(event)->key();
        if (code >= Qt::Key_A && code <= Qt::Key_Z) {
            if (m_combo.currentText().size() > kMaxTyped) CutToFour();
            Complete();
        }
    }
    return QObject::eventFilter(watched, event);
}

void FieldComboTypeAhead::CutToFour() {
    platform::Beep();
    m_combo.lineEdit()->setText(m_combo.currentText().left(kMaxTyped));
}

void FieldComboTypeAhead::Complete() {
    QLineEdit& edit = *m_combo.lineEdit();
    // The typed characters are those before the completed part that a last completion selected.
    const QString typed = edit.hasSelectedText() && edit.selectionStart() > 0
                              ? edit.text().left(edit.selectionStart())
                              : edit.text();
    QStringList names;
    for (int i = 0; i < m_combo.count(); ++i)
        names << m_combo.itemText(i);
    const int found = FieldCompletion(names, typed);
    if (found < 0) return;
    const QString entry = names.at(found);
    edit.setText(entry);
    edit.setSelection(int(typed.size()), int(entry.size() - typed.size()));
}

} // namespace TarnIndex
