#include "app/files/ui/JetIndexConversion.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Translations.h"
#include "app/config/ConfigText.h"
#include "app/data/AppGlobals.h"
#include "app/data/CodedText.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/Files.h"
#include "app/files/ui/V6IndexConversion.h"
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/jet/JetDatabase.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace TarnIndex {

namespace {

const QString kConfigTable = QStringLiteral("Index_Configuration");
// The aid tables an index in the older Jet format keeps beside its records.
const QStringList kAidTables = {QStringLiteral("AutoComplete"), QStringLiteral("Acronyms"),
                                QStringLiteral("Translations"), QStringLiteral("AutoEntry")};

// A Jet field value as the engine stores it: Yes/No as -1 or 0, dates as date serials.
QVariant StoredValue(const platform::JetValue& value) {
    switch (value.GetKind()) {
    case platform::JetValue::Kind::Null:
        return {};
    case platform::JetValue::Kind::Boolean:
        return value.ToBoolean() ? -1 : 0;
    case platform::JetValue::Kind::Integer:
        return qint64(std::llround(value.ToDouble()));
    case platform::JetValue::Kind::Number:
        return value.ToDouble();
    case platform::JetValue::Kind::Date:
        return value.ToDate();
    case platform::JetValue::Kind::Text:
        return value.ToText();
    case platform::JetValue::Kind::Binary:
        return value.ToBinary();
    }
    return {};
}

// Copies every row of the Jet table into the target's table of the same name, the columns both
// have (by name, letter case aside) with their values as they stand, IDs included; raises at the
// first row that cannot be read or written. Progress, when given, is told the rows copied.
void CopyRows(const platform::JetDatabase& source, const QString& table,
              platform::db::Database& target, const std::function<void(qint64)>& progress = {}) {
    auto rows = source.OpenTable(table);
    QStringList names;
    QList<int> from;
    const platform::db::TableDefCollection tables(target.shared_from_this());
    for (const auto& field : tables.Item(table).Fields()) {
        const int at = rows->FieldIndex(field.Name);
        if (at < 0) continue;
        names << u'[' + field.Name + u']';
        from << at;
    }
    if (names.isEmpty()) return;
    platform::db::Connection& link = target.Link();
    const QString insert = QStringLiteral("INSERT INTO [%1] (%2) VALUES (?%3)")
                               .arg(table, names.join(QStringLiteral(", ")),
                                    QStringLiteral(", ?").repeated(names.size() - 1));
    QVariantList values;
    qint64 copied = 0;
    for (; !rows->AtEnd(); rows->MoveNext()) {
        values.clear();
        for (const int at : from)
            values << StoredValue(rows->Field(at));
        auto statement = link.Prepare(insert);
        statement.Bind(values);
        statement.Step();
        if (progress) progress(++copied);
    }
    link.Touch(table);
}

// The failure an aid class left pending, raised.
void RaisePending() {
    const PendingErrorInfo pending = PendingError();
    if (pending.Number != 0)
        throw platform::Error(pending.Number, pending.Source, pending.Description);
}

// Makes an aid table through its own class, as opening an index would, and closes it again.
template <typename Aid, typename... Args> void MakeAidTable(const QString& path, Args&... args) {
    Aid aid;
    ClearPendingError();
    const bool made = aid.Initialize(path, args...);
    aid.CloseDataSource();
    if (made) return;
    RaisePending();
    platform::Raise(platform::errPathFileAccess, QStringLiteral("ConvertJetIndex"),
                    QStringLiteral("An aid table could not be made."));
}

// The record table with its progress on the status bar.
void JetIndexConversionCopyRecords(const platform::JetDatabase& source,
                                   platform::db::Database& target) {
    const qint64 total = ShowConversionProgress(source, kIndexTable);
    DataViewHost& views = App::ViewHost();
    CopyRows(source, kIndexTable, target, [&](qint64 done) {
        if (done % 1000 == 0 || done == total) views.UpdateProgress(qint32(done));
    });
}

// Builds the whole new index in the working file `part`: the record table, the configuration and
// the aid tables, each made as the program makes it, then filled with the source's rows.
void BuildIndex(const platform::JetDatabase& source, const QString& part) {
    const auto database = platform::db::DBEngine::CreateDatabase(part);
    try {
        qint32 error = 0;
        TNP7DB records;
        if (!records.CreateV7TableWithDB(database, error))
            platform::Raise(error, QStringLiteral("ConvertJetIndex"),
                            QStringLiteral("The record table could not be made."));
        const bool hasConfig = source.HasTable(kConfigTable);
        if (hasConfig) {
            std::shared_ptr<platform::db::Recordset> opened;
            if (CreateConfigTable(*database, kConfigTable, QStringLiteral("Data"), opened) != 0)
                platform::Raise(platform::errPathFileAccess, QStringLiteral("ConvertJetIndex"),
                                QStringLiteral("The configuration table could not be made."));
            opened->Close();
        }
        bool rebuild = false; // the list is made anew below
        MakeAidTable<AutoComplete>(part, rebuild);
        MakeAidTable<Acronyms>(part);
        MakeAidTable<Translations>(part);
        MakeAidTable<AutoEntry>(part);

        {
            platform::db::Transaction transaction;
            JetIndexConversionCopyRecords(source, *database);
            PairStoredCodes(database->Link());
            if (hasConfig) CopyRows(source, kConfigTable, *database);
            for (const QString& table : kAidTables)
                if (source.HasTable(table)) CopyRows(source, table, *database);
            transaction.Commit();
        }
        // An older list has no search keys, and a newer one's keys are the program's own: every
        // row gets the key of its text.
        AutoComplete list;
        ClearPendingError();
        if (list.Initialize(part, rebuild)) list.Resort();
        list.CloseDataSource();
        RaisePending();
    } catch (...) {
        App::ViewHost().ClearStatus();
        database->Close();
        throw;
    }
    App::ViewHost().ClearStatus();
    database->Close();
}

} // namespace

QString ConvertedIndexName(const QString& Source) {
    const QFileInfo info(Source);
    return info.absoluteDir().filePath(info.completeBaseName() +
                                       QStringLiteral(" (converted).tr7"));
}

bool ConvertJetIndex(const QString& Source, const QString& Target, QString& Error,
                     const JetOpener& Jet) {
    std::shared_ptr<platform::JetDatabase> source;
    try {
        source = Jet ? Jet(Source) : platform::OpenJetDatabase(Source);
    } catch (const platform::Error& e) {
        Error = QStringLiteral("The file '%1' could not be read: %2").arg(Source, e.Description());
        return false;
    }
    if (!source || !source->HasTable(kIndexTable)) {
        Error =
            QStringLiteral("The file '%1' is not an index in the older Jet format.").arg(Source);
        return false;
    }
    if (Files::SameFile(Source, Target)) {
        Error = QStringLiteral("The converted index cannot take the place of the index it is "
                               "made from.");
        return false;
    }
    if (IndexHeldElsewhere(Target)) {
        Error = QStringLiteral("The index '%1' is open in another copy of Tarn Index, so it cannot "
                               "be replaced.")
                    .arg(Target);
        return false;
    }
    // Built under a name of its own beside the target, which it replaces only when whole.
    const QString part = WorkingNameBeside(Target, QStringLiteral("converting"));
    try {
        BuildIndex(*source, part);
        ReplaceIndexFile(part, Target);
    } catch (const platform::Error& e) {
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
        Error = QStringLiteral("The index '%1' could not be converted: %2")
                    .arg(Source, e.Description());
        return false;
    }
    return true;
}

} // namespace TarnIndex
