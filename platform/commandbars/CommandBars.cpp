#include "platform/commandbars/CommandBars.h"

#include "platform/draw/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/system/VirtualKeys.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSaveFile>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const QString kLayoutHeader = QStringLiteral("TarnBandLayout=1");
const QString kCommandBarsSource = QStringLiteral("CommandBars");

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The slot of a band value: values 1, 3, 5, 6, 7 and 8 exist.
int valueSlot(int number) {
    static const int positions[9] = {-1, 0, -1, 1, -1, 2, 3, 4, 5};
    if (number < 1 || number > 8 || positions[number] < 0)
        Raise(errInvalidPropertyValue, kCommandBarsSource, QStringLiteral("Invalid property value"));
    return positions[number];
}

// Shortcut versions count over every control, so a control made where another was starts on
// a version that one never had.
quint64 nextShortcutsVersion() {
    static quint64 counter = 0;
    return ++counter;
}

Qt::ToolBarArea toolBarArea(qint32 docking) {
    switch (docking) {
    case dockBottom:
        return Qt::BottomToolBarArea;
    case dockLeft:
        return Qt::LeftToolBarArea;
    case dockRight:
        return Qt::RightToolBarArea;
    default:
        return Qt::TopToolBarArea;
    }
}

} // namespace

QKeySequence ParseShortcut(const QString& text) {
    QString portable = text.trimmed();
    portable.replace(QStringLiteral("Control"), QStringLiteral("Ctrl"), Qt::CaseInsensitive);
    const QKeySequence sequence = QKeySequence::fromString(portable, QKeySequence::PortableText);
    // One key combination per shortcut; a text Qt reads only in part names no key.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return {};
    return sequence;
}

QString ShortcutText(const QKeySequence& sequence) {
    return sequence.toString(QKeySequence::PortableText);
}

// ---- Tool

template <typename T> void Tool::setState(T Tool::*member, const T& value) {
    // The menus refresh every tool on each cell change, mostly to the state it has: a tool
    // already in it only has put back what others can change on its widgets.
    const auto set = [member, &value](Tool& tool) {
        if (tool.*member == value) {
            tool.syncStates();
            return;
        }
        tool.*member = value;
        tool.updateAction();
    };
    set(*this);
    if (m_master) return;
    for (Tool* copy : m_owner->copiesOf(*this))
        set(*copy);
}

void Tool::SetCaption(const QString& value) {
    setState(&Tool::m_caption, value);
}

void Tool::SetEnabled(bool value) {
    setState(&Tool::m_enabled, value);
}

void Tool::SetChecked(bool value) {
    setState(&Tool::m_checked, value);
}

void Tool::SetVisible(bool value) {
    setState(&Tool::m_visible, value);
}

void Tool::SetTipText(const QString& value) {
    master().m_tipText = value;
    for (Tool* copy : m_owner->copiesOf(master()))
        copy->updateAction();
}

void Tool::SetPicture(const QIcon& value) {
    master().m_picture = value;
    for (Tool* copy : m_owner->copiesOf(master()))
        copy->updateAction();
}

void Tool::SetSubBand(const QString& bandName) {
    master().m_subBand = bandName;
    m_owner->linkSubBands();
}

void Tool::SetSeparator(bool value) {
    master().m_separator = value;
    for (Tool* copy : m_owner->copiesOf(master()))
        copy->updateAction();
}

void Tool::SetControl(QWidget* control) {
    m_owner->replacePanels(master(), [control](Tool& tool) { tool.m_control = control; });
}

void Tool::SetWidth(qint32 value) {
    m_owner->replacePanels(master(), [value](Tool& tool) { tool.m_width = value; });
}

void Tool::SetStretch(bool value) {
    m_owner->replacePanels(master(), [value](Tool& tool) { tool.m_stretch = value; });
}

