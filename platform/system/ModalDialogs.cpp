// The one place where the program's modal dialogs run, and the modes in which none may show.
#include "platform/system/ModalDialogs.h"

#include "platform/system/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTextStream>

#include <cstdlib>

namespace platform {

namespace {

DialogHandler& Handler() {
    static DialogHandler handler;
    return handler;
}

void WriteRefused(const QString& kind, const QString& title, const QString& text) {
    QTextStream(stderr) << kind << ": " << title << ": " << text << Qt::endl;
}

// Watches every window the application shows; a modal one ends the program.
class ModalWindowTrap : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        const auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal()) return false;
        QString text;
        if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
            text = box->text();
        } else {
            // The labels' texts, and the texts that controls drawing their own give as their
            // accessible names.
            QStringList labels;
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const QLabel*>(child);
                const QString shown = label ? label->text() : child->accessibleName();
                if (!shown.isEmpty()) labels << shown;
            }
            text = labels.join(QStringLiteral(" | "));
        }
        WriteRefused(QStringLiteral("Unexpected prompt"), window->windowTitle(), text);
        // Nothing may run on behind the prompt: the program ends here, as a crash would.
        std::_Exit(UnexpectedPromptExitStatus);
    }
};

// The prompt handler of an unattended scope.
class RefusingPrompts : public PromptHandler {
public:
    explicit RefusingPrompts(std::shared_ptr<int> refused) : m_refused(std::move(refused)) {}

    int MessageBox(const MessageRequest& request) override {
        Refuse(QStringLiteral("Message box"), request.title, request.prompt);
        const QList<int> buttons = ButtonsOf(request.buttons);
        for (int cautious : {vbCancel, vbNo, vbAbort})
            if (buttons.contains(cautious)) return cautious;
        return vbOK;
    }
    std::optional<QString> InputBox(const InputRequest& request) override {
        Refuse(QStringLiteral("Input box"), request.title, request.prompt);
        return std::nullopt;
    }
    std::optional<QString> OpenFile(const FileRequest& request) override {
        Refuse(QStringLiteral("File dialog"), request.title, {});
        return std::nullopt;
    }
    std::optional<QString> SaveFile(const FileRequest& request) override {
        Refuse(QStringLiteral("File dialog"), request.title, {});
        return std::nullopt;
    }
    std::optional<quint32> ChooseColor(const ColorRequest&) override {
        Refuse(QStringLiteral("Colour dialog"), {}, {});
        return std::nullopt;
    }

    void Refuse(const QString& kind, const QString& title, const QString& text) {
        WriteRefused(QStringLiteral("Prompt refused (") + kind + u')', title, text);
        ++*m_refused;
    }

private:
    std::shared_ptr<int> m_refused;
};

} // namespace

int ShowModal(QDialog& Dialog) {
    if (const DialogHandler& handler = Handler()) return handler(Dialog);
    return Dialog.exec();
}

DialogHandler SetDialogHandler(DialogHandler Handler_) {
    DialogHandler previous = std::move(Handler());
    Handler() = std::move(Handler_);
    return previous;
}

void ExitOnAnyModalWindow() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(new ModalWindowTrap(application));
}

UnattendedPrompts::UnattendedPrompts() : m_refused(std::make_shared<int>(0)) {
    auto prompts = std::make_shared<RefusingPrompts>(m_refused);
    m_previousPrompts = SetPromptHandler(prompts);
    m_previousDialogs = SetDialogHandler([prompts](QDialog& Dialog) {
        prompts->Refuse(QStringLiteral("Dialog"), Dialog.windowTitle(), {});
        return int(QDialog::Rejected);
    });
}

UnattendedPrompts::~UnattendedPrompts() {
    SetDialogHandler(std::move(m_previousDialogs));
    SetPromptHandler(std::move(m_previousPrompts));
}

} // namespace platform
