#include "app/search/ui/frmSavedSearchManager.h"

#include "app/aids/SavedSearches.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/config/iSearchData.h"
#include "app/controls/HelpButton.h"
#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/ui/frmChooseSavedSearch.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/LedgerHost.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/runtime/Error.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace TarnIndex {

namespace {

// Grid fields: the table's columns from 1.
constexpr int kIdField = 1;
constexpr int kIndexField = 2;
constexpr int kNameField = 3;
constexpr int kExecuteField = 4;
constexpr int kTypeField = 5;
constexpr int kDataField = 6;

// The type a slot shows for a search: Group when it groups its hits.
qint32 SlotType(const iSearchData& search) {
    return search.GroupResults() ? 2 : search.SearchType();
}

Data_Generic& Source() {
    return SavedSearchesObject().DataSrc();
}

// The current row's identity, which the grid takes as the row's bookmark.
Ledger::Bookmark RowId() {
    return Source().Fields(QStringLiteral("ID")).toLongLong();
}

// A table step whose failure the dialog passes over, as its loading does.
template <typename F> void SavedSearchManagerSkipping(F&& step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
    ClearPendingError();
}

// The first slot whose name is empty, or 0 when every slot holds a search.
qint16 FirstEmptySlot() {
    SavedSearches& table = SavedSearchesObject();
    for (qint16 slot = 1; slot <= SavedSearchSlots; ++slot)
        if (table.LocateByIndex(slot) && table.Name().isEmpty()) return slot;
    return 0;
}

bool IsEmptyText(const QVariant& value) {
    return !value.isNull() && value.toString().isEmpty();
}

} // namespace

// The grid's record source: the saved-search table's record set, one row per slot.
class frmSavedSearchManager::GridHost : public Ledger::LedgerHost {
public:
    explicit GridHost(frmSavedSearchManager& dialog) : m_dialog(dialog) {}

    void DBAppendBlank() override { Source().AppendBlank(); }
    void DBDeleteCurrentRec() override { Source().Delete(); }
    void DBGotoAbsolutePosition(qint64& Index) override { Source().SetAbsolutePosition(Index); }
    void DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) override {
        Data_Generic& source = Source();
        for (source.MoveFirst(); !source.TailOFile(); source.MoveNext()) {
            if (RowId() == Bookmark) {
                Found = true;
                return;
            }
        }
    }
    void DBMoveFirst() override { Source().MoveFirst(); }
    void DBMoveLast() override { Source().MoveLast(); }
    void DBMoveNext() override { Source().MoveNext(); }
    void DBMovePrevious() override { Source().MovePrevious(); }
    void DBQueryAbsolutePosition(qint64& Index) override { Index = Source().AbsolutePosition(); }
    void DBQueryAutoIncrement(int FieldNo, bool& Value) override {
        if (FieldNo == kIdField) Value = true;
    }
    void DBQueryBOF(bool& IsBOF) override { IsBOF = Source().HeadOFile(); }
    void DBQueryBookmark(Ledger::Bookmark& Bookmark) override { Bookmark = RowId(); }
    void DBQueryEOF(bool& IsEOF) override { IsEOF = Source().TailOFile(); }
    void DBQueryField(int FieldNo, QVariant& Fld) override { Fld = Source().Fields(FieldNo - 1); }
    void DBQueryFieldCount(int& FieldCount) override { FieldCount = Source().FieldCount(); }
    void DBQueryFieldName(int FieldNo, QString& FieldName) override {
        FieldName = Source().FieldName(FieldNo - 1);
    }
    void DBQueryFieldSize(int FieldNo, qint32& FieldSize) override {
        FieldSize = Source().FieldSize(FieldNo - 1);
    }
    void DBQueryFieldType(int FieldNo, qint32& FieldType) override {
        FieldType = Source().FieldType(FieldNo - 1);
    }
    void DBQueryRecordCount(qint64& RecordCount) override { RecordCount = Source().RecordCount(); }
    void DBSaveField(int FieldNo, QVariant& Value) override {
        Source().SetFields(FieldNo - 1, Value);
        const PendingErrorInfo refused = PendingError();
        ClearPendingError();
        if (refused.Number != 0) platform::MsgBox(refused.Description, platform::vbExclamation);
    }

    void AfterPasteRecords(QList<Ledger::Bookmark>&) override { m_dialog.m_editFlag = true; }

    // A row whose name was cleared is emptied as a whole when it is left.
    void BeforeRowChange(Ledger::Bookmark, bool&) override {
        Ledger::Ledger& grid = *m_dialog.m_grid;
        if (!IsEmptyText(grid.ColValue(kNameField))) return;
        grid.SetColValue(kDataField, QString());
        grid.SetColValue(kExecuteField, false);
        grid.SetColValue(kTypeField, -1);
    }
    // A name typed into a slot that holds no search is taken back.
    void ExitCell(bool&, int FieldNo) override {
        Ledger::Ledger& grid = *m_dialog.m_grid;
        if (FieldNo != kNameField) return;
        if (!grid.ColValue(kNameField).toString().isEmpty() &&
            IsEmptyText(grid.ColValue(kDataField)))
            grid.SetColValue(kNameField, QString());
    }
    void KeyDown(int& KeyCode, int& Shift) override {
        if (KeyCode == 83 && Shift == 2)
            m_dialog.m_grid->SelectCurrent(Ledger::srMarkKeyboard, Ledger::srForward);
    }

