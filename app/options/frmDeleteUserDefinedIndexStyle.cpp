#include "app/options/frmDeleteUserDefinedIndexStyle.h"

#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/ModalDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace TarnIndex {

frmDeleteUserDefinedIndexStyle::frmDeleteUserDefinedIndexStyle(QWidget* parent)
    : QDialog(parent), lstStyles(new QListWidget(this)),
      lblDelete(new QLabel(QStringLiteral("Choose Style to Delete"), this)),
      cmdOK(new QPushButton(QStringLiteral("&Delete"), this)),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmDeleteUserDefinedIndexStyle"));
    setWindowTitle(QStringLiteral("Delete User Defined Index Style"));
    lstStyles->setObjectName(QStringLiteral("lstStyles"));
    lblDelete->setObjectName(QStringLiteral("lblDelete"));
    lblDelete->setBuddy(lstStyles);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    lblDelete->setGeometry(10, 8, 260, 20);
    lstStyles->setGeometry(10, 30, 260, 140);
    resize(280, 210);
    Application::ArrangeDialog(this, Application::dlRowBottomRight, Application::fpCentreMainWindow,
                               true);
    // "&Delete" takes OK's place in the button row, beside Cancel.
    cmdOK->setGeometry(cmdCancel->x() - 82, cmdCancel->y(), 72, 21);
    connect(cmdOK, &QPushButton::clicked, this, &frmDeleteUserDefinedIndexStyle::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this,
            &frmDeleteUserDefinedIndexStyle::cmdCancel_Click);
}

void frmDeleteUserDefinedIndexStyle::SetStyleNames(const QString& Names) {
    lstStyles->clear();
    if (!Names.isEmpty()) lstStyles->addItems(Names.split(QLatin1Char('\t')));
}

void frmDeleteUserDefinedIndexStyle::cmdOK_Click() {
    const QListWidgetItem* item = lstStyles->currentItem();
    m_chosen = item && item->isSelected() ? item->text() : QString();
    accept();
}

void frmDeleteUserDefinedIndexStyle::cmdCancel_Click() {
    m_chosen.clear();
    QDialog::reject();
}

void frmDeleteUserDefinedIndexStyle::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

bool OpenDeleteUserDefinedIndexStyle(QWidget* Parent, const QString& StyleNames, QString& Chosen) {
    frmDeleteUserDefinedIndexStyle dialog(Parent);
    dialog.SetStyleNames(StyleNames);
    platform::ShowModal(dialog);
    Chosen = dialog.ChoosenName();
    return !Chosen.isEmpty();
}

} // namespace TarnIndex
