#include "app/commands/ui/ToolDialog.h"

#include "app/controls/HelpButton.h"
#include "app/data/ApplicationErrors.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/runtime/Error.h"
#include "platform/system/WaitCursor.h"

namespace TarnIndex {

ToolDialog::ToolDialog(const QString& Name, const QString& Caption, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_fields(new QGridLayout),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(Name);
    setWindowTitle(Caption);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdOK->setDefault(true);
}

void ToolDialog::FinishLayout() {
    auto* help = Help::MakeHelpButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(help, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(m_fields, 1, 0, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 2);
    setFixedSize(sizeHint());
}

QLineEdit* ToolDialog::AddTextField(const QString& Name, const QString& Text,
                                    bool SwallowEnterEscape) {
    auto* field = new QLineEdit(Text, this);
    field->setObjectName(Name);
    field->setProperty("swallowEnterEscape", SwallowEnterEscape);
    field->installEventFilter(this);
    SelectWholeTextOnFocus(*field);
    return field;
}

QLabel* ToolDialog::AddCaptionedField(const QString& Name, const QString& Caption, QWidget* Field,
                                      int Row) {
    auto* label = new QLabel(Caption, this);
    label->setObjectName(Name);
    label->setBuddy(Field);
    m_fields->addWidget(label, Row, 0);
    m_fields->addWidget(Field, Row, 1);
    return label;
}

void ToolDialog::HideForWork() {
    hide();
    QApplication::processEvents();
}

bool ToolDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched->property("swallowEnterEscape").toBool() &&
            (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

namespace {

// The selection is made after the focus has settled, so that the box's own focus handling
// (which may place the caret) does not undo it.
class WholeTextSelector : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                watched, [] { Application::SelectActiveText(); }, Qt::QueuedConnection);
        else if (event->type() == QEvent::MouseButtonPress)
            Application::SetSuppressSelectAll(true);
        return false;
    }
};

} // namespace

void SelectWholeTextOnFocus(QWidget& Field) {
    Field.installEventFilter(new WholeTextSelector(&Field));
}

bool ToolDialog::RunDisabled(const QString& Procedure, const std::function<void()>& Work) {
    m_running = true;
    setEnabled(false);
    bool done = true;
    try {
        platform::WaitCursor wait;
        Work();
    } catch (const platform::Error& error) {
        Errors::ShowUnexpectedError(error, objectName(), Procedure);
        done = false;
    }
    setEnabled(true);
    m_running = false;
    return done;
}

void ToolDialog::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
