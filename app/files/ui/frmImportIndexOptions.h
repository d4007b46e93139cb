#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace TarnIndex {

// "Import Options": which aid lists of another index or template replace the open index's when
// its options are loaded. The four boxes start ticked; OK sets OKClicked and hides the dialog,
// Cancel (and the close box) hides it with OKClicked false.
class frmImportIndexOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmImportIndexOptions(QWidget* parent = nullptr);

    bool OKClicked() const { return m_okClicked; }

    QCheckBox* chkAcronyms() const { return m_acronyms; }
    QCheckBox* chkAutoComplete() const { return m_autoComplete; }
    QCheckBox* chkAutoEntry() const { return m_autoEntry; }
    QCheckBox* chkTranslations() const { return m_translations; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    QWidget* m_instructions;
    QCheckBox* m_acronyms;
    QCheckBox* m_autoComplete;
    QCheckBox* m_autoEntry;
    QCheckBox* m_translations;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    bool m_okClicked = false;
};

} // namespace TarnIndex
