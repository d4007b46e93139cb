// The Index menu: generating and opening the finished index, resorting and subheading levels.
#include "app/files/ui/IndexMenu.h"

#include "app/commands/CommandServices.h"
#include "app/commands/ui/ConfigPush.h"
#include "app/commands/ui/GridLayout.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/config/SortCharacterClasses.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/OwnFileTypes.h"
#include "app/frame/DocumentApplications.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/GalleyEngine.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iStartStopCodes.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace TarnIndex {

namespace {

const QString kBand = QStringLiteral("IndexBand");
constexpr qint64 kRecordsPerTransaction = 2000;

// Runs a step of a command that carries on past failing steps.
template <typename F> void IndexMenuSkipping(F&& step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

IndexSettings* IndexMenuSettings() {
    return Application::Views().Settings;
}

void SetIndexTool(bool enabled) {
    if (platform::Tool* tool = Application::GetToolbars()
                                   .BandByName(QStringLiteral("MainMenu"))
                                   .FindTool(QStringLiteral("miIndex")))
        tool->SetEnabled(enabled);
}

void BeepNotice(const QString& text) {
    platform::Beep();
    platform::MsgBox(text, platform::vbOKOnly, QStringLiteral("Notice"));
}

} // namespace

IndexMenu& TheIndexMenu() {
    static IndexMenu menu;
    return menu;
}

void IndexMenu::Disable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_state.SaveState(toolbars, kBand);
    SetIndexTool(false);
    m_state.DisableAll(toolbars, kBand);
}

void IndexMenu::Enable() {
    m_state.RestoreState(Application::GetToolbars(), kBand);
    SetIndexTool(true);
}

QString IndexMenu::WordProcessorCommand(const QString& OpenString) {
    QString command = OpenString;
    command.replace(QStringLiteral("\"%1\""), QStringLiteral("%f"));
    command.replace(QStringLiteral("%1"), QStringLiteral("%f"));
    return command;
}

namespace {

QString OutputExtension() {
    if (IndexSettings* settings = IndexMenuSettings())
        if (const auto& codes = settings->DocumentInfo().StartStopCodes()) return codes->FileExt;
    return {};
}

QString IndexPath() {
    const std::shared_ptr<TNP7DB>& db = App::DB();
    return db ? db->FullPath() : QString();
}

} // namespace

QString IndexMenu::OutputFilePath() {
    const QFileInfo file(IndexPath());
    return file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('.') +
           OutputExtension();
}

QString IndexMenu::OutputRefusal() {
    return OutputFileRefusal(OutputFilePath(), OutputExtension(), IndexPath());
}

bool IndexMenu::OutputFileAccepted() {
    const QString refusal = OutputRefusal();
    if (refusal.isEmpty()) return true;
    platform::MsgBox(refusal + QStringLiteral("\r\n\r\nChoose another filename extension for the "
                                              "generated index on the Output Format / Markup "
                                              "Tags tab of the Document Options."),
                     platform::vbExclamation, QStringLiteral("Notice"));
    return false;
}

