#include "app/config/iSearchData.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Error.h"

#include <QStringList>
#include <algorithm>

namespace TarnIndex {

using namespace TarnFindReplace;

namespace {

const QString kSearchDataTag = QStringLiteral("<SD>");
constexpr int kSearchDataFieldCount = 31;
constexpr int kFirstReplaceField = 10;

bool InRange(int index) {
    return index >= 1 && index <= iSearchData::kMaxLines;
}

} // namespace

iSearchData::iSearchData() {
    Clear();
}

std::shared_ptr<iFindData> iSearchData::FindData(int Index) const {
    if (!InRange(Index)) return nullptr;
    auto& slot = m_findData[Index - 1];
    if (!slot) slot = std::make_shared<iFindData>();
    return slot;
}

void iSearchData::SetFindData(int Index, std::shared_ptr<iFindData> value) {
    if (InRange(Index)) m_findData[Index - 1] = std::move(value);
}

std::shared_ptr<iReplaceData> iSearchData::ReplaceData(int Index) const {
    if (!InRange(Index)) return nullptr;
    auto& slot = m_replaceData[Index - 1];
    if (!slot) slot = std::make_shared<iReplaceData>();
    return slot;
}

void iSearchData::SetReplaceData(int Index, std::shared_ptr<iReplaceData> value) {
    if (InRange(Index)) m_replaceData[Index - 1] = std::move(value);
}

bool iSearchData::Matched(int Index) const {
    return InRange(Index) && m_matched[Index - 1];
}

void iSearchData::SetMatched(int Index, bool value) {
    if (InRange(Index)) m_matched[Index - 1] = value;
}

QString iSearchData::All() const {
    using Galley::BoolText;
    QStringList values;
    for (int i = 1; i <= kMaxLines; ++i)
        values << FindData(i)->All();
    for (int i = 1; i <= kMaxLines; ++i)
        values << ReplaceData(i)->All();
    values << QString::number(m_findDataCount) << QString::number(m_replaceDataCount)
           << QString::number(m_direction) << BoolText(m_groupResults) << BoolText(m_reserved)
           << BoolText(m_not) << QString::number(m_searchType) << BoolText(m_usePatterns) << m_name
           << BoolText(m_execute) << BoolText(m_wholeField);
    return values.join(kSearchDataTag);
}

void iSearchData::SetAll(const QString& value) {
    const Galley::RecordReader record(value, kSearchDataTag, kSearchDataFieldCount, Galley::ReaderKind::Tolerant,
                                      QStringLiteral("iSearchData"));
    for (int i = 1; i <= kMaxLines; ++i)
        FindData(i)->SetAll(record.Field(i - 1));
    for (int i = 1; i <= kMaxLines; ++i) {
        try {
            ReplaceData(i)->SetAll(record.Field(kFirstReplaceField + i - 1));
        } catch (const platform::Error&) {
            // A damaged replace line keeps what it has read so far; the search still loads.
        }
    }
    // A count beyond the ten lines would send the engine to lines that do not exist.
    const auto lineCount = [](qint16 count) {
        return qint16(std::clamp<int>(count, 0, kMaxLines));
    };
    record.Apply(20,
                 [&](const QString& f) { m_findDataCount = lineCount(Galley::TextToInt16(f)); });
    record.Apply(21,
                 [&](const QString& f) { m_replaceDataCount = lineCount(Galley::TextToInt16(f)); });
    record.Int16(22, m_direction);
    record.Boolean(23, m_groupResults);
    record.Boolean(24, m_reserved);
    record.Boolean(25, m_not);
    record.Int16(26, m_searchType);
    record.Boolean(27, m_usePatterns);
    record.Text(28, m_name);
    record.Boolean(29, m_execute);
    record.Boolean(30, m_wholeField);
}

void iSearchData::CreateDefaultName() {
    const int count = std::min<int>(m_findDataCount, kMaxLines);
    if (count <= 0) return;
    const auto lineText = [this](int i) {
        const QString text = FindData(i)->FindWhat();
        return text.isEmpty() ? QStringLiteral("<empty>") : text;
    };
    if (count == 1) {
        m_name = lineText(1);
        return;
    }
    QString name = QStringLiteral("(") + lineText(1);
    for (int i = 2; i <= count; ++i) {
        switch (FindData(i - 1)->Options()) {
        case foPlus:
            name += QStringLiteral(") + (") + lineText(i);
            break;
        case foAnd:
            name += QStringLiteral(") & (") + lineText(i);
            break;
        case foOr:
            name += QStringLiteral(") | (") + lineText(i);
            break;
        default:
            break;
        }
    }
    m_name = name + QStringLiteral(")");
}

void iSearchData::Clear() {
    m_findDataCount = 0;
    m_lastFoundField = -1;
    m_direction = 0;
    m_searchType = 0;
    m_groupResults = false;
    m_reserved = false;
    m_not = false;
    m_usePatterns = false;
    m_wholeField = false;
    m_matched.fill(false);
    m_matchData.Clear();
}

} // namespace TarnIndex
