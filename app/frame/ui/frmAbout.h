#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace TarnIndex {

// The About box: the product title drawn as formatted text, the version and a button that
// starts the desktop's system information program.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblVersion() const { return m_lblVersion; }
    QPushButton* cmdSysInfo() const { return m_cmdSysInfo; }

    // "Version 7.0.10" for version 7.0.10.
    static QString VersionCaption(int major, int minor, int revision);
    // Starts a system information program, or says that there is none.
    static void ShowSystemInformation();

private:
    QLabel* m_lblVersion;
    QPushButton* m_cmdSysInfo;
};

} // namespace TarnIndex
