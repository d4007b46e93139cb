#include "app/search/ui/frmGoto.h"

#include "app/commands/CommandServices.h"
#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/system/Prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace TarnIndex {

frmGoto::frmGoto(QWidget* parent)
    : ToolDialog(QStringLiteral("frmGoto"), QStringLiteral("Goto"), parent) {
    QGridLayout& grid = Fields();
    auto* label1 = new QLabel(QStringLiteral("Fields"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    grid.addWidget(label1, 0, 1);
    m_levels = std::clamp(IndexSubheadingLevels(), 0, 6);
    for (int level = 0; level <= 6; ++level) {
        const QString index = QStringLiteral("(%1)").arg(level);
        QLineEdit* field = AddTextField(QStringLiteral("txtField") + index, QString());
        field->setMinimumWidth(240);
        const QString caption =
            level == 0 ? QStringLiteral("&Main:") : QStringLiteral("Sub&%1:").arg(level);
        m_txtField[size_t(level)] = field;
        m_lblField[size_t(level)] =
            AddCaptionedField(QStringLiteral("lblField") + index, caption, field, level + 1);
        // Only the levels the index uses are shown; the dialog is as tall as they need.
        if (level > m_levels) {
            field->hide();
            m_lblField[size_t(level)]->hide();
        }
    }
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
    FinishLayout();
    connect(cmdOK(), &QPushButton::clicked, this, &frmGoto::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &QDialog::reject);
}

void frmGoto::cmdOK_Click() {
    HideForWork();
    LevelArray levels;
    for (int level = 0; level <= m_levels; ++level)
        levels << txtField(level)->text();
    const QString path = JoinEntry(levels);
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    bool exactOnly = true;
    const bool found = db && db->PreviewRS() && db->PreviewRS()->GotoClosestEntry(path, exactOnly);
    if (!found) {
        platform::MsgBox(QStringLiteral("No Match was found."), platform::vbOKOnly,
                         QStringLiteral("Notice"));
    } else {
        const qint32 record = db->PreviewRS()->Record();
        const Application::MainViews& views = Application::Views();
        if (views.Preview && views.Preview->Mode() == Galley::vmMaster)
            views.Preview->DisplayTopicByRecNo(record, 0, false);
        else if (views.Grid)
            views.Grid->SetRowBookmark(record);
    }
    accept();
}

} // namespace TarnIndex
