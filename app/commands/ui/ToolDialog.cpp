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
    // OK and Cancel are made before the fields, so Tab goes from Cancel to the fields and from
    // the last field to OK; the dialog opens on the first field that can take the focus.
    for (QWidget* field = m_cmdCancel->nextInFocusChain(); field != m_cmdOK;
         field = field->nextInFocusChain())
        if ((field->focusPolicy() & Qt::TabFocus) && field->isEnabled() &&
            field->isVisibleTo(this)) {
            field->setFocus();
            return;
        }
}

QLineEdit* ToolDialog::AddTextField(const QString& Name, const QString& Text) {
    auto* field = new QLineEdit(Text, this);
    field->setObjectName(Name);
    SelectWholeTextOnFocus(*field);
    return field;
}

QLabel* ToolDialog::AddCaptionedField(const QString& Name, const QString& Caption, QWidget* Field,
                                      int Row, QGridLayout* Grid) {
    auto* label = new QLabel(Caption, this);
    label->setObjectName(Name);
    label->setBuddy(Field);
    QGridLayout& grid = Grid ? *Grid : *m_fields;
    grid.addWidget(label, Row, 0);
    grid.addWidget(Field, Row, 1);
    return label;
}

void ToolDialog::HideForWork() {
    hide();
    QApplication::processEvents();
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
