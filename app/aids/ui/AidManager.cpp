#include "app/aids/ui/AidManager.h"

#include "app/controls/HelpButton.h"
#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "app/data/TNP7DB.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/FilesDialogs.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/PrintRoutines.h"
#include "app/frame/ui/SystemPrinter.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace TarnIndex {

namespace {

// Key codes and Shift values of the grid's key events.
constexpr int kAidManagerKeyS = 83;
constexpr int kKeyInsert = 45;
constexpr int kKeySemicolon = 186;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

// The wrapper's bookmark of a row (eight bytes, two to a character) as one number, and back.
Ledger::Bookmark PackBookmark(const QString& text) {
    quint64 value = 0;
    for (qsizetype i = 0; i < text.size() && i < 4; ++i)
        value |= quint64(text[i].unicode()) << (16 * i);
    return Ledger::Bookmark(value);
}

QString UnpackBookmark(Ledger::Bookmark bookmark) {
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QChar(char16_t((quint64(bookmark) >> (16 * i)) & 0xffff));
    return text;
}

} // namespace

AidManager::AidManager(Description description, QWidget* parent)
    : QDialog(parent), m_description(std::move(description)), m_grid(new Ledger::Ledger(this)) {
    setObjectName(m_description.FormName);
    setWindowTitle(m_description.Caption);
    setFont(QFont(QStringLiteral("Arial")));
    setProperty(HelpButton::HelpContextProperty, m_description.HelpContext);
    m_grid->setObjectName(QStringLiteral("Grid"));
    // The grid starts read-only and without row marking; every manager's rows are typed and
    // changed in it, and Ctrl+S, Ctrl+A and the mouse mark rows to cut, copy or delete.
    m_grid->SetAllowEdit(true);
    m_grid->SetAllowRowSelect(true);
    m_grid->SetAllowMultiSelect(true);
    m_grid->SetHost(this);

    const auto button = [this](QPushButton*& slot, const char* name, const QString& caption) {
        slot = new QPushButton(caption, this);
        slot->setObjectName(QString::fromLatin1(name));
        slot->setAutoDefault(false);
        slot->setFocusPolicy(Qt::ClickFocus);
    };
    button(cmdOK, "cmdOK", QStringLiteral("&OK"));
    button(cmdCancel, "cmdCancel", QStringLiteral("Cancel"));
    button(cmdRevert, "cmdRevert", QStringLiteral("Re&vert"));
    button(cmdRefresh, "cmdRefresh", QStringLiteral("&Refresh"));
    button(cmdImport, "cmdImport", QStringLiteral("&Import..."));
    button(cmdExport, "cmdExport", QStringLiteral("&Export..."));
    button(cmdMerge, "cmdMerge", QStringLiteral("&Merge..."));
    button(cmdPrint, "cmdPrint", QStringLiteral("&Print..."));
    cmdCancel->setFocusPolicy(Qt::StrongFocus);
    HelpButton1 = Help::MakeHelpButton(this);

    m_buttons = new QVBoxLayout;
    m_buttons->addWidget(HelpButton1, 0, Qt::AlignRight);
    for (QPushButton* b :
         {cmdOK, cmdCancel, cmdRevert, cmdRefresh, cmdImport, cmdExport, cmdMerge, cmdPrint})
        m_buttons->addWidget(b);
    m_buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_grid, 0, 0);
    layout->addLayout(m_buttons, 0, 1);
    layout->setColumnStretch(0, 1);
    resize(640, 400);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdRevert, &QPushButton::clicked, this, [this] { cmdRevert_Click(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdMerge, &QPushButton::clicked, this, [this] { cmdMerge_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // No manager's column cuts its heading, whatever widths its setup gave.
    connect(m_grid, &Ledger::Ledger::Setup, this, [this] {
        Grid_Setup();
        m_grid->FitHeadings();
    });
    for (auto signal : {&Ledger::Ledger::AfterAppend, &Ledger::Ledger::AfterCutRecords,
                        &Ledger::Ledger::AfterDeleteRecords})
        connect(m_grid, signal, this, [this] { Grid_Changed(); });
    connect(m_grid, &Ledger::Ledger::CellChange, this,
            [this](int FieldNo) { Grid_CellChange(FieldNo); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });

    // The dialog's own keys, seen before the control that has the focus.
    auto* nextButtons = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextButtons, &QShortcut::activated, this, [this] {
        SwitchButtonTabStops(true);
        cmdExport->setFocus();
    });
    auto* previousButtons =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previousButtons, &QShortcut::activated, this, [this] {
        SwitchButtonTabStops(true);
        cmdOK->setFocus();
    });
    if (m_description.SelectAllKey) {
        auto* selectAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
        connect(selectAll, &QShortcut::activated, this, [this] { m_grid->SelectAll(); });
    }
}

