#include "app/aids/Macros.h"

#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "platform/db/Database.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

const QString kTable = QStringLiteral("Macros");
constexpr int kShortcutCount = 26;

// Field positions.
constexpr int mfFuncKey = 1;
constexpr int mfMacro = 2;
constexpr int mfHint = 3;

// A tab or a line break would split the macro list string where it is stored.
bool Storable(const QString& value) {
    if (!value.contains(u'\t') && !value.contains(u'\r') && !value.contains(u'\n')) return true;
    platform::MsgBox(QStringLiteral("A macro or its hint cannot hold a tab or a line break."),
                     platform::vbOKOnly | platform::vbExclamation);
    return false;
}

} // namespace

Macros::Macros() = default;
Macros::~Macros() = default;

std::shared_ptr<Data_Generic> Macros::DataSrc() {
    if (!m_data) m_data = std::make_shared<Data_Generic>();
    return m_data;
}

void Macros::CloseDataSource() {
    if (m_data) {
        try {
            m_data->Close_DB();
        } catch (const platform::Error&) {
        }
    }
    m_data.reset();
}

void Macros::AddNew(const QString& FuncKey, const QString& Macro, const QString& Hint) {
    DataSrc()->AppendBlank();
    SetfKey(FuncKey);
    SetMacro(Macro);
    SetHint(Hint);
}

QString Macros::fKey() {
    return DataSrc()->Fields(mfFuncKey).toString();
}

void Macros::SetfKey(const QString& value) {
    DataSrc()->SetFields(mfFuncKey, value);
}

QString Macros::Macro() {
    return FieldText(DataSrc()->Fields(mfMacro));
}

void Macros::SetMacro(const QString& value) {
    if (Storable(value)) DataSrc()->SetFields(mfMacro, value);
}

QString Macros::Hint() {
    return FieldText(DataSrc()->Fields(mfHint));
}

void Macros::SetHint(const QString& value) {
    if (Storable(value)) DataSrc()->SetFields(mfHint, value);
}

bool Macros::Initialize(const QString& DatabasePath) {
    Data_Generic& data = *DataSrc();
    if (!data.Open_DB(DatabasePath)) return false;
    data.OpenRecordsetAsDynaset(kTable, QStringLiteral("ID"));
    if (PendingError().Number != 0) CreateAndOpenTable();
    ClearPendingError();
    return true;
}

void Macros::CreateAndOpenTable() {
    Data_Generic& data = *DataSrc();
    try {
        const auto database = data.DatabaseObj();
        if (!database) platform::Raise(platform::errObjectNotSet, kTable);
        database->Execute(QStringLiteral("CREATE TABLE [") + kTable +
                          QStringLiteral("] (ID counter CONSTRAINT [Primary] PRIMARY KEY, "
                                         "FuncKey text(11), Macro text(255), Hint text(20))"));
        database->Execute(QStringLiteral("CREATE INDEX Sorted ON [") + kTable +
                          QStringLiteral("] (FuncKey)"));
        data.OpenRecordsetAsDynaset(kTable, QStringLiteral("FuncKey"));
    } catch (const platform::Error&) {
    }
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        data.AppendBlank();
        data.SetFields(QStringLiteral("FuncKey"), QStringLiteral("Alt+Shift+") + QChar(letter));
        if (letter == u'R') {
            data.SetFields(QStringLiteral("Macro"), QStringLiteral("%{F11}"));
            data.SetFields(QStringLiteral("Hint"), QStringLiteral("Refresh Grid"));
        }
    }
}

bool Macros::GotoShortcut(qint16 Index, bool hint) {
    if (Index < 1 || Index > kShortcutCount) {
        platform::MsgBox(
            hint ? QStringLiteral("Hint index is out of bounds. Must be between 1 and 26.")
                 : QStringLiteral("Macro index is out of bounds. Must be between 1 and 26."));
        return false;
    }
    Data_Generic& data = *DataSrc();
    data.MoveFirst();
    for (int n = 1; n < Index; ++n)
        data.MoveNext();
    return true;
}

QString Macros::LookupMacro(qint16 Index) {
    return GotoShortcut(Index, false) ? Macro() : QString();
}

QString Macros::LookupMacroFKey(qint16 Index) {
    return GotoShortcut(Index, false) ? fKey() : QString();
}

QString Macros::LookupHint(qint16 Index) {
    return GotoShortcut(Index, false) ? Hint() : QString();
}

void Macros::SetMacro(qint16 Index, const QString& Value) {
    if (GotoShortcut(Index, false)) SetMacro(Value);
}

void Macros::SetHint(qint16 Index, const QString& Value) {
    if (GotoShortcut(Index, true)) SetHint(Value);
}

bool Macros::MoveFirst() {
    Data_Generic& data = *DataSrc();
    data.MoveFirst();
    return data.TailOFile();
}

bool Macros::MoveNext() {
    Data_Generic& data = *DataSrc();
    data.MoveNext();
    return data.TailOFile();
}

} // namespace TarnIndex
