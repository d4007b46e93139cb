#include "app/files/ui/IndexWindowHost.h"

namespace TarnIndex {

IndexWindowHost::~IndexWindowHost() = default;

} // namespace TarnIndex
