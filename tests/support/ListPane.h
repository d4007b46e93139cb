#pragma once

#include "app/config/IndexViewHost.h"

#include <vector>

namespace tests {

// A formatted-index pane that keeps its section groups in a list; its defaults are two groups.
class ListPane : public TarnIndex::IndexViewHost {
public:
    int SecGroupCount() const override { return int(groups.size()); }
    Galley::SectionGroup SecGroupGet(int index) const override { return groups.at(index - 1); }
    void SecGroupsClear() override { groups.clear(); }
    void SecGroupAdd(const QString& section, const QString& members, bool suppress,
                     bool isProtected) override {
        groups.push_back({section, members, suppress, isProtected});
    }
    void SecGroupCreateDefaultSections() override {
        groups = {{"Symbols", "(no members)", false, true}, {"A", "Aa", false, false}};
    }
    std::vector<Galley::SectionGroup> groups;
};

} // namespace tests
