#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace TarnIndex {

class FileDialogModel;
class FolderTree;

// The program's file dialog: the drive list, the folder tree of the chosen drive (which shows
// where the dialog stands), the file lists, the file-type box, the name box and
// the panel of previous locations, over a FileDialogModel that keeps the settings and rules
// between uses. Constructing the window is its load; OK hides it with Accepted, Cancel, Esc and
// the title bar's close button with Rejected and an empty name box.
class frmFilesDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmFilesDialog(FileDialogModel& model, QWidget* parent = nullptr);
    ~frmFilesDialog() override;

    // A blend of two colours (red in the low byte) by Factor, held to 0..1.
    static quint32 ScaleColor(quint32 StartColor, quint32 EndColor, float Factor);
    // A negative value names system colour (Color AND 31); any other is returned unchanged.
    static quint32 GetColor(qint32 Color);

    QComboBox* lstDrive() const { return m_lstDrive; }
    FolderTree* lstFolder() const { return m_lstFolder; }
    // Index 0: single selection; 1: extended multiple selection.
    QListWidget* lstFiles(int Index) const { return m_lstFiles[Index]; }
    QLineEdit* txtFilename() const { return m_txtFilename; }
    QComboBox* cboFileType() const { return m_cboFileType; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QLabel* lblPrevLoc(int Index) const { return m_lblPrevLoc[Index]; }
    QWidget* picPreviousLocations() const { return m_picPreviousLocations; }

    // Cancel: the name box is emptied and the window hidden.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    void lstDrive_Change(int index);
    void lstFolder_Change(const QString& folder);
    void lstFiles_Click(int Index);
    void cboFileType_Click(int index);
    void txtFilename_Change(const QString& text);
    // Shows the model's state in the controls.
    void Refresh();
    void RefreshLocations();
    // The mouse entered label `Index` (-1: left every label): underline and caption.
    void HoverLocation(int Index);
    void ShowVersion6Notice();

    FileDialogModel& m_model;
    QWidget* m_picPreviousLocations;
    std::array<QLabel*, 10> m_lblPrevLoc{};
    QComboBox* m_lstDrive;
    FolderTree* m_lstFolder;
    std::array<QListWidget*, 2> m_lstFiles{};
    QLineEdit* m_txtFilename;
    QComboBox* m_cboFileType;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    bool m_activated = false;
};

} // namespace TarnIndex
