#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace TarnIndex {

class TipPanel;

// The data-entry tip: explains a situation the first time the indexer meets it, with the
// choice never to see that tip again, stored per tip key in the preferences' "Tips" section.
class frmDataEntryTip : public QDialog {
    Q_OBJECT
public:
    explicit frmDataEntryTip(QWidget* parent = nullptr);
    ~frmDataEntryTip() override;

    // Shows the tip (coded text) modally under Caption unless the user switched Key off;
    // Shown tells whether it was shown. Returns when the window has closed.
    static void ShowTip(const QString& Text, const QString& Caption, const QString& Key,
                        bool& Shown);
    // Whether the user switched the tip of Key off.
    static bool TipSwitchedOff(const QString& Key);

    TipPanel* lblTip() const { return m_lblTip; }
    QCheckBox* chkShowAgain() const { return m_chkShowAgain; }
    QPushButton* cmdClose() const { return m_cmdClose; }
    const QString& TipKey() const { return m_key; }

protected:
    // Escape closes the window as OK does, storing the check box.
    void done(int result) override;

private:
    QString m_key;
    TipPanel* m_lblTip;
    QCheckBox* m_chkShowAgain;
    QPushButton* m_cmdClose;
};

} // namespace TarnIndex
