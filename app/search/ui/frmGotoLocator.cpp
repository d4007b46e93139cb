#include "app/search/ui/frmGotoLocator.h"

#include "app/commands/LocatorRun.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "controls/grid/Ledger.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace TarnIndex {

frmGotoLocator::frmGotoLocator(QWidget* parent)
    : ToolDialog(QStringLiteral("frmGotoLocator"), QStringLiteral("Goto Locator"), parent),
      m_txtVolume(AddTextField(QStringLiteral("txtVolume"), QString())),
      m_txtChapter(AddTextField(QStringLiteral("txtChapter"), QString())),
      m_txtPage(AddTextField(QStringLiteral("txtPage"), QString())),
      m_optPageOrdered(new QRadioButton(QStringLiteral("Change to &Page Ordered view"), this)),
      m_optAsEntered(new QRadioButton(QStringLiteral("Change to &As Entered view"), this)),
      m_optCurrent(new QRadioButton(QStringLiteral("&Remain in current view"), this)),
      m_chkRememberOptions(new QCheckBox(QStringLiteral("R&emember Options Setting"), this)) {
    AddCaptionedField(QStringLiteral("lblVolumeLabel"), QStringLiteral("&Volume label:"),
                      m_txtVolume, 0);
    AddCaptionedField(QStringLiteral("lblChapterLabel"), QStringLiteral("&Chapter label:"),
                      m_txtChapter, 1);
    AddCaptionedField(QStringLiteral("lblPageNumber"), QStringLiteral("&Page number:"), m_txtPage,
                      2);
    QGridLayout& grid = Fields();
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("fraOptions"));
    auto* column = new QVBoxLayout(options);
    m_optPageOrdered->setObjectName(QStringLiteral("optPageOrdered"));
    m_optAsEntered->setObjectName(QStringLiteral("optAsEntered"));
    m_optCurrent->setObjectName(QStringLiteral("optCurrent"));
    m_chkRememberOptions->setObjectName(QStringLiteral("chkRememberOptions"));
    for (QRadioButton* option : {m_optPageOrdered, m_optAsEntered, m_optCurrent})
        column->addWidget(option);
    m_optCurrent->setChecked(true);
    grid.addWidget(options, 3, 0, 1, 2);
    grid.addWidget(m_chkRememberOptions, 4, 0, 1, 2);
    FinishLayout();
    connect(cmdOK(), &QPushButton::clicked, this, &frmGotoLocator::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &QDialog::reject);

    if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
    const ProgramSettings& prefs = ProgramPreferences();
    m_chkRememberOptions->setChecked(prefs.SaveGotoLocOptions);
    if (prefs.SaveGotoLocOptions) {
        QRadioButton* remembered = prefs.GotoLocOption == 0   ? m_optCurrent
                                   : prefs.GotoLocOption == 1 ? m_optAsEntered
                                                              : m_optPageOrdered;
        remembered->setChecked(true);
    }
}

void frmGotoLocator::cmdOK_Click() {
    HideForWork();
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (db) {
        // The order switched here stays, also when no locator is found.
        if (m_optAsEntered->isChecked() && db->SortMethod() != vmAsEntered)
            TheViewsAndGrouping().SetViewMode(vmAsEntered, QString(), false);
        else if (m_optPageOrdered->isChecked() && db->SortMethod() != vmPageOrdered)
            TheViewsAndGrouping().SetViewMode(vmPageOrdered, QString(), false);
    }
    qint32 found = 0;
    {
        platform::WaitCursor wait;
        const qint32 page = platform::ValLong(m_txtPage->text());
        const QString volume = m_txtVolume->text();
        const QString chapter = m_txtChapter->text();
        TNP7Recordset* view = db ? db->GridRS().get() : nullptr;
        if (view && view->RecordCount() > 0) {
            Galley::cLocators& locators = IndexLocators();
            // A section left empty is not tested; labels are compared without their codes.
            const auto label = [&locators](int section) {
                return Galley::Sorting::RemoveAllCodes(locators.SectionLabel1(section));
            };
            for (view->MoveFirst(); !view->EOF_() && found < 1; view->MoveNext()) {
                locators.SeparateLocator(view->Page());
                if (locators.Page1Val() == page && (volume.isEmpty() || label(1) == volume) &&
                    (chapter.isEmpty() || label(2) == chapter))
                    found = view->Record();
            }
        }
    }
    if (found < 1) {
        platform::MsgBox(QStringLiteral("The specified locator was not found."),
                         platform::vbInformation, QStringLiteral("Notice"));
    } else if (Ledger::Ledger* grid = Application::Views().Grid) {
        grid->SetRowBookmark(found);
        grid->LastCell();
    }
    ProgramSettings& prefs = ProgramPreferences();
    prefs.SaveGotoLocOptions = m_chkRememberOptions->isChecked();
    if (prefs.SaveGotoLocOptions)
        prefs.GotoLocOption = m_optCurrent->isChecked() ? 0 : m_optAsEntered->isChecked() ? 1 : 2;
    accept();
}

} // namespace TarnIndex
