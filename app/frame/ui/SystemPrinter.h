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
// it, else the system's default printer. Empty: none chosen. Kept in the preferences.
const QString& CurrentPrinterName();
void SetCurrentPrinterName(const QString& Name);

// The program's current printer as a drawing surface for the print routines. Error 482
// (aeNoPrinter) when no printer is installed.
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

// The PDF file the program prints to in place of a printer: "Print to File (PDF)" chosen in Print
// Setup, until a printer is chosen there again. Empty: the program prints on its printer. Kept in
// the preferences.
const QString& PrintFile();
void SetPrintFile(const QString& Path);

// Runs a print job on the program's printer: the print file while one is set, else the system
// printer. A print file that the main window refuses (the open index, its journal, the program's
// own files) is left as it is, with the refusal shown in a notice. Failures reach the caller.
void RunPrintJob(const std::function<void(platform::PrinterSurface&)>& Job);
// The same for a job of the print routines, with a renderer of its own.
void RunPrintJob(const std::function<void(PrintRoutines&)>& Job);

} // namespace TarnIndex