private:
    frmSavedSearchManager& m_dialog;
};

frmSavedSearchManager::frmSavedSearchManager(SavedSearchManagerServices Services, QWidget* parent)
    : QDialog(parent), m_services(std::move(Services)), m_host(std::make_unique<GridHost>(*this)),
      m_grid(new Ledger::Ledger(this)), m_cmdNew(new QPushButton(QStringLiteral("&New..."), this)),
      m_cmdChoose(new QPushButton(QStringLiteral("&Choose..."), this)),
      m_cmdDelete(new QPushButton(QStringLiteral("&Delete"), this)),
      m_cmdRefresh(new QPushButton(QStringLiteral("&Refresh"), this)),
      m_cmdRevert(new QPushButton(QStringLiteral("Re&vert"), this)),
      m_cmdMoveUp(new QPushButton(this)), m_cmdMoveDown(new QPushButton(this)),
      m_cmdOK(new QPushButton(QStringLiteral("&OK"), this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmSavedSearchManager"));
    setWindowTitle(QStringLiteral("Saved Search Manager"));
    const std::pair<QPushButton*, const char*> buttons[] = {
        {m_cmdNew, "cmdNew"},           {m_cmdChoose, "cmdChoose"}, {m_cmdDelete, "cmdDelete"},
        {m_cmdRefresh, "cmdRefresh"},   {m_cmdRevert, "cmdRevert"}, {m_cmdMoveUp, "cmdMoveUp"},
        {m_cmdMoveDown, "cmdMoveDown"}, {m_cmdOK, "cmdOK"},         {m_cmdCancel, "cmdCancel"}};
    for (const auto& [button, name] : buttons) {
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
    }
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_cmdMoveUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_cmdMoveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* help = Help::MakeHelpButton(this);

    // The grid on the left, the buttons in a column on the right.
    resize(560, 380);
    m_grid->setGeometry(8, 30, 440, 340);
    int top = 30;
    for (QPushButton* button : {m_cmdNew, m_cmdChoose, m_cmdDelete, m_cmdRefresh, m_cmdRevert}) {
        button->setGeometry(458, top, 94, 24);
        top += 30;
    }
    m_cmdMoveUp->setGeometry(458, top, 44, 24);
    m_cmdMoveDown->setGeometry(508, top, 44, 24);
    m_cmdOK->setGeometry(458, 316, 94, 24);
    m_cmdCancel->setGeometry(458, 346, 94, 24);
    help->move(width() - help->width(), 0);
    QWidget* order[] = {m_cmdRefresh, m_cmdChoose, m_cmdRevert,   m_cmdOK,     m_grid,
                        m_cmdNew,     m_cmdCancel, m_cmdMoveDown, m_cmdMoveUp, m_cmdDelete};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_grid->SetAllowAppend(false);
    m_grid->SetAllowRowSizing(true);
    m_grid->SetAllowColSizing(true);
    m_grid->SetAllowEdit(true);
    m_grid->SetAbsPositioning(true);
    m_grid->SetBoldColumnHeads(true);
    m_grid->SetHandleCopyRec(false);
    m_grid->SetHandleCutRec(false);
    m_grid->SetHandleDelRec(false);
    m_grid->SetHandlePasteRec(false);
    m_grid->SetHost(m_host.get());
    m_grid->installEventFilter(this);
    connect(m_grid, &Ledger::Ledger::Setup, this, &frmSavedSearchManager::Setup);
    for (auto signal : {&Ledger::Ledger::AfterCutRecords, &Ledger::Ledger::AfterDeleteRecords})
        connect(m_grid, signal, this, [this] { m_editFlag = true; });
    connect(m_grid, &Ledger::Ledger::CellChange, this, [this] { m_editFlag = true; });

    connect(m_cmdNew, &QPushButton::clicked, this, &frmSavedSearchManager::cmdNew_Click);
    connect(m_cmdChoose, &QPushButton::clicked, this, &frmSavedSearchManager::cmdChoose_Click);
    connect(m_cmdDelete, &QPushButton::clicked, this, &frmSavedSearchManager::cmdDelete_Click);
    connect(m_cmdRefresh, &QPushButton::clicked, this, &frmSavedSearchManager::cmdRefresh_Click);
    connect(m_cmdRevert, &QPushButton::clicked, this, &frmSavedSearchManager::cmdRevert_Click);
    connect(m_cmdMoveUp, &QPushButton::clicked, this, &frmSavedSearchManager::cmdMoveUp_Click);
    connect(m_cmdMoveDown, &QPushButton::clicked, this, &frmSavedSearchManager::cmdMoveDown_Click);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmSavedSearchManager::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmSavedSearchManager::cmdCancel_Click);

    // Loading: the opening copy of every slot, then the grid.
    const platform::WaitCursor wait;
    m_grid->SetClipboardLabel(QStringLiteral("SavedSearches"));
    bool failed = false;
    try {
        SavedSearches& table = SavedSearchesObject();
        size_t row = 0;
        for (bool end = table.MoveFirst(); !end && row < m_openingCopy.size();
             end = table.MoveNext(), ++row)
            m_openingCopy[row] = {table.Index(), table.Name(), table.SearchType(), table.Execute(),
                                  table.Data()};
        m_copyTaken = row > 0;
    } catch (const platform::Error&) {
        failed = true;
    }
    ClearPendingError();
    if (!failed) SavedSearchManagerSkipping([this] { Refresh(); });
}

