#include "app/frame/BusyState.h"

#include <QObject>
#include <QPointer>

namespace TarnIndex::Application {

namespace {
int g_busyDepth = 0;
int g_searchDepth = 0;
int g_pollPauses = 0;
int g_keptPauses = 0;
// The holds of the poll below this count are set aside.
int g_pausesSetAside = 0;
int g_settingHolds = 0;
QPointer<QObject> g_cancelControl;
} // namespace

bool IsBusy() {
    return g_busyDepth > 0;
}

BusyScope::BusyScope() {
    ++g_busyDepth;
}

BusyScope::~BusyScope() {
    --g_busyDepth;
}

CommandPollPause::CommandPollPause(WhileWaiting Prompts) : m_prompts(Prompts) {
    ++(m_prompts == Kept ? g_keptPauses : g_pollPauses);
}

CommandPollPause::~CommandPollPause() {
    --(m_prompts == Kept ? g_keptPauses : g_pollPauses);
}

CommandPollWait::CommandPollWait(Serving Served)
    : m_setAsideBefore(g_pausesSetAside), m_served(Served) {
    g_pausesSetAside = g_pollPauses;
    if (m_served == HoldingSettings) ++g_settingHolds;
}

CommandPollWait::~CommandPollWait() {
    g_pausesSetAside = m_setAsideBefore;
    if (m_served == HoldingSettings) --g_settingHolds;
}

bool CommandPollHeld() {
    return g_keptPauses > 0 || g_pollPauses > g_pausesSetAside;
}

bool SettingCommandsHeld() {
    return g_settingHolds > 0;
}

bool SearchRunning() {
    return g_searchDepth > 0;
}

SearchScope::SearchScope() {
    ++g_searchDepth;
}

SearchScope::~SearchScope() {
    --g_searchDepth;
}

void SetSearchCancelControl(QObject* control) {
    g_cancelControl = control;
}

QObject* SearchCancelControl() {
    return g_cancelControl.data();
}

} // namespace TarnIndex::Application
