#include "app/frame/ui/SystemPrinter.h"

#include "app/frame/PrintRoutines.h"
#include "app/frame/ui/MainWindowServices.h"
#include "core/text/TarnText.h"
#include "platform/draw/PrinterSurface.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace TarnIndex {

namespace {
QString& currentPrinterName() {
    static QString name;
    return name;
}
} // namespace

const QString& CurrentPrinterName() {
    return currentPrinterName();
}

void SetCurrentPrinterName(const QString& Name) {
    currentPrinterName() = Name;
}

SystemPrinter::SystemPrinter() {
    QPrinterInfo info = QPrinterInfo::printerInfo(CurrentPrinterName());
    if (info.isNull()) info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        platform::Raise(482, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_surface = std::make_unique<platform::PrinterSurface>(m_printer.get());
}

SystemPrinter::~SystemPrinter() = default;

namespace {
QString& printFile() {
    static QString path;
    return path;
}
} // namespace

const QString& PrintFile() {
    return printFile();
}

void SetPrintFile(const QString& Path) {
    printFile() = Path;
}

void RunPrintJob(const std::function<void(platform::PrinterSurface&)>& Job) {
    if (printFile().isEmpty()) {
        SystemPrinter printer;
        Job(printer.Surface());
        return;
    }
    // A file the printout would destroy is refused before anything is written.
    if (MainWindowServices* window = Application::MainWindow()) {
        const QString refusal = window->PrintFileRefusal(printFile());
        if (!refusal.isEmpty()) {
            platform::MsgBox(refusal, platform::vbExclamation, QStringLiteral("Notice"));
            return;
        }
    }
    QPdfWriter pdf(printFile());
    pdf.setResolution(600);
    platform::PrinterSurface surface(&pdf);
    Job(surface);
}

void RunPrintJob(const std::function<void(PrintRoutines&)>& Job) {
    RunPrintJob([&Job](platform::PrinterSurface& surface) {
        TarnTextbox::TarnText renderer;
        PrintRoutines routines(surface, renderer);
        Job(routines);
    });
}

} // namespace TarnIndex
