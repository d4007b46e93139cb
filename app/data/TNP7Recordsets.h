#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace TarnIndex {

class TNP7DB;
class TNP7Recordset;

// The named views of one database object, in the order they were added, keyed by name.
class TNP7Recordsets {
public:
    TNP7Recordsets() = default;
    ~TNP7Recordsets() { Clear(); }
    TNP7Recordsets(const TNP7Recordsets&) = delete;
    TNP7Recordsets& operator=(const TNP7Recordsets&) = delete;

    int Count() const { return int(m_views.size()); }
    auto begin() const { return m_views.begin(); }
    auto end() const { return m_views.end(); }
    // By 1-based position or by exact name; none when there is no such view.
    std::shared_ptr<TNP7Recordset> Item(int position) const;
    std::shared_ptr<TNP7Recordset> Item(const QString& name) const;

    // A new view opened on the database object; kept and returned only when it opened.
    std::shared_ptr<TNP7Recordset> Add(TNP7DB* database, const QString& name, qint32 type);
    void Remove(const QString& name);
    void Remove(int position);
    void Clear() { m_views.clear(); }

private:
    std::vector<std::shared_ptr<TNP7Recordset>> m_views;
};

} // namespace TarnIndex
