#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace platform {

// Button sets, icons and default buttons of a message box, combined by adding.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button a message box was closed with.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct MessageRequest {
    QString prompt;
    int buttons = vbOKOnly;
    QString title;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// File-dialog flags.
enum FileDialogFlags : int {
    fdOverwritePrompt = 0x2, // save: ask before a name replaces an existing file
    // open: several files; the answer is their count, TAB, the folder, TAB and the names joined
    // by "; "
    fdAllowMultiSelect = 0x200,
};

// A request to choose a file to open, or a file to save to.
struct FileRequest {
    QString title;
    // "Description:*.ext" entries (several patterns joined by ";") separated by TAB.
    QString filters;
    int selectedFilter = 1; // from 1
    QString defaultExtension;
    QString startFolder;
    QString fileName;
    QString buttonCaption;
    int flags = 0;
    // Open: when not 0, a chosen name with a point must carry one of the filters' extensions.
    int requireExtension = 0;
};

// A request to choose a colour: the colour dialog opens on Color (red in the low byte) with its
// custom-colour part shown.
struct ColorRequest {
    quint32 color = 0;
};

// The printer the program prints on: a printer's name, or a PDF file printed to in its place
// (`outputFile` set, `printer` empty).
struct PrinterChoice {
    QString printer;
    QString outputFile;
};

// A request to choose the printer the program prints on: the printer setup dialog opens on the
// choice it holds (all empty: the system's default printer).
using PrinterRequest = PrinterChoice;

// Answers the program's modal prompts. The program installs one that shows real dialogs; tests
// install one that answers from a queue prepared in advance.
class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    virtual int MessageBox(const MessageRequest& request) = 0;
    // The text entered, or nothing when the box was cancelled.
    virtual std::optional<QString> InputBox(const InputRequest& request) = 0;
    virtual void Beep() {}
    // The chosen file's full path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> OpenFile(const FileRequest&) { return std::nullopt; }
    // The full path of the file to save to, or nothing when the dialog was cancelled.
    virtual std::optional<QString> SaveFile(const FileRequest&) { return std::nullopt; }
    // The colour chosen, or nothing when the dialog was cancelled.
    virtual std::optional<quint32> ChooseColor(const ColorRequest&) { return std::nullopt; }
    // The printer or PDF file chosen, or nothing when the dialog was cancelled.
    virtual std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest&) {
        return std::nullopt;
    }
};

// The default handler, for code that runs without a window system: a message box is written to
// standard error and answered with its default button; input boxes and file dialogs are
// cancelled.
class ConsolePrompts : public PromptHandler {
public:
    int MessageBox(const MessageRequest& request) override;
    std::optional<QString> InputBox(const InputRequest&) override { return std::nullopt; }
};

// The title of a prompt that names none: "Tarn Index" until the program sets its own.
void SetProgramTitle(const QString& title);
const QString& ProgramTitle();

// Every modal prompt of the program goes through these. An empty title gives the program title.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
// The text entered; "" when cancelled (then `cancelled` is set).
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                 bool* cancelled = nullptr);
void Beep();
// The chosen file's full path; "" when cancelled.
QString GetOpenFileName(const FileRequest& request);
QString GetSaveFileName(const FileRequest& request);
// The colour chosen (red in the low byte); nothing when cancelled.
std::optional<quint32> ChooseColor(const ColorRequest& request);
// The printer or PDF file chosen in the printer setup dialog; nothing when cancelled.
std::optional<PrinterChoice> ChoosePrinter(const PrinterRequest& request);

// The buttons of a box of this style, in their order on the box.
QList<int> ButtonsOf(int buttons);
// The button that a box of this style has as its default.
int DefaultButton(int buttons);

// Installs a handler and returns the previous one; an empty pointer restores the default
// handler.
std::shared_ptr<PromptHandler> SetPromptHandler(std::shared_ptr<PromptHandler> handler);

} // namespace platform
