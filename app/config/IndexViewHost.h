#pragma once

#include "core/format/SectionGroup.h"

#include <QString>

namespace TarnIndex {

// What the index configuration needs from the formatted-index pane: its section groups,
// numbered from 1. Without a pane the defaults hold no group and ignore changes.
class IndexViewHost {
public:
    virtual ~IndexViewHost() = default;

    virtual int SecGroupCount() const { return 0; }
    virtual Galley::SectionGroup SecGroupGet(int index) const {
        Q_UNUSED(index);
        return {};
    }
    virtual void SecGroupsClear() {}
    virtual void SecGroupAdd(const QString& section, const QString& members, bool suppress,
                             bool isProtected) {
        Q_UNUSED(section);
        Q_UNUSED(members);
        Q_UNUSED(suppress);
        Q_UNUSED(isProtected);
    }
    virtual void SecGroupCreateDefaultSections() {}
};

} // namespace TarnIndex
