#include "app/files/IndexWindowHost.h"

namespace TarnIndex {

IndexWindowHost::~IndexWindowHost() = default;

} // namespace TarnIndex
