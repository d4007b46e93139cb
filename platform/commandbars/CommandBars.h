#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QMainWindow;

namespace platform {

class Band;
class CommandBars;

// A shortcut text as the user and the stored lists write it ("Ctrl+Shift+N", "Control+Shift+N",
// "Alt+F4", "F5"): an empty sequence when the text names no key.
QKeySequence ParseShortcut(const QString& text);
// The text the control gives for a shortcut: "Ctrl+Shift+N".
QString ShortcutText(const QKeySequence& sequence);

// A tool: a command with its caption, texts, picture, state and shortcuts. The control holds one
// control-wide tool per name; each band holds copies of them. What is set on the control-wide
// tool reaches every copy; what is set on a copy (caption, enabled, checked, visible) stays with
// that copy. Identity (name, id), tag, category, description, picture and shortcuts belong to the
// control-wide tool and read the same through every copy.
class Tool {
public:
    const QString& Name() const { return master().m_name; }
    qint32 ToolID() const { return master().m_id; }
    // The control-wide tool of a band copy; itself for a control-wide tool.
    Tool& ControlTool() { return master(); }
    bool IsCopy() const { return m_master != nullptr; }

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);

    const QString& TipText() const { return master().m_tipText; }
    void SetTipText(const QString& value);
    const QString& Description() const { return master().m_description; }
    void SetDescription(const QString& value) { master().m_description = value; }
    const QString& Category() const { return master().m_category; }
    void SetCategory(const QString& value) { master().m_category = value; }
    const QString& Tag() const { return master().m_tag; }
    void SetTag(const QString& value) { master().m_tag = value; }
    const QIcon& Picture() const { return master().m_picture; }
    void SetPicture(const QIcon& value);
    // The popup band the tool opens (a menu title or a sub-menu); empty for a command.
    const QString& SubBand() const { return master().m_subBand; }
    void SetSubBand(const QString& bandName);
    // A control hosted in the tool (a status panel's gauge); not owned. Setting it on a tool
    // already in the status band puts the control in place of the panel's text.
    QWidget* Control() const { return master().m_control; }
    void SetControl(QWidget* control);
    // A status panel's width in twips; 0 leaves the panel at its natural width.
    qint32 Width() const { return master().m_width; }
    void SetWidth(qint32 value);
    // Whether the status panel takes the band's free width; a stretched panel ignores Width.
    bool Stretch() const { return master().m_stretch; }
    void SetStretch(bool value);
    // A separator line in its bands: it has no caption and runs nothing.
    bool Separator() const { return master().m_separator; }
    void SetSeparator(bool value);
    // The help topic of the tool; 0 for a tool made at run time, which has none.
    qint32 HelpContextID() const { return master().m_helpContextId; }
    void SetHelpContextID(qint32 value) { master().m_helpContextId = value; }

    // The shortcut texts in the control's form. Setting takes any accepted form ("Control+N",
    // "Alt+Control+H") and replaces every key the tool had; a key that another tool held leaves
    // that tool. Error 380 when one names no key, and then nothing changes.
    QStringList Shortcuts() const { return master().m_shortcuts; }
    void SetShortcuts(const QStringList& texts);

private:
    friend class Band;
    friend class CommandBars;
    Tool(CommandBars* owner, Tool* master) : m_owner(owner), m_master(master) {}
    Tool& master() { return m_master ? *m_master : *this; }
    const Tool& master() const { return m_master ? *m_master : *this; }
    // Sets a state of this tool and, on a control-wide tool, of every copy.
    template <typename T> void setState(T Tool::*member, const T& value);
    void updateAction();
    // Brings back to the tool's the states that others can change on its widgets: an item's
    // tick, a panel's enabled and shown states. Each costs a comparison when nothing moved.
    void syncStates();
    // The text of the tool's item or button: in a popup band the caption and, after a TAB, the
    // first shortcut (the menu's key column); elsewhere the caption alone.
    QString displayText() const;

    CommandBars* m_owner;
    Tool* m_master;         // null for a control-wide tool
    Band* m_band = nullptr; // the band of a copy
    // The copies of a control-wide tool in band order: bands as added, then band position.
    std::vector<Tool*> m_copies;
    QPointer<QAction> m_action;
    QPointer<QWidget> m_panel; // a status band's panel

