#include "app/frame/ui/frmGetUsername.h"

#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/ModalDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

frmGetUsername::frmGetUsername(ProgramSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_txtName(new QLineEdit(this)),
      m_txtInitials(new QLineEdit(this)), m_cmdOK(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmGetUsername"));
    setWindowTitle(QStringLiteral("User Information"));
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtInitials->setObjectName(QStringLiteral("txtInitials"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* label3 =
        new QLabel(QStringLiteral("Tarn Index needs to get your name and initials"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    auto* label1 = new QLabel(QStringLiteral("Your Name:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("Your Initials:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* help = Help::MakeHelpButton(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label3, 0, 0, 1, 2);
    layout->addWidget(help, 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(label1, 1, 0);
    layout->addWidget(m_txtName, 1, 1, 1, 2);
    layout->addWidget(label2, 2, 0);
    layout->addWidget(m_txtInitials, 2, 1, 1, 2);
    layout->addWidget(m_cmdOK, 3, 2);
    setFixedSize(sizeHint());

    connect(m_txtName, &QLineEdit::textChanged, this, &frmGetUsername::txtName_Change);
    connect(m_txtInitials, &QLineEdit::textChanged, this, &frmGetUsername::txtInitials_Change);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Form_Load: the name first, whose change may already suggest initials.
    m_txtName->setText(m_settings.IndexerName);
    m_txtInitials->setText(m_settings.Initials);
    UpdateOKButton();
}

QString frmGetUsername::SuggestedInitials(const QString& name) {
    QString initials;
    for (const QString& word : name.split(QLatin1Char(' ')))
        if (!word.isEmpty()) initials += word.front();
    return initials.left(3);
}

void frmGetUsername::txtName_Change() {
    UpdateOKButton();
    m_settings.IndexerName = m_txtName->text();
    m_txtInitials->setText(SuggestedInitials(m_txtName->text()));
}

void frmGetUsername::txtInitials_Change() {
    UpdateOKButton();
    m_settings.Initials = m_txtInitials->text();
}

void frmGetUsername::UpdateOKButton() {
    m_cmdOK->setEnabled(!m_txtName->text().isEmpty() && !m_txtInitials->text().isEmpty());
}

void frmGetUsername::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

void ShowUserInformation(ProgramSettings& settings) {
    frmGetUsername dialog(settings, QApplication::activeWindow());
    platform::ShowModal(dialog);
}

} // namespace TarnIndex
