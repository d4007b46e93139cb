#include "app/commands/ui/frmPrefixSuffix.h"

#include "app/commands/ui/FieldComboTypeAhead.h"
#include "app/commands/ui/ToolDialog.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/controls/HelpButton.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/ui/HelpDisplay.h"
#include "controls/grid/Ledger.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TarnIndex {

namespace {

constexpr qint32 kPrefixSuffixPageField = 12;
constexpr qint32 kPrefixSuffixMainField = 2;

} // namespace

qint32 frmSuffixPrefix::FieldNumber(const QString& Name) {
    if (Name == u"Main") return kPrefixSuffixMainField;
    if (Name == u"Page") return kPrefixSuffixPageField;
    for (int level = 1; level <= 6; ++level)
        if (Name == QStringLiteral("Sub%1").arg(level)) return kPrefixSuffixMainField + level;
    return 0;
}

void frmSuffixPrefix::AddToRecords(const RecordList& Records, qint32 FieldNo, const QString& Text,
                                   bool IsPrefix) {
    const QString description =
        IsPrefix ? QStringLiteral("Add Prefix") : QStringLiteral("Add Suffix");
    DataViewHost& host = App::ViewHost();
    Undo& undo = App::UndoObject();
    host.ReportProgress(description, 0, 0, qint32(Records.size()));
    UndoScope step(undo, uaRecordsEdited, description);
    ToolCursor cursor(description);
    qint32 done = 0;
    for (qint32 record : Records) {
        if (cursor.Find(record)) {
            undo.AddUndoRecord(record, 0, false);
            const QString old = cursor->Fields(qint16(FieldNo)).toString();
            cursor->SetFields(qint16(FieldNo), IsPrefix ? Text + old : old + Text);
        }
        host.UpdateProgress(++done);
    }
    step.End();
    host.ClearStatus();
}

frmSuffixPrefix::frmSuffixPrefix(const QString& Tag, Ledger::Ledger& Grid, QWidget* parent)
    : QDialog(parent), m_grid(Grid), m_isPrefix(Tag == u"prefix"), m_cboField(new QComboBox(this)),
      m_txtPrefix(new QLineEdit(this)), m_cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)), m_help(new HelpButton(this)) {
    setObjectName(QStringLiteral("frmSuffixPrefix"));
    m_cboField->setObjectName(QStringLiteral("cboField"));
    m_txtPrefix->setObjectName(QStringLiteral("txtPrefix"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_help->setObjectName(QStringLiteral("HelpButton1"));
    m_help->SetHost(&Help::ButtonHost());
    auto* label1 = new QLabel(QStringLiteral("&Field:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(m_cboField);
    auto* lblPrefix = new QLabel(QStringLiteral("&Text:"), this);
    lblPrefix->setObjectName(QStringLiteral("lblPrefix"));
    lblPrefix->setBuddy(m_txtPrefix);
    new FieldComboTypeAhead(*m_cboField);
    SelectWholeTextOnFocus(*m_txtPrefix);
    SelectWholeTextOnFocus(*m_cboField);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_help, 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(label1, 1, 0);
    layout->addWidget(m_cboField, 1, 1);
    layout->addWidget(m_cmdOK, 1, 2);
    layout->addWidget(lblPrefix, 2, 0);
    layout->addWidget(m_txtPrefix, 2, 1);
    layout->addWidget(m_cmdCancel, 2, 2);

    // Filled once for each opening: the index's levels, and the mode from the Tag.
    m_cboField->addItem(QStringLiteral("Main"));
    for (int level = 1; level <= IndexSubheadingLevels(); ++level)
        m_cboField->addItem(QStringLiteral("Sub%1").arg(level));
    m_cboField->addItem(QStringLiteral("Page"));
    m_cboField->setCurrentIndex(0);
    setWindowTitle(m_isPrefix ? QStringLiteral("Add Prefix") : QStringLiteral("Add Suffix"));
    m_help->SetTopicSuffix(m_isPrefix ? QString() : QStringLiteral("_Suffix"));
    setProperty(HelpButton::HelpContextProperty, m_isPrefix ? 1087 : 1092);
    m_txtPrefix->setFocus();

    connect(m_cmdOK, &QPushButton::clicked, this, &frmSuffixPrefix::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSuffixPrefix::cmdOK_Click() {
    const qint32 field = FieldNumber(m_cboField->currentText());
    if (field == 0) {
        platform::MsgBox(QStringLiteral("You have not selected a valid field."),
                         platform::vbCritical, QStringLiteral("Notice"));
        return;
    }
    hide();
    QApplication::processEvents();
    if (m_grid.SelectedRecs_SelectType() == Ledger::srMarkNone) {
        platform::MsgBox(
            QStringLiteral("You must select one or more record for this function to operate on."),
            platform::vbOKOnly, QStringLiteral("Notice"));
        reject();
        return;
    }
    AddToRecords(GridMarkedRecords(m_grid), field, m_txtPrefix->text(), m_isPrefix);
    qint32 level = 0;
    App::DB()->RefreshViews(0, -1, level);
    accept();
}

void frmSuffixPrefix::keyPressEvent(QKeyEvent* event) {
    if (!HandleFieldDialogKey(this, event)) QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