void Tool::SetShortcuts(const QStringList& texts) {
    // A key's text in its one written form, read once per text: the Edit menu sets every tool's
    // keys on each cell change.
    static QHash<QString, QString> written;
    QStringList normalised;
    for (const QString& text : texts) {
        auto known = written.constFind(text);
        if (known == written.constEnd()) {
            const QKeySequence sequence = ParseShortcut(text);
            if (sequence.isEmpty())
                Raise(errInvalidPropertyValue, kCommandBarsSource,
                      QStringLiteral("Invalid shortcut: \"%1\"").arg(text));
            known = written.insert(text, ShortcutText(sequence));
        }
        normalised << *known;
    }
    if (normalised.size() > 1) normalised.removeDuplicates();
    // A key given to this tool leaves any other tool first: a key runs one command. So while the
    // tool keeps the keys it has, no other tool holds one of them, and the menus and key actions
    // are made again only when a key moved.
    if (master().m_shortcuts == normalised) return;
    for (auto& other : m_owner->m_tools)
        if (other.get() != &master())
            for (const QString& text : normalised)
                other->m_shortcuts.removeAll(text);
    master().m_shortcuts = normalised;
    m_owner->m_shortcutsVersion = nextShortcutsVersion();
    m_owner->rebuildShortcuts();
}

QString Tool::displayText() const {
    const QStringList& shortcuts = master().m_shortcuts;
    if (shortcuts.isEmpty() || !m_band || m_band->Type() != BandType::Popup) return m_caption;
    return m_caption + QLatin1Char('\t') + shortcuts.first();
}

void Tool::updateAction() {
    if (m_action) {
        m_action->setText(displayText());
        m_action->setEnabled(m_enabled);
        m_action->setVisible(m_visible);
        m_action->setCheckable(m_checked || m_action->isCheckable());
        m_action->setChecked(m_checked);
        m_action->setToolTip(TipText().isEmpty() ? m_caption : TipText());
        // QAction tells every menu and button of a new icon even when it is the same one.
        if (m_action->icon().cacheKey() != Picture().cacheKey()) m_action->setIcon(Picture());
        m_action->setSeparator(Separator());
    }
    if (m_panel) {
        if (auto* label = qobject_cast<QLabel*>(m_panel.data())) label->setText(m_caption);
        m_panel->setEnabled(m_enabled);
        m_panel->setVisible(m_visible);
        m_panel->setToolTip(TipText());
    }
}

void Tool::syncStates() {
    // Only this control enables or shows its actions, but a click on a checkable item ticks it;
    // an action that never was checkable was never ticked. A hosted control's owner may show,
    // hide, enable or disable it.
    if (m_action && (m_checked || m_action->isCheckable())) {
        m_action->setCheckable(true);
        m_action->setChecked(m_checked);
    }
    if (m_panel) {
        m_panel->setEnabled(m_enabled);
        m_panel->setVisible(m_visible);
    }
}

// ---- Band

Band::Band(CommandBars* owner, QString name, BandType type)
    : m_owner(owner), m_name(std::move(name)), m_type(type) {
    if (type == BandType::Toolbar) m_flags = kBandFlagCustomizable;
}

qint32 Band::Kind() const {
    switch (m_type) {
    case BandType::Popup:
        return 2;
    case BandType::StatusBar:
        return 3;
    default:
        return 0;
    }
}

void Band::SetCaption(const QString& value) {
    m_caption = value;
    if (auto* menu = qobject_cast<QMenu*>(m_widget.data()))
        menu->setTitle(value);
    else if (auto* bar = qobject_cast<QToolBar*>(m_widget.data()))
        bar->setWindowTitle(value);
}

void Band::SetVisible(bool value) {
    m_visible = value;
    if (m_widget && m_type != BandType::Popup) m_widget->setVisible(value);
}

void Band::SetDockingState(qint32 value) {
    m_docking = value;
    auto* bar = qobject_cast<QToolBar*>(m_widget.data());
    QMainWindow* host = m_owner->Host();
    if (!bar || !host) return;
    if (value == dockFloating) {
        bar->setFloatable(true);
        return;
    }
    host->addToolBar(toolBarArea(value), bar);
    bar->setVisible(m_visible);
}

qint32 Band::Value(int number) const {
    return m_values[valueSlot(number)];
}

void Band::SetValue(int number, qint32 value) {
    m_values[valueSlot(number)] = value;
}

Tool& Band::ToolAt(int position) {
    if (position < 0 || position >= Count()) Raise(errSubscriptOutOfRange, kCommandBarsSource);
    return *m_tools[size_t(position)];
}

