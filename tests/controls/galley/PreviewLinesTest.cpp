// Building, merging, measuring and laying out the preview's lines, and walking back over them.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Galley;

namespace {

using tests::SetPicture;

PositionRecord Start(qint32 recNo, qint32 level = 0) {
    PositionRecord p;
    p.RecNo = recNo;
    p.Level = level;
    return p;
}

} // namespace

// The flags of a line that say what kind of paragraph it is.
std::string Kind(const LineRecord& l) {
    return (testing::Message() << "level " << l.Level << (l.IsXref ? " xref" : "")
                               << (l.XrefBelowHeading ? " below" : "")
                               << (l.XrefOwnLine ? " own" : ""))
        .GetString();
}

// The oracle, for every placement of the "see also" references of main headings and of
// subheadings: the whole index built forwards; every line walked back onto the line before it;
// a preview started on every line (as a backward walk hands it over) showing the whole
// preview's lines from there; and the paragraphs in the order the written file has them.
TEST(PreviewLines, EveryLineOfTheWholePreviewWalksBackOntoTheLineBeforeIt) {
    for (auto style : {tests::FixtureStyle::Indented, tests::FixtureStyle::RunIn}) {
        for (int placement = Xrefs_First; placement <= Xrefs_AsSubheading; ++placement) {
            SCOPED_TRACE(testing::Message()
                         << "style " << int(style) << " placement " << placement);
            auto f = tests::MakeFixture(style);
            f->host.Add("Kiwis\tsmall", "70");
            // A block that ends on a cross-reference line below its last subheading.
            f->host.Add("Kiwis\tsmall", "see Gooseberries");
            f->host.Add("Kiwis", "see also Fruit");
            f->host.Add("Limes\tsour\tvery", "80");
            // Two blocks end at once: a subheading's and its main heading's.
            f->host.Add("Limes\tsour", "see also Lemons");
            f->host.Add("Apples\torchards", "see also Cider");
            // No see-also paragraph of its own for a heading with a see reference; an orphan
            // with both runs its see-also reference in.
            f->host.Add("Bananas\tvarieties", "see also Fruit");
            f->host.Add("Plantains", "see also Fruit");
            // The index starts with a main heading that has no records of its own.
            f->host.Add("Aardvarks\tsnouts", "see also Noses");
            f->host.Add("Mangoes", "see Fruit");
            f->locators.MainSeeXrefInfo()->SetPlacement(Xrefs_AsSubheading);
            f->locators.MainSeeAlsoXrefInfo()->SetPlacement(XrefPlacement(placement));
            f->locators.Sub1SeeAlsoXRefInfo()->SetPlacement(XrefPlacement(placement));
            f->Apply(PresetRTF);
            SetPicture(f->engine, 100000, 1000);
            PositionRecord start = Start(0);
            GalleyState& st = f->engine.State();
            f->engine.Preview().FillPreviewArray(start, mc_Forward, false);
            const auto lines = st.mPreview;
            ASSERT_GT(lines.size(), size_t(20));
            EXPECT_EQ(st.mLineCount, qint32(lines.size()) - 1);
            const auto count = [&](auto pred) {
                return std::count_if(lines.begin() + 1, lines.end(), pred);
            };
            EXPECT_GT(count([](const LineRecord& l) { return l.XrefBelowHeading; }), 0);
            EXPECT_GT(count([](const LineRecord& l) { return l.Level == hlSeparatorLevel; }), 0);
            EXPECT_GT(count([](const LineRecord& l) { return l.Level == 2; }), 0);
            if (placement == Xrefs_Bottom) {
                // Apples and its orchards, Aardvarks' snouts, Kiwis, Limes' sour, Bananas'
                // ripening.
                EXPECT_EQ(count([](const LineRecord& l) { return l.XrefOwnLine; }), 6);
                EXPECT_EQ(count([](const LineRecord& l) { return l.XrefOwnLine && l.Level == 1; }),
                          2);
            }

            // Backwards.
            for (size_t i = 2; i < lines.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "back from line " << i << " " << lines[i].Text);
                qint32 recNo = lines[i].RecNo;
                qint32 level = lines[i].Level;
                bool xref = lines[i].XrefBelowHeading;
                EXPECT_EQ(f->engine.Walking().PreviousLine(recNo, level, xref), lines[i - 1].RecNo);
                EXPECT_EQ(level, lines[i - 1].Level);
                EXPECT_EQ(xref, lines[i - 1].XrefBelowHeading);
            }
            qint32 recNo = lines[1].RecNo;
            qint32 level = lines[1].Level;
            bool xref = false;
            EXPECT_EQ(f->engine.Walking().PreviousLine(recNo, level, xref), -1);

            // Forwards, on a picture of a few lines: a main heading starts with the section label
            // above it.
            SetPicture(f->engine, 150, 12);
            for (size_t i = 1; i < lines.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "from line " << i << " " << lines[i].Text);
                const LineRecord& line = lines[i];
                const size_t first =
                    lines[i - 1].Level == hlSeparatorLevel && line.Level == 0 ? i - 1 : i;
                start = Start(line.RecNo, line.Level - (line.XrefBelowHeading ? 1 : 0));
                start.XrefBelowHeading = line.XrefBelowHeading;
                f->engine.Preview().FillPreviewArray(start, mc_Backward, false);
                const auto& built = st.mPreview;
                const size_t whole = size_t(f->engine.Preview().LastWholeLine());
                EXPECT_GE(whole, std::min<size_t>(4, lines.size() - first));
                for (size_t k = 1; k <= whole && first + k - 1 < lines.size(); ++k) {
                    const LineRecord& want = lines[first + k - 1];
                    EXPECT_EQ(built[k].RecNo, want.RecNo) << "line " << k;
                    EXPECT_EQ(Kind(built[k]), Kind(want)) << "line " << k;
                    // The first line shows no prefix.
                    if (k == 1)
                        EXPECT_TRUE(want.Text.endsWith(built[k].Text)) << built[k].Text;
                    else
                        EXPECT_EQ(built[k].Text, want.Text) << "line " << k;
                }
            }

            // The paragraphs of the written file, alphabet section labels aside.
            st.mOutputMode = omPrint;
            f->engine.Gathering().AppendEntryLines(PositionRecord(), 0x7FFFFFFF);
            f->engine.Writer().BuildOutputLines();
            st.mOutputMode = omPreview;
            std::vector<std::string> written;
            for (size_t i = 1; i < st.mOutputLines.size(); ++i)
                written.push_back(Kind(st.mOutputLines[i]));
            std::vector<std::string> shown;
            for (size_t i = 1; i < lines.size(); ++i) {
                if (lines[i].Level != hlSeparatorLevel) shown.push_back(Kind(lines[i]));
            }
            EXPECT_EQ(shown, written);
        }
    }
}

