#pragma once

// The main window of the program in a temporary home, for the benchmarks that run through it.
#include "app/main/frmMain.h"
#include "bench/SeededHome.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

namespace bench {

// A window started in a home of its own, with no dialog in the way and no index open.
struct BenchWindow {
    SeededHome seeded;
    const QTemporaryDir& home = seeded.home;
    std::unique_ptr<TarnIndex::frmMain> window;

    BenchWindow() {
        window = std::make_unique<TarnIndex::frmMain>();
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }
};

} // namespace bench
