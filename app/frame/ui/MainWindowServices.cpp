#include "app/frame/ui/MainWindowServices.h"

#include "app/data/AppGlobals.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"

#include <QWidget>

namespace TarnIndex::Application {

MainWindowServices* MainWindow() {
    return dynamic_cast<MainWindowServices*>(Views().Window);
}

bool IndexIsOpen() {
    return App::OpenDB() != nullptr;
}

bool DataEntryViewShowing() {
    const Galley::GalleyPane* pane = Views().Preview;
    return pane && pane->Mode() == Galley::vmSlave;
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