AidManager::~AidManager() {
    disconnect(qApp, nullptr, this, nullptr);
    m_grid->SetHost(nullptr);
    if (!m_closing) Application::ActiveGrid() = 0;
}

void AidManager::AddButton(QPushButton* button) {
    m_buttons->insertWidget(m_buttons->count() - 1, button);
}

void AidManager::SetPrintFile(const QString& path) {
    TarnIndex::SetPrintFile(path);
}

// ---- Loading and closing

void AidManager::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    // Form_Activate
    m_grid->SetFocus();
}

void AidManager::Form_Load() {
    platform::WaitCursor wait;
    Application::PlaceHelpButton(this, HelpButton1);
    m_grid->SetClipboardLabel(m_description.Table);
    if (!OpenConnection()) return;
    TakeSnapshot();
    ReloadGrid();
    if (m_description.MoveToTop) m_grid->MoveToGridTop();
}

void AidManager::ReloadGrid() {
    Data_Generic* data = Data();
    if (m_grid->Initialized() && data && data->RecordCount() >= 1) m_grid->CommitAll();
    if (data) ReopenRows();
    m_grid->InitFromUserDB();
    m_grid->InitFirstTopLast(0, 0);
    m_grid->Refresh(true);
    QCoreApplication::processEvents();
    m_grid->FirstCell();
}

void AidManager::ReopenRows() {
    Data()->OpenRecordsetAsDynaset(m_description.Table, m_description.Order);
}

void AidManager::done(int result) {
    if (!m_closing) {
        bool cancel = false;
        Form_QueryUnload(cancel);
        if (cancel) return;
    }
    m_closing = true;
    m_grid->SetHost(nullptr);
    Form_Unload();
    // The editing commands go back to the main window's grid.
    Application::ActiveGrid() = 0;
    QDialog::done(result);
}

void AidManager::Form_QueryUnload(bool& Cancel) {
    if (!m_changed) return;
    const int answer =
        platform::MsgBox(QStringLiteral("Are you sure you want to abandon all changes/additions?"),
                         platform::vbYesNo + platform::vbQuestion, QStringLiteral("Are you sure?"));
    if (answer != platform::vbYes) {
        Cancel = true;
        return;
    }
    m_grid->CommitAll();
    cmdRevert_Click();
    m_changed = false;
}

// ---- Buttons

void AidManager::cmdOK_Click() {
    m_grid->CommitAll();
    try {
        Application::SaveOpenIndexConfiguration();
        AfterOK();
    } catch (const platform::Error& e) {
        platform::MsgBox(e.Description(), platform::vbExclamation);
    }
    m_changed = false;
    accept();
}

void AidManager::cmdCancel_Click() {
    reject();
}

void AidManager::RevertAndClose() {
    m_grid->CommitAll();
    if (m_changed) cmdRevert_Click();
    m_changed = false;
    reject();
}

void AidManager::cmdRevert_Click() {
    RestoreSnapshot();
    ReloadGrid();
}

QString AidManager::AskListFile(bool save, const QString& title, const QString& filter,
                                const QString& defaultExt, const QString& caption) {
    const QString remembered = FilesDialogs::RememberedFolder();
    FilesDialogs::SetRememberedFolder({});
    const QString path =
        save ? FilesDialogs::ShowSaveFileDialog(title, 30, defaultExt, App::TemplatesFolder(), {},
                                                filter, 1, QStringLiteral("tn5help.hlp"), 0, 0,
                                                QStringLiteral("Contents"), caption)
             : FilesDialogs::ShowOpenFileDialog(title, 4124, defaultExt, App::TemplatesFolder(), {},
                                                filter, 1, 0, QStringLiteral("tn5help.hlp"), 0, 0,
                                                QStringLiteral("Contents"), caption);
    FilesDialogs::SetRememberedFolder(remembered);
    return path;
}