TEST(PreviewLines, AnEmptyIndexLeavesNoLines) {
    tests::GalleySetup s;
    s.Apply(PresetRTF);
    SetPicture(s.engine, 400, 20);
    PositionRecord start = Start(5);
    s.engine.Preview().FillPreviewArray(start, mc_Forward, true);
    EXPECT_EQ(s.engine.State().mPreview.size(), size_t(1));
    EXPECT_EQ(s.engine.State().mLineCount, 0);
}

TEST(PreviewLines, AStartRecordThatIsGoneStartsAtTheFirstRecord) {
    tests::GalleySetup s;
    const qint32 apples = s.host.Add("Apples", "1");
    s.host.Add("Figs", "2");
    s.Apply(PresetRTF);
    SetPicture(s.engine, 400, 20);
    PositionRecord start = Start(999);
    s.engine.Preview().FillPreviewArray(start, mc_Forward, false);
    ASSERT_EQ(s.engine.State().mPreview.size(), size_t(3));
    EXPECT_EQ(s.engine.State().mPreview[1].RecNo, apples);
}

// Building stops once the lines are taller than the picture and one line more; the shown count
// takes the first cut line and none below it.
TEST(PreviewLines, ALongIndexBuildsOnlyWhatFillsThePicture) {
    tests::GalleySetup s;
    for (int i = 0; i < 500; ++i)
        s.host.Add(QStringLiteral("Heading %1").arg(i, 3, 10, QLatin1Char('0')), "1");
    s.Apply(PresetRTF);
    SetPicture(s.engine, 200, 1000);
    s.engine.State().mLineTarget = 1000;
    PositionRecord start = Start(0);
    s.engine.Preview().FillPreviewArray(start, mc_Forward, false);
    const GalleyState& st = s.engine.State();
    const qint32 n = qint32(st.mPreview.size()) - 1;
    ASSERT_GT(n, 2);
    EXPECT_LT(n, 40);
    EXPECT_GE(st.mPreview[size_t(n)].BotY, 200);
    EXPECT_LT(st.mPreview[size_t(n - 2)].BotY, 200 + st.mPreview[1].Height);
    const qint32 cut = s.engine.Preview().FirstCutLine();
    EXPECT_GE(st.mPreview[size_t(cut)].TextBottom, 200);
    EXPECT_LT(st.mPreview[size_t(cut - 1)].TextBottom, 200);
    EXPECT_EQ(st.mLineCount, cut);
    EXPECT_EQ(s.engine.Preview().LastWholeLine(), cut - 1);
    // A line whose text ends exactly at the bottom is cut.
    s.engine.State().mPictureHeight = st.mPreview[size_t(cut - 1)].TextBottom;
    EXPECT_EQ(s.engine.Preview().FirstCutLine(), cut - 1);
}

