// The shared data shipped in resources/, read as the program reads configuration texts: the
// tips of the day and the output-format presets.
#include "app/config/ProgramConfigV7.h"
#include "core/format/iDocumentInfo.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

using TarnIndex::ProgramConfigV7;

// A key of a section of a shipped file; empty when missing.
QString Entry(ProgramConfigV7& file, const QString& section, const QString& key, bool& found) {
    file.FindSection(section, found);
    if (!found) return {};
    QVariant value;
    file.FindEntry(key, value, found);
    return found ? value.toString() : QString();
}

// "Count" tips under "Tips", numbered from 1 without a gap, none empty.
TEST(SharedData, TheTipsFileHoldsEveryTipItCounts) {
    ProgramConfigV7 tips;
    qint16 code = 0;
    ASSERT_TRUE(tips.OpenCfg(QStringLiteral(TARN_RESOURCES "/Tips.ini"), code)) << code;
    bool found = false;
    const int count = Entry(tips, QStringLiteral("Tips"), QStringLiteral("Count"), found).toInt();
    ASSERT_TRUE(found);
    ASSERT_GT(count, 0);
    for (int tip = 1; tip <= count; ++tip) {
        const QString text =
            Entry(tips, QStringLiteral("Tips"), QString::number(tip), found).trimmed();
        EXPECT_TRUE(found && !text.isEmpty()) << tip;
        // Every code switched on is switched off again within the tip.
        for (const char* on : {"/b1", "/i1", "/u1"}) {
            const QString off = QString::fromLatin1(on).replace(u'1', u'0');
            EXPECT_EQ(text.count(QLatin1String(on)), text.count(off)) << tip << " " << on;
        }
    }
    Entry(tips, QStringLiteral("Tips"), QString::number(count + 1), found);
    EXPECT_FALSE(found) << "a tip beyond the count";
}

// One section a preset, in the order of the output formats: its name and the start and stop
// codes, extension and new line that choosing it gives.
TEST(SharedData, TheOutputFormatsFileHoldsEachPresetAsTheProgramGivesIt) {
    ProgramConfigV7 presets;
    qint16 code = 0;
    ASSERT_TRUE(presets.OpenCfg(QStringLiteral(TARN_RESOURCES "/Output Formats.ini"), code))
        << code;
    Galley::iDocumentInfo document;
    bool found = false;
    EXPECT_EQ(Entry(presets, QStringLiteral("Output Formats"), QStringLiteral("Count"), found),
              QString::number(document.PresetCount()));
    QString expected;
    for (int preset = 0; preset < document.PresetCount(); ++preset) {
        document.LoadPreset(Galley::OutputFormats(preset));
        const QString section = QStringLiteral("Preset %1").arg(preset);
        const QString codes = document.StartStopCodes()->All();
        expected += QStringLiteral("[%1]\r\nName=%2\r\nCodes=%3\r\n")
                        .arg(section, document.PresetName(preset), codes);
        EXPECT_EQ(Entry(presets, section, QStringLiteral("Name"), found),
                  document.PresetName(preset))
            << preset;
        EXPECT_EQ(Entry(presets, section, QStringLiteral("Codes"), found), codes) << preset;
    }
    if (HasFailure()) ADD_FAILURE() << "expected sections:\n" << expected.toStdString();
}

} // namespace
