#include "app/reports/ui/frmBadCrossRef.h"

#include "app/commands/CommandServices.h"
#include "app/controls/CodedTextBox.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"
#include "platform/system/ModalDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace TarnIndex {

frmBadCrossRef::frmBadCrossRef(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_lblMessage(new CodedTextBox(this)),
      m_cmdAdd(new QPushButton(QStringLiteral("&Add"), this)),
      m_cmdFix(new QPushButton(QStringLiteral("&Fix"), this)),
      m_cmdIgnore(new QPushButton(QStringLiteral("&Ignore"), this)) {
    setObjectName(QStringLiteral("frmBadCrossRef"));
    setWindowTitle(QStringLiteral("Bad Cross-Reference"));
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setMinimumSize(420, 110);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdFix->setObjectName(QStringLiteral("cmdFix"));
    m_cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    auto* help = Help::MakeHelpButton(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(help, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(m_lblMessage, 1, 0, 1, 2);
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Options:"},
        {"Label4", "Add:     Add a new record to the database that satisfies the target of the "
                   "cross-reference"},
        {"Label3", "Fix:       Edit the cross-reference you just entered to reference a "
                   "different target"},
        {"Label2", "Ignore:  Ignore the missing cross-reference target and continue indexing"},
    };
    int row = 2;
    for (const auto& [name, caption] : labels) {
        auto* label = new QLabel(QLatin1String(caption), this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label, row++, 0, 1, 2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdFix);
    buttons->addWidget(m_cmdIgnore);
    layout->addLayout(buttons, row, 0, 1, 2);
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("Add")); });
    connect(m_cmdFix, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("Fix")); });
    connect(m_cmdIgnore, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("Ignore")); });
}

void frmBadCrossRef::Answer(const QString& answer) {
    m_tag = answer;
    hide();
    done(QDialog::Accepted);
}

void frmBadCrossRef::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_activated) return;
    m_activated = true;
    // The message moves to the box that draws it; Tag waits for the answer.
    m_lblMessage->SetParagraphs(
        {{m_tag, m_lblMessage->font().family(), float(m_lblMessage->font().pointSizeF()), 5, 5}});
    m_tag.clear();
}

void frmBadCrossRef::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    const QString typed = event->text().toLower();
    if (typed == u"a") return Answer(QStringLiteral("Add"));
    if (typed == u"f") return Answer(QStringLiteral("Fix"));
    if (typed == u"i") return Answer(QStringLiteral("Ignore"));
    if (event->key() == Qt::Key_Escape) return; // only the buttons and keys answer
    QDialog::keyPressEvent(event);
}

// The close box (and the system menu) leave the cross-reference as typed, as Ignore does.
void frmBadCrossRef::reject() {
    Answer(QStringLiteral("Ignore"));
}

QString frmBadCrossRef::Ask(const QString& Message) {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (grid) grid->setEnabled(false);
    frmBadCrossRef dialog;
    dialog.SetTag(Message);
    platform::ShowModal(dialog);
    const QString answer = dialog.Tag();
    if (grid) grid->setEnabled(true);
    return answer;
}

void ConnectBadCrossReferencePrompt(bool Connect) {
    Services().AskBadCrossReference =
        Connect ? std::function<QString(const QString&)>(&frmBadCrossRef::Ask) : nullptr;
}

} // namespace TarnIndex