// From the last record with FillUp the start moves back until the picture is full, and never
// before the first record.
TEST(PreviewLines, FillingUpFromTheEndMovesTheStartBack) {
    for (int records : {60, 3}) {
        tests::GalleySetup s;
        qint32 last = 0;
        qint32 first = 0;
        for (int i = 0; i < records; ++i) {
            last = s.host.Add(QStringLiteral("Heading %1").arg(i, 3, 10, QLatin1Char('0')), "1");
            if (i == 0) first = last;
        }
        s.Apply(PresetRTF);
        SetPicture(s.engine, 300, 40);
        PositionRecord start = Start(last);
        s.engine.Preview().FillPreviewArray(start, mc_Forward, true);
        const GalleyState& st = s.engine.State();
        const qint32 n = qint32(st.mPreview.size()) - 1;
        ASSERT_GT(n, 0);
        EXPECT_EQ(st.mPreview[size_t(n)].RecNo, last);
        if (records == 3) {
            EXPECT_EQ(st.mPreview[1].RecNo, first);
            EXPECT_EQ(n, 3);
        } else {
            EXPECT_GE(st.mPreview[size_t(n)].BotY, 300 - st.mPreview[1].Height);
            EXPECT_LT(st.mPreview[1].RecNo, last);
        }
    }
}

TEST(PreviewLines, DataEntryViewRunsOrphansIntoTheLineAbove) {
    for (gleViewModes mode : {vmSlave, vmMaster}) {
        tests::GalleySetup s;
        s.host.Add("Apples", "1");
        s.host.Add("Kiwis\tsmall", "70");
        const qint32 very = s.host.Add("Limes\tsour\tvery", "80");
        s.index.SetSubheadingLevels(2);
        s.Apply(PresetRTF);
        s.engine.SetMode(mode);
        SetPicture(s.engine, 1000, 50);
        PositionRecord start = Start(0);
        s.engine.Preview().FillPreviewArray(start, mc_Forward, false);
        const auto& lines = s.engine.State().mPreview;
        if (mode == vmMaster) {
            EXPECT_EQ(lines.size(), size_t(1 + 6));
            continue;
        }
        ASSERT_EQ(lines.size(), size_t(1 + 3));
        EXPECT_TRUE(lines[2].Text.startsWith("Kiwis/y4, small")) << lines[2].Text;
        EXPECT_TRUE(lines[3].Text.contains("/y4, sour")) << lines[3].Text;
        EXPECT_EQ(lines[3].MergedRecNo, very);
    }
}

