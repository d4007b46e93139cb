#include "controls/galley/GalleyState.h"

#include <algorithm>

#include "platform/runtime/Error.h"

namespace Galley {

bool RecordSource::MoveFirst() {
    BOF = true;
    m_host->DBMoveFirst(BOF);
    return BOF;
}

bool RecordSource::MoveLast() {
    EOF_ = true;
    m_host->DBMoveLast(EOF_);
    return EOF_;
}

bool RecordSource::MoveNext() {
    EOF_ = true;
    m_host->DBMoveNext(EOF_);
    return EOF_;
}

bool RecordSource::MovePrevious() {
    BOF = true;
    m_host->DBMovePrevious(BOF);
    return BOF;
}

bool RecordSource::FindRecord(qint32 RecNo) {
    bool found = false;
    m_host->DBFindRecord(RecNo, found);
    if (found) {
        BOF = false;
        EOF_ = false;
    }
    return found;
}

bool RecordSource::FindClosestEntry(const QString& Entry) {
    QString entry = Entry;
    bool found = false;
    m_host->DBFindClosestEntry(entry, found);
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
    return recNo;
}

QString RecordSource::QueryEntry() const {
    QString entry;
    m_host->DBQueryEntry(entry);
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
    return record;
}

qint32 RecordSource::QueryRecordCount() const {
    qint32 count = 0;
    m_host->DBQueryRecordCount(count);
    return count;
}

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
    const QStringList parts = Entry.split(QLatin1Char('\t'));
    std::vector<QString> levels(size_t(qMax<qint16>(mSubheadingLevels, 0)) + 1);
    for (size_t i = 0; i < levels.size() && i < size_t(parts.size()); ++i)
        levels[i] = parts[qsizetype(i)];
    for (QString& level : levels)
        level = ApplyEntryTranslations(level);
    return levels;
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
        const QString a = size_t(i) < A.size() ? A[size_t(i)] : QString();
        const QString b = size_t(i) < B.size() ? B[size_t(i)] : QString();
        if (a != b) return false;
    }
    return true;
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
