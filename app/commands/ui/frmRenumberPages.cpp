#include "app/commands/ui/frmRenumberPages.h"

#include "app/commands/RenumberPages.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

frmRenumberPages::frmRenumberPages(QWidget* parent)
    : ToolDialog(QStringLiteral("frmRenumberPages"), QStringLiteral("Renumber Pages"), parent),
      m_cboAction(new QComboBox(this)), m_cboActUpon(new QComboBox(this)),
      m_txtStartPage(AddTextField(QStringLiteral("txtStartPage"), QStringLiteral("1"))),
      m_txtEndPage(AddTextField(QStringLiteral("txtEndPage"), QStringLiteral("9999"))),
      m_txtIncrement(AddTextField(QStringLiteral("txtIncrement"), QStringLiteral("1"))),
      m_chkRomanNumerals(new QCheckBox(QStringLiteral("Operate on Roman Numerals"), this)),
      m_lblIncrement(new QLabel(QStringLiteral("Increment by:"), this)) {
    m_cboAction->setObjectName(QStringLiteral("cboAction"));
    m_cboActUpon->setObjectName(QStringLiteral("cboActUpon"));
    m_chkRomanNumerals->setObjectName(QStringLiteral("chkRomanNumerals"));
    m_lblIncrement->setObjectName(QStringLiteral("lblIncrement"));
    m_cboAction->addItems({QStringLiteral("Increment"), QStringLiteral("Decrement")});
    m_cboActUpon->addItems({QStringLiteral("Page"), QStringLiteral("Section 1 (Volume)"),
                            QStringLiteral("Section 2 (Chapter)")});
    for (int section = 3; section <= 9; ++section)
        m_cboActUpon->addItem(QStringLiteral("Section %1").arg(section));

    QGridLayout& fields = Fields();
    const auto row = [&](int r, const QString& caption, QWidget* field) {
        fields.addWidget(new QLabel(caption, this), r, 0);
        fields.addWidget(field, r, 1);
    };
    row(0, QStringLiteral("Action:"), m_cboAction);
    row(1, QStringLiteral("Act Upon:"), m_cboActUpon);
    row(2, QStringLiteral("Greater than or equal to:"), m_txtStartPage);
    row(3, QStringLiteral("And less than or equal to:"), m_txtEndPage);
    fields.addWidget(m_lblIncrement, 4, 0);
    fields.addWidget(m_txtIncrement, 4, 1);
    fields.addWidget(m_chkRomanNumerals, 5, 0, 1, 2);
    FinishLayout();

    connect(m_cboAction, &QComboBox::currentIndexChanged, this, &frmRenumberPages::cboAction_Click);
    connect(cmdOK(), &QPushButton::clicked, this, &frmRenumberPages::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &frmRenumberPages::reject);
}

void frmRenumberPages::cboAction_Click() {
    m_lblIncrement->setText(m_cboAction->currentIndex() == 1 ? QStringLiteral("Decrement by:")
                                                             : QStringLiteral("Increment by:"));
}

void frmRenumberPages::cmdOK_Click() {
    if (Running()) return;
    RenumberSettings settings;
    settings.Target = m_cboActUpon->currentIndex();
    settings.Roman = m_chkRomanNumerals->isChecked();
    if (!ReadRenumberFields(m_txtStartPage->text(), m_txtEndPage->text(), m_txtIncrement->text(),
                            m_cboAction->currentIndex() == 1, settings)) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Please enter whole numbers from -2147483647 to "
                                        "2147483647."),
                         platform::vbExclamation, QStringLiteral("Notice"));
        return;
    }
    // The settings are read once; the dialog takes no input until the run ends.
    RenumberRunResult result;
    if (!RunDisabled(QStringLiteral("cmdOK_Click"), [&] { result = RenumberPages(settings); }))
        return;
    if (!result.Refused) accept();
}

void frmRenumberPages::reject() {
    if (!Running()) QDialog::reject();
}

void frmRenumberPages::Show() {
    Application::CommitPendingEdits();
    frmRenumberPages dialog;
    platform::ShowModal(dialog);
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->ShowCurrentCell();
}

} // namespace TarnIndex