Tool* Band::FindTool(const QString& name) {
    const int position = IndexOf(name);
    return position < 0 ? nullptr : m_tools[size_t(position)].get();
}

int Band::IndexOf(const QString& name) const {
    // Names that match without regard to case have one length: most tools are passed over on it.
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const QString& toolName = m_tools[i]->Name();
        if (toolName.size() == name.size() && sameName(toolName, name)) return int(i);
    }
    return -1;
}

Tool& Band::Insert(int position, const QString& toolName) {
    Tool& master = m_owner->ToolByName(toolName);
    if (position < 0 || position > Count()) Raise(errSubscriptOutOfRange, kCommandBarsSource);
    auto copy = std::unique_ptr<Tool>(new Tool(m_owner, &master));
    copy->m_band = this;
    copy->m_caption = master.m_caption;
    copy->m_enabled = master.m_enabled;
    copy->m_checked = master.m_checked;
    copy->m_visible = master.m_visible;
    Tool& inserted = *copy;
    // The copy joins its tool's copies in band order: after those of earlier bands and those
    // before it in this band.
    const int bandIndex = m_owner->indexOfBand(this);
    auto place = master.m_copies.begin();
    while (place != master.m_copies.end() &&
           ((*place)->m_band == this ? positionOf(**place) < position
                                     : m_owner->indexOfBand((*place)->m_band) < bandIndex))
        ++place;
    master.m_copies.insert(place, &inserted);
    m_tools.insert(m_tools.begin() + position, std::move(copy));
    attach(inserted, position);
    return inserted;
}

void Band::Remove(int position) {
    if (position < 0 || position >= Count()) Raise(errSubscriptOutOfRange, kCommandBarsSource);
    Tool& copy = *m_tools[size_t(position)];
    detach(copy);
    std::vector<Tool*>& copies = copy.m_master->m_copies;
    copies.erase(std::find(copies.begin(), copies.end(), &copy));
    m_tools.erase(m_tools.begin() + position);
}

void Band::RemoveAll() {
    while (!m_tools.empty())
        Remove(Count() - 1);
}

void Band::PopupMenu(const QPoint& globalPosition) {
    if (auto* menu = qobject_cast<QMenu*>(m_widget.data())) menu->popup(globalPosition);
}

void Band::PopupMenu() {
    PopupMenu(QCursor::pos());
}

void Band::attach(Tool& copy, int position) {
    if (!m_widget) return;
    // The action or panel of the next copy, before which this one goes.
    QAction* before = nullptr;
    for (size_t i = size_t(position) + 1; i < m_tools.size() && !before; ++i)
        before = m_tools[i]->m_action;

    if (m_type == BandType::StatusBar) {
        auto* bar = static_cast<QStatusBar*>(m_widget.data());
        QWidget* panel = copy.Control();
        if (!panel) {
            auto* label = new QLabel(bar);
            label->setObjectName(copy.Name());
            label->installEventFilter(m_owner);
            panel = label;
        }
        copy.m_panel = panel;
        bar->insertPermanentWidget(position, panel, copy.Stretch() ? 1 : 0);
        if (copy.Width() > 0 && !copy.Stretch()) {
            panel->setFixedWidth(int(std::lround(TwipsToPixels(copy.Width(), ScreenDotsPerInch))));
        } else {
            panel->setMinimumWidth(0);
            panel->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        showPanels();
        return;
    }

    QAction* action = nullptr;
    if (copy.Control() && m_type == BandType::Toolbar) {
        action = static_cast<QToolBar*>(m_widget.data())->insertWidget(before, copy.Control());
    } else {
        action = new QAction(m_widget);
        action->setObjectName(copy.Name());
        m_widget->insertAction(before, action);
        if (m_type == BandType::Toolbar)
            if (QWidget* button = static_cast<QToolBar*>(m_widget.data())->widgetForAction(action))
                button->installEventFilter(m_owner);
        Tool* target = &copy;
        CommandBars* owner = m_owner;
        QObject::connect(action, &QAction::triggered, owner, [owner, target] {
            // A tool that opens a popup band runs nothing itself.
            if (target->SubBand().isEmpty()) owner->Click(*target);
        });
    }
    copy.m_action = action;
    copy.updateAction();
    m_owner->linkSubBands();
}

void Band::detach(Tool& copy) {
    if (copy.m_action) {
        if (copy.Control() && m_widget)
            m_widget->removeAction(copy.m_action);
        else
            delete copy.m_action.data();
    }
    if (copy.m_panel) {
        if (auto* bar = qobject_cast<QStatusBar*>(m_widget.data())) bar->removeWidget(copy.m_panel);
        if (copy.m_panel != copy.Control()) {
            delete copy.m_panel.data();
        } else {
            // The hosted control goes back to its owner.
            copy.m_panel->hide();
            copy.m_panel->setParent(nullptr);
        }
        copy.m_panel = nullptr;
        showPanels();
    }
}

void Band::showPanels() {
    // The status bar hides the panel after a removed one; each panel shows as its tool says.
    for (auto& tool : m_tools)
        if (tool->m_panel) tool->updateAction();
}

int Band::positionOf(const Tool& copy) const {
    for (size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].get() == &copy) return int(i);
    return -1;
}

