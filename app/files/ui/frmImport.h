#pragma once

#include "app/files/ImportExport_Text.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace TarnIndex {

// "Import Field Mapping": looks at a delimited text, detects its delimiter and quoting, counts
// its fields and lets the user map them to the main heading, subheadings 1 to 6, the locator and
// the volume. Shown modally after `SetPath`; OK sets `SetupCompleted`.
class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(QWidget* parent = nullptr);

    const QString& Path() const { return m_path; }
    void SetPath(const QString& value) { m_path = value; }
    const QString& Delimiter() const { return m_delimiter; }
    bool Quoted() const { return m_quoted; }
    bool FirstLineHasFieldNames() const;
    // The list position chosen for heading level Index (0 to 6): 0 not mapped, k field k.
    qint32 FieldListIndex(int Index) const;
    qint32 PageListIndex() const;
    qint32 VolumeListIndex() const;
    bool SetupCompleted() const { return m_setupCompleted; }
    // The choices as the import run takes them.
    DelimitedImportSettings Settings() const;
    int FieldCount() const { return m_fieldCount; }

    QComboBox* cboDelimiter() const { return m_cboDelimiter; }
    QCheckBox* chkHasQuotes() const { return m_chkHasQuotes; }
    QCheckBox* chkHasFieldNames() const { return m_chkHasFieldNames; }
    QCheckBox* chkShowContents() const { return m_chkShowContents; }
    QComboBox* cboFields(int Index) const { return m_cboFields[size_t(Index)]; }
    QComboBox* cboPage() const { return m_cboPage; }
    QComboBox* cboVolume() const { return m_cboVolume; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    // The first activation: reads the file, detects its delimiter and counts its fields, then
    // builds the lists; an empty or unreadable file is refused and the dialog closes. Runs once,
    // from the first show.
    void Form_Activate();
    void BuildFieldLists();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadImportChoices();
    void SaveImportChoices();
    void ReadDelimiter();
    void ShowDelimiter();
    void RebuildUnlessSuspended();
    void ApplyNameMatching();
    void cboDelimiter_Change();
    void chkHasQuotes_Click();
    void chkHasFieldNames_Click();
    void cmdOK_Click();

    QString m_path;
    QString m_delimiter;
    bool m_quoted = false;
    int m_fieldCount = 0;
    bool m_setupCompleted = false;
    bool m_activated = false;
    bool m_headerCheckDone = false;
    bool m_rebuildSuspended = true;
    QStringList m_lines; // the file's lines, read at the first activation

    QComboBox* m_cboDelimiter;
    QCheckBox* m_chkHasQuotes;
    QCheckBox* m_chkHasFieldNames;
    QCheckBox* m_chkShowContents;
    std::array<QComboBox*, 7> m_cboFields{};
    QComboBox* m_cboPage;
    QComboBox* m_cboVolume;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};

// Shows the field-mapping dialog for a delimited text over the active window. True when the
// user completed the mapping; Out then holds it.
bool ShowFieldMapping(const QString& Path, DelimitedImportSettings& Out);

} // namespace TarnIndex