TEST(PreviewLines, ARangeSeparatorEnDashShowsTheCharacter) {
    tests::GalleySetup s;
    s.host.Add("Apples", "12-14");
    s.locators.SetRangeSeparator("en dash");
    s.Apply(PresetRTF);
    SetPicture(s.engine, 400, 20);
    PositionRecord start = Start(0);
    s.engine.Preview().FillPreviewArray(start, mc_Forward, false);
    ASSERT_EQ(s.engine.State().mPreview.size(), size_t(2));
    EXPECT_TRUE(s.engine.State().mPreview[1].Text.contains(QStringLiteral("12\u201314")))
        << s.engine.State().mPreview[1].Text;
}

TEST(PreviewLines, EscapedCodesAndPaddedEntries) {
    const QString bs4 = QStringLiteral("\\\\\\\\");
    const std::vector<std::pair<QString, bool>> codes = {
        {bs4 + "b1", true},  {bs4 + "y7", true},   {bs4 + "l0", true},
        {bs4 + "B1", false}, {bs4 + "z1", false},  {bs4 + "b2", false},
        {bs4 + "b", false},  {bs4 + "b10", false}, {"\\\\\\/b1", false},
    };
    for (const auto& [text, escaped] : codes)
        EXPECT_EQ(PreviewLines::IsEscapedCode(text), escaped) << text;
    EXPECT_EQ(PreviewLines::PadEntryLevels("a\tb\tc", 1), "a\tb");
    EXPECT_EQ(PreviewLines::PadEntryLevels("a", 2), "a\t\t");
    EXPECT_EQ(PreviewLines::PadEntryLevels("", 2), "");
}

TEST(PreviewLines, BookmarksSelectionAndDeepestLevels) {
    tests::GalleySetup s;
    const qint32 apples = s.host.Add("Apples", "1");
    const qint32 growing = s.host.Add("Apples\tgrowing\tin pots", "2");
    s.index.SetSubheadingLevels(2);
    s.Apply(PresetRTF);
    SetPicture(s.engine, 400, 20);
    PositionRecord start = Start(0);
    PreviewLines& p = s.engine.Preview();
    p.FillPreviewArray(start, mc_Forward, false);
    GalleyState& st = s.engine.State();
    ASSERT_EQ(st.mPreview.size(), size_t(1 + 3)); // Apples, growing, in pots
    st.mBookmarkRec = growing;
    st.mCurRec = apples;
    // A line count beyond the array reads no line past it.
    st.mLineCount = 10;
    p.MarkBookmarkedLines();
    EXPECT_FALSE(st.mPreview[1].IsBookmarked);
    EXPECT_TRUE(st.mPreview[3].IsBookmarked);
    EXPECT_EQ(st.mPreview[size_t(st.mCurPos.LineIndex)].RecNo, apples);

    st.mSelectedRecs = {growing};
    EXPECT_FALSE(p.IsSelectedLine(3));
    st.mSelectedRecs = {0, growing};
    EXPECT_TRUE(p.IsSelectedLine(3));
    EXPECT_FALSE(p.IsSelectedLine(1));
    EXPECT_FALSE(p.IsSelectedLine(99));

    EXPECT_EQ(p.DeepestLevelOfRecord(growing), hlSub2Level);
    EXPECT_EQ(p.DeepestLevelOfRecord(apples), hlMainLevel);
    EXPECT_EQ(p.DeepestLevelOfRecord(999), hlUnknownLevel);
}

