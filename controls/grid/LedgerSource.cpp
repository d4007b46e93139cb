// The record source: every request the grid makes of its host, each preset with the answer the
// grid takes when the host leaves it alone.
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"

#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

namespace Ledger {

namespace {

// A field value as the grid holds it: text, a null value as the empty text, a truth value in
// the words the records use.
QString FieldText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

} // namespace

void Ledger::SourceMoveFirst() {
    if (m_host) m_host->DBMoveFirst();
}

void Ledger::SourceMoveLast() {
    if (m_host) m_host->DBMoveLast();
}

void Ledger::SourceMoveNext() {
    if (m_host) m_host->DBMoveNext();
}

void Ledger::SourceMovePrevious() {
    if (m_host) m_host->DBMovePrevious();
}

bool Ledger::SourceGotoBookmark(Bookmark Bookmark) {
    bool found = false;
    if (!m_host) return found;
    try {
        m_host->DBGotoBookmark(Bookmark, found);
    } catch (const platform::Error&) {
        return false;
    }
    return found;
}

void Ledger::SourceGotoAbsolutePosition(qint64 Index) {
    if (m_host) m_host->DBGotoAbsolutePosition(Index);
}

qint64 Ledger::SourceAbsolutePosition() {
    qint64 index = 0;
    if (m_host) m_host->DBQueryAbsolutePosition(index);
    return index;
}

bool Ledger::SourceBOF() {
    bool isBOF = false;
    if (m_host) m_host->DBQueryBOF(isBOF);
    return isBOF;
}

bool Ledger::SourceEOF() {
    bool isEOF = false;
    if (m_host) m_host->DBQueryEOF(isEOF);
    return isEOF;
}

Bookmark Ledger::SourceBookmark() {
    Bookmark bookmark = 0;
    if (!m_host) return bookmark;
    try {
        m_host->DBQueryBookmark(bookmark);
    } catch (const platform::Error&) {
        return 0;
    }
    return bookmark;
}

QString Ledger::SourceField(int FieldNo) {
    QVariant value;
    if (m_host) m_host->DBQueryField(FieldNo, value);
    return FieldText(value);
}

int Ledger::SourceFieldCount() {
    int count = 0;
    if (m_host) m_host->DBQueryFieldCount(count);
    return count;
}

QString Ledger::SourceFieldName(int FieldNo) {
    QString name = QStringLiteral("Field") + QString::number(FieldNo);
    if (m_host) m_host->DBQueryFieldName(FieldNo, name);
    return name;
}

qint32 Ledger::SourceFieldSize(int FieldNo) {
    qint32 size = 50;
    if (m_host) m_host->DBQueryFieldSize(FieldNo, size);
    return size;
}

qint32 Ledger::SourceFieldType(int FieldNo) {
    qint32 type = 10;
    if (m_host) m_host->DBQueryFieldType(FieldNo, type);
    return type;
}

bool Ledger::SourceAllowEdit(int FieldNo) {
    bool value = true;
    if (m_host) m_host->DBQueryAllowEdit(FieldNo, value);
    return value;
}

bool Ledger::SourceAllowZeroLength(int FieldNo) {
    bool value = true;
    if (m_host) m_host->DBQueryAllowZeroLength(FieldNo, value);
    return value;
}

bool Ledger::SourceAutoIncrement(int FieldNo) {
    bool value = false;
    if (m_host) m_host->DBQueryAutoIncrement(FieldNo, value);
    return value;
}

qint64 Ledger::SourceRecordCount() {
    qint64 count = 0;
    if (m_host) m_host->DBQueryRecordCount(count);
    return count;
}

int Ledger::SourceCompareBookmarks(Bookmark Bookmark1, Bookmark Bookmark2) {
    int comparison = 0;
    if (m_host) m_host->DBQueryCompareBookmarks(Bookmark1, Bookmark2, comparison);
    return comparison;
}

int Ledger::SourceLabel() {
    int label = 0;
    if (m_host) m_host->DBQueryLabeled(label);
    return label;
}

// The host works on its own copy of the value. A failure is reported and the grid goes on.
void Ledger::SourceSaveField(int FieldNo, const QVariant& Value) {
    QVariant value = Value;
    try {
        if (m_host) m_host->DBSaveField(FieldNo, value);
    } catch (const platform::Error& e) {
        QString name;
        try {
            name = m_fields->Item(FieldNo)->Name();
        } catch (const platform::Error&) {
        }
        platform::MsgBox(QStringLiteral("Save error in field '") + name + QStringLiteral("': ") +
                         e.Description());
    }
}

QVector<QVariant> Ledger::SourceReadRecord() {
    QVector<QVariant> values(m_fieldCount);
    if (m_host)
        for (int i = 1; i <= m_fieldCount; ++i)
            m_host->DBQueryField(i, values[i - 1]);
    return values;
}

void Ledger::SourceSaveRecord(QVector<QVariant>& Values, const QVector<bool>& Modified) {
    if (!m_host) return;
    for (int i = 1; i <= m_fieldCount && i <= Values.size() && i <= Modified.size(); ++i)
        if (Modified[i - 1]) m_host->DBSaveField(i, Values[i - 1]);
}

} // namespace Ledger
