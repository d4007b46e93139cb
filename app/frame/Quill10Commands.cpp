#include "app/frame/Quill10.h"

namespace TarnIndex {

void AddRecordCommands(QuillCommandTable&) {}

} // namespace TarnIndex
