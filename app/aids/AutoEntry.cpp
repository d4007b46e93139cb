#include "app/aids/AutoEntry.h"

#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/DataViewHost.h"
#include "app/data/Data_Generic.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7Recordset.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QSet>
#include <memory>
#include <optional>
#include <vector>

namespace TarnIndex {

namespace {

const QString kAutoEntryTable = QStringLiteral("AutoEntry");
const QString kAutoEntryIndex = QStringLiteral("Primary");
const QString kAutoEntryColumns = QStringLiteral("(Heading text(255), Action integer, PromoteChar text(2))");
const QString kIndexStatement =
    QStringLiteral("CREATE INDEX [Primary] ON [AutoEntry] (Heading, Action, PromoteChar)");
const QString kAutoEntrySource = QStringLiteral("AutoEntryData");
const QString kHeading = QStringLiteral("Heading");
const QString kAction = QStringLiteral("Action");
const QString kPromoteChar = QStringLiteral("PromoteChar");

enum AutoEntryResult : qint16 { aeAdded = 0, aeNoRule = 10, aeChanged = 11 };

// How often the rebuild shows its progress and looks for Escape, in records.
constexpr int kProgressStep = 1000;

struct Rule {
    QString Heading;
    qint16 Action;
    QString PromoteChar;
};

// Writes the three fields of the row being edited or added.
void PutRule(platform::db::Recordset& rs, const QString* heading, qint16 action,
             const QString& promoteChar) {
    if (heading) rs.Fields(kHeading).SetValue(*heading);
    rs.Fields(kAction).SetValue(action);
    rs.Fields(kPromoteChar).SetValue(promoteChar);
}

// Reads the rule of the wrapper's current row; false past the end.
bool ReadRule(Data_Generic& data, QString& heading, qint16& action, QString& promoteChar) {
    if (data.TailOFile()) return true;
    heading = FieldText(data.Fields(kHeading));
    action = qint16(data.Fields(kAction).toInt());
    promoteChar = FieldText(data.Fields(kPromoteChar));
    ClearPendingError();
    return false;
}

} // namespace

AutoEntry::AutoEntry() : m_table(kAutoEntryTable) {}
AutoEntry::~AutoEntry() = default;

bool AutoEntry::Initialize(const QString& DatabasePath) {
    Data_Generic& data = m_table.DataSrc();
    if (!data.Open_DB(DatabasePath)) return false;
    data.OpenRecordsetAsTable(kAutoEntryTable, kAutoEntryIndex);
    if (PendingError().Number != 0) CreateAndOpenAutoEntryTable();
    return PendingError().Number == 0 && data.RecordsetObj() != nullptr;
}

void AutoEntry::CreateAndOpenAutoEntryTable() {
    Data_Generic& data = m_table.DataSrc();
    StepRunner run(kAutoEntrySource);
    if (!data.DatabaseObj()) return;
    if (run.Step([&] { m_table.Create(kAutoEntryColumns, kIndexStatement); }))
        run.Step([&] { Checked([&] { data.OpenRecordsetAsTable(kAutoEntryTable, kAutoEntryIndex); }); });
}

void AutoEntry::AddNew(const QString& Heading, qint16 Action, const QString& PromoteChar) {
    try {
        const auto rs = m_table.DataSrc().RecordsetObj();
        if (!rs) platform::Raise(platform::errObjectNotSet, kAutoEntrySource);
        rs->Seek(QStringLiteral("="), {Heading, Action, PromoteChar});
        if (!rs->NoMatch()) return;
        rs->AddNew();
        PutRule(*rs, &Heading, Action, PromoteChar);
        rs->Update();
        rs->SetBookmark(rs->LastModified());
    } catch (const platform::Error&) {
        RaiseAidError(aeAcronymsAppendFailed, kAutoEntrySource, kComponentErrorBase);
    }
}

void AutoEntry::AddModify(QString& Heading, qint16 Action, const QString& PromoteChar,
                          qint16& ResultCode) {
    const auto rs = m_table.DataSrc().RecordsetObj();
    if (!rs) {
        platform::MsgBox(QStringLiteral("Application error: Attempt to add an AutoEntry item "
                                        "without first opening the AutoEntry table."));
        return;
    }
    if (Heading.isEmpty()) return;
    Heading = platform::Trim(Heading);

    // The table opened on its index seeks the heading; the manager's dynaset is walked.
    bool found = false;
    if (rs->Type() == platform::db::dbOpenTable) {
        rs->Seek(QStringLiteral("="), {Heading});
        found = !rs->NoMatch();
    } else if (rs->RecordCount() > 0) {
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            if (platform::db::CompareTextNoCase(FieldText(rs->Fields(kHeading).Value()), Heading) ==
                0) {
                found = true;
                break;
            }
        }
    }
    if (found) {
        rs->Edit();
        PutRule(*rs, nullptr, Action, PromoteChar);
        ResultCode = aeChanged;
    } else {
        rs->AddNew();
        PutRule(*rs, &Heading, Action, PromoteChar);
        ResultCode = aeAdded;
    }
    rs->Update();
    rs->SetBookmark(rs->LastModified());
}

bool AutoEntry::GetFirst(QString& Heading, qint16& Action, QString& PromoteChar) {
    m_table.DataSrc().MoveFirst();
    return ReadRule(m_table.DataSrc(), Heading, Action, PromoteChar);
}

