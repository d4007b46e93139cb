#include "app/options/frmChoosePath.h"

#include "app/controls/HelpButton.h"
#include "app/files/FileDialogModel.h"
#include "app/files/ui/FolderTree.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>

namespace TarnIndex {

namespace {

QString WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QLabel* ChoosePathMakeLabel(QWidget* parent, const char* caption, QWidget* buddy, int top) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setBuddy(buddy);
    label->setGeometry(12, top, 300, 16);
    return label;
}

} // namespace

frmChoosePath::frmChoosePath(QWidget* parent)
    : QDialog(parent), cboDrive(new QComboBox(this)), dirPath(new FolderTree(this)),
      txtPath(new QLineEdit(this)), cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)),
      HelpButton1(new HelpButton(this)) {
    setObjectName(QStringLiteral("frmChoosePath"));
    setWindowTitle(QStringLiteral("Choose Path"));
    cboDrive->setObjectName(QStringLiteral("cboDrive"));
    dirPath->setObjectName(QStringLiteral("dirPath"));
    txtPath->setObjectName(QStringLiteral("txtPath"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    HelpButton1->setObjectName(QStringLiteral("HelpButton1"));

    ChoosePathMakeLabel(this, "&Drive:", cboDrive, 10);
    cboDrive->setGeometry(12, 28, 300, 22);
    ChoosePathMakeLabel(this, "&Path:", dirPath, 58);
    dirPath->setGeometry(12, 76, 300, 180);
    ChoosePathMakeLabel(this, "&Current Path:", txtPath, 264);
    txtPath->setGeometry(12, 282, 300, 22);

    // The drives are those of the program's file dialog: "/", the home folder and the mounted
    // volumes.
    cboDrive->addItems(FileDialogModel::Drives());
    // The lists start in the home folder; the box stays empty until a folder is chosen.
    SetDirPath(QDir::homePath());
    txtPath->clear();

    cmdOK->setDefault(true);
    resize(420, 320);
    Application::ArrangeDialog(this, Application::dlColumnTopRight, Application::fpCentreMainWindow,
                               true);
    connect(cboDrive, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_settingDrive) cboDrive_Change();
    });
    connect(dirPath, &FolderTree::FolderChosen, this, [this](const QString& folder) {
        m_dirPath = WithSeparator(folder);
        txtPath->setText(m_dirPath);
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmChoosePath::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChoosePath::cmdCancel_Click);
}

frmChoosePath::~frmChoosePath() = default;

QString frmChoosePath::Drive() const {
    return cboDrive->currentText();
}

void frmChoosePath::SelectDrive(const QString& root) {
    int item = cboDrive->findText(root);
    if (item < 0 && !root.isEmpty()) {
        cboDrive->addItem(root);
        item = cboDrive->count() - 1;
    }
    cboDrive->setCurrentIndex(item);
}

bool frmChoosePath::SetDirPath(const QString& folder) {
    if (!dirPath->SetFolder(folder)) return false;
    m_settingDrive = true;
    SelectDrive(dirPath->Drive());
    m_settingDrive = false;
    m_dirPath = WithSeparator(dirPath->Folder());
    txtPath->setText(m_dirPath);
    return true;
}

void frmChoosePath::Form_Activate() {
    // A starting folder that cannot be shown falls back to the home folder and its volume.
    bool failed = false;
    if (!m_tag.isEmpty()) failed = !SetDirPath(m_tag);
    m_currentDrive = m_tag.isEmpty() ? QString() : FileDialogModel::DriveOf(m_tag);
    if (failed) {
        SetDirPath(QDir::homePath());
        m_currentDrive = FileDialogModel::DriveOf(QDir::homePath());
    }
}

void frmChoosePath::cboDrive_Change() {
    const QString drive = Drive();
    const QStorageInfo volume(drive);
    if (!drive.isEmpty() && volume.isValid() && volume.isReady() && SetDirPath(drive)) return;
    platform::MsgBox(QStringLiteral("The drive you specified: '") + drive +
                         QStringLiteral("' is not available. The current drive has been changed "
                                        "back to: '") +
                         m_currentDrive + QStringLiteral("'."),
                     platform::vbInformation, QStringLiteral("Notice"));
    m_settingDrive = true;
    SelectDrive(m_currentDrive);
    m_settingDrive = false;
    if (!m_currentDrive.isEmpty()) SetDirPath(m_currentDrive);
}

void frmChoosePath::cmdOK_Click() {
    // An empty box gives no folder, as Cancel does, rather than the root of the file system.
    const QString typed = txtPath->text();
    m_tag = typed.isEmpty() ? QString() : WithSeparator(typed);
    accept();
}

void frmChoosePath::cmdCancel_Click() {
    m_tag.clear();
    QDialog::reject();
}

void frmChoosePath::reject() {
    cmdCancel_Click();
}

void frmChoosePath::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmChoosePath::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

QString ChoosePath(QWidget* parent, const QString& start) {
    frmChoosePath dialog(parent);
    dialog.SetTag(start);
    platform::ShowModal(dialog);
    return dialog.Tag();
}

} // namespace TarnIndex