// Heights follow the level's font and spacing; the program font drops the spacing; a negative
// space counts 0; a long line takes several rows; a record that is gone is 0 high, one row.
TEST(PreviewLines, EntryHeightsAndRowsFollowTheStyles) {
    tests::GalleySetup s;
    const qint32 apples = s.host.Add("Apples", "1");
    QString pages;
    for (int i = 1; i <= 200; ++i)
        pages += QStringLiteral("%1, ").arg(i * 3);
    const qint32 lots = s.host.Add("Lots", pages + "999");
    s.index.HeadingStyle(0)->Paragraph()->SetSpaceBefore(0.25f); // 18 pixels
    s.index.HeadingStyle(0)->Paragraph()->SetSpaceAfter(-1);
    s.index.HeadingStyle(0)->Font()->SetName(s.index.Fonts()->DefaultFont());
    s.index.HeadingStyle(0)->Font()->SetSize(10);
    s.Apply(PresetRTF);
    SetPicture(s.engine, 400, 20);
    PreviewLines& p = s.engine.Preview();
    p.ComputeIndents();
    const qint32 spaced = p.EntryHeight(apples, false);
    EXPECT_EQ(p.EntryLineCount(apples, 0, false), 1);
    EXPECT_GT(p.EntryLineCount(lots, 0, false), 5);
    EXPECT_EQ(p.EntryHeight(999, false), 0);
    EXPECT_EQ(p.EntryLineCount(999, 0, false), 1);
    s.engine.State().mUseProgramFont = true;
    const qint32 plain = p.EntryHeight(apples, false);
    s.engine.State().mUseProgramFont = false;
    // The program font (size 10) is the heading font here: only the 18 pixels before differ.
    EXPECT_EQ(spaced - plain, 18);
}

// Drawing backwards onto a cross-reference line below its heading starts at that line.
TEST(PreviewLines, ABackwardFillFromACrossReferenceLineDropsItsHeading) {
    for (gleDirections direction : {mc_Forward, mc_Backward}) {
        tests::GalleySetup s;
        const qint32 pommes = s.host.Add("Pommes", "see Apples");
        s.host.Add("Quinces", "4");
        s.locators.MainSeeXrefInfo()->SetPlacement(Xrefs_AsSubheading);
        s.Apply(PresetRTF);
        SetPicture(s.engine, 400, 20);
        PositionRecord start = Start(pommes);
        start.XrefBelowHeading = true;
        s.engine.Preview().FillPreviewArray(start, direction, false);
        const auto& lines = s.engine.State().mPreview;
        ASSERT_GE(lines.size(), size_t(3));
        EXPECT_EQ(lines[1].XrefBelowHeading, direction == mc_Backward);
        EXPECT_EQ(lines[1].TopY, 0);
    }
}

namespace {

// An index of long and short headings three levels deep: headings of some 40 locators (more
// than a line shows), headings of a line or two, only children deep below headings without
// locators (orphans to merge), "see" and "see also" references at every level, and ranges.
void AddLongAndShortHeadings(MemoryIndexHost& host) {
    const char* const mains[] = {"Cattle", "Cats", "Cathedrals", "Canals", "Bridges", "Wells"};
    const char* const subs[] = {"history of", "accounts of", "decline", "and trade"};
    const char* const deeper[] = {"Bath", "York", "Hull"};
    quint32 seed = 7;
    const auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const auto locator = [&](quint32 kind) {
        const quint32 page = 1 + next(400);
        if (kind == 0) return QStringLiteral("see also ") + QString::fromUtf8(mains[next(6)]);
        if (kind == 1) return QStringLiteral("see ") + QString::fromUtf8(mains[next(6)]);
        if (kind == 2) return QStringLiteral("%1-%2").arg(page).arg(page + 3);
        return QString::number(page);
    };
    for (int i = 0; i < 600; ++i) {
        QString entry = QString::fromUtf8(mains[next(6)]);
        const quint32 depth = next(5);
        if (depth >= 2) entry += QStringLiteral("\t") + QString::fromUtf8(subs[next(4)]);
        if (depth >= 4) entry += QStringLiteral("\t") + QString::fromUtf8(deeper[next(3)]);
        host.Add(entry, locator(next(20)), qint16(next(3)));
    }
    // Short headings, one line each or only children deep below headings without locators
    // (orphans to merge).
    for (int i = 0; i < 150; ++i) {
        QString entry = QStringLiteral("Small %1").arg(next(60), 2, 10, QLatin1Char('0'));
        const quint32 depth = next(3);
        if (depth >= 1) entry += QStringLiteral("\t") + QString::fromUtf8(subs[next(4)]);
        if (depth >= 2) entry += QStringLiteral("\t") + QString::fromUtf8(deeper[next(3)]);
        host.Add(entry, locator(next(8)), qint16(next(3)));
    }
}

// What a line shows and where, field by field.
std::string Describe(const LineRecord& l) {
    testing::Message m;
    m << l.Text.toStdString() << " | " << l.Level << ' ' << l.LowestLevel << ' ' << l.MergedRecNo
      << ' ' << l.HasChildren << l.HasPages << l.IsXref << l.XrefBelowHeading << l.XrefOwnLine
      << l.HasOrphanXref << " rec " << l.RecNo << " rows " << l.FirstLineNo << '+' << l.LineCount
      << " y " << l.TopY << ' ' << l.TextTop << ' ' << l.TextBottom << ' ' << l.BotY << ' '
      << l.Height << " items";
    for (const LocatorItem& item : l.Locators)
        m << ' ' << item.RecNo << ':' << int(item.Kind) << ':' << item.LabelID << ':'
          << item.Text.toStdString();
    return m.GetString();
}

std::vector<std::string> Shown(const GalleyState& s) {
    std::vector<std::string> lines;
    for (size_t i = 1; i < s.mPreview.size(); ++i)
        lines.push_back(Describe(s.mPreview[i]));
    lines.push_back(testing::PrintToString(s.mLineCount));
    return lines;
}

} // namespace

