#include "app/search/ui/frmChooseSavedSearch.h"

#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace TarnIndex {

namespace {

const QString kNoChoice = QStringLiteral("  Choose...");

// The list's first entry stands for no choice; the names follow newest first.
void Fill(QComboBox& list, const QStringList& names) {
    list.clear();
    list.addItem(kNoChoice);
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        list.addItem(names.at(i));
    if (list.count() > 0) list.setCurrentIndex(0);
}

} // namespace

frmChooseSavedSearch::frmChooseSavedSearch(const QStringList& Searches, const QStringList& Replaces,
                                           QWidget* parent)
    : QDialog(parent), m_searches(new QComboBox(this)), m_replaces(new QComboBox(this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmChooseSavedSearch"));
    setWindowTitle(QStringLiteral("Choose Previous Search"));
    auto* searchLabel = new QLabel(QStringLiteral("&Searches:"), this);
    searchLabel->setObjectName(QStringLiteral("lblSavedSearches"));
    searchLabel->setBuddy(m_searches);
    auto* replaceLabel = new QLabel(QStringLiteral("&Replaces:"), this);
    replaceLabel->setObjectName(QStringLiteral("lblSavedReplaces"));
    replaceLabel->setBuddy(m_replaces);
    m_searches->setObjectName(QStringLiteral("cboSavedSearches"));
    m_replaces->setObjectName(QStringLiteral("cboSavedReplaces"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* help = Help::MakeHelpButton(this);

    searchLabel->setGeometry(8, 12, 70, 20);
    m_searches->setGeometry(80, 10, 240, 22);
    replaceLabel->setGeometry(8, 44, 70, 20);
    m_replaces->setGeometry(80, 42, 240, 22);
    setTabOrder(m_searches, m_replaces);
    setTabOrder(m_replaces, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdCancel);
    Application::ArrangeDialog(this, Application::dlRowBottomRight, Application::fpCentreMainWindow,
                               true);

    Fill(*m_searches, Searches);
    Fill(*m_replaces, Replaces);
    // Picking a search or a replacement puts the other list back on no choice.
    connect(m_searches, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index > 0) m_replaces->setCurrentIndex(0);
    });
    connect(m_replaces, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index > 0) m_searches->setCurrentIndex(0);
    });
    connect(m_cmdOK, &QPushButton::clicked, this, &frmChooseSavedSearch::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmChooseSavedSearch::cmdCancel_Click);
}

void frmChooseSavedSearch::cmdOK_Click() {
    if (m_searches->currentIndex() > 0) m_tag = m_searches->currentText();
    if (m_replaces->currentIndex() > 0) m_tag = m_replaces->currentText();
    accept();
}

void frmChooseSavedSearch::cmdCancel_Click() {
    m_tag.clear();
    QDialog::reject();
}

void frmChooseSavedSearch::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
