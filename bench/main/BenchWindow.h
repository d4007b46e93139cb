#pragma once

// The main window of the program in a temporary home, for the benchmarks that run through it.
#include "app/config/PreferenceStore.h"
#include "app/main/frmMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

namespace bench {

// A window started in a home of its own, with no dialog in the way and no index open.
struct BenchWindow {
    QTemporaryDir home;
    std::unique_ptr<TarnIndex::frmMain> window;

    BenchWindow() {
        qputenv("TARN_HOME", home.path().toUtf8());
        TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Initials"),
                             QStringLiteral("ABC"));
        TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Name"),
                             QStringLiteral("A. B. Cole"));
        TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
        TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                                QStringLiteral("AutoLoad Last Index"), false);
        window = std::make_unique<TarnIndex::frmMain>();
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }
};

} // namespace bench
