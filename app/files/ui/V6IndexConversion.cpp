#include "app/files/ui/V6IndexConversion.h"

#include "app/aids/AidMigration.h"
#include "app/config/IndexConfigV6.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/config/IndexViewHost.h"
#include "app/config/Indexv6Config.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/frame/ui/ViewPositioning.h"
#include "core/format/iIndexInfo.h"
#include "core/text/TarnIndexColors.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/jet/JetDatabase.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TarnIndex {

namespace {

// The version-6 file beside Path: "<name>.trx", the extension in any letter case (an exact
// match first).
QString V6Sibling(const QString& Path) {
    const QFileInfo info(Path);
    const QString wanted = info.completeBaseName() + QStringLiteral(".trx");
    const QDir folder = info.absoluteDir();
    if (QFileInfo(folder.filePath(wanted)).isFile()) return folder.filePath(wanted);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(name);
    return folder.filePath(wanted);
}

QVariant DateOf(const platform::JetValue& value) {
    return value.IsNull() ? QVariant() : QVariant(platform::FromDateSerial(value.ToDate()));
}

// The version-6 records into the open new index, numbered from 1; raises on the first that
// cannot be read or written. True when a record was deleted in version 6.
bool V6IndexConversionCopyRecords(const platform::JetDatabase& v6, const QString& table, TNP7Recordset& grid) {
    auto rows = v6.OpenTable(table);
    ShowConversionProgress(v6, table);
    DataViewHost& views = App::ViewHost();
    bool deleted = false;
    qint32 number = 0;
    for (; !rows->AtEnd(); rows->MoveNext()) {
        const auto flag = [&](QStringView name) {
            const int at = rows->FieldIndex(name);
            return at >= 0 && !rows->Field(at).IsNull() && rows->Field(at).ToBoolean();
        };
        qint16 label = 0;
        if (flag(u"Deleted")) {
            label = 1;
            deleted = true;
        }
        if (flag(u"Marked")) label = 2;
        // The heading path in the stored form, each level ended by a tab, its codes paired.
        const QString entry = JoinEntry(
            platform::Split(grid.PairCodes(Convertv6RecToV7(rows->Field(u"Entry").ToText())),
                            QStringLiteral("\t")));
        grid.WriteWholeRecord(
            true, ++number, entry, grid.PairCodes(Convertv6RecToV7(rows->Field(u"Page").ToText())),
            false, label, rows->Field(u"Owner").ToText(), rows->Field(u"Editor").ToText(),
            DateOf(rows->Field(u"DateCreated")), DateOf(rows->Field(u"DateEdited")));
        views.UpdateProgress(number);
    }
    views.ClearStatus();
    return deleted;
}

} // namespace

qint64 ShowConversionProgress(const platform::JetDatabase& Source, const QString& Table) {
    qint64 total = 0;
    for (auto count = Source.OpenTable(Table); !count->AtEnd(); count->MoveNext())
        ++total;
    DataViewHost& views = App::ViewHost();
    views.ReportProgress(QStringLiteral("Converting..."), 0, 0, qint32(total));
    views.UpdateProgress(0);
    return total;
}

QString Convertv6RecToV7(const QString& Text) {
    return QString(Text)
        .replace(QStringLiteral("/z1"), QStringLiteral("/y2"))
        .replace(QStringLiteral("/z0"), QStringLiteral("/y0"));
}

void ConvertV6Template(const QString& Path, const JetOpener& OpenJet) {
    const QFileInfo info(Path);
    const QString target =
        info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".tp7"));
    const auto v6 = OpenJet ? OpenJet(Path) : platform::OpenJetDatabase(Path);
    const QString part = target + QStringLiteral(".converting");
    QFile::remove(part);
    try {
        {
            const auto database = platform::db::DBEngine::CreateDatabase(part);
            Indexv6Config reader;
            IndexViewHost groups;
            IndexV7Config store(groups);
            IndexSettings settings;
            ConvertV6Configuration(*v6, *database, reader, store, settings, AidMigrationTargets());
            database->Close();
        }
        CopyIndexFile(part, target);
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    QFile::remove(part);
}

