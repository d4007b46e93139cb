#pragma once

#include "app/commands/ui/ToolDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace TarnIndex {

// "Volume/Chapter Labels": adds a volume or chapter label to every locator of the view, or
// removes it. While the records are labelled the fields give way to the cancel panel, and
// Cancel (or Escape) only raises the cancel flag: the run stops after the record in hand and
// the dialog closes when it has ended.
class frmVolumeLabels : public ToolDialog {
    Q_OBJECT
public:
    explicit frmVolumeLabels(QWidget* parent = nullptr);

    QWidget* pnlMain() const { return m_pnlMain; }
    QWidget* pnlCancel() const { return m_pnlCancel; }
    QLabel* lblCancel() const { return m_lblCancel; }
    QLineEdit* txtLabel() const { return m_txtLabel; }
    QRadioButton* optAdd() const { return m_optAdd; }
    QRadioButton* optRemove() const { return m_optRemove; }
    QRadioButton* optActOnVolume() const { return m_optActOnVolume; }
    QRadioButton* optActOnChapter() const { return m_optActOnChapter; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void optAction_Click();

    // The Tools command: commits the pending grid edit and shows the dialog.
    static void Show();

protected:
    void reject() override;

private:
    QWidget* m_pnlMain;
    QWidget* m_pnlCancel;
    QLabel* m_lblCancel;
    QLineEdit* m_txtLabel;
    QRadioButton* m_optAdd;
    QRadioButton* m_optRemove;
    QRadioButton* m_optActOnVolume;
    QRadioButton* m_optActOnChapter;
    bool m_labelling = false;
};

} // namespace TarnIndex
