#pragma once

#include <memory>

class QPrinter;

namespace platform {
class PrinterSurface;
}

namespace TarnIndex {

// The current system printer as a drawing surface for the print routines. Error 482 when no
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

} // namespace TarnIndex
