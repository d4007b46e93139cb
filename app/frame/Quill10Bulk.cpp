#include "app/frame/Quill10.h"

namespace TarnIndex {

void AddBulkCommands(QuillCommandTable&) {}

} // namespace TarnIndex
