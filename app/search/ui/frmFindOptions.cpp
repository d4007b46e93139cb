#include "app/search/ui/frmFindOptions.h"

#include "app/config/PreferenceStore.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace TarnIndex {

frmFindOptions::frmFindOptions(QWidget* parent)
    : QDialog(parent), m_optReset(new QRadioButton(
                           QStringLiteral("Reset the dialog to its default settings"), this)),
      m_optKeepSettings(
          new QRadioButton(QStringLiteral("Reset, but remember \"Group\" setting"), this)),
      m_optRestoreLastSearch(
          new QRadioButton(QStringLiteral("Restore the last search or replace"), this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cancelButton(new QPushButton(QStringLiteral("Cancel"), this)),
      m_helpButton(new HelpButton(this)) {
    setObjectName(QStringLiteral("frmFindOptions"));
    setWindowTitle(QStringLiteral("Find Options"));
    auto* label = new QLabel(QStringLiteral("When loading the Find/Replace dialog do this:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(12, 12);
    label->adjustSize();
    int top = 36;
    for (QRadioButton* option : {m_optReset, m_optKeepSettings, m_optRestoreLastSearch}) {
        option->move(24, top);
        option->adjustSize();
        top += 24;
    }
    m_optReset->setObjectName(QStringLiteral("optReset"));
    m_optKeepSettings->setObjectName(QStringLiteral("optKeepSettings"));
    m_optRestoreLastSearch->setObjectName(QStringLiteral("optRestoreLastSearch"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_helpButton->setObjectName(QStringLiteral("HelpButton1"));
    m_helpButton->SetHost(&Help::ButtonHost());
    // A value outside 0 to 2 selects none of the three.
    const qint32 option = ProgramPreferences().FindReplaceOptions;
    QRadioButton* const options[] = {m_optReset, m_optKeepSettings, m_optRestoreLastSearch};
    if (option >= 0 && option <= 2) options[option]->setChecked(true);
    Application::ArrangeDialog(this, Application::dlRowBottomRight, Application::fpCentreMainWindow,
                               false);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmFindOptions::cmdOK_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFindOptions::cmdOK_Click() {
    ProgramSettings& settings = ProgramPreferences();
    if (m_optReset->isChecked()) settings.FindReplaceOptions = 0;
    if (m_optRestoreLastSearch->isChecked()) settings.FindReplaceOptions = 2;
    if (m_optKeepSettings->isChecked()) settings.FindReplaceOptions = 1;
    SaveProgramSettings(settings);
    accept();
}

void frmFindOptions::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
