#pragma once

#include "app/commands/ui/ToolDialog.h"

#include <array>

class QLabel;
class QLineEdit;

namespace TarnIndex {

// "Goto": moves the views to the record of a heading path typed level by level, one row for the
// main heading and each subheading level the index uses.
class frmGoto : public ToolDialog {
    Q_OBJECT
public:
    explicit frmGoto(QWidget* parent = nullptr);

    QLineEdit* txtField(int level) const { return m_txtField.at(size_t(level)); }
    QLabel* lblField(int level) const { return m_lblField.at(size_t(level)); }

    void cmdOK_Click();

private:
    std::array<QLineEdit*, 7> m_txtField{};
    std::array<QLabel*, 7> m_lblField{};
    int m_levels = 0;
};

} // namespace TarnIndex
