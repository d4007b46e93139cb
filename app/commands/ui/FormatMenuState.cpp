#include "app/commands/ui/FormatMenu.h"

#include "app/config/PreferenceStore.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/commandbars/CommandBars.h"

namespace TarnIndex {

namespace {

const QString kFormatBand = QStringLiteral("FormatBand");

BandSwitch& formatSwitch() {
    static BandSwitch band(kFormatBand, QStringLiteral("miFormat"));
    return band;
}

} // namespace

void FormatMenu::Disable() {
    formatSwitch().Disable();
}

void FormatMenu::Enable() {
    formatSwitch().Enable();
}

void FormatMenu::UpdateMenus() {
    Application::BandTool(kFormatBand, QStringLiteral("miStrikethru"))
        .SetCaption(ProgramPreferences().GenerateStrikethruAsSmallCaps
                        ? QStringLiteral("Stri&keout (Prints as Small Caps)")
                        : QStringLiteral("Stri&keout"));
    const auto& fonts = Application::Views().Fonts;
    for (int font = 1; font <= 3; ++font)
        Application::BandTool(kFormatBand, QStringLiteral("miAltFont%1").arg(font))
            .SetCaption(QStringLiteral("Alt Font&%1 (").arg(font) +
                        (fonts ? fonts->Font(font) : QString()) + u')');
    Application::GetToolbars().RecalcLayout();
}

} // namespace TarnIndex
