#pragma once

#include "controls/findreplace/CriteriaControl.h"
#include "platform/system/VirtualKeys.h"

#include <QLineEdit>
#include <array>
#include <memory>
#include <utility>

namespace TarnFindReplace {

// The ten lines of a criteria control and their data objects, one per line, made when first
// used: what the find and the replace controls do alike with them. LineT is the line control,
// DataT its record class.
template <typename LineT, typename DataT> class CriteriaLines : public CriteriaControl {
public:
    qint16 ControlCount() const { return qint16(m_count); }
    qint16 ControlIndex() const { return qint16(m_current + 1); }
    // Makes a line current and shows it; a number that names no line is ignored.
    void SetControlIndex(qint16 value) {
        if (value >= 1 && value <= m_count) FocusLine(value - 1);
    }
    LineT* Line(int index) const {
        return index >= 0 && index < MaxLines ? m_lines[std::size_t(index)] : nullptr;
    }
    // Shows line Index's text and join from its data; another number is ignored.
    void UpdateLogicChoice(int Index) {
        if (Index >= 1 && Index <= MaxLines) ShowLineState(Index - 1);
    }

    // Removes line Index (1 to 10): the lines below move up with their data; a number above
    // the lines removes the last one.
    void RemoveControl(qint16 Index) {
        if (Index - 1 >= 0 && Index - 1 < MaxLines) {
            if (m_count >= 2) {
                for (int i = Index - 1; i <= m_count - 2; ++i) {
                    Data(i).SetAll(Data(i + 1).All());
                    ShowLineState(i);
                }
                --m_count;
                LineT* hidden = m_lines[std::size_t(m_count)];
                hidden->hide();
                LayoutPanels();
                FocusLine(m_count - 1);
                hidden->Reset();
                hidden->Clear();
            }
            LayoutLines();
        }
        if (m_current > m_count - 1) MakeCurrent(m_count - 1);
    }

    // Back to one empty line with the More panel closed.
    void Reset() {
        while (m_count > 1)
            RemoveControl(qint16(m_count));
        Data(0).Initialize();
        m_lines[0]->Clear();
        m_lines[0]->Reset();
        if (MoreOpen()) ClickMore();
        m_current = 0;
        ShowLine(0);
    }

protected:
    using CriteriaControl::CriteriaControl;

    DataT& Data(int index) const {
        auto& slot = m_data[std::size_t(index)];
        if (!slot) slot = std::make_shared<DataT>();
        return *slot;
    }
    // The data object of line Index (1 to 10); null for another number.
    std::shared_ptr<DataT> LineData(int Index) const {
        if (Index < 1 || Index > MaxLines) return nullptr;
        Data(Index - 1);
        return m_data[std::size_t(Index - 1)];
    }

    // What a key that both controls share did.
    enum class LineKey {
        None,        // not one of them
        LineChanged, // the current line's data changed
        Done,        // handled without changing a line
    };
    // The values of the line's data that the shared keys set.
    struct LineKeyValues {
        decltype(std::declval<const DataT&>().Special()) note, ignored, hidden, reset;
        decltype(std::declval<const DataT&>().FontChoice()) resetFont;
    };
    // The keys both controls take alike, Shift a shift mask and Key a virtual-key code, on the
    // current line: Ctrl+B, Ctrl+I and Ctrl+U toggle bold, italic and underline, Ctrl+Shift+B,
    // Ctrl+Shift+K and Ctrl+Shift+P subscript, strikeout and superscript; Ctrl+Alt+N and
    // Ctrl+Shift+O choose note text, Ctrl+K ignored and Ctrl+T hidden text; Alt+F10 resets the
    // special text and the font and takes any style. Ctrl+M opens or closes the More panel.
    LineKey SharedLineKey(int Shift, int Key, const LineKeyValues& Values) {
        using namespace platform;
        DataT& data = Data(m_current);
        if (Shift == (vbCtrlMask | vbAltMask) && Key == 'N') {
            data.SetSpecial(Values.note);
        } else if (Shift == (vbCtrlMask | vbShiftMask)) {
            switch (Key) {
            case 'B':
                data.SetSubscript(!data.Subscript());
                break;
            case 'K':
                data.SetStrikethru(!data.Strikethru());
                break;
            case 'O':
                data.SetSpecial(Values.note);
                break;
            case 'P':
                data.SetSuperscript(!data.Superscript());
                break;
            default:
                return LineKey::None;
            }
        } else if (Shift == vbCtrlMask) {
            switch (Key) {
            case 'B':
                data.SetBold(!data.Bold());
                break;
            case 'I':
                data.SetItalic(!data.Italic());
                break;
            case 'K':
                data.SetSpecial(Values.ignored);
                break;
            case 'M':
                ClickMore();
                return LineKey::Done;
            case 'T':
                data.SetSpecial(Values.hidden);
                break;
            case 'U':
                data.SetUnderline(!data.Underline());
                break;
            default:
                return LineKey::None;
            }
        } else if (Shift == vbAltMask && Key == vbKeyF10) {
            data.SetSpecial(Values.reset);
            data.SetFontChoice(Values.resetFont);
            data.SetAnyStyle(true);
        } else {
            return LineKey::None;
        }
        return LineKey::LineChanged;
    }

    int VisibleLines() const override { return m_count; }
    int CurrentLine() const override { return m_current; }
    QWidget* LineWidget(int index) const override { return Line(index); }
    QWidget* LineTextBox(int index) const override {
        return m_lines[std::size_t(index)]->TextBox();
    }

    // Line index's text and join from its data, without their events.
    virtual void ShowLineState(int index) = 0;
    // Shows the visible lines, hides the others and sizes the lines panel for them.
    virtual void LayoutLines() = 0;
    // Shows line index's settings in the panels.
    virtual void ShowLine(int index) = 0;

    std::array<LineT*, MaxLines> m_lines{};
    mutable std::array<std::shared_ptr<DataT>, MaxLines> m_data;
    int m_count = 1;
    int m_current = 0;
};

} // namespace TarnFindReplace