// A fill gathers a few entries more than the last fills showed and keeps them only when they
// show what gathering every entry asked for shows: from every record and level, with orphans
// merged or not, references in every placement, sized from a short and a long earlier fill.
TEST(PreviewLines, AShortGatheringShowsWhatAFullGatheringShows) {
    struct Case {
        gleViewModes mode;
        XrefPlacement placement;
        qint32 height;
    };
    const std::vector<Case> cases = {
        {vmSlave, Xrefs_AsSubheading, 300},
        {vmSlave, Xrefs_Bottom, 600},
        {vmSlave, Xrefs_First, 450},
        {vmMaster, Xrefs_Last, 300},
    };
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " placement " << c.placement);
        tests::GalleySetup s;
        AddLongAndShortHeadings(s.host);
        s.index.SetSubheadingLevels(2);
        s.locators.MainSeeAlsoXrefInfo()->SetPlacement(c.placement);
        s.locators.Sub1SeeAlsoXRefInfo()->SetPlacement(c.placement);
        s.Apply(PresetRTF);
        s.engine.SetMode(c.mode);
        SetPicture(s.engine, c.height, c.height / 15);
        GalleyState& st = s.engine.State();
        st.mLineTarget = st.mLines * 2;
        std::vector<qint32> records;
        s.engine.State().source.MoveFirst();
        do
            records.push_back(st.source.QueryRecord());
        while (!st.source.MoveNext());
        for (size_t r = 0; r < records.size(); r += 53) {
            for (const qint32 level : {0, 1, 2}) {
                for (const qint32 hint : {3, 6, 8, 11, 20}) {
                    for (const bool fillUp : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "record " << records[r] << " level "
                                                        << level << " hint " << hint);
                        st.mShortGathering = false;
                        PositionRecord full = Start(records[r], level);
                        s.engine.Preview().FillPreviewArray(full, mc_Forward, fillUp);
                        const std::vector<std::string> expected = Shown(st);
                        const size_t fullEntries = st.mEntryLines.size();

                        st.mShortGathering = true;
                        st.mShownLines = hint;
                        PositionRecord shortStart = Start(records[r], level);
                        s.engine.Preview().FillPreviewArray(shortStart, mc_Forward, fillUp);
                        ASSERT_EQ(Shown(st), expected);
                        EXPECT_EQ(shortStart.RecNo, full.RecNo);
                        EXPECT_EQ(shortStart.Level, full.Level);
                        if (st.mEntryLines.size() < fullEntries) ++kept;
                    }
                }
            }
        }
    }
    // The short gatherings were kept often enough for the comparison to mean something.
    EXPECT_GT(kept, 60);
}
