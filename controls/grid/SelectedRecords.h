#pragma once

#include "controls/grid/LedgerTypes.h"

#include <QList>
#include <QVariant>

namespace Ledger {

// The grid's marked records: their bookmarks in the order they were marked (the same bookmark
// may appear twice), how the marking was made and where it started.
class SelectedRecords {
public:
    QList<Bookmark>& SelectedRecs() { return m_recs; }
    const QList<Bookmark>& SelectedRecs() const { return m_recs; }
    srDirection SelDirection() const { return m_direction; }
    void SetSelDirection(srDirection value) { m_direction = value; }
    srSelectTypes SelType() const { return m_type; }
    void SetSelType(srSelectTypes value) { m_type = value; }
    qint32 StartSelectionRow() const { return m_startRow; }
    void SetStartSelectionRow(qint32 value) { m_startRow = value; }
    qint32 SelOffset() const { return m_offset; }
    void SetSelOffset(qint32 value) { m_offset = value; }
    // Empty on a new set; the number 0 after Clear.
    const QVariant& SelTopRow() const { return m_topRow; }
    void SetSelTopRow(const QVariant& value) { m_topRow = value; }
    qint32 SelPos() const { return m_pos; }
    void SetSelPos(qint32 value) { m_pos = value; }

    void Clear();

private:
    QList<Bookmark> m_recs;
    srDirection m_direction = srForward;
    srSelectTypes m_type = srMarkNone;
    qint32 m_startRow = 0;
    qint32 m_offset = 0;
    QVariant m_topRow;
    qint32 m_pos = 0;
};

} // namespace Ledger
