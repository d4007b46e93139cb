#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace platform {
class PrinterSurface;
}

namespace TarnIndex {

class PrintRoutines;

// The printer the program prints on: the one chosen in Print Setup while the system still lists
// it, else the system's default printer. Empty: none chosen.
const QString& CurrentPrinterName();
void SetCurrentPrinterName(const QString& Name);

// The program's current printer as a drawing surface for the print routines. Error 482 when no
// printer is installed.
class SystemPrinter {
public:
    SystemPrinter();
    ~SystemPrinter();
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;

    platform::PrinterSurface& Surface() { return *m_surface; }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<platform::PrinterSurface> m_surface;
};

// Runs a print job of the print routines on the system printer, with a renderer of its own; while
// a print file is set (tests), the job is written to that PDF file instead. Failures reach the
// caller.
void RunPrintJob(const std::function<void(PrintRoutines&)>& Job);
void SetPrintFile(const QString& Path);

} // namespace TarnIndex
