#include "platform/system/Prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextStream>

namespace platform {

namespace {

const QString kProgramTitle = QStringLiteral("Tarn Index");

// Buttons of each button set, in their order on the box.
QList<int> buttonsOf(int buttons) {
    switch (buttons & 7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

QMessageBox::StandardButton standardButton(int result) {
    switch (result) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    default:
        return QMessageBox::No;
    }
}

bool haveGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Real dialogs when the program has a window system; without one (a command-line use of the
// code) the prompt is written to standard error and answered with its default.
class DialogPrompts : public PromptHandler {
public:
    int MessageBox(const MessageRequest& r) override {
        if (!haveGui()) {
            QTextStream(stderr) << r.title << ": " << r.prompt << Qt::endl;
            return DefaultButton(r.buttons);
        }
        QMessageBox box;
        box.setWindowTitle(r.title);
        box.setText(r.prompt);
        switch (r.buttons & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        QMessageBox::StandardButtons set;
        for (int b : buttonsOf(r.buttons)) set |= standardButton(b);
        box.setStandardButtons(set);
        box.setDefaultButton(standardButton(DefaultButton(r.buttons)));
        const int clicked = box.exec();
        for (int b : buttonsOf(r.buttons))
            if (clicked == standardButton(b)) return b;
        return buttonsOf(r.buttons).contains(vbCancel) ? vbCancel : DefaultButton(r.buttons);
    }

    std::optional<QString> InputBox(const InputRequest& r) override {
        if (!haveGui()) return std::nullopt;
        bool ok = false;
        QString text = QInputDialog::getText(nullptr, r.title, r.prompt, QLineEdit::Normal,
                                             r.defaultText, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    void Beep() override {
        if (haveGui()) QApplication::beep();
    }
};

std::shared_ptr<PromptHandler>& handlerSlot() {
    static std::shared_ptr<PromptHandler> handler = std::make_shared<DialogPrompts>();
    return handler;
}

} // namespace

int DefaultButton(int buttons) {
    const QList<int> set = buttonsOf(buttons);
    const int index = (buttons >> 8) & 3;
    return set.value(index, set.first());
}

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    return handlerSlot()->MessageBox({prompt, buttons, title.isEmpty() ? kProgramTitle : title});
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 bool* cancelled) {
    auto answer =
        handlerSlot()->InputBox({prompt, title.isEmpty() ? kProgramTitle : title, defaultText});
    if (cancelled) *cancelled = !answer.has_value();
    return answer.value_or(QString());
}

void Beep() { handlerSlot()->Beep(); }

std::shared_ptr<PromptHandler> SetPromptHandler(std::shared_ptr<PromptHandler> handler) {
    auto previous = handlerSlot();
    handlerSlot() = handler ? std::move(handler) : std::make_shared<DialogPrompts>();
    return previous;
}

} // namespace platform
