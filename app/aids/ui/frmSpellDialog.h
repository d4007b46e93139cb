#pragma once

#include "app/aids/SpellChecking.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace TarnIndex {

// The spell check's question: the word in its context, "Change to:" with the dictionary's
// suggestions, and Change, Change All, Ignore, Ignore All, Add and Cancel. Closing it cancels.
class frmSpellDialog : public QDialog, public SpellCheckHandler {
    Q_OBJECT
public:
    explicit frmSpellDialog(QWidget* parent = nullptr);

    SpellAnswer Ask(const QString& Text, int Start, int Length,
                    const QStringList& Suggestions) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(SpellAnswer::Kind kind);

    QLabel* m_context;
    QLineEdit* m_changeTo;
    QListWidget* m_suggestions;
    SpellAnswer m_answer;
};

} // namespace TarnIndex
