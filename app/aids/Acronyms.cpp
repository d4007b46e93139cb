#include "app/aids/Acronyms.h"

#include "app/data/HeadingPaths.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace TarnIndex {

namespace {

const QString kAcronymsTable = QStringLiteral("Acronyms");
const QString kAcronymsSource = QStringLiteral("AcronymData");
const QString kAcronymsColumns = QStringLiteral(
    "(ID counter CONSTRAINT [Primary] PRIMARY KEY, Acronym text(6), Expansion text(255))");
const QString kAcronymsIndex = QStringLiteral("CREATE INDEX Sorted ON [Acronyms] (Acronym)");
const QString kAcronym = QStringLiteral("Acronym");
const QString kExpansion = QStringLiteral("Expansion");

} // namespace

Acronyms::Acronyms() : m_table(kAcronymsTable) {}

Acronyms::~Acronyms() = default;

QString Acronyms::Acronym() {
    return FieldText(m_table.Field(kAcronym));
}

void Acronyms::SetAcronym(const QString& value) {
    Checked([&] { DataSrc().SetFields(kAcronym, value); });
}

QString Acronyms::Expansion() {
    return FieldText(m_table.Field(kExpansion));
}

void Acronyms::SetExpansion(const QString& value) {
    Checked([&] { DataSrc().SetFields(kExpansion, value); });
}

bool Acronyms::Initialize(const QString& IndexPath) {
    Data_Generic& data = DataSrc();
    AidSteps run;
    if (!m_table.OpenDatabase(run, IndexPath)) return false;
    const auto openTable = [&] {
        return run.Step([&] {
            Checked([&] { data.OpenRecordsetAsTable(kAcronymsTable, QStringLiteral("Primary")); });
        });
    };
    if (openTable()) return true;
    run.Forget();
    if (openTable()) return true;
    run.Forget();
    return run.Step([&] { CreateAndOpenAcronymTable(); });
}

void Acronyms::CreateAndOpenAcronymTable() {
    m_table.Create(kAcronymsColumns, kAcronymsIndex);
    Checked([&] { DataSrc().OpenRecordsetAsTable(kAcronymsTable, QStringLiteral("Sorted")); });
}

bool Acronyms::ACRFindBySortKey(const QString& Operator, const QString& Value) {
    static const QStringList operators{QStringLiteral("="), QStringLiteral("<>"),
                                       QStringLiteral("<"), QStringLiteral("<="),
                                       QStringLiteral(">"), QStringLiteral(">=")};
    const QString op = Operator.trimmed();
    if (!operators.contains(op)) platform::Raise(platform::errInvalidProcedureCall, kAcronymsSource);
    const auto db = DataSrc().DatabaseObj();
    if (!db) platform::Raise(platform::errObjectNotSet, kAcronymsSource);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT ID FROM [Acronyms] WHERE Acronym ") + op +
                                    QStringLiteral(" '") + SqlQuote(Value) + u'\'',
                                platform::db::dbOpenDynaset);
    const bool found = !rs->EOF_();
    rs->Close();
    return found;
}

void Acronyms::AddNew(const QString& Acronym, const QString& Expansion, bool SkipCheck) {
    if (Acronym.isEmpty()) return;
    AidSteps run;
    if (!SkipCheck) {
        bool present = false;
        run.Step([&] { present = ACRFindBySortKey(QStringLiteral("="), Acronym); });
        if (present) {
            run.Report(1002, kAcronymsSource, kComponentErrorBase);
            return;
        }
    }
    Data_Generic& data = DataSrc();
    run.Step([&] { Checked([&] { data.AppendBlank(); }); });
    run.Step([&] { Checked([&] { data.SetFields(kAcronym, Acronym); }); });
    run.Step([&] { Checked([&] { data.SetFields(kExpansion, Expansion); }); });
    if (run.Failed()) run.Report(1007, kAcronymsSource, kComponentErrorBase);
}

void Acronyms::CompressAcronyms() {
    m_table.DeleteIncompleteRows(kAcronym, kExpansion);
}

QString Acronyms::LookupExpansion(const QString& Acronym) {
    if (Acronym == QLatin1String("<new acronym>")) return {};
    Data_Generic& data = DataSrc();
    data.MoveFirst();
    for (; !data.TailOFile(); data.MoveNext()) {
        if (Acronyms::Acronym() == Acronym) return Expansion();
    }
    return {};
}

bool Acronyms::FindExpansion(const QString& Acronym, QString& Expansion) {
    const auto db = DataSrc().DatabaseObj();
    if (!db) return false;
    // The index finds the rows equal without regard to case; the exact one is picked here.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Acronym, Expansion FROM [Acronyms] "
                                               "WHERE Acronym = '") +
                                    SqlQuote(Acronym) + QStringLiteral("' ORDER BY ID"),
                                platform::db::dbOpenDynaset);
    bool found = false;
    for (; !rs->EOF_() && !found; rs->MoveNext()) {
        if (FieldText(rs->Fields(kAcronym).Value()) != Acronym) continue;
        Expansion = FieldText(rs->Fields(kExpansion).Value());
        found = true;
    }
    rs->Close();
    return found;
}

} // namespace TarnIndex