frmSavedSearchManager::~frmSavedSearchManager() {
    m_grid->SetHost(nullptr);
}

void frmSavedSearchManager::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_grid->setFocus();
}

void frmSavedSearchManager::Setup() {
    TarnTextbox::TarnIndexFonts fonts;
    fonts.SetDefaultFont(QStringLiteral("Arial"));
    fonts.SetFontSize(8);
    const auto& shared = Application::Views().Colors;
    const TarnTextbox::TarnIndexColors plain;
    m_grid->SetFontsAndColors(fonts, 8, shared ? *shared : plain);

    Ledger::Fields& fields = m_grid->GetFields();
    if (fields.Count() < kDataField) return;
    m_grid->HideColumn(kIdField);
    const struct {
        int field;
        const char* heading;
        const char* measure;
        bool resizable;
        bool editable;
    } columns[] = {
        {kIndexField, "#", " 20  ", false, false},
        {kNameField, nullptr, " MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM ", true, true},
        {kExecuteField, nullptr, "  Execute  ", true, true},
        {kTypeField, "Type", "    Type    ", true, false},
    };
    for (const auto& column : columns) {
        Ledger::Field& field = *fields.Item(column.field);
        if (column.heading) field.SetName(QString::fromLatin1(column.heading));
        field.SetWidth(m_grid->TextWidth(QString::fromLatin1(column.measure)));
        field.SetAllowSizing(column.resizable);
        field.SetAllowEdit(column.editable);
        field.SetAllowFocus(column.editable);
        field.SetSkip(!column.editable);
        if (column.field != kIndexField) field.SetDefaultValue(QString());
    }
    Ledger::Field& type = *fields.Item(kTypeField);
    type.SetAllowRTF(false);
    type.SetIsLookup(true);
    type.AddLookupValue(0, QStringLiteral("Find"));
    type.AddLookupValue(1, QStringLiteral("Replace"));
    type.AddLookupValue(2, QStringLiteral("Group"));
    type.SetLookupRows(3);
    m_grid->HideColumn(kDataField);
    m_grid->FitHeadings();
}

