#include "app/aids/ui/frmMacroManager.h"

#include "app/aids/AidObjects.h"
#include "app/aids/IndexAidTables.h"
#include "app/aids/Macros.h"
#include "app/aids/ui/AidToolbars.h"
#include "app/config/ConfigValues.h"
#include "app/config/Indexv6Config.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/Data_Generic.h"
#include "app/frame/PrintRoutines.h"
#include "controls/grid/Field.h"
#include "controls/grid/Ledger.h"
#include "platform/jet/JetDatabase.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QPushButton>
#include <QTimer>

namespace TarnIndex {

namespace {

constexpr int kFuncKeyField = 2;
constexpr int kMacroField = 3;
constexpr int kHintField = 4;
constexpr int kV6Macros = 20;

const QString kV6ConfigTable = QStringLiteral("Index_Configuration");

// The shortcut number (1 to 26) of a shortcut's name, "Alt+Shift+A" to "Alt+Shift+Z"; 0 for
// any other text.
int ShortcutNumber(const QString& FuncKey) {
    const QString prefix = QStringLiteral("Alt+Shift+");
    const QString key = FuncKey.trimmed();
    if (key.size() != prefix.size() + 1 || !key.startsWith(prefix, Qt::CaseInsensitive)) return 0;
    const char16_t letter = key.back().toUpper().unicode();
    return letter >= u'A' && letter <= u'Z' ? letter - u'A' + 1 : 0;
}

void ReportV6Failure() {
    platform::Beep();
    platform::MsgBox(QStringLiteral("Tarn Index was unable to import your macros."),
                     platform::vbOKOnly, QStringLiteral("Notice"));
}

} // namespace

frmMacroManager::frmMacroManager(QWidget* parent)
    : AidManager({.FormName = QStringLiteral("frmMacroManager"),
                  .Caption = QStringLiteral("Macro Manager"),
                  .Table = QStringLiteral("Macros"),
                  .AidName = QStringLiteral("Macros"),
                  .Extension = QStringLiteral("mac"),
                  .Filter = QStringLiteral("Macros:*.mac"),
                  .Fields = QStringLiteral("FuncKey;Macro;Hint"),
                  .ImportError = QStringLiteral("Errors occured during importing of the Macros. "
                                                "Please check the Macros for accuracy."),
                  .ImportSuffix = QStringLiteral(" Macros were imported."),
                  .ActiveGridNumber = 4,
                  .SelectAllKey = false,
                  .AppendKeys = false},
                 parent) {
    cmdMerge->hide();
    Grid().SetAllowAppend(false);
}

frmMacroManager::~frmMacroManager() = default;

Macros& frmMacroManager::Table() {
    return App::MacrosObj();
}

Data_Generic* frmMacroManager::Data() {
    return Table().DataSrc().get();
}

// The rows stand in table order, the order of their shortcuts.
void frmMacroManager::ReopenRows() {
    Data()->OpenRecordsetAsDynaset(Describe().Table, {});
}

void frmMacroManager::TakeSnapshot() {
    m_snapshot.clear();
    ReopenRows();
    ForEachRow([&] { m_snapshot.emplace_back(Table().Macro(), Table().Hint()); });
}

void frmMacroManager::RestoreSnapshot() {
    size_t row = 0;
    ReopenRows();
    ForEachRow([&] {
        if (row >= m_snapshot.size()) return;
        Table().SetMacro(m_snapshot[row].first);
        Table().SetHint(m_snapshot[row].second);
        ++row;
    });
}

// A deleted row keeps its shortcut and loses its macro and hint.
void frmMacroManager::DBDeleteCurrentRec() {
    Data()->SetFields(kMacroField - 1, QString());
    Data()->SetFields(kHintField - 1, QString());
}

// The grid takes the cleared rows for removed ones: it reads the table again once the command
// is over.
void frmMacroManager::Grid_Changed() {
    SetChanged(true);
    QTimer::singleShot(0, this, [this] {
        if (Grid().Host() == this) ReloadGrid();
    });
}

// Pasted records would be appended as new rows, and there are no rows beyond the 26 shortcuts.
void frmMacroManager::BeforePasteRecords(bool& Cancel, qint64&) {
    Cancel = true;
    platform::Beep();
}

// Hint proposal: a macro typed into a row without a hint gets "Macro " and its shortcut.
void frmMacroManager::ExitCell(bool&, int FieldNo) {
    if (FieldNo != kMacroField) return;
    if (!Grid().ColValue(kMacroField).toString().isEmpty() &&
        Grid().ColValue(kHintField).toString().isEmpty())
        Grid().SetColValue(kHintField,
                           QStringLiteral("Macro ") + Grid().ColValue(kFuncKeyField).toString());
}

void frmMacroManager::cmdOK_Click() {
    Grid().CommitAll();
    for (qint16 n = 1; n <= kMacroCount; ++n)
        if (Table().LookupMacro(n).isEmpty()) Table().SetHint(n, QString());
    try {
        Initializers::BuildMacroToolbar();
    } catch (const platform::Error& e) {
        platform::MsgBox(e.Description(), platform::vbExclamation);
    }
    accept();
}

void frmMacroManager::cmdCancel_Click() {
    RevertAndClose();
}

void frmMacroManager::cmdImport_Click() {
    const QString path = AskListFile(false, QStringLiteral("Import Macros"),
                                     QStringLiteral("TN7 Macros:*.mac\tTN6 Macros:*.trx;*.tpl"),
                                     QStringLiteral("mac,trx,tpl"), QStringLiteral("OK"));
    if (path.right(3).toLower() == QLatin1String("mac")) {
        ImportMacFile(path);
        SetChanged(true);
    } else if (!path.isEmpty() && GetV6Macros(path)) {
        Initializers::LoadMacroList();
        SetChanged(true);
        platform::MsgBox(QStringLiteral("Your macros were imported successfully."),
                         platform::vbInformation, QStringLiteral("Notice"));
    }
    ReloadGrid();
    Grid().SetFocus();
}

void frmMacroManager::ImportMacFile(const QString& Path) {
    platform::WaitCursor wait;
    QStringList lines;
    try {
        lines = Data_Generic::ReadListFile(Path);
    } catch (const platform::Error&) {
        platform::MsgBox(Describe().ImportError, platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    // Shortcuts the file does not name are left empty, as the file stands for the whole set.
    std::vector<std::pair<QString, QString>> byShortcut(kMacroCount);
    int placed = 0, refused = 0;
    for (const QString& line : lines) {
        const QStringList values = line.split(u'\t');
        const int n = ShortcutNumber(values.value(0));
        if (n == 0) {
            ++refused;
            continue;
        }
        byShortcut[n - 1] = {values.value(1), values.value(2)};
        ++placed;
    }
    ClearPendingError();
    for (qint16 n = 1; n <= kMacroCount; ++n) {
        Table().SetMacro(n, byShortcut[n - 1].first);
        Table().SetHint(n, byShortcut[n - 1].second);
    }
    QString message = PendingError().Number != 0
                          ? Describe().ImportError
                          : QString::number(placed) + Describe().ImportSuffix;
    if (refused > 0)
        message += QStringLiteral("\r\n\r\n") + QString::number(refused) +
                   QStringLiteral(" lines were refused because they name no shortcut from "
                                  "Alt+Shift+A to Alt+Shift+Z.");
    platform::MsgBox(message, platform::vbInformation, QStringLiteral("Notice"));
}

bool frmMacroManager::GetV6Macros(const QString& Path) {
    std::shared_ptr<platform::JetDatabase> database;
    try {
        database = platform::OpenJetDatabase(Path);
    } catch (const platform::Error&) {
        ReportV6Failure();
        return false;
    }
    return GetV6Macros(*database);
}

bool frmMacroManager::GetV6Macros(const platform::JetDatabase& Database) {
    // The file is only read: one without the configuration table holds no version-6 macros.
    Indexv6Config config;
    qint16 status = 0;
    if (!Database.HasTable(kV6ConfigTable) ||
        !config.OpenFromDatabase(Database, kV6ConfigTable, QStringLiteral("Data"), status)) {
        ReportV6Failure();
        return false;
    }
    QString macros, hints;
    config.GetEntry(QStringLiteral("Macros"), QStringLiteral("Macros"), macros, QString());
    config.GetEntry(QStringLiteral("Macros"), QStringLiteral("Hints"), hints, QString());
    QList<MacroRecord> records(kV6Macros);
    if (macros.contains(u'\t')) {
        const QStringList macroList = macros.split(u'\t');
        const QStringList hintList = hints.split(u'\t');
        for (int i = 0; i < kV6Macros && i < macroList.size(); ++i)
            records[i] = {macroList[i], hintList.value(i)};
    }
    ProgramPreferences().Macros = JoinMacroList(records);
    return true;
}

void frmMacroManager::cmdPrint_Click() {
    Print([&](PrintRoutines& printer) {
        printer.BeginPrintJob(QStringLiteral("Macros"));
        printer.PrintPageHeader();
        printer.PrintMacroList(QStringLiteral("/b1/u1FuncKey/u0/b0"),
                               QStringLiteral("/b1/u1Macro/u0/b0"),
                               QStringLiteral("/b1/u1Hint/u0/b0"));
        for (bool end = Table().MoveFirst(); !end; end = Table().MoveNext())
            printer.PrintMacroList(Table().fKey(), Table().Macro(), Table().Hint());
        printer.EndDoc();
    });
}

void frmMacroManager::Grid_Setup() {
    if (Grid().FieldCount() < kHintField) return;
    SetGridFontsAndColors();
    Grid().HideColumn(1);
    Ledger::Field& shortcut = GridField(kFuncKeyField);
    shortcut.SetAllowSizing(false);
    const int shortcutWidth = DialogTextWidth(QStringLiteral("  Alt+Shift+W "), 9, false);
    shortcut.SetWidth(shortcutWidth);
    shortcut.SetName(QStringLiteral("Shortcut"));
    shortcut.SetSkip(true);
    shortcut.SetAllowEdit(false);
    const int width = int(platform::RoundHalfEven((Grid().width() - 38 - shortcutWidth) / 2.0));
    for (int field : {kMacroField, kHintField}) {
        Ledger::Field& column = GridField(field);
        column.SetAllowSizing(true);
        column.SetWidth(width);
        column.SetDefaultValue(QString());
        column.SetAllowEdit(true);
    }
}

} // namespace TarnIndex