bool AskKeepDeletedRecords() {
    const QString crlf = QStringLiteral("\r\n");
    return platform::MsgBox(
               QStringLiteral("Your version v6.0 index contained Deleted records.") + crlf + crlf +
                   QStringLiteral("You may choose to keep the deleted records or have those "
                                  "records deleted from the version 7.0 index. If you choose to "
                                  "keep the records, they will be converted to Labeled records. "
                                  "The label name will be 'Deleted'.") +
                   crlf + crlf + QStringLiteral("What would you like to do? "),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Deleted records exist")) == platform::vbYes;
}

bool ConvertV6Index(IndexWindowHost& Host, TNP7DB& Database, const JetOpener& OpenJet,
                    QString& FileName, bool UseV60dTable,
                    const std::function<bool()>& KeepDeleted) {
    std::shared_ptr<platform::JetDatabase> v6;
    try {
        const QString v6Path = V6Sibling(FileName);
        v6 = OpenJet ? OpenJet(v6Path) : platform::OpenJetDatabase(v6Path);
    } catch (const platform::Error&) {
    }
    if (!v6) {
        platform::MsgBox(QStringLiteral(
            "The index could not be created because the v6 index could not be opened."));
        return false;
    }
    const QFileInfo info(FileName);
    FileName = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".tr7"));
    if (QFileInfo::exists(FileName)) {
        platform::MsgBox(QStringLiteral(
            "A version 7.0 file with the same name already exists. The file cannot be converted. "
            "If you want to convert this v6.0 file you must rename it first."));
        return false;
    }

    // The new index is made under a name of its own and renamed when whole.
    const QString part = FileName + QStringLiteral(".converting");
    QFile::remove(part);
    qint32 error = 0;
    const auto discard = [&](const QString& reason) {
        Database.CloseDB();
        QFile::remove(part);
        App::ViewHost().ClearStatus();
        platform::MsgBox(QStringLiteral("The index could not be converted: ") + reason +
                             QStringLiteral(" No new index was written."),
                         platform::vbCritical, QStringLiteral("Error"));
        return false;
    };
    if (!Database.CreateIndexDatabase(part, error) ||
        !Database.OpenDB(part, Host.TextConverter(), error))
        return discard(QStringLiteral("the new index could not be created."));
    try {
        Indexv6Config reader;
        IndexV7Config store(Host.SectionGroups(), &Database);
        IndexSettings& settings = Host.Settings();
        ConvertV6Configuration(*v6, *Database.DatabaseObject(), reader, store, settings,
                               AidMigrationTargets());
        Database.SetUserInitials(ProgramPreferences().Initials);
        Database.SetSubheadingLevels(settings.IndexInfo().SubheadingLevels());
        const QString table =
            UseV60dTable ? QStringLiteral("Tarn Index v60d") : QStringLiteral("Tarn Index v60");
        // The records are written in one commit: a failure discards the whole file anyway.
        platform::db::Transaction transaction;
        const bool deleted = V6IndexConversionCopyRecords(*v6, table, *Database.GridRS());
        transaction.Commit();
        if (deleted) {
            if (KeepDeleted && KeepDeleted()) {
                // Label names are the program's: the name holds for label 1 in every index.
                if (const auto& colors = Application::Views().Colors)
                    colors->SetLabelName(1, QStringLiteral("Deleted"));
            } else {
                Database.Database()->Execute(
                    QStringLiteral("DELETE FROM [Index_70] WHERE [Label] = 1"));
            }
        }
    } catch (const platform::Error& e) {
        return discard(e.Description());
    }
    Database.CloseDB();
    if (!QFile::rename(part, FileName)) {
        QFile::remove(part);
        return discard(QStringLiteral("the new index could not be given its name."));
    }
    return true;
}

} // namespace TarnIndex
