#include "app/aids/Macros.h"

#include "app/data/AppGlobals.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

const QString kMacrosTable = QStringLiteral("Macros");
const QString kMacrosColumns = QStringLiteral("(ID counter CONSTRAINT [Primary] PRIMARY KEY, "
                                        "FuncKey text(11), Macro text(255), Hint text(20))");
const QString kMacrosIndex = QStringLiteral("CREATE INDEX Sorted ON [Macros] (FuncKey)");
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

Macros::Macros() : m_table(kMacrosTable) {}
Macros::~Macros() = default;

void Macros::AddNew(const QString& FuncKey, const QString& Macro, const QString& Hint) {
    m_table.DataSrc().AppendBlank();
    SetfKey(FuncKey);
    SetMacro(Macro);
    SetHint(Hint);
}

QString Macros::fKey() {
    return m_table.DataSrc().Fields(mfFuncKey).toString();
}

void Macros::SetfKey(const QString& value) {
    m_table.DataSrc().SetFields(mfFuncKey, value);
}

QString Macros::Macro() {
    return FieldText(m_table.DataSrc().Fields(mfMacro));
}

void Macros::SetMacro(const QString& value) {
    if (Storable(value)) m_table.DataSrc().SetFields(mfMacro, value);
}

QString Macros::Hint() {
    return FieldText(m_table.DataSrc().Fields(mfHint));
}

void Macros::SetHint(const QString& value) {
    if (Storable(value)) m_table.DataSrc().SetFields(mfHint, value);
}

bool Macros::Initialize(const QString& DatabasePath) {
    Data_Generic& data = m_table.DataSrc();
    if (!data.Open_DB(DatabasePath)) return false;
    data.OpenRecordsetAsDynaset(kMacrosTable, QStringLiteral("ID"));
    if (PendingError().Number != 0) CreateAndOpenTable();
    ClearPendingError();
    return true;
}

void Macros::CreateAndOpenTable() {
    Data_Generic& data = m_table.DataSrc();
    try {
        m_table.Create(kMacrosColumns, kMacrosIndex);
        data.OpenRecordsetAsDynaset(kMacrosTable, QStringLiteral("FuncKey"));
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
    Data_Generic& data = m_table.DataSrc();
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
    Data_Generic& data = m_table.DataSrc();
    data.MoveFirst();
    return data.TailOFile();
}

bool Macros::MoveNext() {
    Data_Generic& data = m_table.DataSrc();
    data.MoveNext();
    return data.TailOFile();
}

} // namespace TarnIndex
