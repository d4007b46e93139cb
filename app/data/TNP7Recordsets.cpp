#include "app/data/TNP7Recordsets.h"

#include "app/data/TNP7Recordset.h"

namespace TarnIndex {

std::shared_ptr<TNP7Recordset> TNP7Recordsets::Item(int position) const {
    if (position < 1 || position > Count()) return {};
    return m_views[position - 1];
}

std::shared_ptr<TNP7Recordset> TNP7Recordsets::Item(const QString& name) const {
    for (const auto& view : m_views)
        if (view->Name() == name) return view;
    return {};
}

std::shared_ptr<TNP7Recordset> TNP7Recordsets::Add(TNP7DB* database, const QString& name,
                                                   qint32 type) {
    auto view = std::make_shared<TNP7Recordset>();
    view->SetName(name);
    view->SetRecordsetType(type);
    view->OpenTNP7Recordset(database, type, 0);
    if (!view->IsOpen()) return {};
    m_views.push_back(view);
    return view;
}

void TNP7Recordsets::Remove(const QString& name) {
    for (auto it = m_views.begin(); it != m_views.end(); ++it) {
        if ((*it)->Name() == name) {
            m_views.erase(it);
            return;
        }
    }
}

void TNP7Recordsets::Remove(int position) {
    if (position >= 1 && position <= Count()) m_views.erase(m_views.begin() + (position - 1));
}

} // namespace TarnIndex