void frmSavedSearchManager::Refresh() {
    if (m_grid->Initialized() && Source().RecordCount() > 0) m_grid->CommitAll();
    Source().OpenRecordsetAsDynaset(QStringLiteral("SavedSearches"), QStringLiteral("Index"));
    m_grid->InitFromUserDB();
    m_grid->InitFirstTopLast(0, 0);
    m_grid->Refresh(true);
    QApplication::processEvents();
    m_grid->FirstRow(false);
}

qint16 frmSavedSearchManager::CurrentSlot() {
    bool found = false;
    m_host->DBGotoBookmark(m_grid->RowBookmark(), found);
    return SavedSearchesObject().Index();
}

void frmSavedSearchManager::ShowSlot(qint16 Slot) {
    if (SavedSearchesObject().LocateByIndex(Slot)) m_grid->SetRowBookmark(RowId());
}

void frmSavedSearchManager::RedrawAtSlot(qint16 Slot) {
    Source().OpenRecordsetAsDynaset(QStringLiteral("SavedSearches"), QStringLiteral("Index"));
    if (SavedSearchesObject().LocateByIndex(Slot)) m_grid->RedrawAfterRecordsetChange(RowId());
}

bool frmSavedSearchManager::WriteSlot(qint16 Slot, const iSearchData& Search, const QString& Name) {
    try {
        if (!SavedSearchesObject().EditSearch(Slot, Name, SlotType(Search), false, Search.All()))
            return false;
    } catch (const platform::Error& error) {
        ClearPendingError();
        platform::MsgBox(QStringLiteral("The search could not be saved: ") + error.Description(),
                         platform::vbExclamation);
        return false;
    }
    m_editFlag = true;
    Refresh();
    return true;
}

void frmSavedSearchManager::cmdNew_Click() {
    const iSearchData* search = m_services.DefineNewSearch ? m_services.DefineNewSearch() : nullptr;
    if (search) {
        const qint16 current = CurrentSlot();
        if (const qint16 empty = FirstEmptySlot()) {
            WriteSlot(empty, *search, search->Name());
        } else {
            SavedSearchesObject().LocateByIndex(current);
            const int answer = platform::MsgBox(
                QStringLiteral("Replace the current search '") + SavedSearchesObject().Name() +
                    QStringLiteral("' with your new search?"),
                platform::vbYesNo | platform::vbExclamation, QStringLiteral("Please Confirm"));
            if (answer == platform::vbYes) WriteSlot(current, *search, search->Name());
        }
        ShowSlot(current);
    }
    m_grid->setFocus();
    if (m_services.SavedSearchesChanged) m_services.SavedSearchesChanged();
}

