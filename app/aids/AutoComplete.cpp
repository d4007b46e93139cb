#include "app/aids/AutoComplete.h"

#include "app/config/IndexSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/TableDefCollection.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

namespace TarnIndex {

namespace {

const QString kAutoCompleteTable = QStringLiteral("AutoComplete");
const QString kAutoCompleteSource = QStringLiteral("AutoComplete");
const QString kAutoCompleteColumns = QStringLiteral("(ID counter CONSTRAINT [Primary] PRIMARY KEY, [Text] "
                                        "text(255), Frequency integer, [Last Use] date, "
                                        "SearchKey text(255))");
const QString kAutoCompleteIndex = QStringLiteral("CREATE INDEX Lookup ON [AutoComplete] (SearchKey)");
constexpr int kMaxText = 255;

QString TextOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

} // namespace

std::optional<qsizetype> AutoComplete::TargetStart(const QString& Text, Qt::CaseSensitivity cs) {
    if (Text.startsWith(QLatin1String("see also "), cs)) return 9;
    if (Text.startsWith(QLatin1String("see "), cs)) return 4;
    return std::nullopt;
}

// A row of the list as completion reads it.
struct AutoComplete::Candidate {
    QString Key;
    QString Text;
    qint64 Frequency;
    double LastUse;
    qint64 Id;
    mutable QString Plain;
    mutable bool PlainKnown = false;
};

AutoComplete::AutoComplete() : m_table(kAutoCompleteTable) {}

AutoComplete::~AutoComplete() {
    try {
        if (m_lookup) m_lookup->Close();
    } catch (const platform::Error&) {
    }
}

void AutoComplete::LoadIndexSettings(const IndexSettings& Settings) {
    m_updateEditedEntries = Settings.AutoCompleteUpdateEditedEntries;
    m_settingRemoveTrailingParens = Settings.AutoCompleteRemoveTrailingParens;
}

bool AutoComplete::LookupOpen() const {
    return m_lookup != nullptr;
}

void AutoComplete::OpenLookupCursor() {
    auto rs = DataSrc().DatabaseObj()->OpenRecordset(kAutoCompleteTable, platform::db::dbOpenTable);
    rs->SetIndex(QStringLiteral("Lookup"));
    m_lookup = rs;
}

bool AutoComplete::Uncoded(const QString& Text) {
    // A code starts with "/"; "~" and "<" take part in escaped codes.
    for (const QChar c : Text)
        if (c == u'/' || c == u'~' || c == u'<') return false;
    return true;
}

QString AutoComplete::PlainText(const QString& CodedText) {
    return Uncoded(CodedText) ? CodedText : m_text.PlainText(CodedText);
}

QString AutoComplete::SearchKey(const QString& CodedText) {
    return platform::LCase(PlainText(CodedText)).left(kMaxText);
}

void AutoComplete::Normalise(const QString& Text, QString& Coded, QString& Plain) {
    const QString trimmed = platform::Trim(Text);
    if (Uncoded(trimmed)) {
        Coded = Plain = trimmed;
        return;
    }
    m_text.SetTarnText(trimmed);
    Coded = m_text.GetTarnText();
    Plain = m_text.GetTarnText(TarnTextbox::dfPlain, false, false);
}

bool AutoComplete::Initialize(const QString& IndexPath, bool& ListNeedsRebuild) {
    m_removeTrailingParens = m_settingRemoveTrailingParens;
    m_candidatesValid = false;
    if (m_lookup) {
        try {
            m_lookup->Close();
        } catch (const platform::Error&) {
        }
        m_lookup.reset();
    }
    Data_Generic& data = DataSrc();
    AidSteps run;
    if (!m_table.OpenDatabase(run, IndexPath)) return false;
    const auto db = data.DatabaseObj();

    // The layout of an existing table: four columns is the older one, whose keys are added
    // here; the intermediate one still has the index TextKey, and its list must be rebuilt.
    std::optional<int> columns;
    run.Step(
        [&] { columns = int(platform::db::TableDefCollection(db).Item(kAutoCompleteTable).Fields().size()); });
    if (columns == 4) {
        run.Step([&] {
            platform::db::TableDef table = platform::db::TableDefCollection(db).Item(kAutoCompleteTable);
            table.AppendField(
                table.CreateField(QStringLiteral("SearchKey"), platform::db::dbText, kMaxText));
        });
        run.Step([&] { db->Execute(QStringLiteral("DROP INDEX Lookup ON [AutoComplete]")); });
        run.Step([&] {
            Checked([&] {
                data.AddIndex(kAutoCompleteTable, QStringLiteral("Lookup"), QStringLiteral("SearchKey"), false,
                              false);
            });
        });
        run.Step([&] {
            auto rs = db->OpenRecordset(kAutoCompleteTable, platform::db::dbOpenDynaset);
            FillSearchKeys(*rs, run);
            rs->Close();
        });
    } else if (columns) {
        if (run.Step([&] { db->Execute(QStringLiteral("DROP INDEX TextKey On [AutoComplete]")); }))
            ListNeedsRebuild = true;
    }

    // Opening the data source starts afresh: what failed above is no longer pending.
    run.Forget();
    run.Step([&] {
        Checked([&] { data.OpenRecordsetAsDynaset(kAutoCompleteTable, QStringLiteral("SearchKey")); });
    });
    if (run.Failed()) {
        run.Forget();
        run.Step([&] { CreateAndOpenAutoCompleteTable(); });
        return !run.Failed();
    }
    return run.Step([&] { OpenLookupCursor(); });
}

void AutoComplete::CreateAndOpenAutoCompleteTable() {
    Data_Generic& data = DataSrc();
    m_table.Create(kAutoCompleteColumns, kAutoCompleteIndex);
    Checked([&] { data.OpenRecordsetAsDynaset(kAutoCompleteTable, QStringLiteral("SearchKey")); });
    OpenLookupCursor();
}

void AutoComplete::CloseDataSource() {
    AidSteps run;
    if (m_lookup) {
        run.Step([&] { m_lookup->Close(); });
        m_lookup.reset();
    }
    m_candidatesValid = false;
    m_table.Close();
}

AutoComplete::Found AutoComplete::FindRow(const QString& Text) {
    Found found;
    const QString key = platform::LCase(PlainText(Text));
    if (key.isEmpty()) return found;
    if (!m_lookup) platform::Raise(platform::errObjectNotSet, kAutoCompleteSource);
    platform::db::Recordset& rs = *m_lookup;
    rs.Seek(QStringLiteral("="), {key});
    if (rs.NoMatch()) return found;
    const auto cs = m_ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (TextOf(rs.Fields(QStringLiteral("SearchKey")).Value()) != key) break;
        if (QString::compare(TextOf(rs.Fields(QStringLiteral("Text")).Value()), Text, cs) == 0) {
            found.Yes = true;
            found.Bookmark = rs.Bookmark();
            break;
        }
    }
    return found;
}

