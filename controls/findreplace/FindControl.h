#pragma once

#include "controls/findreplace/model/SearchEnums.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace TarnFindReplace {

// What the choice group asks its host; the body gives the preset answer.
class FindOptionsHost {
public:
    virtual ~FindOptionsHost() = default;
    // Whether the Alt key is held down (preset false).
    virtual void QueryAltIsDown(bool& AltIsDown) { (void)AltIsDown; }
};

// The And, Or and Plus choices of a find line. A choice is made on the press of a button, by
// Space on a button or by typing "a", "o" or "p" in the group; the first choice since Reset is
// reported by OptionClick, later ones by OptionChanged.
class FindOptions : public QWidget {
    Q_OBJECT
public:
    explicit FindOptions(QWidget* parent = nullptr);

    void SetHost(FindOptionsHost* host) { m_host = host; }

    void AddShortcuts() {}
    void RemoveShortcuts();
    void SetEnableOptions(bool value);
    void SetEnablePlus(bool value);
    void SetShowOptions(bool value);
    bool OptionsShown() const;
    fLogicOptions LogicChoice() const;
    // Runs the choice as a press would; 0 only clears the buttons; a disabled choice does
    // nothing.
    void SetLogicChoice(fLogicOptions value);
    void Reset();

    QRadioButton* Option(fLogicOptions value) const;

signals:
    void OptionChanged(qint32 OptionClicked);
    void OptionClick(qint32 OptionClicked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The group itself taking the focus: with Alt down the selected choice runs again, else
    // the focus moves on to a choice.
    void focusInEvent(QFocusEvent* event) override;

private:
    void Choose(fLogicOptions value);
    void Select(fLogicOptions value);

    FindOptionsHost* m_host = nullptr;
    QWidget* m_picOptions;
    QRadioButton* m_optAnd;
    QRadioButton* m_optOr;
    QRadioButton* m_optPlus;
    fLogicOptions m_choice = foNotSpecified;
    bool m_firstChoice = false;
    std::array<bool, 4> m_busy{};
};

// One find line: its caption, the text to find, the join choices, Not and the close button.
// It holds no search data; its owner keeps each line's data in step.
class FindControl : public QWidget {
    Q_OBJECT
public:
    explicit FindControl(QWidget* parent = nullptr);

    void AddShortcuts();
    void RemoveShortcuts();
    // Empties the text, unticks Not and enables it.
    void Clear();
    quint32 BackColor() const { return m_backColor; }
    void SetBackColor(quint32 value);
    bool CloseVisible() const { return m_closeVisible; }
    void SetCloseVisible(bool value);
    void EnableAndOr();
    void DiableAndOr();
    QString FindText() const;
    void SetFindText(const QString& value);
    void SelFindText(const QString& value);
    bool HideLogicOptions() const { return m_hideLogicOptions; }
    // A true value hides the choices (the tenth line offers no join).
    void SetHideLogicOptions(bool value);
    bool Locked() const { return m_locked; }
    void SetLocked(bool value);
    fLogicOptions LogicChoice() const;
    void SetLogicChoice(fLogicOptions value);
    bool Not_() const;
    void SetNot_(bool value);
    // The join choice unmade, Not enabled unless locked; text and Not stay.
    void Reset();
    void SelectAll();
    void cmdClose_Click();

    FindOptions* Options() const { return m_options; }
    QLineEdit* TextBox() const { return m_txtFind; }
    QCheckBox* NotBox() const { return m_chkNot; }
    QToolButton* CloseButton() const { return m_cmdClose; }

    // Asked when Tab is pressed in the text box (Cancel true): false swallows the key.
    std::function<void(bool& Cancel)> TabToReplace;

signals:
    void OptionClick(qint32 OptionClicked);
    void OptionChanged(qint32 OptionClicked);
    void CloseClick();
    void FindTextChanged(const QString& NewFindText);
    void NotChanged(bool Value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_lblFind;
    QLineEdit* m_txtFind;
    FindOptions* m_options;
    QCheckBox* m_chkNot;
    QToolButton* m_cmdClose;
    quint32 m_backColor = 0x8000000Fu;
    bool m_locked = false;
    bool m_hideLogicOptions = false;
    bool m_closeVisible = true;
};

} // namespace TarnFindReplace
