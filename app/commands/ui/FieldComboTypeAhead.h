#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;
class QKeyEvent;
class QWidget;

namespace TarnIndex {

// The first of Names that begins with Typed, compared without regard to case; -1 when none does
// or Typed is empty.
int FieldCompletion(const QStringList& Names, const QString& Typed);

// The keys of the tool dialogs with a field list: F1 opens the dialog's help, and Enter and
// Escape neither type into their boxes nor close the dialog (only its buttons do). True when the
// key is used up.
bool HandleFieldDialogKey(QWidget* Form, QKeyEvent* Event);

// Typing in the field lists of the tool dialogs, whose text may be typed as well as chosen: the
// text holds at most 4 characters (a longer one is cut back with a beep), Enter and Escape are
// not typed into it, and a released letter key completes the text to the first list entry it
// begins, the completed part selected so that further typing replaces it.
class FieldComboTypeAhead : public QObject {
public:
    explicit FieldComboTypeAhead(QComboBox& Combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CutToFour();
    void Complete();

    QComboBox& m_combo;
};

} // namespace TarnIndex
