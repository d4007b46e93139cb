#pragma once

#include <QWidget>
#include <array>

namespace TarnIndex {

class LabelBar;

// "Label Selector": a floating tool window of the main window with one coloured bar per label.
// Pressing a bar toggles its label on the current or marked records; with Ctrl it makes the
// label the active one. The tool "miLabelSelector" is ticked exactly while it is loaded.
class frmLabelSelector : public QWidget {
    Q_OBJECT
public:
    explicit frmLabelSelector(QWidget* owner);
    ~frmLabelSelector() override;

    QWidget* picColor(int n) const;
    // The palette's own copy of the active label, shown by the sunken bar.
    int ActiveLabel() const { return m_activeLabel; }

    void picColor_MouseDown(int n, Qt::KeyboardModifiers Shift);

protected:
    // Unloading unticks the tool and switches the show-label-selector preference off.
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<LabelBar*, 9> m_bars{};
    int m_activeLabel = 0;
};

// The palette of the main window: shown modeless (loaded when absent) or unloaded; the one
// loaded, or none.
void ShowLabelSelector(QWidget* owner);
void UnloadLabelSelector();
frmLabelSelector* LabelSelector();

} // namespace TarnIndex
