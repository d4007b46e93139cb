#include "app/frame/BusyState.h"

#include <QObject>
#include <QPointer>

namespace TarnIndex::Application {

namespace {
int g_busyDepth = 0;
int g_searchDepth = 0;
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
