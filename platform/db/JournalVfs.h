#pragma once

namespace platform::db {

// The name of the file layer every index file is opened through: the system's own, except that
// the rollback journal's appended writes reach the file in runs (see JournalVfs.cpp).
const char* JournalVfsName();

} // namespace platform::db
