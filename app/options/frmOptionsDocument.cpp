#include "app/options/frmOptionsDocument.h"

namespace TarnIndex {

// Placeholder bodies: the dialog is being built.
frmOptionsDocument::frmOptionsDocument(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Document Options"));
}
frmOptionsDocument::~frmOptionsDocument() = default;

} // namespace TarnIndex