void AutoComplete::WriteNewRow(const QString& Coded, const QString& Key, qint32 Frequency,
                               double LastUse, bool StayOnRow) {
    // A row that the lookup cursor need not stay on is appended through the data source's
    // dynaset, which takes it at its end, instead of being placed in the cursor's index order
    // (bulk copies of whole lists).
    const auto dynaset = StayOnRow ? nullptr : DataSrc().RecordsetObj();
    platform::db::Recordset& rs = dynaset ? *dynaset : *m_lookup;
    rs.AddNew();
    rs.Fields(QStringLiteral("Text")).SetValue(Coded.left(kMaxText));
    rs.Fields(QStringLiteral("SearchKey")).SetValue(Key.left(kMaxText));
    rs.Fields(QStringLiteral("Frequency")).SetValue(Frequency);
    rs.Fields(QStringLiteral("Last Use")).SetValue(LastUse);
    rs.Update();
    if (StayOnRow) rs.SetBookmark(rs.LastModified());
}

void AutoComplete::Add(const QString& Text, const QString& OldText, bool IsPageField, bool Quiet) {
    if (Text.isEmpty() || Text.size() > kMaxText) return;
    QString coded, plain;
    Normalise(Text, coded, plain);
    if (plain.isEmpty()) return;
    if (IsPageField) {
        const auto start = TargetStart(platform::LCase(coded.left(9)), Qt::CaseSensitive);
        if (!start) return;
        coded = coded.mid(*start);
        plain = plain.mid(*start);
    }

    AidSteps run;
    Found old, current;
    if (m_updateEditedEntries) run.Step([&] { old = FindRow(OldText); });
    run.Step([&] { current = FindRow(coded); });
    if (run.Failed() && !Quiet) {
        run.Report(1019, kAutoCompleteSource);
        return;
    }

    const double now = platform::ToDateSerial(platform::Now());
    run.Step([&] {
        if (!m_lookup) platform::Raise(platform::errObjectNotSet, kAutoCompleteSource);
        platform::db::Recordset& rs = *m_lookup;
        if (current.Yes || old.Yes) {
            rs.SetBookmark((current.Yes ? current : old).Bookmark.toByteArray());
            const QVariant frequency = rs.Fields(QStringLiteral("Frequency")).Value();
            rs.Edit();
            if (!current.Yes) {
                rs.Fields(QStringLiteral("Text")).SetValue(coded.left(kMaxText));
                rs.Fields(QStringLiteral("SearchKey")).SetValue(SearchKey(coded));
            }
            rs.Fields(QStringLiteral("Frequency")).SetValue(frequency.toLongLong() + 1);
            rs.Fields(QStringLiteral("Last Use")).SetValue(now);
            rs.Update();
        } else {
            WriteNewRow(coded, SearchKey(coded), 1, now, true);
        }
    });
    if (run.Failed() && run.LastNumber() != platform::db::dbErrNoCurrentRecord)
        run.Report(1019, kAutoCompleteSource);
}

