#pragma once

#include "app/config/V6AidMigration.h"

namespace TarnIndex {

// The aid classes as the version-6 conversion writes through them: each table through a new
// object of its own, opened on the target by its path.
V6AidTargets AidMigrationTargets();

// The automatic-entry rows of a version-6 index: the automatic-entry class opens the target's
// table and adds each rule that is not present.
V6AidTargets::Opener<const QString&, qint16, const QString&> AutoEntryMigrationTarget();

} // namespace TarnIndex