// ---- CommandBars

CommandBars::CommandBars(QMainWindow* host)
    : QObject(host), m_host(host), m_shortcutsVersion(nextShortcutsVersion()) {
    if (m_host) m_host->installEventFilter(this);
}

CommandBars::~CommandBars() {
    // The host deletes the bars' widgets; the hosted controls belong to their owners.
    for (auto& band : m_bands)
        for (auto& copy : band->m_tools)
            if (copy->m_panel && copy->m_panel == copy->Control())
                copy->m_panel->setParent(nullptr);
}

Band& CommandBars::AddBand(const QString& name, BandType type) {
    if (FindBand(name))
        Raise(457, kCommandBarsSource, QStringLiteral("This key is already associated with an element"));
    m_bands.push_back(std::unique_ptr<Band>(new Band(this, name, type)));
    Band& band = *m_bands.back();
    createWidget(band);
    linkSubBands();
    return band;
}

Band* CommandBars::FindBand(const QString& name) {
    for (auto& band : m_bands)
        if (band->Name().size() == name.size() && sameName(band->Name(), name)) return band.get();
    return nullptr;
}

Band& CommandBars::BandByName(const QString& name) {
    Band* band = FindBand(name);
    if (!band) Raise(errInvalidProcedureCall, kCommandBarsSource, QStringLiteral("No band \"%1\"").arg(name));
    return *band;
}

Band& CommandBars::BandAt(int index) {
    if (index < 0 || index >= BandCount()) Raise(errSubscriptOutOfRange, kCommandBarsSource);
    return *m_bands[size_t(index)];
}

Tool& CommandBars::AddTool(qint32 id, const QString& name) {
    if (name.isEmpty()) Raise(errInvalidProcedureCall, kCommandBarsSource);
    if (FindTool(name))
        Raise(457, kCommandBarsSource, QStringLiteral("This key is already associated with an element"));
    m_tools.push_back(std::unique_ptr<Tool>(new Tool(this, nullptr)));
    Tool& tool = *m_tools.back();
    tool.m_name = name;
    tool.m_id = id;
    return tool;
}

Tool* CommandBars::FindTool(const QString& name) {
    // Names that match without regard to case have one length: most tools are passed over on it.
    for (auto& tool : m_tools)
        if (tool->m_name.size() == name.size() && sameName(tool->m_name, name)) return tool.get();
    return nullptr;
}

Tool& CommandBars::ToolByName(const QString& name) {
    Tool* tool = FindTool(name);
    if (!tool) Raise(errInvalidProcedureCall, kCommandBarsSource, QStringLiteral("No tool \"%1\"").arg(name));
    return *tool;
}

Tool& CommandBars::ToolAt(int index) {
    if (index < 0 || index >= ToolCount()) Raise(errSubscriptOutOfRange, kCommandBarsSource);
    return *m_tools[size_t(index)];
}

int CommandBars::indexOfBand(const Band* band) const {
    for (size_t i = 0; i < m_bands.size(); ++i)
        if (m_bands[i].get() == band) return int(i);
    return -1;
}