void AutoComplete::AddWithoutCheck(const QString& Text, qint32 Frequency, double LastUse) {
    if (Text.isEmpty()) return;
    AidSteps run;
    if (!m_lookup) {
        run.Report(1017, kAutoCompleteSource);
        return;
    }
    if (LastUse == -1.0) LastUse = platform::ToDateSerial(platform::Now());
    QString coded, plain;
    Normalise(Text, coded, plain);
    const QString key = platform::LCase(plain);
    if (key.isEmpty()) return;
    if (!run.Step([&] { WriteNewRow(coded, key, Frequency, LastUse, false); }))
        run.Report(1018, kAutoCompleteSource);
}

void AutoComplete::MergeRecord(const QString& Text, qint32 Frequency, double LastUse) {
    if (Text.isEmpty() || Text.size() > kMaxText) return;
    QString coded, plain;
    Normalise(Text, coded, plain);
    if (plain.isEmpty()) return;
    AidSteps run;
    Found found;
    run.Step([&] { found = FindRow(coded); });
    if (run.Failed()) return;
    run.Step([&] {
        if (!found.Yes) {
            WriteNewRow(coded, SearchKey(coded), Frequency, LastUse, true);
            return;
        }
        platform::db::Recordset& rs = *m_lookup;
        rs.SetBookmark(found.Bookmark.toByteArray());
        const qint64 frequency = rs.Fields(QStringLiteral("Frequency")).Value().toLongLong();
        const QVariant lastUse = rs.Fields(QStringLiteral("Last Use")).Value();
        rs.Edit();
        rs.Fields(QStringLiteral("Frequency")).SetValue(frequency + Frequency);
        if (!lastUse.isNull() && platform::ToDateSerial(lastUse.toDateTime()) > LastUse)
            rs.Fields(QStringLiteral("Last Use")).SetValue(LastUse);
        rs.Update();
    });
    if (run.Failed() && run.LastNumber() != platform::db::dbErrNoCurrentRecord)
        run.Report(1019, kAutoCompleteSource);
}

bool AutoComplete::ExactMatch(const QString& Text, bool IsPageField) {
    if (!m_lookup) {
        platform::MsgBox(QStringLiteral(
            "Application error: Attempt to use the AutoComplete table without first opening it."));
        return false;
    }
    QString target = Text;
    if (IsPageField) {
        const auto start = TargetStart(Text, Qt::CaseSensitive);
        target = start ? Text.mid(*start) : QString();
    }
    if (target.isEmpty()) return false;
    // Every row with the key is looked at, not only the first, so that with letter case
    // counting "Smith" is found after a row "smith".
    return FindRow(target).Yes;
}

