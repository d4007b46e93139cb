#pragma once

class QWidget;

namespace TarnIndex {

// Shows the filter dialog modally, owned by Owner, over the open index's filter, and stores
// the dialog's settings in that filter when it is confirmed; true when it was confirmed.
bool ShowFilterDialog(QWidget* owner);

} // namespace TarnIndex
