#include "app/config/iSearchData.h"
#include "app/data/DataViewHost.h"
#include "app/search/FindReplace.h"
#include "app/search/PatternParser.h"
#include "controls/findreplace/model/SearchEnums.h"
#include "core/text/TarnText.h"
#include "tests/app/data/IndexFixture.h"
#include "tests/app/search/PatternOracle.h"

#include <QRegularExpression>
#include <map>
#include <set>

namespace {

using namespace TarnIndex;

// The data-entry view: the search walks the grid's order.
class EntryViewHost : public DataViewHost {
public:
    qint32 PaneMode() const override { return vmSlave; }
};

// A one-line search over a generated index finds the records, and in each the first hit, that
// the line's pattern written as a regular expression finds in the record's plain text (heading
// levels and page joined by TAB).
class FindOracleTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        App::SetViewHost(std::make_shared<EntryViewHost>());
        App::DB() = db;
        CreateAndOpen();
        tests::Generator gen(7);
        Grid().StartTransaction();
        for (int n = 0; n < 120; ++n) {
            QString entry = gen.Text();
            // Some headings carry codes, which the search reads past.
            if (n % 5 == 0) entry = QStringLiteral("/b1") + entry + QStringLiteral("/b0");
            Grid().AddEntry(entry, QString::number(n % 37));
        }
        Grid().EndTransaction();
        TarnTextbox::TarnText text;
        for (Grid().MoveFirst(); !Grid().EOF_(); Grid().MoveNext())
            plain.emplace_back(Grid().Record(), text.PlainText(Grid().Entry() + Grid().Page()));
    }
    void TearDown() override {
        IndexFixture::TearDown();
        App::DB().reset();
        App::SetViewHost(nullptr);
    }

    std::vector<std::pair<qint32, QString>> plain; // record number, plain record text
};

// A search's hit lies in one field: the patterns compared here take no TAB (no "?", no negated
// list, no TAB in a text or list) and take at least one character, so that a hit is never empty.
bool WithinOneField(const std::vector<tests::GenToken>& tokens) {
    bool takesACharacter = false;
    for (const tests::GenToken& t : tokens) {
        switch (t.kind) {
        case PatternParser::WILDCHAR:
        case PatternParser::notCHRLST:
            return false;
        case PatternParser::TEXT:
        case PatternParser::CHRLST:
            if (t.text.contains(u'\t') || t.text.isEmpty()) return false;
            takesACharacter = true;
            break;
        case PatternParser::WILDDIGIT:
        case PatternParser::WILDNUM:
        case PatternParser::WILDWORD:
            takesACharacter = true;
            break;
        default:
            break;
        }
    }
    return takesACharacter;
}

TEST_F(FindOracleTest, AOneLineSearchAgreesRecordForRecord) {
    tests::Generator gen(36);
    iSearchData search;
    search.SetFindDataCount(1);
    search.SetUsePatterns(true);
    search.SetDirection(0);
    auto line = search.FindData(1);
    line->SetMatchCase(true);
    int matchedRecords = 0;
    for (int round = 0; round < 40;) {
        std::vector<tests::GenToken> tokens;
        gen.Sequence(tokens, 0);
        if (!WithinOneField(tokens)) continue;
        ++round;
        const qint32 placement = gen.Pick(0, 2);
        const QString pattern = tests::ToPattern(tokens, placement);
        const QRegularExpression re(tests::ToRegex(tokens, placement));
        ASSERT_TRUE(re.isValid()) << re.pattern().toStdString();
        SCOPED_TRACE((pattern + QStringLiteral(" | ") + re.pattern()).toStdString());

        // Record -> first hit as a record position.
        std::map<qint32, int> expected;
        std::set<qint32> expectedRecords;
        for (const auto& [record, text] : plain) {
            const QRegularExpressionMatch m = re.match(text);
            if (!m.hasMatch()) continue;
            expectedRecords.insert(record);
            expected.emplace(record, int(m.capturedStart()) + 1);
        }
        line->SetFindWhat(pattern);
        search.SetDirection(0); // all records, from the first
        // One search over the index finds exactly those records...
        std::set<qint32> records;
        {
            FindReplace engine;
            int hits = 0;
            prompts.ExpectMessage(); // the end of the index
            for (bool more = engine.Find(search, false, false); more;
                 more = engine.Find(search, true, false)) {
                records.insert(engine.LastFoundRecNo());
                ASSERT_LT(++hits, 2000) << "the search does not end";
            }
        }
        EXPECT_EQ(records, expectedRecords);
        // ...and a search from each of them finds its first hit where the expression does.
        std::map<qint32, int> found;
        for (const auto& hit : expected) {
            FindReplace engine;
            ASSERT_TRUE(engine.Find(search, false, true, 1, hit.first));
            ASSERT_EQ(engine.LastFoundRecNo(), hit.first);
            ASSERT_TRUE(Grid().GotoBookmark(hit.first));
            const QStringList fields =
                TarnTextbox::TarnText().PlainText(Grid().Entry() + Grid().Page()).split(u'\t');
            found.emplace(hit.first, FieldOffsetToRecordOffset(fields, engine.LastHitField(),
                                                               engine.LastHitBegin()));
        }
        EXPECT_EQ(found, expected);
        matchedRecords += int(expected.size());
    }
    EXPECT_GT(matchedRecords, 200);
}

} // namespace
