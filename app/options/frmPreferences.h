#pragma once

#include <QDialog>

namespace TarnIndex {

// The "Preferences" dialog: the program preferences on four sheets (General, Program Font,
// File Locations, User Info), edited on a working copy that OK writes back.
class frmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit frmPreferences(QWidget* parent = nullptr);
    ~frmPreferences() override;
};

} // namespace TarnIndex
