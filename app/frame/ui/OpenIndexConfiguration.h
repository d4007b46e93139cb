#pragma once

#include "app/config/IndexViewHost.h"

namespace Galley {
class GalleyEngine;
} // namespace Galley

namespace TarnIndex {

struct IndexSettings;

// The index configuration's view of a formatted-index pane: its section groups.
class PaneSectionGroups : public IndexViewHost {
public:
    explicit PaneSectionGroups(Galley::GalleyEngine& engine) : m_engine(engine) {}
    int SecGroupCount() const override;
    Galley::SectionGroup SecGroupGet(int index) const override;
    void SecGroupsClear() override;
    void SecGroupAdd(const QString& section, const QString& members, bool suppress,
                     bool isProtected) override;
    void SecGroupCreateDefaultSections() override;

private:
    Galley::GalleyEngine& m_engine;
};

namespace Application {

// The settings of the open index (Application::Views); raises "Object variable not set" when
// the main window holds none.
IndexSettings& OpenIndexSettings();
// Saves the open index's configuration (the formatted-index pane's section groups and the
// index's settings) into the open index.
void SaveOpenIndexConfiguration();

} // namespace Application
} // namespace TarnIndex