template <typename Change> void CommandBars::replacePanels(Tool& tool, Change change) {
    std::vector<Tool*> placed;
    for (Tool* copy : copiesOf(tool))
        if (copy->m_panel) {
            copy->m_band->detach(*copy);
            placed.push_back(copy);
        }
    change(tool);
    for (Tool* copy : placed)
        copy->m_band->attach(*copy, copy->m_band->positionOf(*copy));
}

bool CommandBars::mayRun(const Tool& tool) const {
    const Tool& master = tool.master();
    if (!master.m_enabled || !master.m_visible) return false;
    const std::vector<Tool*>& copies = copiesOf(master);
    return std::all_of(copies.begin(), copies.end(), [](const Tool* c) { return c->m_enabled; });
}

bool CommandBars::Click(Tool& tool) {
    if (tool.IsCopy() && (!tool.m_enabled || !tool.m_visible)) return false;
    if (!tool.master().m_enabled || !tool.master().m_visible) return false;
    if (!tool.IsCopy() && !mayRun(tool)) return false;
    emit ToolClick(tool.Name());
    return true;
}

void CommandBars::rebuildShortcuts() {
    for (auto& action : m_shortcutActions)
        delete action.data();
    m_shortcutActions.clear();
    QStringList taken;
    for (auto& tool : m_tools) {
        for (Tool* copy : copiesOf(*tool))
            copy->updateAction();
        if (!m_host) continue;
        for (const QString& text : tool->m_shortcuts) {
            if (taken.contains(text)) continue;
            taken << text;
            auto* action = new QAction(m_host);
            action->setShortcut(ParseShortcut(text));
            action->setShortcutContext(Qt::WindowShortcut);
            m_host->addAction(action);
            Tool* target = tool.get();
            connect(action, &QAction::triggered, this, [this, target] { Click(*target); });
            m_shortcutActions.emplace_back(action);
        }
    }
}

void CommandBars::createWidget(Band& band) {
    if (!m_host) return;
    switch (band.m_type) {
    case BandType::MenuBar:
        band.m_widget = m_host->menuBar();
        break;
    case BandType::Popup: {
        auto* menu = new QMenu(m_host);
        menu->setObjectName(band.Name());
        menu->installEventFilter(this);
        Band* target = &band;
        connect(menu, &QMenu::aboutToShow, this, [this, target] { emit BandOpen(*target); });
        connect(menu, &QMenu::aboutToHide, this, [this, target] {
            if (Tool* left = copyOfAction(m_highlighted)) emit MenuItemExit(*left);
            m_highlighted = nullptr;
            emit BandClose(*target);
        });
        connect(menu, &QMenu::hovered, this, [this](QAction* action) {
            if (action == m_highlighted) return;
            if (Tool* left = copyOfAction(m_highlighted)) emit MenuItemExit(*left);
            m_highlighted = action;
            if (Tool* entered = copyOfAction(action)) emit MenuItemEnter(*entered);
        });
        band.m_widget = menu;
        break;
    }
    case BandType::Toolbar: {
        auto* bar = new QToolBar(band.Name(), m_host);
        bar->setObjectName(band.Name());
        bar->installEventFilter(this);
        m_host->addToolBar(Qt::TopToolBarArea, bar);
        // Only the user's own showing or hiding (the window's toolbar menu) is an event.
        Band* target = &band;
        connect(bar->toggleViewAction(), &QAction::triggered, this, [this, target](bool shown) {
            target->m_visible = shown;
            if (shown)
                emit BandOpen(*target);
            else
                emit BandClose(*target);
        });
        band.m_widget = bar;
        break;
    }
    case BandType::StatusBar:
        band.m_widget = m_host->statusBar();
        break;
    }
}

void CommandBars::linkSubBands() {
    for (auto& band : m_bands)
        for (auto& copy : band->m_tools) {
            if (!copy->m_action || copy->SubBand().isEmpty()) continue;
            Band* sub = FindBand(copy->SubBand());
            if (auto* menu = sub ? qobject_cast<QMenu*>(sub->m_widget.data()) : nullptr)
                if (copy->m_action->menu() != menu) copy->m_action->setMenu(menu);
        }
}

