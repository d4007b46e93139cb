#pragma once

// Closes the data-entry tips a test brings up, so that none blocks it.
#include "app/main/frmDataEntryTip.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace tests {

// Closes every data-entry tip that opens while it lives, noting its caption, and checks the
// "don't show again" box first when asked; closes with Escape instead of OK when asked.
class TipCloser {
public:
    explicit TipCloser(bool checkBox = false, bool escape = false) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, checkBox, escape] {
            auto* tip =
                qobject_cast<TarnIndex::frmDataEntryTip*>(QApplication::activeModalWidget());
            if (!tip || tip->property("closing").toBool()) return;
            tip->setProperty("closing", true);
            Captions << tip->windowTitle();
            tip->chkShowAgain()->setChecked(checkBox);
            if (escape)
                QTest::keyClick(tip, Qt::Key_Escape);
            else
                tip->cmdClose()->click();
        });
        m_timer.start(5);
    }
    QStringList Captions;

private:
    QTimer m_timer;
};

} // namespace tests