    QString m_name;
    qint32 m_id = 0;
    QString m_caption;
    bool m_enabled = true;
    bool m_checked = false;
    bool m_visible = true;
    QString m_tipText;
    QString m_description;
    QString m_category;
    QString m_tag;
    QIcon m_picture;
    QString m_subBand;
    QPointer<QWidget> m_control;
    qint32 m_width = 0;
    bool m_stretch = false;
    bool m_separator = false;
    qint32 m_helpContextId = 0;
    QStringList m_shortcuts;
};

// What a band is: the main menu, a popup (a drop-down or context menu), a toolbar or the status
// band, whose tools are panels.
enum class BandType { MenuBar, Popup, Toolbar, StatusBar };

// Band flag: the user may rearrange the band, so its layout is saved.
constexpr qint32 kBandFlagCustomizable = 0x20;
// Docking states of a toolbar: its side of the window, or floating.
enum BandDocking : qint32 {
    dockTop = 0,
    dockBottom = 1,
    dockLeft = 2,
    dockRight = 3,
    dockFloating = 4
};

class Band {
public:
    const QString& Name() const { return m_name; }
    // The title the user sees: a toolbar's name, a menu's title.
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& value);
    BandType Type() const { return m_type; }
    // 0 for the menu bar and toolbars, 2 for popups, 3 for the status band.
    qint32 Kind() const;
    qint32 Flags() const { return m_flags; }
    void SetFlags(qint32 value) { m_flags = value; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    qint32 DockingState() const { return m_docking; }
    void SetDockingState(qint32 value);
    // The band's numeric values 1, 3, 5, 6, 7 and 8 of the saved band settings (row, position,
    // floating place and size); error 380 for any other number.
    qint32 Value(int number) const;
    void SetValue(int number, qint32 value);

    int Count() const { return int(m_tools.size()); }
    // Error 9 outside 0 to Count() - 1.
    Tool& ToolAt(int position);
    // The first copy of the named tool, or null.
    Tool* FindTool(const QString& name);
    int IndexOf(const QString& name) const;
    // Inserts a copy of the control's tool at the position (Count() appends). Error 5 when the
    // control has no such tool, 9 for a position outside 0 to Count().
    Tool& Insert(int position, const QString& toolName);
    Tool& Add(const QString& toolName) { return Insert(Count(), toolName); }
    void Remove(int position);
    void RemoveAll();

    // The band's widget: a QMenuBar, QMenu, QToolBar or QStatusBar; null without a host window.
    QWidget* Widget() const { return m_widget; }
    // Shows a popup band at a screen position, or without one at the mouse pointer; only an
    // explicit user action calls this.
    void PopupMenu(const QPoint& globalPosition);
    void PopupMenu();

private:
    friend class CommandBars;
    friend class Tool;
    Band(CommandBars* owner, QString name, BandType type);
    void attach(Tool& copy, int position);
    void detach(Tool& copy);
    int positionOf(const Tool& copy) const;
    void showPanels();

    CommandBars* m_owner;
    QString m_name;
    QString m_caption;
    BandType m_type;
    qint32 m_flags = 0;
    bool m_visible = true;
    qint32 m_docking = dockTop;
    qint32 m_values[8] = {};
    std::vector<std::unique_ptr<Tool>> m_tools;
    QPointer<QWidget> m_widget;
};

// The menu and toolbar control: bands by name, control-wide tools by name, one ToolClick signal
// for every band, shortcut and panel. Everything goes by name: numeric ids are kept for the
// callers that set them and are not unique. Disabled or hidden tools never fire, and a shortcut
// fires one tool only: a key belongs to the tool it was given to last.
class CommandBars : public QObject {
    Q_OBJECT
public:
    // With a host window the bands build its menu bar, toolbars and status bar; without one
    // the control is a model only.
    explicit CommandBars(QMainWindow* host = nullptr);
    ~CommandBars() override;

    QMainWindow* Host() const { return m_host; }

    // Error 457 when a band of that name exists (names compare without regard to case).
    Band& AddBand(const QString& name, BandType type);
    Band* FindBand(const QString& name);
    // Error 5 when there is no such band.
    Band& BandByName(const QString& name);
    int BandCount() const { return int(m_bands.size()); }
    Band& BandAt(int index);

