#include "IndexGenerator.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "platform/db/DBEngine.h"

#include <QRandomGenerator>
#include <QStringList>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

const char* const kNouns[] = {
    "abbeys",    "agriculture", "apple trees", "architecture", "astronomy",  "bees",
    "birds",     "bridges",     "canals",      "castles",      "cathedrals", "cattle",
    "children",  "churches",    "climate",     "coal mining",  "commerce",   "customs",
    "dairies",   "diseases",    "drainage",    "education",    "elections",  "enclosures",
    "famine",    "farming",     "ferries",     "festivals",    "fisheries",  "floods",
    "forests",   "gardens",     "geology",     "guilds",       "harbours",   "harvests",
    "hospitals", "housing",     "industry",    "inns",         "islands",    "justice",
    "labour",    "lakes",       "landowners",  "law courts",   "libraries",  "lighthouses",
    "manors",    "maps",        "markets",     "medicine",     "mills",      "monasteries",
    "music",     "newspapers",  "orchards",    "parishes",     "poetry",     "ports",
    "poverty",   "prisons",     "quarries",    "railways",     "religion",   "rivers",
    "roads",     "schools",     "shipping",    "slate",        "songs",      "taxes",
    "textiles",  "theatre",     "tithes",      "tourism",      "trade",      "universities",
    "villages",  "wages",       "weather",     "wells",        "wool",       "workhouses"};
const char* const kPlaces[] = {"Aberdeen", "Bath",    "Cardiff",   "Dover",  "Exeter",
                               "Galway",   "Hull",    "Inverness", "Kendal", "Lincoln",
                               "Montréal", "Norwich", "Oban",      "Perth",  "Ripon",
                               "Sligo",    "Truro",   "Ulm",       "Wells",  "York"};
const char* const kQualifiers[] = {"history of",         "in the Middle Ages",
                                   "decline of",         "and the Church",
                                   "regulation of",      "accounts of",
                                   "nineteenth century", "/b1statistics/b0",
                                   "/i1maps/i0",         "origins",
                                   "twentieth century",  "and trade"};
const char* const kRoman[] = {"i",   "ii",   "iii", "iv", "v",  "vi",
                              "vii", "viii", "ix",  "x",  "xi", "xii"};

template <typename T, size_t N> QString Pick(QRandomGenerator& random, const T (&items)[N]) {
    return QString::fromUtf8(items[random.bounded(int(N))]);
}

} // namespace

SortingObjects MakeSortingObjects() {
    SortingObjects objects{std::make_shared<Galley::Sorting>(),
                           std::make_shared<Galley::cLocators>()};
    objects.sorting->SetSubheadingLevels(6);
    objects.locators->SetSorting(objects.sorting);
    return objects;
}

GeneratedRecord Generate(quint32 seed, int n, int crossReferencesPerCent) {
    QRandomGenerator random(seed * 1000003u + quint32(n));
    GeneratedRecord record;
    QString main = Pick(random, kNouns);
    if (random.bounded(3) == 0) main = Pick(random, kPlaces);
    if (random.bounded(4) == 0) main += QStringLiteral(", ") + Pick(random, kPlaces);
    QStringList levels{main};
    const int depth = random.bounded(3);
    if (depth >= 1) levels << Pick(random, kQualifiers);
    if (depth >= 2) levels << (random.bounded(2) ? Pick(random, kPlaces) : Pick(random, kNouns));
    record.entry = levels.join(u'\t');

    const int kind = random.bounded(20);
    const int page = 1 + random.bounded(900);
    if (kind == 0)
        record.page = QStringLiteral("see also ") + Pick(random, kNouns);
    else if (kind == 1)
        record.page = QStringLiteral("see ") + Pick(random, kPlaces);
    else if (kind < 4)
        record.page = Pick(random, kRoman);
    else if (kind < 7)
        record.page = QStringLiteral("%1-%2").arg(page).arg(page + 1 + random.bounded(12));
    else if (kind == 7)
        record.page = QStringLiteral("%1:%2").arg(1 + random.bounded(3)).arg(page);
    else
        record.page = QString::number(page);
    if (kind <= 1 && n % 10 >= crossReferencesPerCent) record.page = QString::number(page);
    return record;
}

void CreateIndex(TarnIndex::TNP7DB& db, const QString& path, int records, quint32 seed,
                 int crossReferencesPerCent) {
    qint32 error = 0;
    if (!db.CreateIndexDatabase(path, error) || !db.OpenDB(path, nullptr, error))
        throw std::runtime_error("the index could not be created");
    auto& grid = *db.GridRS();
    for (int start = 0; start < records; start += 2000) {
        grid.StartTransaction();
        for (int n = start; n < std::min(records, start + 2000); ++n) {
            const GeneratedRecord record = Generate(seed, n, crossReferencesPerCent);
            grid.AddEntry(record.entry, record.page);
        }
        grid.EndTransaction();
    }
}

GeneratedIndex& Generated(int records, int crossReferencesPerCent) {
    static std::map<std::pair<int, int>, std::unique_ptr<GeneratedIndex>> generated;
    auto& slot = generated[{records, crossReferencesPerCent}];
    if (!slot) {
        slot = std::make_unique<GeneratedIndex>();
        slot->path = slot->dir.filePath(QStringLiteral("Generated.tr7"));
        TarnIndex::TNP7DB db;
        db.SetSortingObj(slot->objects.sorting, slot->objects.locators);
        CreateIndex(db, slot->path, records, 7, crossReferencesPerCent);
        db.CloseDB();
    }
    return *slot;
}

OpenIndex::OpenIndex(int records, int crossReferencesPerCent)
    : generated(Generated(records, crossReferencesPerCent)),
      db(std::make_shared<TarnIndex::TNP7DB>()) {
    db->SetSortingObj(generated.objects.sorting, generated.objects.locators);
    db->SetUserInitials(QStringLiteral("BEN"));
    qint32 error = 0;
    if (!db->OpenDB(generated.path, nullptr, error)) throw std::runtime_error("open failed");
    TarnIndex::App::DB() = db;
}

OpenIndex::~OpenIndex() {
    db->CloseDB();
    TarnIndex::App::DB().reset();
}

} // namespace bench
