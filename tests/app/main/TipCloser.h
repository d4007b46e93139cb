#pragma once

// Closes the data-entry tips a test brings up, so that none blocks it.
#include "app/frame/ui/frmDataEntryTip.h"
#include "platform/system/ModalDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace tests {

// Answers every data-entry tip that the program shows while it lives, noting its caption, and
// checks the "don't show again" box first when asked; closes with Escape instead of OK when
// asked. Other dialogs go on to the handler installed before it (or show as they would).
class TipCloser {
public:
    explicit TipCloser(bool checkBox = false, bool escape = false) {
        m_previous = platform::SetDialogHandler([this, checkBox, escape](QDialog& dialog) {
            auto* tip = qobject_cast<TarnIndex::frmDataEntryTip*>(&dialog);
            if (!tip) return m_previous ? m_previous(dialog) : dialog.exec();
            tip->show();
            QApplication::processEvents();
            Captions << tip->windowTitle();
            tip->chkShowAgain()->setChecked(checkBox);
            if (escape)
                QTest::keyClick(tip, Qt::Key_Escape);
            else
                QTest::mouseClick(tip->cmdClose(), Qt::LeftButton);
            if (tip->isVisible()) tip->hide();
            return tip->result();
        });
    }
    ~TipCloser() { platform::SetDialogHandler(std::move(m_previous)); }
    TipCloser(const TipCloser&) = delete;
    TipCloser& operator=(const TipCloser&) = delete;

    QStringList Captions;

private:
    platform::DialogHandler m_previous;
};

} // namespace tests
