#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace TarnIndex {

class CharGrid;

// "Character Map": a tool window over the main window that shows the characters 32 to 255 of the
// Windows-1252 page in one of four fonts of the open index, 16 to a row. The indexer marks a
// cell, collects characters in "Characters to copy:", puts them on the clipboard (Select) or
// inserts them at the caret of the field being edited (Insert, through the insert handler, with
// the chosen entry of the font list). Close only hides the window, which keeps its font and its
// characters. Only a character cell takes a mark: a click past the cells or on a code that the
// page leaves undefined (and 127) marks nothing, and Copy and Insert need a mark or characters.
class frmCharMap : public QWidget {
    Q_OBJECT
public:
    // Geometry of the grid, in pixels.
    static constexpr int kCell = 22;
    static constexpr int kColumns = 16;
    static constexpr int kRows = 14;

    // Fonts: the main heading's font, then alternate fonts 1 to 3. Insert hands the window's
    // text and the chosen font entry (0 to 3) to InsertText.
    frmCharMap(const QStringList& Fonts,
               std::function<void(const QString& Text, int FontIndex)> InsertText,
               QWidget* parent = nullptr);

    // The text of the last Insert.
    const QString& Tag() const { return m_tag; }

    // The code of the cell at a pixel of the grid; nothing past the cells and for codes the
    // Windows-1252 page leaves undefined (127, 81, 8D, 8F, 90 and 9D hexadecimal), which show
    // blank.
    static std::optional<int> CodeAt(int X, int Y);
    // The marked cell's code; nothing when no cell is marked.
    std::optional<int> MarkedCode() const { return m_marked; }

    QComboBox* cboFont() const { return m_cboFont; }
    QLineEdit* txtChars() const { return m_txtChars; }
    QWidget* picChars() const;
    QPushButton* cmdInsert() const { return m_cmdInsert; }

    void picChars_MouseDown(int X, int Y);
    void picChars_DblClick();
    void cboFont_Click();
    void cmdCopy_Click();
    void cmdSelect_Click();
    void cmdInsert_Click();
    void cmdClose_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class CharGrid;
    void Repaint();

    QComboBox* m_cboFont;
    QLineEdit* m_txtChars;
    CharGrid* m_picChars;
    QPushButton* m_cmdInsert;
    std::function<void(const QString&, int)> m_insertText;
    std::optional<int> m_marked;
    QString m_tag;
    bool m_placed = false;
};

} // namespace TarnIndex
