#include "platform/db/JournalVfs.h"

#include <cstring>
#include <sqlite3.h>

namespace platform::db {

namespace {

// SQLite writes a rollback journal a few bytes at a time: for every page first changed in a
// transaction it appends the page's number, its old content and a checksum, each a write of its
// own. A commit of a few thousand records through the cursor changes a thousand pages, so most
// of its time went in those small writes. Here a journal's writes that follow one another are
// gathered in memory and reach the file as one write, before the journal is synced, read, sized,
// truncated, closed or given a file control; at each of those points the file holds exactly what
// SQLite wrote, and SQLite writes no page of the database before it has synced the journal. A
// crash can lose only journal writes that were never synced, as it could before, and those are
// of a transaction that has not yet touched the database file. Every other file (the database,
// statement journals, the journal naming the files of a commit across files) is the system's own.
// The system's layer writes less than 128 KiB at a time.
constexpr int kJournalVfsRunBytes = 64 * 1024;

sqlite3_vfs* JournalVfsReal() {
    static sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
    return real;
}

struct JournalVfsFile {
    sqlite3_file base;
    sqlite3_file* real; // the system's file, stored right after this one
    char* run;          // the writes gathered so far, of `used` bytes from offset `start`
    sqlite3_int64 start;
    int used;
};

JournalVfsFile& JournalOf(sqlite3_file* file) {
    return *reinterpret_cast<JournalVfsFile*>(file);
}

int JournalVfsFlush(JournalVfsFile& journal) {
    if (journal.used == 0) return SQLITE_OK;
    const int rc =
        journal.real->pMethods->xWrite(journal.real, journal.run, journal.used, journal.start);
    journal.used = 0;
    return rc;
}

int JournalVfsClose(sqlite3_file* file) {
    JournalVfsFile& journal = JournalOf(file);
    const int flushed = JournalVfsFlush(journal);
    const int closed = journal.real->pMethods->xClose(journal.real);
    sqlite3_free(journal.run);
    journal.run = nullptr;
    return flushed != SQLITE_OK ? flushed : closed;
}

int JournalVfsRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    JournalVfsFile& journal = JournalOf(file);
    if (const int rc = JournalVfsFlush(journal); rc != SQLITE_OK) return rc;
    return journal.real->pMethods->xRead(journal.real, data, amount, offset);
}

int JournalVfsWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    JournalVfsFile& journal = JournalOf(file);
    const bool follows = journal.used > 0 && offset == journal.start + journal.used;
    if (follows && journal.used + amount <= kJournalVfsRunBytes) {
        std::memcpy(journal.run + journal.used, data, size_t(amount));
        journal.used += amount;
        return SQLITE_OK;
    }
    if (const int rc = JournalVfsFlush(journal); rc != SQLITE_OK) return rc;
    if (!journal.run) journal.run = static_cast<char*>(sqlite3_malloc(kJournalVfsRunBytes));
    if (!journal.run || amount > kJournalVfsRunBytes)
        return journal.real->pMethods->xWrite(journal.real, data, amount, offset);
    std::memcpy(journal.run, data, size_t(amount));
    journal.start = offset;
    journal.used = amount;
    return SQLITE_OK;
}

int JournalVfsTruncate(sqlite3_file* file, sqlite3_int64 size) {
    JournalVfsFile& journal = JournalOf(file);
    if (const int rc = JournalVfsFlush(journal); rc != SQLITE_OK) return rc;
    return journal.real->pMethods->xTruncate(journal.real, size);
}

int JournalVfsSync(sqlite3_file* file, int flags) {
    JournalVfsFile& journal = JournalOf(file);
    if (const int rc = JournalVfsFlush(journal); rc != SQLITE_OK) return rc;
    return journal.real->pMethods->xSync(journal.real, flags);
}

int JournalVfsFileSize(sqlite3_file* file, sqlite3_int64* size) {
    JournalVfsFile& journal = JournalOf(file);
    if (const int rc = JournalVfsFlush(journal); rc != SQLITE_OK) return rc;
    return journal.real->pMethods->xFileSize(journal.real, size);
}

int JournalVfsLock(sqlite3_file* file, int level) {
    sqlite3_file* real = JournalOf(file).real;
    return real->pMethods->xLock(real, level);
}

int JournalVfsUnlock(sqlite3_file* file, int level) {
    sqlite3_file* real = JournalOf(file).real;
    return real->pMethods->xUnlock(real, level);
}

int JournalVfsCheckReservedLock(sqlite3_file* file, int* reserved) {
    sqlite3_file* real = JournalOf(file).real;
    return real->pMethods->xCheckReservedLock(real, reserved);
}