Band* CommandBars::bandOfWidget(const QObject* widget) const {
    for (const auto& band : m_bands)
        if (band->m_widget && band->m_widget == widget) return band.get();
    return nullptr;
}

// The toolbar copy whose button, or the status panel, is the widget.
Tool* CommandBars::copyOfWidget(const QObject* widget) const {
    for (const auto& band : m_bands) {
        auto* bar = qobject_cast<QToolBar*>(band->m_widget.data());
        for (const auto& copy : band->m_tools) {
            if (copy->m_panel && copy->m_panel == widget) return copy.get();
            if (bar && copy->m_action && bar->widgetForAction(copy->m_action) == widget)
                return copy.get();
        }
    }
    return nullptr;
}

Tool* CommandBars::copyOfAction(const QAction* action) const {
    if (!action) return nullptr;
    for (const auto& band : m_bands)
        for (const auto& copy : band->m_tools)
            if (copy->m_action == action) return copy.get();
    return nullptr;
}

QRect CommandBars::ClientArea() const {
    if (!m_host) return {};
    if (QWidget* central = m_host->centralWidget()) return central->geometry();
    QRect area = m_host->rect();
    if (QWidget* menu = m_host->menuWidget(); menu && menu->isVisible())
        area.setTop(std::max(area.top(), menu->geometry().bottom() + 1));
    if (QStatusBar* status = m_host->findChild<QStatusBar*>(); status && status->isVisible())
        area.setBottom(std::min(area.bottom(), status->geometry().top() - 1));
    for (QToolBar* bar : m_host->findChildren<QToolBar*>()) {
        if (!bar->isVisible() || bar->isFloating()) continue;
        const QRect place = bar->geometry();
        switch (m_host->toolBarArea(bar)) {
        case Qt::TopToolBarArea:
            area.setTop(std::max(area.top(), place.bottom() + 1));
            break;
        case Qt::BottomToolBarArea:
            area.setBottom(std::min(area.bottom(), place.top() - 1));
            break;
        case Qt::LeftToolBarArea:
            area.setLeft(std::max(area.left(), place.right() + 1));
            break;
        case Qt::RightToolBarArea:
            area.setRight(std::min(area.right(), place.left() - 1));
            break;
        default:
            break;
        }
    }
    return area;
}

void CommandBars::watchCentralWidget() {
    QWidget* central = m_host ? m_host->centralWidget() : nullptr;
    if (central == m_watchedCentral) return;
    if (m_watchedCentral) m_watchedCentral->removeEventFilter(this);
    m_watchedCentral = central;
    if (central) central->installEventFilter(this);
}

void CommandBars::emitFreeArea() {
    const QRect area = ClientArea();
    if (area == m_lastFreeArea) return;
    m_lastFreeArea = area;
    emit FreeAreaChanged(area.left(), area.top(), area.width(), area.height());
}

