#pragma once

#include <QDialog>

namespace TarnIndex {

// The "Document Options" dialog: page setup with its preview, headers and footers, output
// format and codes of the open index, edited on a working copy that OK stores whole.
class frmOptionsDocument : public QDialog {
    Q_OBJECT
public:
    explicit frmOptionsDocument(QWidget* parent = nullptr);
    ~frmOptionsDocument() override;
};

} // namespace TarnIndex
