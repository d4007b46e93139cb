#pragma once

#include "app/commands/ui/ToolDialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace TarnTextbox {
class TarnIndexColors;
}

namespace TarnIndex {

// "Label Manager": the names and colours of the nine labels and the active label, edited in the
// controls and stored in the program's colour table only by OK. Typing a digit 1 to 9 outside
// the name boxes picks that label's option.
class frmLabelManager : public ToolDialog {
    Q_OBJECT
public:
    // Colors: the program's colour table (not owned); Saved runs after OK has stored them (the
    // index configuration, the views' colours and the status bar follow the new labels).
    frmLabelManager(TarnTextbox::TarnIndexColors& Colors, std::function<void()> Saved,
                    QWidget* parent = nullptr);

    QRadioButton* optActiveLabel(int n) const { return m_opt.at(size_t(n - 1)); }
    QLineEdit* txtLabelName(int n) const { return m_name.at(size_t(n - 1)); }
    QLabel* picColor(int n) const { return m_swatch.at(size_t(n - 1)); }
    QPushButton* cmdChooseColor(int n) const { return m_choose.at(size_t(n - 1)); }
    // The working colour of swatch n.
    quint32 SwatchColor(int n) const { return m_colors.at(size_t(n - 1)); }

    void cmdChooseColor_Click(int n);
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetSwatch(int n, quint32 color);

    TarnTextbox::TarnIndexColors& m_table;
    std::function<void()> m_saved;
    std::array<QRadioButton*, 9> m_opt{};
    std::array<QLineEdit*, 9> m_name{};
    std::array<QLabel*, 9> m_swatch{};
    std::array<QPushButton*, 9> m_choose{};
    std::array<quint32, 9> m_colors{};
};

} // namespace TarnIndex