bool AutoEntry::GetNext(QString& Heading, qint16& Action, QString& PromoteChar) {
    m_table.DataSrc().MoveNext();
    return ReadRule(m_table.DataSrc(), Heading, Action, PromoteChar);
}

QString AutoEntry::Heading() {
    return FieldText(m_table.DataSrc().Fields(kHeading));
}

void AutoEntry::SetHeading(const QString& value) {
    m_table.DataSrc().SetFields(kHeading, value);
}

qint16 AutoEntry::Action() {
    return qint16(m_table.DataSrc().Fields(kAction).toInt());
}

void AutoEntry::SetAction(qint16 value) {
    m_table.DataSrc().SetFields(kAction, value);
}

QString AutoEntry::PromoteChar() {
    return FieldText(m_table.DataSrc().Fields(kPromoteChar));
}

void AutoEntry::SetPromoteChar(const QString& value) {
    m_table.DataSrc().SetFields(kPromoteChar, value);
}

QString AutoEntry::ActionText() {
    return Action() == 0 ? QStringLiteral("Duplicate and Swap")
                         : QStringLiteral("Duplicate, Swap, and Promote");
}

QString AutoEntry::PromoteCharText() {
    return PromoteChar() == QLatin1String(" ") ? QStringLiteral("[space]")
                                               : QStringLiteral("[comma+space]");
}

qint16 AutoEntry::GetSwappedEntry(const LevelArray& Typed, LevelArray& NewLevels) {
    const auto rs = m_table.DataSrc().RecordsetObj();
    if (!rs) platform::Raise(platform::errObjectNotSet, kAutoEntrySource);
    rs->Seek(QStringLiteral("="), {Typed.value(1)});
    if (rs->NoMatch()) return aeNoRule;
    const qint16 action = qint16(rs->Fields(kAction).Value().toInt());
    const QString main = Typed.value(1);
    const QString sub1 = Typed.value(2);
    LevelArray levels(7);
    if (action == 0) {
        // The main heading and the first subheading change places.
        levels[0] = sub1;
        levels[1] = main;
        for (int i = 2; i <= 6; ++i)
            levels[i] = Typed.value(i + 1);
    } else {
        // Every other action is shown as promote, and promotes: the first subheading joins
        // the main heading and the lower levels move up one.
        levels[0] = sub1 + FieldText(rs->Fields(kPromoteChar).Value()) + main;
        for (int i = 1; i <= 5; ++i)
            levels[i] = Typed.value(i + 2);
    }
    NewLevels = levels;
    return aeAdded;
}

bool AutoEntry::CreateAutoEntryList(TNP7Recordset& Cursor) {
    platform::WaitCursor wait;
    DataViewHost& host = App::ViewHost();
    const auto cursorRs = Cursor.RecordsetObject();
    std::optional<QByteArray> home;
    if (cursorRs && !cursorRs->EOF_() && !cursorRs->BOF()) home = cursorRs->Bookmark();
    const qint64 count = Cursor.RecordCount();
    host.ReportProgress(QStringLiteral("Creating AutoEntry Table..."), 0, -1, qint32(count));
    const std::unique_ptr<DataViewHost, void (*)(DataViewHost*)> clearStatus(
        &host, [](DataViewHost* h) { h->ClearStatus(); });

    // Every record once: its main heading and first subheading, the exact main headings and
    // the exact pairs of main heading and first subheading (a level holds no TAB).
    std::vector<std::pair<QString, QString>> records;
    records.reserve(std::size_t(count));
    QSet<QString> mains;
    QSet<QString> pairs;
    qint64 counter = 0;
    for (Cursor.MoveFirst(); !Cursor.EOF_(); Cursor.MoveNext()) {
        const QString entry = Cursor.Entry();
        QString main = LevelText(entry, 0);
        QString sub1 = LevelText(entry, 1);
        mains.insert(main);
        if (!sub1.isEmpty()) {
            pairs.insert(main + u'\t' + sub1);
            records.emplace_back(std::move(main), std::move(sub1));
        }
        if (++counter % kProgressStep == 0) {
            host.UpdateProgress(qint32(counter));
            host.YieldToEvents();
            if (host.EscapePressed()) break;
        }
    }
    // Escape pressed at any time during the walk, up to its end, keeps the rules.
    host.YieldToEvents();
    const bool cancelled = host.EscapePressed();

    std::vector<Rule> rules;
    if (!cancelled) {
        for (const auto& [main, sub1] : records) {
            if (pairs.contains(sub1 + u'\t' + main))
                rules.push_back({main, 0, QStringLiteral(" ")});
            else if (mains.contains(sub1 + u' ' + main))
                rules.push_back({main, 1, QStringLiteral(" ")});
            else if (mains.contains(sub1 + QStringLiteral(", ") + main))
                rules.push_back({main, 1, QStringLiteral(", ")});
        }
    }

    if (home) cursorRs->SetBookmark(*home);

    if (!cancelled) {
        // The rules change in one transaction: a failure leaves the old ones.
        platform::db::Transaction transaction;
        Checked([&] { m_table.DataSrc().Clear(); });
        for (const Rule& rule : rules)
            AddNew(rule.Heading, rule.Action, rule.PromoteChar);
        transaction.Commit();
    }
    return !cancelled;
}

} // namespace TarnIndex
