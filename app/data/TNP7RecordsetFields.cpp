#include "app/data/AppGlobals.h"
#include "app/data/CodedText.h"
#include "app/data/CursorErrors.h"
#include "app/data/RecordColumns.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/CommonCode.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/text/TarnText.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <string>

namespace TarnIndex {

namespace {

const QString kTNP7RecordsetFieldsIndexData = QStringLiteral("IndexData");

} // namespace

// ---- Text clean-up and keys

TarnTextbox::TarnText& TNP7Recordset::TextConverter() {
    if (!m_text) m_text = std::make_shared<TarnTextbox::TarnText>();
    return *m_text;
}

QString TNP7Recordset::CleanText(const QString& text) {
    return PairedCodes(TextConverter(), text, true, App::RemoveDoubleSpaces());
}

QString TNP7Recordset::PairCodes(const QString& text) {
    return PairedCodes(TextConverter(), text);
}

std::pair<Galley::Sorting&, Galley::cLocators&> TNP7Recordset::KeyBuilders() const {
    const auto& sorting = Owner().SortingObj();
    const auto& locators = Owner().LocatorsObj();
    if (!sorting || !locators) platform::Raise(platform::errObjectNotSet, kTNP7RecordsetFieldsIndexData);
    return {*sorting, *locators};
}

QString TNP7Recordset::MakeSortKey(const QString& entry, const QString& page) const {
    const auto [sorting, locators] = KeyBuilders();
    return sorting.MakeSortKey(entry, page, locators);
}

QString TNP7Recordset::MakePageKey(const QString& page) const {
    const auto [sorting, locators] = KeyBuilders();
    bool seekSort = false;
    return sorting.MakePageKey(page, locators, seekSort);
}

qint32 TNP7Recordset::HalfMaxKeySize() const {
    if (m_db && m_db->SortingObj()) return m_db->SortingObj()->HalfMaxKeySize();
    return m_halfMaxKeySize;
}

bool TNP7Recordset::SortByPage() const {
    if (m_db && m_db->SortingObj()) return m_db->SortingObj()->SortByPage();
    return m_sortByPage;
}

qint32 TNP7Recordset::SortByPageLevel() const {
    if (m_db && m_db->SortingObj()) return qint32(m_db->SortingObj()->SortByPageLevel());
    return m_sortByPageLevel;
}

// ---- Reading

QString TNP7Recordset::TextField(int position) {
    StepRunner run(kTNP7RecordsetFieldsIndexData);
    QString text;
    run.Step([&] { text = RS().Fields(position).Value().toString(); });
    return text;
}

QVariant TNP7Recordset::ValueField(int position) {
    StepRunner run(kTNP7RecordsetFieldsIndexData);
    QVariant value;
    run.Step([&] {
        value = RS().Fields(position).Value();
        if (value.isNull()) platform::Raise(platform::errInvalidUseOfNull);
    });
    return value;
}

QString TNP7Recordset::Main() {
    return Galley::CommonCode::GetDelimitedField(TextField(colEntry), 1, QStringLiteral("\t"));
}

QString TNP7Recordset::Sub(int level) {
    if (level < 1 || level > 9) platform::Raise(platform::errSubscriptOutOfRange);
    return ReadHeadingLevel(level);
}

QString TNP7Recordset::ReadHeadingLevel(int level) {
    return SplitEntry(TextField(colEntry), smTenLevels).at(level);
}

QString TNP7Recordset::Entry() {
    return TextField(colEntry);
}
QString TNP7Recordset::Page() {
    return TextField(colPage);
}
QString TNP7Recordset::Creator() {
    return TextField(colCreator);
}
QString TNP7Recordset::Editor() {
    return TextField(colEditor);
}
QString TNP7Recordset::SortKey() {
    return RS().Fields(colSortKey).Value().toString();
}
QString TNP7Recordset::PageKey() {
    return RS().Fields(colPageKey).Value().toString();
}
bool TNP7Recordset::Selected() {
    return ValueField(colSelected).toBool();
}
qint32 TNP7Recordset::ID() {
    return ValueField(colID).toInt();
}
QDateTime TNP7Recordset::Created() {
    return ValueField(colCreated).toDateTime();
}
QDateTime TNP7Recordset::Edited() {
    return ValueField(colEdited).toDateTime();
}

qint32 TNP7Recordset::Record() {
    try {
        return RS().Fields(QStringLiteral("Record")).Value().toInt();
    } catch (const platform::Error&) {
        return 0;
    }
}

qint16 TNP7Recordset::LabelID() {
    try {
        return qint16(RS().Fields(colLabel).Value().toInt());
    } catch (const platform::Error& e) {
        if (e.Number() == platform::db::dbErrNoCurrentRecord) return 0;
        RaiseCursorError(ceGetField, QStringLiteral("LabelID (Get)"), e.Number());
    }
}

namespace {

// The columns of ReadLocatorFields, and their values as it answers them.
constexpr int kLocatorColumns[] = {colEntry, colPage, colLabel, colRecord};

void TakeLocatorFields(const QVariant* values, QString& Entry, QString& Page, qint16& LabelID,
                       qint32& RecNo) {
    Entry = values[0].toString();
    Page = values[1].toString();
    LabelID = qint16(values[2].toInt());
    RecNo = values[3].toInt();
}

} // namespace

bool TNP7Recordset::ReadLocatorFields(QString& Entry, QString& Page, qint16& LabelID,
                                      qint32& RecNo) {
    if (!m_db || !m_db->IsOpen()) return false;
    QVariant values[std::size(kLocatorColumns)];
    try {
        RS().FieldValues(kLocatorColumns, values);
    } catch (const platform::Error&) {
        return false;
    }
    TakeLocatorFields(values, Entry, Page, LabelID, RecNo);
    return true;
}

bool TNP7Recordset::ReadAllLocatorFields(std::vector<LocatorFields>& Rows) {
    if (!m_db || !m_db->IsOpen()) return false;
    // The records come in the table's order, and their texts are kept in their stored UTF-8
    // form until all are read; they are then decoded in the view's order, so that a run walking
    // the view meets its texts one after another in memory.
    struct Read {
        // Where the record's entry starts in `texts`; its page follows it.
        qsizetype start = 0;
        qint32 entryLength = -1; // -1 for a Null text
        qint32 pageLength = -1;
        qint32 recNo = 0;
        qint16 labelID = 0;
        bool read = false; // false for a row deleted through another view (left out)
    };
    // By position in the view.
    std::vector<Read> read;
    size_t readCount = 0;
    std::string texts;
    try {
        read.resize(size_t(RS().RecordCount()));
        auto pass = RS().ReadAll(kLocatorColumns);
        // As TakeLocatorFields takes them: appended to `texts`, with its length.
        const auto keep = [&](size_t i) {
            QByteArrayView stored;
            QByteArray converted;
            if (!pass.StoredText(i, stored)) {
                const QString text = pass.Text(i);
                if (text.isNull()) return qint32(-1);
                converted = text.toUtf8();
                stored = converted;
            }
            texts.append(stored.data(), size_t(stored.size()));
            return qint32(stored.size());
        };
        while (pass.Next()) {
            Read& record = read[size_t(pass.Position())];
            record.start = qsizetype(texts.size());
            record.entryLength = keep(0);
            record.pageLength = keep(1);
            record.labelID = qint16(pass.Integer(2));
            record.recNo = qint32(pass.Integer(3));
            record.read = true;
            ++readCount;
        }
    } catch (const platform::Error&) {
        return false;
    }
    const auto decode = [&](qsizetype start, qint32 length) {
        return length < 0 ? QString() : QString::fromUtf8(texts.data() + start, length);
    };
    std::vector<LocatorFields> rows;
    rows.reserve(readCount);
    for (const Read& record : read)
        if (record.read)
            rows.push_back(
                {decode(record.start, record.entryLength),
                 decode(record.start + std::max(record.entryLength, 0), record.pageLength),
                 record.labelID, record.recNo});
    Rows = std::move(rows);
    return true;
}

// ---- Writing

void TNP7Recordset::EditRecord(const std::function<void(StepRunner&)>& write) {
    StepRunner run(kTNP7RecordsetFieldsIndexData);
    if (run.Step([&] { RS().Edit(); })) {
        write(run);
        if (const auto tooLong = run.Failure(platform::db::dbErrFieldTooSmall)) {
            // Nothing of the edit is saved and the caller learns that the value did not fit.
            run.Forget();
            try {
                RS().CancelUpdate();
            } catch (const platform::Error&) {
            }
            platform::Raise(tooLong->Number(), kTNP7RecordsetFieldsIndexData, tooLong->Description());
        }
        if (!run.Step([&] { RS().Update(); })) {
            // Nothing was saved (a read-only index, a full disk): the cursor shows the record as
            // it is stored, and the failure stays pending.
            try {
                RS().CancelUpdate();
            } catch (const platform::Error&) {
            }
        }
    }
    run.Step([&] { Owner().RaiseIndexChangedEvent(); });
}

void TNP7Recordset::SaveEdit(const std::function<void()>& write, bool newRecord) {
    if (newRecord)
        RS().AddNew();
    else
        RS().Edit();
    try {
        write();
        RS().Update();
    } catch (const platform::Error&) {
        RS().CancelUpdate();
        throw;
    }
}

void TNP7Recordset::PutField(StepRunner& run, int position, const QVariant& value) {
    run.Step([&] { RS().Fields(position).SetValue(value); });
}

void TNP7Recordset::Stamp(StepRunner& run) {
    PutField(run, colEditor, m_userInitials);
    PutField(run, colEdited, platform::Now());
}

void TNP7Recordset::WriteHeadingLevel(int level, const QString& text) {
    EditRecord([&](StepRunner& run) {
        QStringList levels = platform::Split(Entry(), QStringLiteral("\t"));
        QString cleaned;
        if (!run.Step([&] { cleaned = CleanText(text); })) return;
        // A level below the deepest one present is reached through empty levels in between.
        while (levels.size() <= level)
            levels.append(QString());
        levels[level] = cleaned;
        const QString joined = JoinEntry(levels);
        PutField(run, colEntry, joined);
        run.Step([&] { RS().Fields(colSortKey).SetValue(MakeSortKey(joined, Page())); });
        Stamp(run);
    });
}

void TNP7Recordset::SetMain(const QString& value) {
    WriteHeadingLevel(0, value);
}

void TNP7Recordset::SetSub(int level, const QString& value) {
    if (level < 1 || level > 9) platform::Raise(platform::errSubscriptOutOfRange);
    WriteHeadingLevel(level, value);
}

void TNP7Recordset::SetEntry(const QString& value) {
    EditRecord([&](StepRunner& run) {
        QStringList levels = platform::Split(value, QStringLiteral("\t"));
        for (QString& level : levels)
            run.Step([&] { level = CleanText(level); });
        const QString joined = JoinEntry(levels);
        PutField(run, colEntry, joined);
        run.Step([&] { RS().Fields(colSortKey).SetValue(MakeSortKey(joined, Page())); });
        Stamp(run);
    });
}

void TNP7Recordset::SetPage(const QString& value) {
    EditRecord([&](StepRunner& run) {
        QString cleaned;
        if (!run.Step([&] { cleaned = CleanText(value); })) return;
        PutField(run, colPage, cleaned);
        run.Step([&] { RS().Fields(colPageKey).SetValue(MakePageKey(cleaned)); });
        Stamp(run);
    });
}

void TNP7Recordset::SetSortKey(const QString& value) {
    EditRecord([&](StepRunner& run) { PutField(run, colSortKey, value); });
}

void TNP7Recordset::SetPageKey(const QString& value) {
    EditRecord([&](StepRunner& run) { PutField(run, colPageKey, value); });
}

void TNP7Recordset::SetSelected(bool value) {
    EditRecord([&](StepRunner& run) { PutField(run, colSelected, value); });
}

void TNP7Recordset::SetCreator(const QString& value) {
    EditRecord([&](StepRunner& run) { PutField(run, colCreator, value); });
}

void TNP7Recordset::SetEditor(const QString& value) {
    EditRecord([&](StepRunner& run) { PutField(run, colEditor, value); });
}

void TNP7Recordset::SetCreated(const QDateTime& value) {
    EditRecord([&](StepRunner& run) { PutField(run, colCreated, value); });
}

void TNP7Recordset::SetEdited(const QDateTime& value) {
    EditRecord([&](StepRunner& run) { PutField(run, colEdited, value); });
}

void TNP7Recordset::SetRecord(qint32 value) {
    EditRecord([&](StepRunner& run) {
        run.Step([&] { RS().Fields(QStringLiteral("Record")).SetValue(value); });
    });
}

void TNP7Recordset::SetLabelID(qint16 value) {
    if (value < 0 || value > 9) return;
    try {
        SaveEdit([&] { RS().Fields(colLabel).SetValue(value); });
        Owner().RaiseIndexChangedEvent();
    } catch (const platform::Error& e) {
        if (e.Number() == platform::db::dbErrNoCurrentRecord) return;
        RaiseCursorError(ceSetField, QStringLiteral("LabelID (Let)"), e.Number());
    }
}

void TNP7Recordset::TouchCurrentRecord() {
    SaveEdit([&] {
        RS().Fields(colEditor).SetValue(m_userInitials);
        RS().Fields(colEdited).SetValue(platform::Now());
    });
    Owner().RaiseIndexChangedEvent();
}

bool TNP7Recordset::UpdateCurrentRecSortKeys() {
    bool moved = false;
    try {
        SaveEdit([&] {
            const QString entry = RS().Fields(colEntry).Value().toString();
            const QString page = RS().Fields(colPage).Value().toString();
            const QString sortKey = MakeSortKey(entry, page);
            const QString pageKey = MakePageKey(page);
            moved = sortKey != RS().Fields(colSortKey).Value().toString() ||
                    pageKey != RS().Fields(colPageKey).Value().toString();
            RS().Fields(colSortKey).SetValue(sortKey);
            RS().Fields(colPageKey).SetValue(pageKey);
        });
        MakeLastModifiedCurrent();
        Owner().RaiseIndexChangedEvent();
    } catch (const platform::Error& e) {
        if (e.Number() == platform::db::dbErrNoCurrentRecord) return false;
        RaiseCursorError(ceEdit, QStringLiteral("UpdateSortKeys"), e.Number());
    }
    return moved;
}

} // namespace TarnIndex
