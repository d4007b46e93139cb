#pragma once

#include "app/config/V6AidMigration.h"
#include "app/config/V6Settings.h"

#include <QString>

namespace platform {
class JetDatabase;
}
namespace platform::db {
class Database;
}

namespace TarnIndex {

class Indexv6Config;
class IndexConfigStore;
struct IndexSettings;

// Reads the configuration of a version-6 index or template (table "Index_Configuration",
// field "Data") key by key into `settings`, which is first reset to the defaults; a missing
// key takes its default and a value that is no value of its key's type keeps it. The file is
// never written. Shows its own warning when the configuration cannot be read; never raises.
void ReadV6Configuration(const platform::JetDatabase& database, V6Settings& settings);

// Reads every key of the version-6 configuration from an open text, in the order the
// configuration's sections and keys are defined, adding each missing key with its default.
void ReadV6Settings(Indexv6Config& config, V6Settings& settings);

// The full-stop list from [Sorting] Full Stop Chars: element 0 empty, then the pieces of the
// text split at every "_".
void SplitUnderscoreList(const QString& text, V6Settings& settings);

// Converts a version-6 configuration into the version-7 settings: loads the target's own
// configuration into `settings`, reads the version-6 options, migrates the aid tables into the
// target through `aids`, carries the options over and saves the result into the target. The
// sort-method change works on `settings` only; the index that happens to be open is neither saved
// nor resorted. `reader` is accepted for the callers' sake and not used. Every step stands alone: a
// failing one is skipped. Never raises.
void ConvertV6Configuration(const platform::JetDatabase& v6Database,
                            platform::db::Database& targetDatabase, Indexv6Config& reader,
                            IndexConfigStore& configuration, IndexSettings& settings,
                            const V6AidTargets& aids = {});

// The conversion's mapping alone: carries the version-6 values into the settings.
void ApplyV6Settings(const V6Settings& v6, IndexSettings& settings);

} // namespace TarnIndex
