#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace TarnIndex {

// "Export Options": the output type of the export command and, for delimited text, its
// delimiter, quotes, field names and formatting. The choices start from the export preferences;
// OK stores them, saves the preferences and sets the tag to "ok"; Cancel and the close box
// store nothing and leave the tag empty.
class frmExportOptions : public QDialog {
    Q_OBJECT
public:
    // The entries of the output type list, in export format code order.
    static const QStringList& OutputTypes();

    explicit frmExportOptions(QWidget* parent = nullptr);

    const QString& Tag() const { return m_tag; }

    QLabel* lblOutputAs() const { return m_lblOutputAs; }
    QComboBox* cboOutputFormat() const { return m_cboOutputFormat; }
    QLabel* lblDelimChar() const { return m_lblDelimChar; }
    QComboBox* cboDelimiter() const { return m_cboDelimiter; }
    QCheckBox* chkQuotes() const { return m_chkQuotes; }
    QCheckBox* chkIncludeFieldNames() const { return m_chkIncludeFieldNames; }
    QCheckBox* chkIncludeFormatting() const { return m_chkIncludeFormatting; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    // Enables and sets the delimited-text controls for the chosen output type.
    void cboOutputFormat_Click();
    void cboDelimiter_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    QLabel* m_lblOutputAs;
    QComboBox* m_cboOutputFormat;
    QLabel* m_lblDelimChar;
    QComboBox* m_cboDelimiter;
    QCheckBox* m_chkQuotes;
    QCheckBox* m_chkIncludeFieldNames;
    QCheckBox* m_chkIncludeFormatting;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QString m_tag;
    QString m_delimiter;
    bool m_ready = false;
};

} // namespace TarnIndex
