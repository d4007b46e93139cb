#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

class QWidget;

namespace platform {
class Band;
class CommandBars;
class Tool;
} // namespace platform

namespace TarnIndex {

// The main window's answers to the menu and toolbar control's notifications other than the tool
// click: a band that opens marks a menu open and brings every menu's state up to date; showing
// or hiding a toolbar keeps its View-menu check mark and preference in step; F1 on a
// highlighted menu item and what's-this help open the help; pressing a tool made at run time
// holds back grid refreshes until the click has run; and the holder of the panes follows the
// area the docked bars leave free.
class ToolbarEvents : public QObject {
    Q_OBJECT
public:
    // Connects to the control's notifications.
    explicit ToolbarEvents(platform::CommandBars& toolbars, QObject* parent = nullptr);

    // Whether a menu has been opened; set when a band opens, never cleared here.
    bool MenuIsOpen() const { return m_menuIsOpen; }
    void SetMenuIsOpen(bool value) { m_menuIsOpen = value; }

    // While above 0, the grid refuses one refresh request per unit; the click dispatcher sets
    // it to 0 after every click.
    qint16 RefreshSkipCount() const { return m_refreshSkipCount; }
    void SetRefreshSkipCount(qint16 value) { m_refreshSkipCount = value; }

    // The holder of the panes, placed on the free area, and the task tabs, hidden then.
    void SetPaneHolder(QWidget* holder, QWidget* taskTabs);

    // The notifications' handlers.
    void BandOpen(platform::Band& band);
    void BandClose(platform::Band& band);
    void GotFocus();
    void KeyDown(int keyCode, int shift);
    void MenuItemEnter(platform::Tool& tool);
    void MenuItemExit(platform::Tool& tool);
    void ToolPressed(platform::Tool& tool);
    void ToolPressAbandoned(platform::Tool& tool);
    void FreeAreaChanged();
    void ContextHelp(qint32 helpContextId);

private:
    void bandShown(platform::Band& band, bool shown);

    platform::CommandBars& m_toolbars;
    bool m_menuIsOpen = false;
    qint16 m_refreshSkipCount = 0;
    QPointer<QWidget> m_paneHolder;
    QPointer<QWidget> m_taskTabs;
};

} // namespace TarnIndex
