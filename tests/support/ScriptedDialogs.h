#pragma once

#include "platform/system/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace tests {

// Answers the program's modal dialogs from scripts queued by the test: each script receives the
// next dialog, shown, and works it (typing, clicking OK); the dialog's result is what the script
// left. A dialog with no script left fails the test and is cancelled; scripts left unused at the
// end fail it too.
class ScriptedDialogs {
public:
    using Script = std::function<void(QDialog&)>;

    ScriptedDialogs() {
        m_previous = platform::SetDialogHandler([this](QDialog& dialog) {
            dialog.setResult(QDialog::Rejected);
            dialog.show();
            QApplication::processEvents();
            if (m_scripts.empty()) {
                ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
                dialog.reject();
            } else {
                Script script = std::move(m_scripts.front());
                m_scripts.pop_front();
                ++m_shown;
                script(dialog);
            }
            if (dialog.isVisible()) dialog.hide();
            return dialog.result();
        });
    }
    ~ScriptedDialogs() {
        platform::SetDialogHandler(std::move(m_previous));
        EXPECT_TRUE(m_scripts.empty()) << m_scripts.size() << " dialog scripts left unused";
    }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void Expect(Script script) { m_scripts.push_back(std::move(script)); }
    int Shown() const { return m_shown; }

private:
    std::deque<Script> m_scripts;
    platform::DialogHandler m_previous;
    int m_shown = 0;
};

} // namespace tests
