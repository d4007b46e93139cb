#include "app/search/ui/frmGroupOnText.h"

#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

frmGroupOnText::frmGroupOnText(QWidget* parent)
    : QDialog(parent), m_txtGroupText(new QLineEdit(this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmGroupOnText"));
    setWindowTitle(QStringLiteral("Group on Text"));
    m_txtGroupText->setObjectName(QStringLiteral("txtGroupText"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdOK->setDefault(true);
    auto* label = new QLabel(QStringLiteral("Group Text:"), this);
    label->setBuddy(m_txtGroupText);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_txtGroupText, 0, 1, 1, 2);
    layout->addWidget(m_cmdOK, 1, 1);
    layout->addWidget(m_cmdCancel, 1, 2);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        m_tag = m_txtGroupText->text();
        accept();
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        m_tag.clear();
        reject();
    });
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
}

void frmGroupOnText::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    // Escape is Cancel, which empties the result.
    if (event->key() == Qt::Key_Escape) {
        m_cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
