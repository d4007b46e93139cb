#include "app/frame/ui/SystemPrinter.h"

#include "app/config/PreferenceStore.h"
#include "app/data/ApplicationErrors.h"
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

const QString& CurrentPrinterName() {
    return ProgramPreferences().PrinterName;
}

void SetCurrentPrinterName(const QString& Name) {
    ProgramPreferences().PrinterName = Name;
}

SystemPrinter::SystemPrinter() {
    QPrinterInfo info = QPrinterInfo::printerInfo(CurrentPrinterName());
    if (info.isNull()) info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) Errors::RaiseApplicationError(aeNoPrinter, QStringLiteral("Printer"));
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_surface = std::make_unique<platform::PrinterSurface>(m_printer.get());
}

SystemPrinter::~SystemPrinter() = default;

const QString& PrintFile() {
    return ProgramPreferences().PrintFile;
}

void SetPrintFile(const QString& Path) {
    ProgramPreferences().PrintFile = Path;
}

void RunPrintJob(const std::function<void(platform::PrinterSurface&)>& Job) {
    const QString file = PrintFile();
    if (file.isEmpty()) {
        SystemPrinter printer;
        Job(printer.Surface());
        return;
    }
    // A file the printout would destroy is refused before anything is written: the choice may
    // have been kept from an earlier run, made before the file became one of the program's own.
    if (MainWindowServices* window = Application::MainWindow()) {
        const QString refusal = window->PrintFileRefusal(file);
        if (!refusal.isEmpty()) {
            platform::MsgBox(refusal, platform::vbExclamation, QStringLiteral("Notice"));
            return;
        }
    }
    QPdfWriter pdf(file);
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