void AutoComplete::FillSearchKeys(platform::db::Recordset& Rows, AidSteps& Run) {
    platform::db::Transaction transaction;
    if (!Rows.BOF() || !Rows.EOF_()) Rows.MoveFirst();
    for (; !Rows.EOF_(); Rows.MoveNext()) {
        Run.Step([&] {
            const QString key = SearchKey(TextOf(Rows.Fields(QStringLiteral("Text")).Value()));
            Rows.Edit();
            Rows.Fields(QStringLiteral("SearchKey")).SetValue(key);
            Rows.Update();
        });
    }
    transaction.Commit();
}

void AutoComplete::Resort() {
    AidSteps run;
    Data_Generic& data = DataSrc();
    run.Step([&] {
        const auto rs = data.RecordsetObj();
        if (!rs) platform::Raise(platform::errObjectNotSet, kAutoCompleteSource);
        FillSearchKeys(*rs, run);
    });
    if (run.Failed()) run.Report(1018, kAutoCompleteSource);
}

QString AutoComplete::Text() {
    return TextOf(m_table.Field(QStringLiteral("Text")));
}

QString AutoComplete::Frequency() {
    return FieldText(m_table.Field(QStringLiteral("Frequency")));
}

void AutoComplete::SetFrequency(const QString& value) {
    Checked([&] { DataSrc().SetFields(QStringLiteral("Frequency"), value); });
}

QVariant AutoComplete::LastUse() {
    return m_table.Field(QStringLiteral("Last Use"));
}

void AutoComplete::SetLastUse(const QVariant& value) {
    QVariant stored = value;
    if (value.typeId() == QMetaType::QDateTime) stored = platform::ToDateSerial(value.toDateTime());
    Checked([&] { DataSrc().SetFields(QStringLiteral("Last Use"), stored); });
}

// Completion.

const std::vector<AutoComplete::Candidate>& AutoComplete::Candidates() {
    const AidTable::Version version = m_table.CurrentVersion();
    if (m_candidatesValid && version.Connection == m_candidatesConnection &&
        version.Number == m_candidatesVersion)
        return m_candidates;
    const auto db = DataSrc().DatabaseObj();
    if (!db) platform::Raise(platform::errObjectNotSet, kAutoCompleteSource);
    platform::db::Connection& link = db->Link();
    const QString select =
        QStringLiteral(
            "SELECT \"SearchKey\", \"Text\", \"Frequency\", \"Last Use\", \"ID\" FROM ") +
        platform::db::QuoteIdentifier(kAutoCompleteTable);
    const auto read = [](const platform::db::Connection::Statement& query) {
        Candidate row;
        row.Key = platform::LCase(query.Text(0));
        row.Text = query.Text(1).toString();
        row.Frequency = query.IsNull(2) ? std::numeric_limits<qint64>::min() : query.Int64(2);
        row.LastUse = query.IsNull(3) ? -std::numeric_limits<double>::infinity() : query.Double(3);
        row.Id = query.Int64(4);
        return row;
    };
    const auto byKey = [](const Candidate& a, const Candidate& b) { return a.Key < b.Key; };

    // After a few row changes (a use recorded while typing) only those rows are read again.
    std::optional<std::vector<platform::db::Connection::RowChange>> changes;
    if (m_candidatesValid && version.Connection == m_candidatesConnection)
        changes = link.ChangesSince(kAutoCompleteTable, m_candidatesVersion);
    if (changes && changes->size() < 1000) {
        std::vector<qint64> ids;
        for (const auto& change : *changes)
            ids.push_back(change.Rowid);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        std::erase_if(m_candidates, [&](const Candidate& row) {
            return std::binary_search(ids.begin(), ids.end(), row.Id);
        });
        const QString one = select + QStringLiteral(" WHERE rowid = ?");
        for (const qint64 id : ids) {
            auto query = link.Prepare(one); // a cached statement, reset when it goes
            query.Bind(1, id);
            if (!query.Step()) continue; // deleted
            Candidate row = read(query);
            m_candidates.insert(
                std::upper_bound(m_candidates.begin(), m_candidates.end(), row, byKey),
                std::move(row));
        }
    } else {
        m_candidates.clear();
        auto query = link.Prepare(select);
        while (query.Step())
            m_candidates.push_back(read(query));
        std::sort(m_candidates.begin(), m_candidates.end(), byKey);
    }
    m_candidatesConnection = version.Connection;
    m_candidatesVersion = version.Number;
    m_candidatesValid = true;
    return m_candidates;
}

