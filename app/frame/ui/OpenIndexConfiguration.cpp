// The open index's configuration with the section groups of the main window's pane, and its
// saving into the open index.
#include "app/frame/ui/OpenIndexConfiguration.h"

#include "app/config/IndexSettings.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/GalleyEngine.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

int PaneSectionGroups::SecGroupCount() const {
    return m_engine.SecGroups().Count();
}

Galley::SectionGroup PaneSectionGroups::SecGroupGet(int index) const {
    const auto group = m_engine.SecGroupGet(index);
    return group ? *group : Galley::SectionGroup();
}

void PaneSectionGroups::SecGroupsClear() {
    m_engine.SecGroupsClear();
}

void PaneSectionGroups::SecGroupAdd(const QString& section, const QString& members, bool suppress,
                                    bool isProtected) {
    m_engine.SecGroupAdd(section, members, suppress, isProtected);
}

void PaneSectionGroups::SecGroupCreateDefaultSections() {
    m_engine.SecGroupCreateDefaultSections();
}

namespace Application {

IndexSettings& OpenIndexSettings() {
    MainViews& views = Views();
    if (!views.Settings) platform::Raise(platform::errObjectNotSet, QStringLiteral("Initializers"));
    return *views.Settings;
}

void SaveOpenIndexConfiguration() {
    IndexSettings& settings = OpenIndexSettings();
    if (Galley::GalleyPane* pane = Views().Preview) {
        PaneSectionGroups groups(pane->Engine());
        SaveIndexConfiguration(groups, settings);
    } else {
        IndexViewHost none;
        SaveIndexConfiguration(none, settings);
    }
}

} // namespace Application
} // namespace TarnIndex
