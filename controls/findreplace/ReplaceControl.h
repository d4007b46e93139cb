#pragma once

#include "controls/findreplace/model/SearchEnums.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace TarnFindReplace {

// One replace line: its caption, the replacement text and the Plus box that chains the next
// line. It holds no search data; its owner keeps each line's data in step.
class ReplaceControl : public QWidget {
    Q_OBJECT
public:
    explicit ReplaceControl(QWidget* parent = nullptr);

    void Clear();
    quint32 BackColor() const { return m_backColor; }
    void SetBackColor(quint32 value);
    // Toggles the Plus box; the click is reported.
    void ClickPlus();
    void HidePlus();
    void ShowPlus();
    bool PlusShown() const;
    rLogicChoices LogicChoice() const { return m_logicChoice; }
    // Ticks the Plus box for rlcLogicPlus without reporting the click.
    void SetLogicChoice(rLogicChoices value);
    QString ReplaceText() const;
    void SetReplaceText(const QString& value);
    // Unticks the Plus box, without reporting it.
    void Reset();
    void SelectAll();

    QLineEdit* TextBox() const { return m_txtReplace; }
    QCheckBox* PlusBox() const { return m_chkPlus; }

signals:
    void PlusClicked(bool Ticked);
    void ReplaceTextChanged(const QString& NewReplaceText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlusBoxClicked();

    QLabel* m_lblReplace;
    QLineEdit* m_txtReplace;
    QCheckBox* m_chkPlus;
    quint32 m_backColor = 0x8000000Fu;
    rLogicChoices m_logicChoice = rlcLogicNone;
};

} // namespace TarnFindReplace
