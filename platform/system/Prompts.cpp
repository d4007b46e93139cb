#include "platform/system/Prompts.h"

#include <QApplication>
#include <QFileDialog>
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

// "Description:*.a;*.b" entries separated by TAB, as the dialog's "Description (*.a *.b)".
QStringList nameFilters(const QString& list) {
    QStringList filters;
    for (const QString& entry : list.split(u'\t', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(u':');
        const QString description = colon < 0 ? entry : entry.left(colon);
        QString patterns = colon < 0 ? entry : entry.mid(colon + 1);
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.trimmed());
    }
    return filters;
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

    std::optional<QString> OpenFile(const FileRequest& r) override {
        if (!haveGui()) return std::nullopt;
        QFileDialog dialog(nullptr, r.title, r.startFolder);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(r.flags & fdAllowMultiSelect ? QFileDialog::ExistingFiles
                                                        : QFileDialog::ExistingFile);
        const QStringList filters = nameFilters(r.filters);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            dialog.selectNameFilter(filters.value(r.selectedFilter - 1, filters.first()));
        }
        QString suffix = r.defaultExtension;
        if (suffix.startsWith(u'.')) suffix.remove(0, 1);
        if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
        if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
        if (!r.buttonCaption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, r.buttonCaption);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty()) return std::nullopt;
        return files.join(u'\t');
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

QString GetOpenFileName(const FileRequest& request) {
    return handlerSlot()->OpenFile(request).value_or(QString());
}

std::shared_ptr<PromptHandler> SetPromptHandler(std::shared_ptr<PromptHandler> handler) {
    auto previous = handlerSlot();
    handlerSlot() = handler ? std::move(handler) : std::make_shared<DialogPrompts>();
    return previous;
}

} // namespace platform
