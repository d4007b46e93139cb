// The tabs whose controls are not built yet: their pages stay empty and they take part in no
// load, revert or preview. Each tab's own source replaces its builder here.
#include "app/options/frmIndexOptions.h"

namespace TarnIndex {

void frmIndexOptions::BuildHeadingStyleTab() {}

void frmIndexOptions::BuildLocatorsTab() {}

} // namespace TarnIndex
