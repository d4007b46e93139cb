#pragma once

#include "app/config/ConfigText.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/CursorErrors.h"
#include "platform/runtime/Error.h"

namespace platform {
class JetDatabase;
}
namespace platform::db {
class Database;
}

namespace TarnIndex {

// Configuration errors of the version-6 container: the component-error base plus an
// application error code, whose text describes them; their source is "Configuration".
enum Indexv6ConfigError : int {
    cfgErrSectionNotAdded = vbObjectError + aeConfigSectionNotAdded,
    cfgErrKeyNotAdded = vbObjectError + aeConfigKeyNotAdded,
    cfgErrFileNotWritten = vbObjectError + aeConfigFileNotWritten,
    cfgErrNotOpen = vbObjectError + aeConfigNotOpen,
};

// The configuration text of a version-6 index or template. Version-6 files are read only: a
// text loaded from one is never written back, and a missing configuration table or row is
// stood in for in memory by the single blank line such a row would hold. Defaults that the
// lookups add stay in memory.
//
// Operations report failures by status codes (1 not open, 2 and 3 a missing section or key
// could not be added, 6 the table could not be read, 8 already open, 9 to 11 the table copy
// failed) or as configuration errors, which never interrupt the caller: the most recent is
// kept in LastError.
//
// A leading-number key whose number lies beyond the single-precision range is a bad value, as
// a value of the wrong type is for GetEntry.
class Indexv6Config : public ConfigText {
public:
    Indexv6Config() = default;

    // Writes a changed file text back, then closes; a failed write is a configuration error
    // reported after closing.
    void CloseCfg();
    // Closes; nothing is written to the version-6 file.
    void CloseFromDatabase();

    // Reads the key of the current section as a leading number (0 when it has none); a bad
    // value leaves `value` unchanged.
    void FindSingle(const QString& key, float& value, bool& found);

    // Reads a value into a typed setting, adding the key with the default when it or its
    // section is missing (the setting then takes the default). A stored value that is no value
    // of the setting's type is replaced by the default, the setting is left unchanged and the
    // result is false. False, with a configuration error, when the text is not open.
    bool GetEntry(const QString& section, const QString& key, QString& setting,
                  const QString& defaultValue);
    bool GetEntry(const QString& section, const QString& key, bool& setting,
                  const QString& defaultValue);
    bool GetEntry(const QString& section, const QString& key, qint16& setting,
                  const QString& defaultValue);
    bool GetEntry(const QString& section, const QString& key, qint32& setting,
                  const QString& defaultValue);
    bool GetEntry(const QString& section, const QString& key, float& setting,
                  const QString& defaultValue);
    // Reads a leading number, adding the key with the default when it or its section is
    // missing. A bad value is replaced by the default, `value` is left unchanged and the result
    // is false (status 0).
    bool GetSingle(const QString& section, const QString& key, float& value, float defaultValue,
                   qint16& status);

    bool OpenCfg(const QString& path);
    bool OpenFromDatabase(const platform::JetDatabase& database, const QString& tableName,
                          const QString& fieldName, qint16& status);
    // Opens a text that belongs to no file or database; closing writes nothing.
    void OpenInMemory(const QString& text);
    // Copies the configuration table of a version-6 file into a new table of a database. The
    // result is always false; the status tells the outcome.
    bool CopyToDatabase(const platform::JetDatabase& source, platform::db::Database& target,
                        const QString& tableName, const QString& fieldName, qint16& status);

    // Writes key "=" the value's text form; a closed text is a configuration error.
    void PutEntry(const QString& section, const QString& key, const QVariant& value);
    void PutSingle(const QString& section, const QString& key, float value);

    // The most recent configuration error; number 0 when there was none.
    const platform::Error& LastError() const { return m_lastError; }

private:
    template <typename T, typename Convert>
    bool getTyped(const QString& section, const QString& key, T& setting,
                  const QString& defaultValue, Convert convert);
    void configurationError(ApplicationError code);

    platform::Error m_lastError{0};
};

} // namespace TarnIndex