void frmSavedSearchManager::cmdChoose_Click() {
    const auto searches =
        m_services.RecentSearches ? m_services.RecentSearches() : std::vector<const iSearchData*>{};
    const auto replaces =
        m_services.RecentReplaces ? m_services.RecentReplaces() : std::vector<const iSearchData*>{};
    QStringList searchNames, replaceNames;
    for (const iSearchData* search : searches)
        searchNames << search->Name();
    for (const iSearchData* replace : replaces)
        replaceNames << replace->Name();
    frmChooseSavedSearch choice(searchNames, replaceNames, this);
    platform::ShowModal(choice);
    const QString chosen = choice.Tag();
    if (chosen.isEmpty()) return;

    qint16 target = CurrentSlot();
    if (const qint16 empty = FirstEmptySlot()) {
        target = empty;
    } else {
        SavedSearchesObject().LocateByIndex(target);
        const int answer = platform::MsgBox(
            QStringLiteral("There are no empty searches. Do you want to replace the current "
                           "search '") +
                SavedSearchesObject().Name() + QStringLiteral("' with your new search?"),
            platform::vbYesNo | platform::vbExclamation, QStringLiteral("Please Confirm"));
        if (answer != platform::vbYes) return;
    }
    // The first entry of each list with the chosen name; a replacement wins over a search.
    for (const auto* list : {&searches, &replaces}) {
        for (const iSearchData* entry : *list) {
            if (entry->Name() == chosen) {
                WriteSlot(target, *entry, entry->Name());
                break;
            }
        }
    }
    ShowSlot(target);
}

void frmSavedSearchManager::cmdDelete_Click() {
    const qint16 slot = CurrentSlot();
    SavedSearchManagerSkipping([&] { SavedSearchesObject().EditSearch(slot, QString(), 0, false, QString()); });
    m_editFlag = true;
    RedrawAtSlot(slot);
    m_grid->setFocus();
}

void frmSavedSearchManager::Move(int Step) {
    const qint16 slot = CurrentSlot();
    const int target = slot + Step;
    if (target >= 1 && target <= SavedSearchSlots) {
        SavedSearchesObject().SetIndex(qint16(target));
        m_editFlag = true;
        RedrawAtSlot(qint16(target));
    }
    m_grid->setFocus();
}

void frmSavedSearchManager::cmdMoveUp_Click() {
    Move(-1);
}

void frmSavedSearchManager::cmdMoveDown_Click() {
    Move(1);
}

void frmSavedSearchManager::cmdRefresh_Click() {
    Refresh();
}

void frmSavedSearchManager::cmdRevert_Click() {
    if (m_copyTaken) {
        for (const SavedSearchSlot& slot : m_openingCopy)
            SavedSearchesObject().EditSearch(slot.Index, slot.Name, slot.SearchType, slot.Execute,
                                             slot.Data);
    }
    Refresh();
}

void frmSavedSearchManager::cmdOK_Click() {
    m_grid->CommitAll();
    ProgramPreferences().SavedSearches = SavedSearchesObject().ConvertTableToString();
    SaveProgramSettings(ProgramPreferences());
    if (m_services.SavedSearchesChanged) m_services.SavedSearchesChanged();
    accept();
}

void frmSavedSearchManager::cmdCancel_Click() {
    if (m_editFlag) {
        cmdRevert_Click();
        if (m_services.SavedSearchesChanged) m_services.SavedSearchesChanged();
    }
    QDialog::reject();
}

void frmSavedSearchManager::SetButtonTabStops(bool value) {
    for (QPushButton* button : {m_cmdNew, m_cmdChoose, m_cmdRefresh, m_cmdOK, m_cmdRevert})
        button->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

bool frmSavedSearchManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::FocusIn) SetButtonTabStops(false);
    return QDialog::eventFilter(watched, event);
}

void frmSavedSearchManager::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        SetButtonTabStops(true);
        m_cmdRevert->setFocus();
        return;
    }
    if (event->key() == Qt::Key_Backtab &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        SetButtonTabStops(true);
        m_cmdOK->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace TarnIndex
