#include "app/frame/ui/MainWindowServices.h"

#include "app/frame/ui/ViewPositioning.h"

#include <QWidget>

namespace TarnIndex::Application {

MainWindowServices* MainWindow() {
    return dynamic_cast<MainWindowServices*>(Views().Window);
}

int& ActiveGrid() {
    static int grid = 0;
    return grid;
}

WorkingTime& ElapsedTime() {
    static WorkingTime time;
    return time;
}

} // namespace TarnIndex::Application
