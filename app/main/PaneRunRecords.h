#pragma once

#include "app/data/TNP7Recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <vector>

namespace TarnIndex {

// The records of a pane's view read in one go for a run over the whole index, with a current
// record of their own that moves as the view's would: before the first, on a record, or past
// the last. Between the run's start and end nothing changes the records, so the answers are the
// view's, without a statement per record.
class PaneRunRecords {
public:
    // False when the view cannot be read in one go (the view then answers as before).
    bool Read(TNP7Recordset& View);

    bool BOF() const { return m_place < 0 || m_rows.empty(); }
    bool EOF_() const { return m_place >= qint64(m_rows.size()) || m_rows.empty(); }
    // As the view's moves: a move past either end stays there, a move on an empty view does
    // nothing.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // The first record of that number in the view's order; the current record stays when
    // there is none.
    bool Find(qint32 RecNo);
    qint64 Count() const { return qint64(m_rows.size()); }
    // The current record's place from 0, -1 when there is none.
    qint64 Place() const { return OnRecord() ? m_place : -1; }
    // The current record, or an empty one (record 0, no texts) when there is none: the view's
    // answers without a current record.
    const TNP7Recordset::LocatorFields& Current() const;
    // A numbered field as the view's Fields answers it (1 the record number, 2 to 11 the heading
    // levels, 12 the page field); false for a field it does not hold.
    bool Field(qint16 Index, QVariant& Value) const;

private:
    bool OnRecord() const { return !BOF() && !EOF_(); }

    std::vector<TNP7Recordset::LocatorFields> m_rows;
    // The first place of each record number.
    QHash<qint32, qint64> m_places;
    qint64 m_place = -1;
};

} // namespace TarnIndex
