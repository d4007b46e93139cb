#pragma once

#include <QMainWindow>

namespace platform {
class CommandBars;
}

namespace TarnIndex {

// The main window of the program.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The menu and toolbar control, which every routine reaches through Application::GetToolbars.
    platform::CommandBars* Toolbars() const { return m_toolbars; }

private:
    platform::CommandBars* m_toolbars;
};

} // namespace TarnIndex
