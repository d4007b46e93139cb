// The output presets against "Output Formats.ini", a golden file of every preset's codes.
#include "core/format/iDocumentInfo.h"
#include "platform/runtime/CodePage.h"
#include "tests/core/format/FormatTestSupport.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

using namespace Galley;

namespace {

struct PresetCodes {
    QString name;
    int preset = -1;
    QMap<QString, QString> codes;
};

// Sections of "Key="value"" lines; the value is everything between the first and last quote.
std::vector<PresetCodes> ReadPresetFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<PresetCodes> presets;
    for (const QString& line : platform::SplitLines(platform::DecodeTextFile(file.readAll()))) {
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[')) {
            presets.push_back({line.mid(1, line.size() - 2), -1, {}});
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (key == "Preset")
            presets.back().preset = value.toInt();
        else
            presets.back().codes[key] = value.mid(1, value.lastIndexOf('"') - 1);
    }
    return presets;
}

// Every code of the object by the key the file uses.
QMap<QString, QString> CodesOf(iStartStopCodes& c) {
    QMap<QString, QString> codes;
    for (const auto& [name, code] : tests::SingleCodes(c))
        codes[name] = *code;
    for (int i = 0; i < iStartStopCodes::ListCount; ++i) {
        codes[QStringLiteral("HeadingOn%1").arg(i)] = c.HeadingOn(i);
        codes[QStringLiteral("HeadingOff%1").arg(i)] = c.HeadingOff(i);
        codes[QStringLiteral("FontOn%1").arg(i)] = c.FontOn(i);
        codes[QStringLiteral("FontOff%1").arg(i)] = c.FontOff(i);
    }
    return codes;
}

void FillEveryCode(iStartStopCodes& c) {
    for (int i = 0; i < iStartStopCodes::ListCount; ++i) {
        c.SetHeadingOn(i, "h");
        c.SetHeadingOff(i, "h");
        c.SetFontOn(i, "f");
        c.SetFontOff(i, "f");
    }
    for (const auto& [name, code] : tests::SingleCodes(c))
        *code = "old";
    c.NewLine = nlNone;
    c.UserCodes = "mine";
}

} // namespace

TEST(OutputPresets, MatchThePresetFile) {
    const auto presets =
        ReadPresetFile(QStringLiteral(TARN_TEST_DATA "/format/Output Formats.ini"));
    ASSERT_EQ(presets.size(), 10u);
    for (const PresetCodes& expected : presets) {
        SCOPED_TRACE(expected.name.toStdString());
        iDocumentInfo document;
        EXPECT_EQ(document.PresetName(expected.preset), expected.name);
        document.SetOutputFormat(PresetQuarkXPress);
        FillEveryCode(*document.StartStopCodes());
        document.LoadPreset(OutputFormats(expected.preset));

        const auto actual = CodesOf(*document.StartStopCodes());
        for (auto it = actual.begin(); it != actual.end(); ++it)
            EXPECT_EQ(it.value(), expected.codes.value(it.key())) << it.key().toStdString();
        for (auto it = expected.codes.begin(); it != expected.codes.end(); ++it)
            EXPECT_TRUE(actual.contains(it.key())) << "unknown key " << it.key().toStdString();
        EXPECT_EQ(document.StartStopCodes()->NewLine, nlCRLF);
        EXPECT_EQ(document.StartStopCodes()->UserCodes, "mine");
        EXPECT_EQ(document.OutputFormat(), PresetQuarkXPress);
    }
}

TEST(OutputPresets, NamesCountAndOutOfRange) {
    iDocumentInfo document;
    EXPECT_EQ(document.PresetCount(), 10);
    EXPECT_EQ(document.PresetName(10), "");
    EXPECT_EQ(document.PresetName(-1), "");
    EXPECT_EQ(document.PresetName(7), "HTML (Hyper Text Markup Language)");

    document.LoadPreset(PresetText);
    const QString textCodes = document.StartStopCodes()->All();
    document.LoadPreset(OutputFormats(10));
    document.LoadPreset(OutputFormats(-1));
    EXPECT_EQ(document.StartStopCodes()->All(), textCodes);

    document.StartStopCodes()->UserCodes = "u";
    document.LoadPreset(PresetRTF);
    iStartStopCodes expected;
    expected.UserCodes = "u";
    EXPECT_EQ(document.StartStopCodes()->All(), expected.All());
}

TEST(OutputPresets, NestedObjectsStayTheSame) {
    iDocumentInfo document;
    const auto codes = document.StartStopCodes();
    const auto header = document.Header();
    const auto page = document.PageSetup();
    iDocumentInfo other;
    other.Header()->SetRightCaption("Other");
    document.SetAll(other.All());
    document.LoadPreset(PresetHTML);
    document.Initialize();
    EXPECT_EQ(document.StartStopCodes(), codes);
    EXPECT_EQ(document.Header(), header);
    EXPECT_EQ(document.PageSetup(), page);
    EXPECT_EQ(header->RightCaption(), "Index");
    EXPECT_EQ(document.Footer()->RightCaption(), "");
}
