#pragma once

#include <QWidget>
#include <functional>

class QPushButton;
class QCheckBox;
class QRadioButton;

namespace platform {
class PaintTarget;
}

namespace TarnFindReplace {

class LineStyleFlags;

// The six style boxes of the More panel, in their order: Bold, Italic, Underline, Strikeout,
// Superscript, Subscript (small capitals have no box). Reads and writes the matching flag of a
// line through its property, so the line's own style rule applies.
inline constexpr int StyleBoxCount = 6;
bool StyleOfBox(const LineStyleFlags& line, int box);
void SetStyleOfBox(LineStyleFlags& line, int box, bool value);

// What the find and the replace criteria controls share: the lines panel over the options
// panel and the More panel that opens below it, the control's size that follows them, the
// outline around the panels and the bracket that ties the current line to the options, and
// the key preview through which the control sees every key of its children first.
class CriteriaControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxLines = 10;

    quint32 BackColor() const { return m_backColor; }
    void SetBackColor(quint32 value);
    // Opens the More panel when it is closed, closes it when it is open.
    void ClickMore();
    bool MoreOpen() const { return m_moreOpen; }

    QWidget* LinesPanel() const { return m_picCanvas; }
    QWidget* OptionsPanel() const { return m_picOptions; }
    QWidget* MorePanel() const { return m_picMore; }
    QPushButton* MoreButton() const { return m_cmdMore; }

signals:
    // The control changed its own height by this many twips.
    void Resize(float AmountOfSizeChange);
    void SearchChanged();

protected:
    explicit CriteriaControl(QWidget* parent);

    virtual int VisibleLines() const = 0;
    virtual int CurrentLine() const = 0;
    virtual QWidget* LineWidget(int index) const = 0;
    // A key of any child, before the child sees it; true swallows it.
    virtual bool PreviewKey(QKeyEvent* event) = 0;

    // Places the lines in the lines panel, sizes it for the visible lines, lays out the panels
    // and reports the change of height.
    void StackLines();
    void LayoutPanels();
    // Sends the control's keys through PreviewKey (call once the children are made).
    void PreviewKeysOfChildren();
    // A blue caption with its grey rule in the More panel (twips).
    void AddSectionCaption(const QString& text, int left, int top, int ruleFrom, int ruleTo,
                           int ruleY);
    // A check box or an option button of a panel at (left, top) twips, sized to its caption
    // unless a size is given.
    QCheckBox* AddCheckBox(QWidget* panel, const QString& text, int left, int top, int width = 0,
                           int height = 0);
    QRadioButton* AddOption(QWidget* panel, const QString& text, int left, int top);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Panel;
    void PaintPanel(const QWidget* panel, platform::PaintTarget& target);
    int OwnHeightTwips() const;

    quint32 m_backColor = 0x8000000Fu;
    bool m_moreOpen = false;
    QWidget* m_picCanvas;
    QWidget* m_picOptions;
    QWidget* m_picMore;
    QPushButton* m_cmdMore;
    struct Rule {
        int from, to, y;
    };
    std::vector<Rule> m_rules;
};

} // namespace TarnFindReplace
