#include "app/commands/ui/frmVolumeLabels.h"

#include "app/commands/VolumeLabels.h"
#include "app/data/ApplicationErrors.h"
#include "app/frame/EscapeFlag.h"
#include "app/frame/ui/ViewPositioning.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {

QGroupBox* Frame(const QString& caption, QRadioButton* first, QRadioButton* second,
                 QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(first);
    layout->addWidget(second);
    return frame;
}

QRadioButton* Option(const char* name, const char* caption) {
    auto* option = new QRadioButton(QString::fromLatin1(caption));
    option->setObjectName(QLatin1String(name));
    return option;
}

} // namespace

frmVolumeLabels::frmVolumeLabels(QWidget* parent)
    : ToolDialog(QStringLiteral("frmVolumeLabels"), QStringLiteral("Volume/Chapter Labels"),
                 parent),
      m_pnlMain(new QWidget(this)), m_pnlCancel(new QWidget(this)),
      m_lblCancel(new QLabel(m_pnlCancel)),
      m_txtLabel(AddTextField(QStringLiteral("txtLabel"), QString())),
      m_optAdd(Option("optAdd", "&Add")), m_optRemove(Option("optRemove", "&Remove")),
      m_optActOnVolume(Option("optActOnVolume", "&Volume")),
      m_optActOnChapter(Option("optActOnChapter", "&Chapter")) {
    m_pnlMain->setObjectName(QStringLiteral("pnlMain"));
    m_pnlCancel->setObjectName(QStringLiteral("pnlCancel"));
    m_lblCancel->setObjectName(QStringLiteral("lblCancel"));
    m_optAdd->setChecked(true);
    m_optActOnVolume->setChecked(true);

    auto* main = new QGridLayout(m_pnlMain);
    AddCaptionedField(QStringLiteral("lblLabel"), QStringLiteral("&Label:"), m_txtLabel, 0, main);
    main->addWidget(Frame(QStringLiteral("Action"), m_optAdd, m_optRemove, m_pnlMain), 1, 0);
    main->addWidget(
        Frame(QStringLiteral("Act Upon"), m_optActOnVolume, m_optActOnChapter, m_pnlMain), 1, 1);
    auto* cancelLayout = new QVBoxLayout(m_pnlCancel);
    cancelLayout->addWidget(m_lblCancel);
    Fields().addWidget(m_pnlMain, 0, 0);
    Fields().addWidget(m_pnlCancel, 1, 0);
    m_pnlCancel->hide();
    FinishLayout();
    optAction_Click();

    connect(m_optAdd, &QRadioButton::toggled, this, &frmVolumeLabels::optAction_Click);
    connect(cmdOK(), &QPushButton::clicked, this, &frmVolumeLabels::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &frmVolumeLabels::cmdCancel_Click);
}

void frmVolumeLabels::optAction_Click() {
    const bool adding = m_optAdd->isChecked();
    m_txtLabel->setEnabled(adding);
    m_txtLabel->setStyleSheet(adding ? QStringLiteral("background-color: #FFFFFF")
                                     : QStringLiteral("background-color: #C0C0C0"));
}

void frmVolumeLabels::cmdOK_Click() {
    if (m_labelling) return;
    const bool remove = m_optRemove->isChecked();
    const qint32 section = m_optActOnChapter->isChecked() ? 2 : 1;
    m_pnlMain->hide();
    m_pnlCancel->show();
    cmdOK()->hide();
    m_lblCancel->setText(remove ? QStringLiteral("Tarn Index is removing your volume label.")
                                : QStringLiteral("Tarn Index is adding your volume label."));
    // While the records are labelled, Cancel and Escape only raise the cancel flag, which the
    // run reads between records; the dialog closes after the run has ended.
    m_labelling = true;
    try {
        AddRemoveLabels(remove, section, m_txtLabel->text());
    } catch (const platform::Error& error) {
        Errors::ShowUnexpectedError(error, objectName(), QStringLiteral("cmdOK_Click"));
    }
    m_labelling = false;
    QDialog::reject();
}

void frmVolumeLabels::cmdCancel_Click() {
    if (m_labelling)
        Application::SetEscapePressed();
    else
        QDialog::reject();
}

void frmVolumeLabels::reject() {
    cmdCancel_Click();
}

void frmVolumeLabels::Show() {
    Application::CommitPendingEdits();
    frmVolumeLabels dialog;
    platform::ShowModal(dialog);
}

} // namespace TarnIndex
