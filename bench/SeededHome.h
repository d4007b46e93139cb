#pragma once

// A temporary home whose preferences start the program with no dialog in the way.
#include "app/config/PreferenceStore.h"

#include <QTemporaryDir>

namespace bench {

struct SeededHome {
    QTemporaryDir home;

    SeededHome() {
        qputenv("TARN_HOME", home.path().toUtf8());
        TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Initials"),
                             QStringLiteral("ABC"));
        TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Name"),
                             QStringLiteral("A. B. Cole"));
        TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
        // The tips that opening the browse pane and the edit view show, until their box is ticked.
        for (const char* tip : {"Browse Instructions", "in-place editing"})
            TarnIndex::WriteText(QStringLiteral("Tips"), QLatin1String(tip), QStringLiteral("-1"));
        TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                                QStringLiteral("AutoLoad Last Index"), false);
    }
};

} // namespace bench
