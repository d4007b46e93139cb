#include "app/search/ui/frmGroupOnLocator.h"

#include "app/commands/LocatorRun.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/ui/GroupMenu.h"
#include "app/search/LocatorMatch.h"
#include "controls/grid/Ledger.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

frmGroupOnLocator::frmGroupOnLocator(QWidget* parent)
    : QDialog(parent), m_txtPage(new QLineEdit(this)), m_txtPageTo(new QLineEdit(this)),
      m_chkIncludePageRange(
          new QCheckBox(QStringLiteral("Include all pages in a page range"), this)),
      m_chkIncludeXrefs(
          new QCheckBox(QStringLiteral("Include cross-references in the group"), this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmGroupOnLocator"));
    setWindowTitle(QStringLiteral("Group on Locator"));
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < 9; ++i) {
        const QString caption = i == 0   ? QStringLiteral("&Volume  (Sec.1):")
                                : i == 1 ? QStringLiteral("&Chapter (Sec. 2):")
                                         : QStringLiteral("Section &%1:").arg(i + 1);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtSection%1").arg(i));
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lblSection%1").arg(i));
        label->setBuddy(box);
        layout->addWidget(label, i, 0);
        layout->addWidget(box, i, 1, 1, 3);
        m_txtSection[size_t(i)] = box;
    }
    auto* pageLabel = new QLabel(QStringLiteral("&Page Number:"), this);
    pageLabel->setObjectName(QStringLiteral("lblPageNumber"));
    pageLabel->setBuddy(m_txtPage);
    m_txtPage->setObjectName(QStringLiteral("txtPage"));
    m_txtPageTo->setObjectName(QStringLiteral("txtPageTo"));
    layout->addWidget(pageLabel, 9, 0);
    layout->addWidget(m_txtPage, 9, 1);
    layout->addWidget(new QLabel(QStringLiteral("to"), this), 9, 2);
    layout->addWidget(m_txtPageTo, 9, 3);
    m_chkIncludePageRange->setObjectName(QStringLiteral("chkIncludePageRange"));
    m_chkIncludeXrefs->setObjectName(QStringLiteral("chkIncludeXrefs"));
    layout->addWidget(m_chkIncludePageRange, 10, 0, 1, 4);
    layout->addWidget(m_chkIncludeXrefs, 11, 0, 1, 4);
    auto* note = new QLabel(QStringLiteral("NOTE: Leave the Page Number textboxes empty to group "
                                           "on an entire Volume, Chapter, or Section."),
                            this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    layout->addWidget(note, 12, 0, 1, 4);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdOK->setDefault(true);
    layout->addWidget(m_cmdOK, 13, 2);
    layout->addWidget(m_cmdCancel, 13, 3);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmGroupOnLocator::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
}

void frmGroupOnLocator::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_txtPage->setFocus();
}

void frmGroupOnLocator::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

LocatorRequest frmGroupOnLocator::Request() {
    if (m_txtPageTo->text().isEmpty()) m_txtPageTo->setText(m_txtPage->text());
    Galley::cLocators& locators = IndexLocators();
    const LocatorParts first = ReadLocatorParts(locators, m_txtPage->text());
    const LocatorParts last = ReadLocatorParts(locators, m_txtPageTo->text());
    LocatorRequest request = RangeRequest(first, last);
    request.UseSections = true;
    for (size_t i = 0; i < 9; ++i)
        request.Sections[i] = m_txtSection[i]->text();
    request.IncludeRange = m_chkIncludePageRange->isChecked();
    request.IncludeXrefs = m_chkIncludeXrefs->isChecked();
    return request;
}

void frmGroupOnLocator::cmdOK_Click() {
    hide();
    QApplication::processEvents();
    const LocatorRequest request = Request();
    accept();
    GroupOnLocatorRequest(request);
}

} // namespace TarnIndex