bool CommandBars::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (Tool* copy = copyOfWidget(watched)) {
            if (copy->m_panel == watched) {
                Click(*copy);
            } else {
                // A button released outside itself runs nothing.
                auto* button = static_cast<QWidget*>(watched);
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                if (!button->rect().contains(at)) emit ToolPressAbandoned(*copy);
            }
        }
        break;
    case QEvent::MouseButtonPress:
        if (Tool* copy = copyOfWidget(watched); copy && copy->m_panel != watched)
            emit ToolPressed(*copy);
        break;
    case QEvent::KeyPress:
        if (qobject_cast<QMenu*>(watched) && bandOfWidget(watched)) {
            auto* key = static_cast<QKeyEvent*>(event);
            emit KeyDown(VirtualKeyFromQtKey(key->key(), key->modifiers()),
                         ShiftMaskFromModifiers(key->modifiers()));
        }
        break;
    case QEvent::FocusIn:
        if (qobject_cast<QToolBar*>(watched)) emit GotFocus();
        break;
    case QEvent::WhatsThis:
        if (Band* band = bandOfWidget(watched)) {
            emit ContextHelp(band, nullptr, 0);
        } else if (Tool* copy = copyOfWidget(watched); copy && copy->m_band) {
            emit ContextHelp(copy->m_band, copy, copy->HelpContextID());
            return true;
        }
        break;
    case QEvent::Resize:
    case QEvent::Move:
        if (watched == m_watchedCentral) emitFreeArea();
        [[fallthrough]];
    case QEvent::LayoutRequest:
    case QEvent::ChildAdded:
        if (watched == m_host) {
            watchCentralWidget();
            if (!m_host->centralWidget() && event->type() == QEvent::Resize) emitFreeArea();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CommandBars::SetLargeIcons(bool value) {
    m_largeIcons = value;
    const int extent = value ? 32 : 16;
    for (auto& band : m_bands)
        if (auto* bar = qobject_cast<QToolBar*>(band->m_widget.data()))
            bar->setIconSize(QSize(extent, extent));
}

void CommandBars::SaveLayout(const QString& bandName, const QString& path, int /*flags*/) {
    Band& band = BandByName(bandName);
    QStringList lines{kLayoutHeader};
    lines << QStringLiteral("Band=") + band.Name();
    lines << QStringLiteral("Visible=") + boolText(band.m_visible);
    lines << QStringLiteral("Docking=") + QString::number(band.m_docking);
    for (int number : {1, 3, 5, 6, 7, 8})
        lines << QStringLiteral("Value%1=%2").arg(number).arg(band.Value(number));
    for (auto& copy : band.m_tools)
        lines << QStringLiteral("Tool=") + copy->Name() + QLatin1Char('\t') +
                     boolText(copy->m_visible);
    // Where a toolbar stands depends on the others: the host's whole arrangement goes with it.
    if (m_host)
        lines << QStringLiteral("Places=") + QString::fromLatin1(m_host->saveState().toBase64());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) < 0 ||
        !file.commit())
        Raise(errPathFileAccess, kCommandBarsSource, QStringLiteral("Path/File access error"));
}

void CommandBars::LoadLayout(const QString& bandName, const QString& path, int /*flags*/) {
    Band& band = BandByName(bandName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Raise(errFileNotFound, kCommandBarsSource, QStringLiteral("File not found"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != kLayoutHeader)
        Raise(errTypeMismatch, kCommandBarsSource, QStringLiteral("Not a band layout: %1").arg(path));

    // Read everything first, so that a damaged file changes nothing.
    bool visible = band.m_visible;
    qint32 docking = band.m_docking;
    qint32 values[8];
    std::copy(std::begin(band.m_values), std::end(band.m_values), std::begin(values));
    QList<QPair<QString, bool>> tools;
    QByteArray places;
    for (const QString& raw : lines.mid(1)) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        const int equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        bool ok = true;
        if (key == QLatin1String("Visible"))
            visible = value == QLatin1String("True");
        else if (key == QLatin1String("Docking"))
            docking = value.toInt(&ok);
        else if (key.startsWith(QLatin1String("Value")))
            values[valueSlot(key.mid(5).toInt())] = value.toInt(&ok);
        else if (key == QLatin1String("Tool"))
            tools.append({value.section(QLatin1Char('\t'), 0, 0),
                          value.section(QLatin1Char('\t'), 1, 1) != QLatin1String("False")});
        else if (key == QLatin1String("Places"))
            places = QByteArray::fromBase64(value.toLatin1());
        if (equals < 0 || !ok)
            Raise(errTypeMismatch, kCommandBarsSource, QStringLiteral("Not a band layout: %1").arg(path));
    }

    band.RemoveAll();
    for (const auto& [name, toolVisible] : tools) {
        if (!FindTool(name)) continue;
        band.Add(name).SetVisible(toolVisible);
    }
    std::copy(std::begin(values), std::end(values), std::begin(band.m_values));
    // Docking a band puts its toolbar at the end of its side: with the saved places every
    // toolbar goes back to its side, row and order instead.
    if (!places.isEmpty() && m_host && m_host->restoreState(places))
        band.m_docking = docking;
    else
        band.SetDockingState(docking);
    band.SetVisible(visible);
}

void CommandBars::RecalcLayout() {
    // The sub-band links need nothing here: a new band, a new copy and a new sub-band each link
    // at once.
    for (auto& band : m_bands)
        if (band->m_widget && band->m_type != BandType::Popup)
            band->m_widget->setVisible(band->m_visible);
}

} // namespace platform
