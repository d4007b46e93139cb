#include "app/main/PaneRunRecords.h"

namespace TarnIndex {

bool PaneRunRecords::Read(TNP7Recordset& View) {
    if (!View.ReadAllLocatorFields(m_rows)) return false;
    m_places.clear();
    m_places.reserve(qsizetype(m_rows.size()));
    // From the last place back, so that the first place of a number met twice is kept.
    for (size_t place = m_rows.size(); place-- > 0;)
        m_places.insert(m_rows[place].RecNo, qint64(place));
    // The run starts where the view stands.
    m_place = View.EOF_() ? qint64(m_rows.size()) : -1;
    if (!View.BOF() && !View.EOF_()) Find(View.Bookmark().toInt());
    return true;
}

void PaneRunRecords::MoveFirst() {
    if (!m_rows.empty()) m_place = 0;
}

void PaneRunRecords::MoveLast() {
    if (!m_rows.empty()) m_place = qint64(m_rows.size()) - 1;
}

void PaneRunRecords::MoveNext() {
    if (!EOF_()) ++m_place;
}

void PaneRunRecords::MovePrevious() {
    if (!BOF()) --m_place;
}

bool PaneRunRecords::Find(qint32 RecNo) {
    if (OnRecord() && Current().RecNo == RecNo) return true;
    const auto found = m_places.constFind(RecNo);
    if (found == m_places.cend()) return false;
    m_place = *found;
    return true;
}

const TNP7Recordset::LocatorFields& PaneRunRecords::Current() const {
    static const TNP7Recordset::LocatorFields none;
    return OnRecord() ? m_rows[size_t(m_place)] : none;
}

bool PaneRunRecords::Field(qint16 Index, QVariant& Value) const {
    if (OnRecord()) return TNP7Recordset::LocatorField(Current(), Index, Value);
    // Without a current record every field the record would hold reads as nothing.
    if (!TNP7Recordset::LocatorField(Current(), Index, Value)) return false;
    Value = QVariant();
    return true;
}

} // namespace TarnIndex
