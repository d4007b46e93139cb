#include "app/commands/ui/frmSelectField.h"

#include "app/commands/CommandServices.h"
#include "app/commands/ui/FieldComboTypeAhead.h"
#include "app/commands/ui/ToolDialog.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/HelpDisplay.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

namespace {

constexpr int kPageNumber = 11;

// Sub1 (number 2) to Sub<last> (number last + 1).
void AddSubs(std::vector<frmSelectField::Choice>& list, int last) {
    for (int i = 1; i <= last; ++i)
        list.push_back({QStringLiteral("Sub%1").arg(i), i + 1});
}

} // namespace

std::vector<frmSelectField::Choice> frmSelectField::FieldList(const QString& Command, int Levels) {
    std::vector<Choice> list;
    const bool subsOnly = Command == u"ShiftLeftToMain" || Command == u"ShiftLeft" ||
                          Command == u"Swap" || Command == u"Combine" || Command == u"Promote";
    if (subsOnly) {
        AddSubs(list, Levels);
        return list;
    }
    list.push_back({QStringLiteral("Main"), 1});
    if (Command == u"ShiftRight" || Command == u"Demote") {
        AddSubs(list, Levels - 1);
        return list;
    }
    AddSubs(list, Levels);
    if (Command == u"All") list.push_back({QStringLiteral("Page"), kPageNumber});
    return list;
}

int frmSelectField::ChosenNumber(const QString& Tag) {
    bool number = false;
    const int value = Tag.toInt(&number);
    return number ? value : -1;
}

frmSelectField::frmSelectField(const QString& Command, QWidget* parent)
    : QDialog(parent), m_command(Command), m_tag(Command), m_cboField(new QComboBox(this)),
      m_txtPromoteWith(new QLineEdit(this)),
      m_lblPromoteChar(new QLabel(QStringLiteral("&Promote with:"), this)),
      m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmSelectField"));
    setWindowTitle(QStringLiteral("Select Field"));
    m_cboField->setObjectName(QStringLiteral("cboField"));
    m_txtPromoteWith->setObjectName(QStringLiteral("txtPromoteWith"));
    m_lblPromoteChar->setObjectName(QStringLiteral("lblPromoteChar"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* lblField = new QLabel(QStringLiteral("&Field"), this);
    lblField->setBuddy(m_cboField);
    m_lblPromoteChar->setBuddy(m_txtPromoteWith);
    auto* help = Help::MakeHelpButton(this);
    new FieldComboTypeAhead(*m_cboField);
    SelectWholeTextOnFocus(*m_txtPromoteWith);

    auto* layout = new QGridLayout(this);
    layout->addWidget(help, 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(lblField, 1, 0);
    layout->addWidget(m_cboField, 1, 1);
    layout->addWidget(m_cmdOK, 1, 2);
    layout->addWidget(m_lblPromoteChar, 2, 0);
    layout->addWidget(m_txtPromoteWith, 2, 1);
    layout->addWidget(m_cmdCancel, 2, 2);

    // Only Promote and Demote show the joining-text row.
    const bool joining = Command == u"Promote" || Command == u"Demote";
    m_lblPromoteChar->setVisible(joining);
    m_txtPromoteWith->setVisible(joining);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmSelectField::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmSelectField::cmdCancel_Click);
    // A double click in the list acts as OK.
    connect(m_cboField->view(), &QAbstractItemView::doubleClicked, this,
            &frmSelectField::cmdOK_Click);
}

QString frmSelectField::JoiningText() const {
    return m_txtPromoteWith->text();
}

void frmSelectField::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSelectField::Form_Activate() {
    m_cboField->clear();
    for (const Choice& choice : FieldList(m_command, IndexSubheadingLevels()))
        m_cboField->addItem(choice.Name, choice.Number);
    m_cboField->setCurrentIndex(0);
    const ProgramSettings& prefs = ProgramPreferences();
    if (m_command == u"Combine") {
        m_lblPromoteChar->setText(QStringLiteral("&Combine With:"));
        m_txtPromoteWith->setText(QStringLiteral(" "));
    } else if (m_command == u"Promote") {
        m_lblPromoteChar->setText(QStringLiteral("&Promote With:"));
        m_txtPromoteWith->setText(prefs.PromoteSeparator);
    } else if (m_command == u"Demote") {
        m_lblPromoteChar->setText(QStringLiteral("&Demote With:"));
        m_txtPromoteWith->setText(prefs.DemoteSeparator);
    }
    m_cboField->setFocus();
    m_cboField->lineEdit()->selectAll();
    m_tag = QStringLiteral("Cancel");
}

void frmSelectField::cmdOK_Click() {
    const int found = m_cboField->findText(m_cboField->currentText(), Qt::MatchFixedString);
    if (found < 0) {
        platform::MsgBox(QStringLiteral("You typed an invalid heading level. Please choose a level "
                                        "from the list provided."),
                         platform::vbInformation, QStringLiteral("Invalid Entry"));
        return;
    }
    m_cboField->setCurrentIndex(found);
    m_tag = QString::number(m_cboField->itemData(found).toInt());
    accept();
}

void frmSelectField::cmdCancel_Click() {
    m_tag = QStringLiteral("-1");
    reject();
}

void frmSelectField::keyPressEvent(QKeyEvent* event) {
    if (!HandleFieldDialogKey(this, event)) QDialog::keyPressEvent(event);
}

int AskForField(const QString& Command, QWidget* parent, QString* JoiningText) {
    frmSelectField dialog(Command, parent);
    platform::ShowModal(dialog);
    if (JoiningText) *JoiningText = dialog.JoiningText();
    return frmSelectField::ChosenNumber(dialog.Tag());
}

} // namespace TarnIndex