int JournalVfsFileControl(sqlite3_file* file, int op, void* argument) {
    JournalVfsFile& journal = JournalOf(file);
    if (const int rc = JournalVfsFlush(journal); rc != SQLITE_OK) return rc;
    return journal.real->pMethods->xFileControl(journal.real, op, argument);
}

int JournalVfsSectorSize(sqlite3_file* file) {
    sqlite3_file* real = JournalOf(file).real;
    return real->pMethods->xSectorSize(real);
}

int JournalVfsDeviceCharacteristics(sqlite3_file* file) {
    sqlite3_file* real = JournalOf(file).real;
    return real->pMethods->xDeviceCharacteristics(real);
}

// A journal is never mapped into memory nor shared through shared memory: version 1 methods.
const sqlite3_io_methods kJournalVfsMethods = {
    1,
    JournalVfsClose,
    JournalVfsRead,
    JournalVfsWrite,
    JournalVfsTruncate,
    JournalVfsSync,
    JournalVfsFileSize,
    JournalVfsLock,
    JournalVfsUnlock,
    JournalVfsCheckReservedLock,
    JournalVfsFileControl,
    JournalVfsSectorSize,
    JournalVfsDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int JournalVfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                   int* outFlags) {
    sqlite3_vfs* real = JournalVfsReal();
    if (!(flags & SQLITE_OPEN_MAIN_JOURNAL)) return real->xOpen(real, name, file, flags, outFlags);
    JournalVfsFile& journal = JournalOf(file);
    journal.base.pMethods = nullptr;
    journal.real = reinterpret_cast<sqlite3_file*>(&journal + 1);
    journal.real->pMethods = nullptr;
    journal.run = nullptr;
    journal.start = 0;
    journal.used = 0;
    const int rc = real->xOpen(real, name, journal.real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (journal.real->pMethods) journal.real->pMethods->xClose(journal.real);
        return rc;
    }
    journal.base.pMethods = &kJournalVfsMethods;
    return SQLITE_OK;
}

// Everything but opening a file is the system's own.
int JournalVfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return JournalVfsReal()->xDelete(JournalVfsReal(), name, syncDir);
}
int JournalVfsAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    return JournalVfsReal()->xAccess(JournalVfsReal(), name, flags, result);
}
int JournalVfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return JournalVfsReal()->xFullPathname(JournalVfsReal(), name, size, out);
}
void* JournalVfsDlOpen(sqlite3_vfs*, const char* name) {
    return JournalVfsReal()->xDlOpen(JournalVfsReal(), name);
}
void JournalVfsDlError(sqlite3_vfs*, int size, char* message) {
    JournalVfsReal()->xDlError(JournalVfsReal(), size, message);
}
void (*JournalVfsDlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return JournalVfsReal()->xDlSym(JournalVfsReal(), library, symbol);
}
void JournalVfsDlClose(sqlite3_vfs*, void* library) {
    JournalVfsReal()->xDlClose(JournalVfsReal(), library);
}
int JournalVfsRandomness(sqlite3_vfs*, int size, char* out) {
    return JournalVfsReal()->xRandomness(JournalVfsReal(), size, out);
}
int JournalVfsSleep(sqlite3_vfs*, int microseconds) {
    return JournalVfsReal()->xSleep(JournalVfsReal(), microseconds);
}
int JournalVfsCurrentTime(sqlite3_vfs*, double* now) {
    return JournalVfsReal()->xCurrentTime(JournalVfsReal(), now);
}
int JournalVfsGetLastError(sqlite3_vfs*, int size, char* message) {
    return JournalVfsReal()->xGetLastError(JournalVfsReal(), size, message);
}
int JournalVfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return JournalVfsReal()->xCurrentTimeInt64(JournalVfsReal(), now);
}

sqlite3_vfs* JournalVfsRegister() {
    sqlite3_vfs* real = JournalVfsReal();
    static sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    vfs.szOsFile = int(sizeof(JournalVfsFile)) + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = "tarn-journal-runs";
    vfs.xOpen = JournalVfsOpen;
    vfs.xDelete = JournalVfsDelete;
    vfs.xAccess = JournalVfsAccess;
    vfs.xFullPathname = JournalVfsFullPathname;
    vfs.xDlOpen = JournalVfsDlOpen;
    vfs.xDlError = JournalVfsDlError;
    vfs.xDlSym = JournalVfsDlSym;
    vfs.xDlClose = JournalVfsDlClose;
    vfs.xRandomness = JournalVfsRandomness;
    vfs.xSleep = JournalVfsSleep;
    vfs.xCurrentTime = JournalVfsCurrentTime;
    vfs.xGetLastError = JournalVfsGetLastError;
    vfs.xCurrentTimeInt64 = JournalVfsCurrentTimeInt64;
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

} // namespace

const char* JournalVfsName() {
    static sqlite3_vfs* const vfs = JournalVfsRegister();
    return vfs->zName;
}

} // namespace platform::db
