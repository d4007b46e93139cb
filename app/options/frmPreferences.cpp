#include "app/options/frmPreferences.h"

namespace TarnIndex {

// Placeholder bodies: the dialog is being built.
frmPreferences::frmPreferences(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Preferences"));
}
frmPreferences::~frmPreferences() = default;

} // namespace TarnIndex
