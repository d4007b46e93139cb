#include "app/commands/ui/frmRepaginate.h"

#include "app/commands/Repaginate.h"
#include "app/frame/ui/ViewPositioning.h"
#include "platform/system/ModalDialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace TarnIndex {

frmRepaginate::frmRepaginate(QWidget* parent)
    : ToolDialog(QStringLiteral("frmRepaginate"), QStringLiteral("Repaginate"), parent),
      m_txtStartingPage(AddTextField(QStringLiteral("txtStartingPage"), QStringLiteral("1"))),
      m_chkOneSided(new QCheckBox(QStringLiteral("&One Sided Document:"), this)),
      m_optOneSection(new QRadioButton(QStringLiteral("&One Section"), this)),
      m_txtSection(AddTextField(QStringLiteral("txtSection"), QStringLiteral("1"))),
      m_optWholeIndex(new QRadioButton(QStringLiteral("&Whole Index"), this)) {
    m_chkOneSided->setObjectName(QStringLiteral("chkOneSided"));
    m_optOneSection->setObjectName(QStringLiteral("optOneSection"));
    m_optWholeIndex->setObjectName(QStringLiteral("optWholeIndex"));
    m_optOneSection->setChecked(true);

    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(m_optOneSection, 0, 0);
    optionsLayout->addWidget(m_txtSection, 0, 1);
    optionsLayout->addWidget(m_optWholeIndex, 1, 0);

    QGridLayout& fields = Fields();
    AddCaptionedField(QStringLiteral("lblStartingPage"), QStringLiteral("&Starting Page:"),
                      m_txtStartingPage, 0);
    fields.addWidget(m_chkOneSided, 1, 0, 1, 2);
    fields.addWidget(options, 2, 0, 1, 2);
    FinishLayout();

    connect(cmdOK(), &QPushButton::clicked, this, &frmRepaginate::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &frmRepaginate::reject);
}

void frmRepaginate::cmdOK_Click() {
    if (Running()) return;
    const RepaginateSettings settings =
        ReadRepaginateFields(m_txtStartingPage->text(), m_chkOneSided->isChecked(),
                             m_optWholeIndex->isChecked(), m_txtSection->text());
    if (RunDisabled(QStringLiteral("cmdOK_Click"), [&] { Repaginate(settings); })) accept();
}

void frmRepaginate::reject() {
    if (!Running()) QDialog::reject();
}

void frmRepaginate::Show() {
    Application::CommitPendingEdits();
    frmRepaginate dialog;
    platform::ShowModal(dialog);
}

} // namespace TarnIndex