void AidManager::cmdExport_Click() {
    const Description& d = m_description;
    const QString path = AskListFile(true, QStringLiteral("Save ") + d.AidName, d.Filter,
                                     d.Extension, QStringLiteral("Export"));
    if (!path.isEmpty() && Data()) {
        platform::WaitCursor wait;
        // An empty table writes no file and a failed write keeps none: neither is complete.
        if (Data()->RecordCount() == 0)
            platform::MsgBox(QStringLiteral("There is nothing to export: the list is empty, so no "
                                            "file was written."),
                             platform::vbExclamation, QStringLiteral("Notice"));
        else if (!Data()->ExportToTabDelimitedTextFile(path, d.Fields))
            platform::MsgBox(QStringLiteral("The list could not be exported to ") + path +
                                 QStringLiteral("."),
                             platform::vbExclamation, QStringLiteral("Notice"));
        else
            platform::MsgBox(QStringLiteral("Export Complete"), platform::vbInformation,
                             QStringLiteral("Notice"));
    }
    if (d.FocusAfterExport) m_grid->SetFocus();
}

void AidManager::cmdImport_Click() {
    const Description& d = m_description;
    const QString path = AskListFile(false, QStringLiteral("Import ") + d.AidName, d.Filter,
                                     d.Extension, QStringLiteral("OK"));
    if (!path.isEmpty() && Data()) {
        platform::WaitCursor wait;
        const qint32 count = Data()->ImportFromTabDelimitedTextFile(path, d.Fields);
        AfterImport();
        platform::MsgBox(count < 0 ? d.ImportError : QString::number(count) + d.ImportSuffix,
                         platform::vbInformation, QStringLiteral("Notice"));
    }
    ReloadGrid();
    m_changed = true;
    m_grid->SetFocus();
}

void AidManager::cmdMerge_Click() {
    const Description& d = m_description;
    if (!Data()) return;
    const qint32 count = Data()->Merge(QStringLiteral("Select File to Merge"), d.Extension,
                                       d.Filter, d.Fields, d.MergeKey);
    if (count > 0) ReloadGrid();
    ShowMergeMessage(count);
}

void AidManager::ShowMergeMessage(qint32 count, const QString& more) {
    platform::MsgBox(QStringLiteral("Merge Complete.\r\n\r\n") + QString::number(count) +
                     QStringLiteral(" records were merged") + more);
}

// ---- Printing

void AidManager::Print(const std::function<void(PrintRoutines&)>& job) {
    try {
        RunPrintJob(job);
    } catch (const platform::Error& e) {
        platform::MsgBox(QStringLiteral("The list could not be printed: ") + e.Description(),
                         platform::vbExclamation, QStringLiteral("Notice"));
    }
}

QString AidManager::IndexPath() {
    const auto db = App::OpenDB();
    return db ? db->FullPath() : QString();
}

QString AidManager::TitleForIndex(const QString& title) {
    const auto& db = App::DB();
    return title + (db ? db->NameOnly() : QString());
}

void AidManager::ForEachRow(const std::function<void()>& row) {
    Data_Generic* data = Data();
    if (!data) return;
    data->MoveFirst();
    while (!data->TailOFile()) {
        row();
        data->MoveNext();
    }
}

// ---- Grid

void AidManager::SetGridFontsAndColors() {
    TarnTextbox::TarnIndexFonts fonts;
    fonts.SetDefaultFont(QStringLiteral("Arial"));
    fonts.SetFontSize(9);
    auto& colors = Application::Views().Colors;
    if (!colors) colors = std::make_shared<TarnTextbox::TarnIndexColors>();
    m_grid->SetFontsAndColors(fonts, fonts.FontSize(), *colors);
}

bool AidManager::HandleColourKeys(int& KeyCode, int Shift) {
    int colour = 0;
    if (KeyCode == 'K' && Shift == kCtrl)
        colour = 1;
    else if (KeyCode == 'T' && Shift == kCtrl)
        colour = 2;
    else if (KeyCode == 'N' && Shift == kCtrl + kAlt)
        colour = 3;
    if (colour == 0) return false;
    if (!m_grid->Editing() && m_grid->CellValue().toString().isEmpty()) {
        bool cancel = false;
        m_grid->OpenEditBox(cancel, -1, -1);
    }
    m_grid->SetSelColor(m_grid->SelColor() == colour ? 0 : colour);
    m_changed = true;
    KeyCode = 0;
    return true;
}

int AidManager::DialogTextWidth(const QString& text, int pointSize, bool bold) const {
    QFont measure = font();
    measure.setPointSize(pointSize);
    measure.setBold(bold);
    return QFontMetrics(measure).horizontalAdvance(text);
}

Ledger::Field& AidManager::GridField(int FieldNo) const {
    return *m_grid->GetFields().Item(FieldNo);
}

void AidManager::Grid_Changed() {
    m_changed = true;
}

void AidManager::Grid_CellChange(int) {
    m_changed = true;
}

void AidManager::AfterPasteRecords(QList<Ledger::Bookmark>&) {
    Grid_Changed();
}