void IndexMenu::GenerateIndex(bool ForceGenerate) {
    Application::MainViews& views = Application::Views();
    IndexSettings* settings = IndexMenuSettings();
    IndexMenuSkipping([] { Application::CommitPendingEdits(); });
    qint32 record = 0;
    qint32 level = 0;
    if (views.Preview) {
        record = views.Preview->CurBookmark();
        level = views.Preview->Level();
    }
    QString status;
    bool refused = false;
    if (ForceGenerate || (settings && settings->IndexHasChanged)) {
        if (views.Grid) IndexMenuSkipping([&] { views.Grid->ShowCurrentCell(); });
        refused = !OutputFileAccepted();
        if (views.Preview && !refused) {
            IndexMenuSkipping([&] { views.Preview->Engine().SetFilename(OutputFilePath()); });
            IndexMenuSkipping([&] { views.Preview->Engine().GenerateForPrint(status); });
        }
    }
    if (views.Preview) IndexMenuSkipping([&] { views.Preview->SetCurrentRecord(record, level, false); });
    Application::SetFocusToActiveView();
    // Nothing was written: the index stays marked as changed.
    if (refused) return;
    if (!status.isEmpty()) {
        const QString advice =
            status.startsWith(QLatin1String("70 "))
                ? QStringLiteral("This is probably because you have left the index open in your "
                                 "word processor. Please close your word processor and try "
                                 "again.")
                : QStringLiteral("The index may be flawed or may not have been generated at all.");
        platform::MsgBox(QStringLiteral("The following error occurred during index generation:"
                                        "\r\n\r\n%1\r\n\r\n%2")
                             .arg(status, advice),
                         platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    if (settings) settings->IndexHasChanged = false;
}

void IndexMenu::EditPrint() {
    const QString openString = ProgramPreferences().WordProcessorOpenString;
    if (openString.isEmpty()) {
        BeepNotice(NoWordProcessorNotice());
        return;
    }
    const QString path = OutputFilePath();
    if (!OutputFileAccepted()) return;
    TheIndexMenu().GenerateIndex(false);
    if (!QFileInfo::exists(path)) {
        BeepNotice(QStringLiteral("You have not generated your index yet. Select 'Generate' from "
                                  "the 'Index' menu to generate your index."));
        return;
    }
    StartWordProcessor(openString, path);
}

bool IndexMenu::StartWordProcessor(const QString& OpenString, const QString& Path) {
    if (StartDocumentCommand(WordProcessorCommand(OpenString), QDir::toNativeSeparators(Path)))
        return true;
    platform::MsgBox(
        QStringLiteral("An error occured while trying to load your word "
                       "processor. The error was:\r\n%1")
            .arg(QStringLiteral("The program \"%1\" could not be started.").arg(OpenString)),
        platform::vbOKOnly);
    return false;
}

int IndexMenu::ResortIndex(bool ShowNotice) {
    IndexMenuSkipping([] { Application::CommitPendingEdits(); });
    if (ShowNotice)
        platform::MsgBox(
            QStringLiteral("The changes you have made to your index configuration require that "
                           "Tarn Index resort your database. This can take a long time for large "
                           "index databases, but MUST be performed. This is just a notice for "
                           "your information.\r\n\r\nClick on OK to continue."),
            platform::vbOKOnly, QStringLiteral("Notice"));
    // Kept alive by this routine: the progress lets events run, and a recordset recreated meanwhile
    // must not leave the cursor dangling.
    const std::shared_ptr<TNP7Recordset> cursor = App::UndoRS();
    qint64 count = 0;
    if (cursor) IndexMenuSkipping([&] { count = cursor->RecordCount(); });
    IndexMenuSkipping(
        [&] { Application::ReportProgress(QStringLiteral("Resorting..."), 0, 0, qint32(count)); });
    int failed = 0;
    if (cursor && count > 0) {
        IndexMenuSkipping([&] { Application::UpdateProgress(qint32(count)); });
        cursor->StartTransaction();
        const std::shared_ptr<TNP7DB> db = App::DB();
        bool keyOrderDropped = false;
        qint64 done = 0, movedInBatch = 0;
        IndexMenuSkipping([&] { cursor->MoveFirst(); });
        while (!cursor->EOF_()) {
            ++done;
            IndexMenuSkipping([&] { Application::UpdateProgress(qint32(done)); });
            try {
                if (cursor->UpdateCurrentRecSortKeys()) ++movedInBatch;
            } catch (const platform::Error&) {
                ++failed;
            }
            cursor->MoveNext();
            if (done % kRecordsPerTransaction == 0) {
                IndexMenuSkipping([&] { cursor->EndTransaction(); });
                cursor->StartTransaction();
                // Most keys of the batch just saved moved, and likely most of the rest will: moving
                // their entries in the key-order index one by one would have every commit rewrite
                // most of it, so the rest runs without it and it is built once at the end.
                if (!keyOrderDropped && db && movedInBatch * 2 > kRecordsPerTransaction &&
                    !cursor->EOF_())
                    IndexMenuSkipping([&] { keyOrderDropped = db->DropKeyOrder(); });
                movedInBatch = 0;
            }
        }
        if (keyOrderDropped) IndexMenuSkipping([&] { db->RebuildKeyOrder(); });
        IndexMenuSkipping([&] { cursor->EndTransaction(); });
    }
    if (App::DB()) IndexMenuSkipping([] { App::DB()->RecreateRecordsets(true, 0, 0); });
    IndexMenuSkipping([] { Application::ClearStatus(); });
    IndexMenuSkipping([] { Application::UpdateSortModePanel(); });
    Application::SetFocusToActiveView();
    if (failed > 0)
        platform::MsgBox(QStringLiteral("%1 of %2 records could not be resorted: their sort keys "
                                        "are out of date, and they may appear in the wrong place "
                                        "until the index is resorted again.")
                             .arg(failed)
                             .arg(count),
                         platform::vbExclamation, QStringLiteral("Warning"));
    return failed;
}

void IndexMenu::SubheadingLevels(qint16 Levels) {
    IndexSettings* settings = IndexMenuSettings();
    if (!settings) platform::Raise(platform::errObjectNotSet, QStringLiteral("IndexMenu"));
    settings->IndexInfo().SetSubheadingLevels(Levels);
    Initializers::ApplyConfigToViews();
    if (Ledger::Ledger* grid = Application::Views().Grid)
        Application::ShowSubheadingColumns(*grid, *settings,
                                           settings->IndexInfo().SubheadingLevels());
    QCoreApplication::processEvents();
    ResortIndex(true);
}

void RegisterIndexMenu() {
    Application::SetMenuRefresh(Application::MenuClass::IndexMenu,
                                [] { TheIndexMenu().UpdateMenus(); });
    Services().SetSubheadingLevels = [](qint16 Levels) {
        TheIndexMenu().SubheadingLevels(Levels);
        return true;
    };
}

void Application::ChangeSortMethod(qint32 SortMethod, const QString& IgnoredChars,
                                   const QString& SpaceChars, const QString& SymbolChars,
                                   const QString& FullStopChars) {
    ChangeSortMethodSettings(OpenIndexSettings().SortingInfo(), SortMethod, IgnoredChars,
                             SpaceChars, SymbolChars, FullStopChars);
    ApplyIndexOptionChanges();
    TheIndexMenu().ResortIndex(false);
}

} // namespace TarnIndex
