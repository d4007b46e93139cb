// Readers of configuration texts: the one stored in every index (with the settings records
// inside it) and the version-6 text converted from earlier indexes.
#include "tests/fuzz/FuzzTargets.h"

#include "app/config/IndexConfigV6.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/config/Indexv6Config.h"
#include "app/config/ProgramConfigV7.h"
#include "app/config/V6Settings.h"
#include "core/format/iCrossRefInfo.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeaderInfo.h"
#include "core/format/iHeadingStyleInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iPageSetupInfo.h"
#include "core/format/iParagraphInfo.h"
#include "core/format/iSectionInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/format/iStartStopCodes.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnIndexLabels.h"
#include "core/text/iStyle.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "tests/support/ListPane.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace fuzz {

namespace {

// The record's text must read back as itself once the reader has made it its own: a record
// that changes on every save and load loses settings a little at a time.
template <typename Record> void roundTrip(const QString& text) {
    try {
        Record first;
        first.SetAll(text);
        const QString written = first.All();
        Record second;
        second.SetAll(written);
        if (second.All() != written)
            qFatal("a settings record does not read back as written:\n%s\n%s", qPrintable(written),
                   qPrintable(second.All()));
    } catch (const platform::Error&) {
    }
}

} // namespace

void SettingsRecords(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    // The first byte picks the record, so one corpus serves every kind.
    const QString text = InputText(data + 1, size - 1);
    switch (data[0] % 15) {
    case 0:
        roundTrip<Galley::iIndexInfo>(text);
        break;
    case 1:
        roundTrip<Galley::iDocumentInfo>(text);
        break;
    case 2:
        roundTrip<Galley::iSortingInfo>(text);
        break;
    case 3:
        roundTrip<Galley::iLocatorInfo>(text);
        break;
    case 4:
        roundTrip<Galley::iCrossRefInfo>(text);
        break;
    case 5:
        roundTrip<Galley::iSectionInfo>(text);
        break;
    case 6:
        roundTrip<Galley::iHeadingStyleInfo>(text);
        break;
    case 7:
        roundTrip<Galley::iParagraphInfo>(text);
        break;
    case 8:
        roundTrip<Galley::iStartStopCodes>(text);
        break;
    case 9:
        roundTrip<Galley::iHeaderInfo>(text);
        break;
    case 10:
        roundTrip<Galley::iPageSetupInfo>(text);
        break;
    case 11:
        roundTrip<TarnTextbox::iStyle>(text);
        break;
    case 12:
        roundTrip<TarnTextbox::TarnIndexFonts>(text);
        break;
    case 13:
        roundTrip<TarnTextbox::TarnIndexColors>(text);
        break;
    default:
        roundTrip<TarnTextbox::TarnIndexLabels>(text);
        break;
    }
}

void ConfigV7(const std::uint8_t* data, std::size_t size) {
    // One index-like database with its configuration table, made once and kept open to the end
    // of the process.
    static std::shared_ptr<platform::db::Database>* held = nullptr;
    static QTemporaryDir dir;
    if (!held) {
        held = new std::shared_ptr<platform::db::Database>(
            platform::db::DBEngine::CreateDatabase(dir.filePath(QStringLiteral("config.tr7"))));
        platform::db::Database* db = held->get();
        TarnIndex::ProgramConfigV7 config;
        qint16 code = 0;
        if (!config.OpenFromDatabase(*db, QStringLiteral("Index_Configuration"),
                                     QStringLiteral("Data"), code))
            qFatal("no configuration table");
        config.CloseFromDatabase();
    }
    platform::db::Database* db = held->get();
    {
        auto rs =
            db->OpenRecordset(QStringLiteral("Index_Configuration"), platform::db::dbOpenTable);
        if (rs->RecordCount() == 0) {
            rs->AddNew();
        } else {
            rs->MoveFirst();
            rs->Edit();
        }
        rs->Fields(QStringLiteral("Data")).SetValue(InputText(data, size));
        rs->Update();
    }
    tests::ListPane pane;
    TarnIndex::IndexV7Config config(pane);
    TarnIndex::IndexSettings settings;
    try {
        if (config.GetIndexConfiguration(*db, settings, false))
            config.SaveIndexConfiguration(*db, settings);
    } catch (const platform::Error&) {
    }
    if (platform::db::DBEngine::TransactionLevel() != 0)
        qFatal("reading a configuration left a transaction open");
}

void ConfigV6(const std::uint8_t* data, std::size_t size) {
    TarnIndex::Indexv6Config config;
    config.OpenInMemory(InputText(data, size));
    TarnIndex::V6Settings settings;
    try {
        TarnIndex::ReadV6Settings(config, settings);
    } catch (const platform::Error&) {
    }
    config.CloseFromDatabase();
}

} // namespace fuzz
