#pragma once

#include "controls/tabs/Tarn_TabStrip.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace tests {

// A strip whose captions have fixed widths (pixels by caption, 6 pixels a character for the
// rest), so that layouts do not depend on the fonts installed; it logs its events.
class TestStrip : public TarnTabCtrl::Tarn_TabStrip {
public:
    explicit TestStrip(QWidget* parent = nullptr) : Tarn_TabStrip(parent) {
        const auto log = [this](const char* name) {
            return [this, name](qint16 number, const QString& caption) {
                events << QStringLiteral("%1(%2,%3)")
                              .arg(QLatin1String(name))
                              .arg(number)
                              .arg(caption);
            };
        };
        connect(this, &Tarn_TabStrip::TabClick, this, log("TabClick"));
        connect(this, &Tarn_TabStrip::TabHover, this, log("TabHover"));
        connect(this, &Tarn_TabStrip::LoadSettings, this, log("LoadSettings"));
        connect(this, &Tarn_TabStrip::SaveSettings, this, log("SaveSettings"));
        connect(this, &Tarn_TabStrip::Initialized, this,
                [this] { events << QStringLiteral("Initialized"); });
    }

    QStringList TakeEvents() {
        QStringList taken = events;
        events.clear();
        return taken;
    }

    QHash<QString, int> widths;
    QStringList events;

protected:
    double CaptionWidth(const QString& caption) override {
        return 15.0 * widths.value(caption, int(caption.size()) * 6);
    }
};

} // namespace tests
