#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;

namespace TarnIndex {

// "Choose Previous Search": picks one of the recent find searches or replacements by name, for
// the saved-search manager to store. Each list starts with "  Choose...", which stands for no
// choice; picking an entry in one list puts the other back on it. OK and Cancel hide the dialog
// and leave the result in `Tag`: the chosen name, or empty text.
class frmChooseSavedSearch : public QDialog {
    Q_OBJECT
public:
    // The names of the recent searches and replacements in list order (entry 1 first); the
    // lists show them newest first.
    frmChooseSavedSearch(const QStringList& Searches, const QStringList& Replaces,
                         QWidget* parent = nullptr);

    QComboBox* cboSavedSearches() const { return m_searches; }
    QComboBox* cboSavedReplaces() const { return m_replaces; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    const QString& Tag() const { return m_tag; }

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    QComboBox* m_searches;
    QComboBox* m_replaces;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QString m_tag;
};

} // namespace TarnIndex