QString AutoComplete::PlainOf(const Candidate& candidate) {
    if (!candidate.PlainKnown) {
        candidate.Plain = PlainText(candidate.Text);
        candidate.PlainKnown = true;
    }
    return candidate.Plain;
}

QString AutoComplete::LookupCompletion(const QString& Typed) {
    if (Typed.isEmpty()) return {};
    const std::vector<Candidate>& rows = Candidates();
    const QString prefix = platform::LCase(Typed);
    auto it =
        std::lower_bound(rows.begin(), rows.end(), prefix,
                         [](const Candidate& row, const QString& key) { return row.Key < key; });
    const auto cs = m_ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const Candidate* best = nullptr;
    for (; it != rows.end() && it->Key.startsWith(prefix); ++it) {
        if (best && (it->Frequency < best->Frequency ||
                     (it->Frequency == best->Frequency &&
                      (it->LastUse < best->LastUse ||
                       (it->LastUse == best->LastUse && it->Id > best->Id)))))
            continue;
        // The proposal begins with what was typed, so the typed text is never replaced.
        if (!PlainOf(*it).startsWith(Typed, cs)) continue;
        best = &*it;
    }
    return best ? best->Text : QString();
}

QString AutoComplete::StripTrailingParens(const QString& Proposal, int Position) {
    m_text.SetTarnText(Proposal);
    const QString plain = m_text.GetTarnText(TarnTextbox::dfPlain, false, false);
    const int p = platform::InStr(plain, u" (");
    if (p >= 1 && Position < p) {
        const auto& runs = m_text.Segments();
        const int count = runs->Count();
        if (count > 0 && runs->Item(count)->Text() == QLatin1String(")")) {
            for (int i = count - 1; i >= 1; --i) {
                if (runs->Item(i)->Text() != QLatin1String("(")) continue;
                for (int j = count; j >= i; --j)
                    runs->Remove(j);
                break;
            }
        }
    }
    return m_text.RTrimStr(m_text.GetTarnText());
}

void AutoComplete::Rebuild(const std::vector<Use>& Uses) {
    // The rows Add would make, in the order it would make them: one per distinct text (letter
    // case counting unless IgnoreCase), the first text seen kept.
    struct Row {
        QString Coded;
        qint32 Frequency;
    };
    std::vector<Row> rows;
    QHash<QString, size_t> positions;
    for (const Use& use : Uses) {
        if (use.Text.isEmpty() || use.Text.size() > kMaxText) continue;
        QString coded, plain;
        Normalise(use.Text, coded, plain);
        if (plain.isEmpty()) continue;
        if (use.IsPageField) {
            const auto start = TargetStart(platform::LCase(coded.left(9)), Qt::CaseSensitive);
            if (!start) continue;
            coded = coded.mid(*start);
        }
        coded = coded.left(kMaxText);
        const QString identity = m_ignoreCase ? coded.toLower() : coded;
        const auto found = positions.constFind(identity);
        if (found != positions.cend()) {
            ++rows[*found].Frequency;
        } else {
            positions.insert(identity, rows.size());
            rows.push_back({coded, 1});
        }
    }
    AidSteps run;
    run.Step([&] {
        if (!m_lookup) platform::Raise(platform::errObjectNotSet, kAutoCompleteSource);
        const double now = platform::ToDateSerial(platform::Now());
        platform::db::Transaction transaction;
        DataSrc().Clear();
        for (const Row& row : rows)
            WriteNewRow(row.Coded, SearchKey(row.Coded), row.Frequency, now, false);
        transaction.Commit();
    });
    m_candidatesValid = false;
    if (const auto dynaset = DataSrc().RecordsetObj()) run.Step([&] { dynaset->Requery(); });
    if (run.Failed()) run.Report(1019, kAutoCompleteSource);
}

} // namespace TarnIndex
