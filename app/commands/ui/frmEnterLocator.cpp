#include "app/commands/ui/frmEnterLocator.h"

#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/Prompts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace TarnIndex {

frmEnterLocator::frmEnterLocator(QWidget* parent)
    : QDialog(parent), m_txtLocator(new TarnTextbox::TarnTextbox(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmEnterLocator"));
    setWindowTitle(QStringLiteral("Enter Locator"));
    auto* label1 = new QLabel(
        QStringLiteral("Enter the new locator and Click OK to duplicate the selected records with "
                       "the new locator or click Cancel to cancel the operation."),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    auto* lblLocator = new QLabel(QStringLiteral("Locator:"), this);
    lblLocator->setObjectName(QStringLiteral("lblLocator"));
    m_txtLocator->setObjectName(QStringLiteral("txtLocator"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    const Application::MainViews& views = Application::Views();
    if (views.Fonts && views.Colors) m_txtLocator->SetFontsAndColors(*views.Fonts, *views.Colors);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1, 0, 0, 1, 3);
    layout->addWidget(lblLocator, 1, 0);
    layout->addWidget(m_txtLocator, 1, 1, 1, 2);
    layout->addWidget(m_ok, 2, 1);
    layout->addWidget(m_cancel, 2, 2);
    m_txtLocator->setMinimumSize(240, 24);

    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmEnterLocator::CancelButton_Click);
    for (int i = 0; i < 2; ++i)
        m_txtLocator->Box(i).installEventFilter(this);
}

QString frmEnterLocator::TextTarn() const {
    return m_txtLocator->TextTarn();
}

void frmEnterLocator::CancelButton_Click() {
    m_txtLocator->SetTextTarn(QString());
    reject();
}

bool frmEnterLocator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QStringLiteral(",")) {
        platform::MsgBox(
            QStringLiteral("You cannot have a comma as part of a locator. If you want a comma as "
                           "part of a locator, please type a different character and use the "
                           "Translation Table to translate that character into a comma in the "
                           "generated index."),
            platform::vbOKOnly);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmEnterLocator::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
