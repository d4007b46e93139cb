#pragma once

#include "app/files/ImportExchange.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace Galley {
class iIndexInfo;
}

namespace TarnIndex {

class IndexWindowHost;
struct DelimitedExportOptions;

// The export command class: asks for the output type in "Export Options", then for the target
// file, and runs that type's writer over the open index's "Grid" view. Writers work on a context
// of their own (a copy of the locator settings), so an export never changes the index.
class Export {
public:
    // A writer of one output type: the whole view into the file at Path; false with Error when
    // the file could not be written, which then keeps what it held.
    using Writer =
        std::function<bool(ExchangeContext& Context, const QString& Path, QString& Error)>;

    explicit Export(IndexWindowHost& Host);

    void Index();

    // The writer of an export format code (0 to 6) with the stored delimited-text options and,
    // for XML records, the index's fonts and heading styles; empty for another code.
    static Writer WriterFor(qint32 Code, const DelimitedExportOptions& Options,
                            const Galley::iIndexInfo& IndexInfo);

private:
    IndexWindowHost& m_host;
};

} // namespace TarnIndex
