#include "GalleyFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Galley;

namespace tests {

void AddFixtureRecords(MemoryIndexHost& host) {
    QFile file(QStringLiteral(TARN_TEST_DATA "/galley/fixture.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the fixture index is missing";
        return;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        QStringList fields = line.split(u'|');
        const QString page = fields.takeFirst();
        const qint16 label = qint16(fields.takeFirst().toInt());
        host.Add(fields.join(u'\t'), page, label);
    }
}

std::unique_ptr<GalleySetup> MakeFixture(FixtureStyle style) {
    auto setup = std::make_unique<GalleySetup>();
    AddFixtureRecords(setup->host);

    iIndexInfo& index = setup->index;
    index.SetSubheadingLevels(2);
    index.SetIntroductoryNote(QStringLiteral(
        "Page numbers in /i1italics/i0 refer to figures./nlRanges run \"from, to\"."));
    index.SepStyle()->Font()->SetBold(true);
    index.HeadingStyle(0)->Font()->SetBold(false);
    index.HeadingStyle(2)->Font()->SetItalic(true);
    if (style == FixtureStyle::RunIn) {
        iHeadingStyleInfo& sub1 = *index.HeadingStyle(1);
        sub1.SetPrefix(1, QStringLiteral(": "));
        sub1.SetPrefixCondition(1, pfcParentPrecedes);
        sub1.SetPrefix(2, QStringLiteral("; "));
        sub1.SetPrefixCondition(2, pfcAlways);
        iHeadingStyleInfo& sub2 = *index.HeadingStyle(2);
        sub2.SetPrefix(1, QStringLiteral(", "));
        sub2.SetPrefixCondition(1, pfcAlways);
    }

    iLocatorInfo& locators = setup->locators;
    locators.MainSeeXrefInfo()->SetPlacement(Xrefs_AfterHeading);
    locators.MainSeeAlsoXrefInfo()->SetPlacement(Xrefs_Last);
    locators.MainSeeAlsoXrefInfo()->SetOrphanPlacement(XrefOrphansLast);
    locators.MainSeeAlsoXrefInfo()->SetOrphanPrefix(QStringLiteral(". "));
    locators.MainSeeAlsoXrefInfo()->SetSmallCaps(true);
    locators.Sub1SeeXRefInfo()->SetPlacement(Xrefs_AsSubheading);
    locators.Sub1SeeXRefInfo()->SetPrefix(QString());
    locators.Sub1SeeAlsoXRefInfo()->SetPlacement(Xrefs_Bottom);
    locators.Sub1SeeAlsoXRefInfo()->SetPrefix(QString());
    setup->engine.SecGroupCreateDefaultSections();
    setup->engine.SetCommasInsideQuotes(true);
    return setup;
}

void ApplySettings(GalleyEngine& engine, const iIndexInfo& index, const iSortingInfo& sorting,
                   const iLocatorInfo& locators, iDocumentInfo& document, OutputFormats format) {
    document.LoadPreset(format);
    document.SetOutputFormat(format);
    engine.SetConfig_IndexInfo(index);
    engine.SetConfig_SortingInfo(sorting);
    engine.SetConfig_LocatorInfo(locators);
    engine.SetConfig_DocumentInfo(document);
    engine.SetFontsAndColors(*index.Fonts(), 10, TarnTextbox::TarnIndexColors());
}

void ApplySettings(GalleyEngine& engine, MemoryIndexHost& host, const iIndexInfo& index,
                   const iSortingInfo& sorting, const iLocatorInfo& locators,
                   iDocumentInfo& document, OutputFormats format) {
    ApplySettings(engine, index, sorting, locators, document, format);
    host.Sort(engine);
}

void GalleySetup::Apply(OutputFormats format) {
    ApplySettings(engine, host, index, sorting, locators, document, format);
}

QByteArray GalleySetup::Generate(QString* status) {
    const QString path = dir.filePath(QStringLiteral("index.out"));
    engine.SetFilename(path);
    QString result;
    engine.GenerateForPrint(result);
    if (status)
        *status = result;
    else
        EXPECT_EQ(result, QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

void SetPicture(GalleyEngine& Engine, qint32 Height, qint32 Lines) {
    GalleyState& s = Engine.State();
    s.mPictureHeight = Height;
    s.mColumnWidth = 300;
    s.mLines = Lines;
    s.mPageLines = Lines;
    s.mLineTarget = Lines + 3;
}

QString GoldenExtension(OutputFormats format) {
    switch (format) {
    case PresetRTF:
    case PresetRTFClean:
    case PresetRTFSpaces:
    case PresetRTFTabs:
        return QStringLiteral("rtf");
    case PresetHTML:
        return QStringLiteral("htm");
    default:
        return QStringLiteral("txt");
    }
}

} // namespace tests
