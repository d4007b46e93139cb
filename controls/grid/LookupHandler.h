#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <vector>

class QDialog;
class QListWidget;
class QObject;

namespace Ledger {

enum LookupTypes : int {
    eArray = 0,
    eRecordset = 1,
    eDataControl = 2,
};

// One entry of a lookup list.
struct LookupData {
    QVariant Key;
    QVariant Value;
};

// Holds a lookup list of keys and values and shows their values in a lookup window (a window
// with a list box named "lstLookup"). Nothing in the program creates it.
class LookupHandler {
public:
    LookupHandler();

    // Always 0, whatever the list holds.
    qint32 LookupCount() const { return 0; }
    // Index 0 to the count (0 holds nothing); another is errSubscriptOutOfRange.
    QVariant LookupKey(qint32 Index) const;
    QVariant LookupValue(qint32 Index) const;
    // Empties the list and the window's list box.
    void Lookup_Clear();
    // Shows the window modally with its top-left corner at X, Y.
    void ShowLookup(qint32 X, qint32 Y);
    bool SortLookup() const { return m_sortLookup; }
    void SetSortLookup(bool value) { m_sortLookup = value; }
    // Stores the entry, then adds its value to the window's list box: without a window that
    // raises errObjectNotSet, with the entry kept.
    void AddLookup(const QVariant& Key, const QVariant& Value);
    // The window is not owned; its list box is found by name.
    void SetLookupForm(QDialog* value);
    void SetLookupType(LookupTypes value) { m_lookupType = value; }
    // An object kept for a lookup from a record set; not owned.
    QObject* RecordsetObj() const { return m_recordset; }
    void SetRecordsetObj(QObject* value) { m_recordset = value; }
    // The length of the longest value added.
    qint32 LookupMaxLength() const { return m_maxLength; }

private:
    const LookupData& Item(qint32 Index) const;

    LookupTypes m_lookupType = eArray;
    QPointer<QDialog> m_form;
    QPointer<QListWidget> m_list;
    std::vector<LookupData> m_items;
    qint32 m_maxLength = 0;
    bool m_sortLookup = false;
    QPointer<QObject> m_recordset;
};

} // namespace Ledger
