#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QPushButton;
class QCheckBox;
class QRadioButton;

namespace platform {
class PaintTarget;
class PropertyBag;
} // namespace platform

namespace TarnFindReplace {

class LineStyleFlags;

// The six style boxes of the More panel, in their order: Bold, Italic, Underline, Strikeout,
// Superscript, Subscript (small capitals have no box). Reads and writes the matching flag of a
// line through its property, so the line's own style rule applies.
inline constexpr int StyleBoxCount = 6;
bool StyleOfBox(const LineStyleFlags& line, int box);
void SetStyleOfBox(LineStyleFlags& line, int box, bool value);

// The style lists of both controls: entry 0 any style (don't change), 1 none, 2 to 8 the
// combinations of bold, italic and underline, 9 more choices.
inline constexpr int StyleListCustom = 9;
// Bold, italic and underline of entry 2 to 8 (all false for the others).
struct EntryStyles {
    bool bold = false, italic = false, underline = false;
};
EntryStyles StylesOfEntry(int entry);
// The entry of the first combination the line fully has, tested from the richest to bold
// alone; -1 when it has none.
int CombinedStyleEntry(const LineStyleFlags& line);

// Fills a font list: the first entry, "<Default Font>", then exactly nine names from the
// comma-separated list (missing ones empty, surplus ones dropped).
void FillFontList(QComboBox* list, const QString& first, const QString& delimitedFonts);
// Selects a font entry: the choice when it is an index of the list, else the first entry.
void SelectFont(QComboBox* list, int choice);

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
    // The one stored property, "BackColor" (the button-face colour when absent).
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;
    // Opens the More panel when it is closed, closes it when it is open.
    void ClickMore();
    bool MoreOpen() const { return m_moreOpen; }

    QWidget* LinesPanel() const { return m_picCanvas; }
    QWidget* OptionsPanel() const { return m_picOptions; }
    QWidget* MorePanel() const { return m_picMore; }
    QPushButton* MoreButton() const { return m_cmdMore; }
    QComboBox* StyleList() const { return m_cboStyle; }
    QComboBox* FontList() const { return m_cboFont; }

signals:
    // The control changed its own height by this many twips.
    void Resize(float AmountOfSizeChange);
    void SearchChanged();

protected:
    explicit CriteriaControl(QWidget* parent);

    virtual int VisibleLines() const = 0;
    virtual int CurrentLine() const = 0;
    virtual QWidget* LineWidget(int index) const = 0;
    virtual QWidget* LineTextBox(int index) const = 0;
    // A key of any child, before the child sees it; true swallows it.
    virtual bool PreviewKey(QKeyEvent* event) = 0;
    // A line becomes current: the panels show its settings.
    virtual void MakeCurrent(int index) = 0;
    // The user's choices in the panels.
    virtual void StyleBoxClicked(int box) = 0;
    virtual void StyleListChosen() = 0;
    virtual void SpecialChosen(int value) = 0;
    virtual void FontChosen(int index) = 0;

    // The "&Style:" label and list of the options panel.
    void CreateStyleList(int labelTop, int listLeft, const char* const (&entries)[10]);
    // The six style boxes of the More panel: Bold and Italic in the first column at `left`,
    // rows 3 and 4; Underline, Strikeout, Superscript and Subscript in the second, rows 1 to 4;
    // rows 285 twips apart from `top`.
    void CreateStyleBoxes(int left, int secondLeft, int top);
    struct Place {
        const char* text;
        int left, top;
    };
    // The special-text options, by their value.
    void CreateSpecialOptions(const Place (&places)[5]);
    // The "&Font:" label and list of the More panel.
    void CreateFontList(const Place& label, int listLeft, int listTop);
    // Moves the focus to a line's text, which makes it current; a focus that does not move
    // is ignored.
    void FocusLine(int index);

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

    QComboBox* m_cboStyle = nullptr;
    QComboBox* m_cboFont = nullptr;
    std::array<QCheckBox*, StyleBoxCount> m_styleBoxes{};
    std::array<QRadioButton*, 5> m_special{};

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