    // Error 457 when a tool of that name exists.
    Tool& AddTool(qint32 id, const QString& name);
    Tool* FindTool(const QString& name);
    // Error 5 when there is no such tool.
    Tool& ToolByName(const QString& name);
    int ToolCount() const { return int(m_tools.size()); }
    Tool& ToolAt(int index);

    // Writes the band's layout (visibility, docking, values and its tools in order with their
    // copy state) to a file of our own; error 75 when it cannot be written.
    void SaveLayout(const QString& bandName, const QString& path, int flags = 1);
    // Restores a layout written by SaveLayout: tools the control no longer has are skipped.
    // Error 5 for an unknown band, 53 for a missing file, 13 for a file that is no layout.
    void LoadLayout(const QString& bandName, const QString& path, int flags = 1);
    // Brings the host window's bars in step with the bands.
    void RecalcLayout();

    qint32 MenuAnimationStyle() const { return m_menuAnimation; }
    void SetMenuAnimationStyle(qint32 value) { m_menuAnimation = value; }
    bool LargeIcons() const { return m_largeIcons; }
    void SetLargeIcons(bool value);

    // Moves whenever a tool's shortcuts change, and differs between controls: while it stands
    // still, every tool holds the keys it held.
    quint64 ShortcutsVersion() const { return m_shortcutsVersion; }

    // Runs a tool as a click would: emits ToolClick when the tool may run. True when it did.
    bool Click(Tool& tool);

    // The area of the host window that the docked bars leave free: the central widget's place,
    // or the whole window inside the menu bar, status bar and toolbars when it has none.
    QRect ClientArea() const;

signals:
    void ToolClick(const QString& toolName);
    // A popup band drops down, or the user shows a toolbar; BandClose when a popup closes or the
    // user hides a toolbar. Showing or hiding a band from code raises neither.
    void BandOpen(platform::Band& band);
    void BandClose(platform::Band& band);
    // A toolbar received the input focus.
    void GotFocus();
    // A key went down while a popup band was open: the virtual-key code and the shift mask.
    void KeyDown(int keyCode, int shift);
    // The pointer highlighted a menu item, and left it.
    void MenuItemEnter(platform::Tool& tool);
    void MenuItemExit(platform::Tool& tool);
    // A toolbar button was pressed, and the press ended without a click (released elsewhere).
    void ToolPressed(platform::Tool& tool);
    void ToolPressAbandoned(platform::Tool& tool);
    // The area left free by the docked bars moved or changed its size.
    void FreeAreaChanged(qint32 left, qint32 top, qint32 width, qint32 height);
    // What's-this help was asked for a toolbar (tool null) or one of its buttons.
    void ContextHelp(platform::Band* band, platform::Tool* tool, qint32 helpContextId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Tool;
    friend class Band;
    // A tool may run when it and every copy of it are enabled and visible: a menu switched off
    // switches its commands' shortcuts off too.
    bool mayRun(const Tool& tool) const;
    void rebuildShortcuts();
    void createWidget(Band& band);
    void linkSubBands();
    const std::vector<Tool*>& copiesOf(const Tool& tool) const { return tool.m_copies; }
    int indexOfBand(const Band* band) const;
    // Changes a tool's panel setting: its status panels leave the bar and come back with it.
    template <typename Change> void replacePanels(Tool& tool, Change change);
    Band* bandOfWidget(const QObject* widget) const;
    Tool* copyOfWidget(const QObject* widget) const;
    Tool* copyOfAction(const QAction* action) const;
    void watchCentralWidget();
    void emitFreeArea();

    QMainWindow* m_host;
    std::vector<std::unique_ptr<Band>> m_bands;
    std::vector<std::unique_ptr<Tool>> m_tools;
    std::vector<QPointer<QAction>> m_shortcutActions;
    qint32 m_menuAnimation = 0;
    bool m_largeIcons = false;
    QPointer<QWidget> m_watchedCentral;
    QPointer<QAction> m_highlighted; // the menu item under the pointer
    QRect m_lastFreeArea;
    quint64 m_shortcutsVersion;
};

} // namespace platform
