#include "app/frame/SystemPrinter.h"

#include "platform/draw/PrinterSurface.h"
#include "platform/runtime/Error.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace TarnIndex {

SystemPrinter::SystemPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        platform::Raise(482, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_surface = std::make_unique<platform::PrinterSurface>(m_printer.get());
}

SystemPrinter::~SystemPrinter() = default;

} // namespace TarnIndex
