#include "platform/system/Prompts.h"

#include <QTextStream>

namespace platform {

namespace {

QString& programTitle() {
    static QString title = QStringLiteral("Tarn Index");
    return title;
}

std::shared_ptr<PromptHandler>& promptsHandlerSlot() {
    static std::shared_ptr<PromptHandler> handler = std::make_shared<ConsolePrompts>();
    return handler;
}

} // namespace

void SetProgramTitle(const QString& title) {
    programTitle() = title;
}

const QString& ProgramTitle() {
    return programTitle();
}

QList<int> ButtonsOf(int buttons) {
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

int ConsolePrompts::MessageBox(const MessageRequest& r) {
    QTextStream(stderr) << r.title << ": " << r.prompt << Qt::endl;
    return DefaultButton(r.buttons);
}

int DefaultButton(int buttons) {
    const QList<int> set = ButtonsOf(buttons);
    const int index = (buttons >> 8) & 3;
    return set.value(index, set.first());
}

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    return promptsHandlerSlot()->MessageBox({prompt, buttons, title.isEmpty() ? programTitle() : title});
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 bool* cancelled) {
    auto answer =
        promptsHandlerSlot()->InputBox({prompt, title.isEmpty() ? programTitle() : title, defaultText});
    if (cancelled) *cancelled = !answer.has_value();
    return answer.value_or(QString());
}

void Beep() {
    promptsHandlerSlot()->Beep();
}

QString GetOpenFileName(const FileRequest& request) {
    return promptsHandlerSlot()->OpenFile(request).value_or(QString());
}

QString GetSaveFileName(const FileRequest& request) {
    return promptsHandlerSlot()->SaveFile(request).value_or(QString());
}

std::optional<quint32> ChooseColor(const ColorRequest& request) {
    return promptsHandlerSlot()->ChooseColor(request);
}

std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest& request) {
    return promptsHandlerSlot()->ChoosePrinter(request);
}

std::shared_ptr<PromptHandler> SetPromptHandler(std::shared_ptr<PromptHandler> handler) {
    auto previous = promptsHandlerSlot();
    promptsHandlerSlot() = handler ? std::move(handler) : std::make_shared<ConsolePrompts>();
    return previous;
}

} // namespace platform