QList<QPushButton*> AidManager::TabButtons() const {
    return {cmdExport, cmdMerge, cmdImport, cmdPrint, cmdRefresh, cmdOK, cmdRevert};
}

void AidManager::SwitchButtonTabStops(bool on) {
    for (QPushButton* b : TabButtons())
        b->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void AidManager::FocusChanged(QWidget* now) {
    if (!now || m_closing || (now != m_grid && !m_grid->isAncestorOf(now))) return;
    Application::ActiveGrid() = m_description.ActiveGridNumber;
    SwitchButtonTabStops(false);
}

void AidManager::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QDialog::keyPressEvent(event);
}

void AidManager::KeyDown(int& KeyCode, int& Shift) {
    if (Shift != kCtrl || !RowKeyApplies(KeyCode)) return;
    if (KeyCode == kAidManagerKeyS) {
        m_grid->SelectCurrent(Ledger::srMarkKeyboard, Ledger::srForward);
        KeyCode = 0;
    } else if (m_description.AppendKeys && (KeyCode == kKeyInsert || KeyCode == kKeySemicolon)) {
        m_grid->LastRow();
        int one = 1;
        m_grid->NextRow(one);
        KeyCode = 0;
    }
}

// ---- Data-source answers

void AidManager::DBAppendBlank() {
    if (Data_Generic* data = Data()) data->AppendBlank();
}

void AidManager::DBDeleteCurrentRec() {
    if (Data_Generic* data = Data()) data->Delete();
}

void AidManager::DBGotoAbsolutePosition(qint64& Index) {
    if (Data_Generic* data = Data()) data->SetAbsolutePosition(Index);
}

void AidManager::DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) {
    Data_Generic* data = Data();
    if (!data) return;
    data->SetBookmark(UnpackBookmark(Bookmark));
    if (PendingError().Number == 0)
        Found = true;
    else
        ClearPendingError();
}

void AidManager::DBMoveFirst() {
    if (Data_Generic* data = Data()) data->MoveFirst();
}

void AidManager::DBMoveLast() {
    if (Data_Generic* data = Data()) data->MoveLast();
}

void AidManager::DBMoveNext() {
    if (Data_Generic* data = Data()) data->MoveNext();
}

void AidManager::DBMovePrevious() {
    if (Data_Generic* data = Data()) data->MovePrevious();
}

void AidManager::DBQueryAbsolutePosition(qint64& Index) {
    if (Data_Generic* data = Data()) Index = data->AbsolutePosition();
}

void AidManager::DBQueryAutoIncrement(int FieldNo, bool& Value) {
    if (FieldNo == 1 && m_description.CounterField) Value = true;
}

void AidManager::DBQueryBOF(bool& IsBOF) {
    if (Data_Generic* data = Data()) IsBOF = data->HeadOFile();
}

void AidManager::DBQueryBookmark(Ledger::Bookmark& Bookmark) {
    if (Data_Generic* data = Data()) Bookmark = PackBookmark(data->Bookmark());
}

void AidManager::DBQueryEOF(bool& IsEOF) {
    Data_Generic* data = Data();
    IsEOF = data ? data->TailOFile() : true;
}

void AidManager::DBQueryField(int FieldNo, QVariant& Fld) {
    if (Data_Generic* data = Data()) Fld = data->Fields(FieldNo - 1);
}

void AidManager::DBQueryFieldCount(int& FieldCount) {
    if (Data_Generic* data = Data()) FieldCount = data->FieldCount();
}

void AidManager::DBQueryFieldName(int FieldNo, QString& FieldName) {
    if (Data_Generic* data = Data()) FieldName = data->FieldName(FieldNo - 1);
}

void AidManager::DBQueryFieldSize(int FieldNo, qint32& FieldSize) {
    if (Data_Generic* data = Data()) FieldSize = data->FieldSize(FieldNo - 1);
}

void AidManager::DBQueryFieldType(int FieldNo, qint32& FieldType) {
    if (Data_Generic* data = Data()) FieldType = data->FieldType(FieldNo - 1);
}

void AidManager::DBQueryRecordCount(qint64& RecordCount) {
    Data_Generic* data = Data();
    RecordCount = data ? data->RecordCount() : 0;
}

void AidManager::DBSaveField(int FieldNo, QVariant& Value) {
    Data_Generic* data = Data();
    if (!data) return;
    data->SetFields(FieldNo - 1, Value);
    // A value that does not fit its field is the grid's to report.
    const PendingErrorInfo& failure = PendingError();
    if (failure.Number != 0) platform::Raise(failure.Number, failure.Source, failure.Description);
}

} // namespace TarnIndex
