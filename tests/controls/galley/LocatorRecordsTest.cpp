// The locator and cross-reference texts of an edited entry, loaded from the host's records.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

// Page fields become the locator text and the cross-reference text; the latter carries the
// prefix of its first cross-reference, and a target of the other kind its own (so that editing
// the text keeps each record's kind); prefixes are found in any letter case.
TEST(LocatorRecords, EntryTextsAndItems) {
    struct Case {
        QStringList fields;
        QString pages;
        QString xrefs;
    };
    const Case cases[] = {
        {{"12", "see Cats", "15", "see also Dogs"}, "12, 15", "see Cats; see also Dogs"},
        {{"see A", "see also B"}, "", "see A; see also B"},
        {{"See also A", "SEE B"}, "", "see also A; see B"},
        {{"/b1 3/b0"}, "/b1 3/b0", ""},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.join('|').toStdString());
        MemoryIndexHost host;
        GalleyEngine engine(&host);
        qint32 first = 0;
        for (const QString& field : c.fields) {
            const qint32 rec = host.Add("Animals", field);
            if (!first) first = rec;
        }
        // A record of a subheading and one of another heading take no part.
        host.Add("Animals\tdomestic", "9");
        const qint32 other = host.Add("Birds", "4");
        if (!first) first = other;
        host.Sort(engine);
        QString pages = "x", xrefs = "x";
        engine.Edits().LoadLocatorRecords(first, 0, pages, xrefs);
        if (c.fields.isEmpty()) {
            EXPECT_EQ(pages, "4");
            continue;
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(xrefs, c.xrefs);
        // One item per record of the entry, in the order of the host's view.
        std::vector<qint32> records;
        for (const MemoryIndexHost::Record& r : host.Records())
            if (r.Entry == "Animals") records.push_back(r.RecNo);
        const auto& items = engine.State().mEditLocators;
        ASSERT_EQ(items.size(), records.size());
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].RecNo, records[i]);
    }
}

// A record with a heading below the level asked for is not the entry's: nothing is loaded, and
// a host that answers nothing leaves both texts empty.
TEST(LocatorRecords, NothingForADeeperRecordOrASilentHost) {
    MemoryIndexHost host;
    GalleyEngine engine(&host);
    const qint32 deeper = host.Add("Animals\tdomestic", "9");
    host.Sort(engine);
    QString pages = "x", xrefs = "x";
    engine.Edits().LoadLocatorRecords(deeper, 0, pages, xrefs);
    EXPECT_EQ(pages, "");
    EXPECT_EQ(xrefs, "");
    engine.Edits().LoadLocatorRecords(deeper, 1, pages, xrefs);
    EXPECT_EQ(pages, "9");
    GalleyEngine silent;
    silent.Edits().LoadLocatorRecords(1, 0, pages, xrefs);
    EXPECT_EQ(pages, "");
    EXPECT_TRUE(silent.State().mEditLocators.empty());
}
