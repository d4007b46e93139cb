#include "ErrorScan.h"

namespace TarnIndex {

ErrorScan::ErrorScan() = default;

QString ErrorScan::Message(int) const {
    return {};
}

QString ErrorScan::MessageDetails(int) const {
    return {};
}

} // namespace TarnIndex
