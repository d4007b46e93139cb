#include "controls/galley/GalleyState.h"

#include <QVarLengthArray>

#include <algorithm>

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

namespace Galley {

bool RecordSource::MoveFirst() {
    BOF = true;
    m_host->DBMoveFirst(BOF);
    Moved(kFromStart);
    return BOF;
}

bool RecordSource::MoveLast() {
    EOF_ = true;
    m_host->DBMoveLast(EOF_);
    Moved(kNoStep);
    return EOF_;
}

bool RecordSource::MoveNext() {
    const qint32 from = m_walk ? m_walk->current : kNoStep;
    EOF_ = true;
    m_host->DBMoveNext(EOF_);
    if (m_walk && from >= 0 && EOF_) {
        m_walk->seen[size_t(from)].next = kNone;
        Moved(kNoStep);
    } else {
        Moved(from);
    }
    return EOF_;
}

bool RecordSource::MovePrevious() {
    BOF = true;
    m_host->DBMovePrevious(BOF);
    Moved(kNoStep);
    return BOF;
}

bool RecordSource::FindRecord(qint32 RecNo) {
    bool found = false;
    m_host->DBFindRecord(RecNo, found);
    Moved(kNoStep);
    if (found) {
        BOF = false;
        EOF_ = false;
        Reached(RecNo);
    }
    return found;
}

bool RecordSource::FindClosestEntry(const QString& Entry) {
    QString entry = Entry;
    bool found = false;
    m_host->DBFindClosestEntry(entry, found);
    Moved(kNoStep);
    return found;
}

bool RecordSource::QueryBOF() const {
    bool answer = true;
    m_host->DBQueryBOF(answer);
    return answer;
}

bool RecordSource::QueryEOF() const {
    bool answer = true;
    m_host->DBQueryEOF(answer);
    return answer;
}

qint32 RecordSource::QueryRecord() const {
    qint32 recNo = 0;
    m_host->DBQueryRecord(recNo);
    Reached(recNo);
    return recNo;
}

QString RecordSource::QueryEntry() const {
    QString entry;
    m_host->DBQueryEntry(entry);
    ReadEntry(entry);
    return entry;
}

QString RecordSource::QueryField(qint16 FieldNo) const {
    QVariant field;
    m_host->DBQueryField(FieldNo, field);
    return field.toString();
}

qint16 RecordSource::QueryLabel() const {
    qint16 label = 0;
    m_host->DBQueryLabel(label);
    return label;
}

LocatorRecord RecordSource::QueryLocatorRecord() const {
    LocatorRecord record;
    m_host->DBQueryLocatorRecord(record);
    Reached(record.RecNo);
    ReadEntry(record.Entry);
    return record;
}

qint32 RecordSource::QueryRecordCount() const {
    qint32 count = 0;
    m_host->DBQueryRecordCount(count);
    return count;
}

qint32 RecordSource::PlaceOf(const Walk& walk, qint32 RecNo) {
    return RecNo > 0 && size_t(RecNo) < walk.place.size() ? walk.place[size_t(RecNo)] : 0;
}

void RecordSource::Remember(bool On) {
    m_walk = On ? std::make_unique<Walk>() : nullptr;
}

// A move other than a step forward from a known record leaves the current record unknown.
void RecordSource::Moved(qint32 From) const {
    if (!m_walk) return;
    m_walk->current = -1;
    m_walk->from = From;
}

// The host named the current record: a step that led to it is a link of the walk.
void RecordSource::Reached(qint32 RecNo) const {
    if (!m_walk || RecNo <= 0) return;
    Walk& walk = *m_walk;
    if (walk.current >= 0 && walk.seen[size_t(walk.current)].recNo == RecNo) return;
    if (RecNo >= kRememberedRecords) {
        Moved(kNoStep);
        return;
    }
    if (size_t(RecNo) >= walk.place.size())
        walk.place.resize(std::max(size_t(RecNo) + 1, walk.place.size() * 2));
    qint32& placed = walk.place[size_t(RecNo)];
    if (placed == 0) {
        walk.seen.emplace_back();
        walk.seen.back().recNo = RecNo;
        placed = qint32(walk.seen.size());
    }
    // Places are kept from 1, so that 0 is a record not seen yet.
    const qint32 place = placed - 1;
    if (walk.current < 0 && walk.from != kNoStep) {
        if (walk.from >= 0) {
            walk.seen[size_t(walk.from)].next = RecNo;
            walk.seen[size_t(place)].previous = walk.seen[size_t(walk.from)].recNo;
        } else {
            walk.seen[size_t(place)].previous = kNone;
        }
    }
    walk.current = place;
    walk.from = kNoStep;
}

void RecordSource::ReadEntry(const QString& Entry) const {
    if (!m_walk || m_walk->current < 0) return;
    Seen& seen = m_walk->seen[size_t(m_walk->current)];
    seen.entry = Entry;
    seen.read = true;
}

bool RecordSource::Remembered(qint32 RecNo, QString& Entry, QString& Previous,
                              QString& Next) const {
    if (!m_walk) return false;
    const Walk& walk = *m_walk;
    const auto entryOf = [&](qint32 Other, QString& Text) {
        if (Other == kNone) {
            Text.clear();
            return true;
        }
        const qint32 place = PlaceOf(walk, Other);
        if (place == 0 || !walk.seen[size_t(place - 1)].read) return false;
        Text = walk.seen[size_t(place - 1)].entry;
        return true;
    };
    const qint32 place = PlaceOf(walk, RecNo);
    if (place == 0) return false;
    const Seen& seen = walk.seen[size_t(place - 1)];
    return entryOf(RecNo, Entry) && entryOf(seen.previous, Previous) && entryOf(seen.next, Next);
}

namespace {

// The levels of a heading path (levels joined by TAB) one after the other, as views of it.
class LevelReader {
public:
    explicit LevelReader(QStringView path) : m_rest(path) {}
    // The next level; false, with an empty level, once the path has no more.
    bool Next(QStringView& Level) {
        if (m_done) {
            Level = QStringView();
            return false;
        }
        const qsizetype tab = m_rest.indexOf(u'\t');
        if (tab < 0) {
            Level = m_rest;
            m_done = true;
        } else {
            Level = m_rest.first(tab);
            m_rest = m_rest.sliced(tab + 1);
        }
        return true;
    }

private:
    QStringView m_rest;
    bool m_done = false;
};

} // namespace

GalleyState::GalleyState() {
    mPreview[0].LineCount = 1;
    mSorting->SetHost(this);
    mLocators->SetSorting(mSorting);
}

iHeadingStyleInfo& GalleyState::HeadingStyle(int Level) {
    if (Level < -1 || Level > 6) platform::Raise(platform::errSubscriptOutOfRange);
    auto& style = mHeadingStyles[size_t(Level + 1)];
    if (!style) style = std::make_shared<iHeadingStyleInfo>();
    return *style;
}

iCrossRefInfo& GalleyState::XrefInfo(int Index) {
    auto& info = mXrefInfo.at(size_t(Index));
    if (!info) info = std::make_shared<iCrossRefInfo>();
    return *info;
}

iCrossRefInfo* GalleyState::XrefSettings(int Level, bool IsSeeAlso) {
    if (Level < 0 || Level > 6) return nullptr;
    return &XrefInfo((Level > 0 ? 2 : 0) + (IsSeeAlso ? 1 : 0));
}

std::vector<QString> GalleyState::GetEntryLevels() {
    return EntryLevels(source.QueryEntry());
}

std::vector<QString> GalleyState::EntryLevels(const QString& Entry) {
    std::vector<QString> levels;
    EntryLevels(Entry, levels, QString(), {});
    return levels;
}

void GalleyState::EntryLevels(const QString& Entry, std::vector<QString>& Levels,
                              const QString& Known, const std::vector<QString>& KnownLevels) {
    const size_t count = size_t(qMax<qint16>(mSubheadingLevels, 0)) + 1;
    Levels.resize(count);
    // A level's translation depends on its text and on whether the path holds the level at
    // all, so a level read alike anywhere in either path translates alike: earlier levels of
    // Entry, and the levels of Known when KnownLevels gives them.
    struct Part {
        QStringView text;
        bool present = false;
        bool operator==(const Part& other) const {
            return present == other.present && text == other.text;
        }
    };
    const auto read = [count](const QString& path) {
        QVarLengthArray<Part, 8> parts(static_cast<qsizetype>(count));
        LevelReader reader(path);
        for (Part& part : parts)
            part.present = reader.Next(part.text);
        return parts;
    };
    const QVarLengthArray<Part, 8> parts = read(Entry);
    const QVarLengthArray<Part, 8> known =
        KnownLevels.size() == count ? read(Known) : QVarLengthArray<Part, 8>();
    for (size_t i = 0; i < count; ++i) {
        const Part& part = parts[qsizetype(i)];
        const auto alike = [&](const Part& other) { return other == part; };
        if (const auto* k = std::find_if(known.begin(), known.end(), alike); k != known.end()) {
            Levels[i] = KnownLevels[size_t(k - known.begin())];
        } else if (const auto* e = std::find_if(parts.begin(), parts.begin() + qsizetype(i), alike);
                   e != parts.begin() + qsizetype(i)) {
            Levels[i] = Levels[size_t(e - parts.begin())];
        } else {
            Levels[i] = ApplyEntryTranslations(part.present ? part.text.toString() : QString());
        }
    }
}

QString GalleyState::ApplyEntryTranslations(const QString& Text) {
    QString text = Text;
    source.Host().CMDApplyEntryTranslations(text, !mGenerating);
    return text;
}

QString GalleyState::ApplyLocatorTranslations(const QString& Text) {
    QString text = Text;
    source.Host().CMDApplyLocatorTranslations(text, !mGenerating);
    return text;
}

void GalleyState::Notice(const QString& Text) {
    if (!mNotices.contains(Text)) mNotices.append(Text);
}

void GalleyState::ApplyTranslations(QString& Field) {
    source.Host().CMDApplyEntryTranslations(Field, false);
}

bool SameHeading(const std::vector<QString>& A, const std::vector<QString>& B, int UpTo) {
    for (int i = 0; i <= UpTo; ++i) {
        const QStringView a = size_t(i) < A.size() ? QStringView(A[size_t(i)]) : QStringView();
        const QStringView b = size_t(i) < B.size() ? QStringView(B[size_t(i)]) : QStringView();
        if (a != b) return false;
    }
    return true;
}

void ProgressPercent::Report(GalleyHost& Host, qint64 Done, qint64 Total) {
    const qint16 percent =
        Total <= 0 ? 0 : qint16(platform::RoundHalfEven(double(Done) / double(Total) * 100.0));
    if (percent == m_told) return;
    m_told = percent;
    Host.CMDUpdateProgress(percent);
}

int FirstDifferingLevel(QStringView A, QStringView B, int UpTo) {
    LevelReader a(A);
    LevelReader b(B);
    for (int i = 0; i <= UpTo; ++i) {
        QStringView x;
        QStringView y;
        const bool more = a.Next(x);
        if (!b.Next(y) && !more) break;
        if (x != y) return i;
    }
    return UpTo + 1;
}

void GalleyState::SetRangeDash() {
    GalleyState& s = *this;
    const iStartStopCodes& c = *s.mDocumentInfo->StartStopCodes();
    QString dash;
    if (!s.RTFFormat()) {
        dash = c.Dash.isEmpty() ? QStringLiteral("-") : c.Dash;
    } else {
        const QString separator = s.mLocatorInfo->RangeSeparator();
        const QString lower = separator.toLower();
        if (lower == u"hyphen" || lower == u"dash")
            dash = QStringLiteral("-");
        else if (lower == u"en dash")
            dash = s.mGenerating ? QStringLiteral("\\endash ") : QString(QChar(0x2013));
        else if (lower == u"to")
            dash = QStringLiteral(" to ");
        else
            dash = separator;
    }
    s.mLocators->SetDash(dash);
}

bool ItemsHaveKind(const std::vector<LocatorItem>& Items, gleLocatorTypes Kind) {
    return std::any_of(Items.begin(), Items.end(),
                       [Kind](const LocatorItem& item) { return item.Kind == Kind; });
}

} // namespace Galley
