// Locators that hold an escaped code ("~/b1"): the code is text of the prefix or suffix around the
// page, in every place that reads a locator of a real index file.
#include "app/commands/PageStepping.h"
#include "app/commands/RenumberPages.h"
#include "app/data/AppGlobals.h"
#include "app/files/ExportText.h"
#include "app/files/ImportExchange.h"
#include "app/main/PaneSource.h"
#include "app/search/LocatorMatch.h"
#include "core/format/CompareKeys.h"
#include "core/format/iLocatorInfo.h"

#include "tests/app/data/IndexFixture.h"
#include "tests/controls/galley/widgets/PaneFixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace Galley;

// One locator and what every reader of it makes of it. Section 1 takes labels typed before ":".
struct EscapedLocator {
    const char* locator;
    const char* marked; // the same locator with "~" in place of the escaped code
    const char* label;  // of section 1
    qint32 value;
    bool roman;
    int after;              // how many of the pages 3, 5, 7 and 12 it sorts after
    const char* printed;    // in the generated index: the code's characters, as in a heading
    const char* exported;   // the page field of the delimited export with formatting
    const char* renumbered; // by Renumber Pages, +10 over pages 1 to 40
    const char* stepped;    // by page stepping to the next first page
    const char* replaced;   // by Change Page Number to 40
};

const EscapedLocator kEscapedLocators[] = {
    {"~/b1 5", "~ 5", "", 5, false, 2, "/b1 5", "~/b1 5", "~/b1 15", "~/b1 6", "~/b1 40"},
    {"~/f2 12", "~ 12", "", 12, false, 4, "/f2 12", "~/f2 12", "~/f2 22", "~/f2 13", "~/f2 40"},
    {"p~/b1 7", "p~ 7", "", 7, false, 3, "p/b1 7", "p~/b1 7", "p~/b1 17", "p~/b1 8", "p~/b1 40"},
    {"~/i1 30", "~ 30", "", 30, false, 4, "/i1 30", "~/i1 30", "~/i1 40", "~/i1 31", "~/i1 40"},
    // A numeral beside an escaped code reads as "p. xii" does: no roman page, value 0.
    {"~/b1xii", "~xii", "", 0, false, 4, "/b1xii", "~/b1xii", "~/b1xii", "~/b1xii", "~/b1xii40"},
    {"iv~/i1", "iv~", "", 0, false, 0, "iv/i1", "iv~/i1", "iv~/i1", "iv~/i1", "iv~/i140"},
    {"12~/y3", "12~", "", 12, false, 4, "12/y3", "12~/y3", "22~/y3", "13~/y3", "40~/y3"},
    {"~/b12:15", "~2:15", "~/b12", 15, false, 4, "/b12:15", "~/b12:15", "~/b12:25", "~/b12:16",
     "~/b12:40"},
};

class EscapedLocators : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        TarnIndex::App::DB() = db;
        CreateAndOpen();
        db->SetSubheadingLevels(0);
        settings.SectionInfo(1)->SetEnabled(true);
        locators->Section(1)->SetAll(settings.SectionInfo(1)->All());
        sorting->SetLocatorInfo(settings);
        sorting->SetSortRoman(true);
    }
    void TearDown() override {
        IndexFixture::TearDown();
        TarnIndex::App::DB().reset();
    }

    // How many of the neighbours' page keys sort before the key of `locator`.
    int PagesBefore(const QString& locator) {
        bool seek = false;
        const QString key = sorting->MakePageKey(locator, *locators, seek);
        int before = 0;
        for (const char* page : {"3", "5", "7", "12"})
            if (CompareKeys(sorting->MakePageKey(QString::fromLatin1(page), *locators, seek), key) <
                0)
                ++before;
        return before;
    }

    // The generated index of the one record "Loc" with the locator, in an output format: the
    // text after "Loc, " up to the end of the paragraph.
    static QString Printed(const QString& locator, OutputFormats format) {
        tests::GalleySetup s;
        s.host.Add(QStringLiteral("Loc"), locator);
        s.locators.SectionInfo(1)->SetEnabled(true);
        s.sorting.SetSortRoman(true);
        s.Apply(format);
        const QString text = QString::fromUtf8(s.Generate());
        const qsizetype at = text.indexOf(QStringLiteral("Loc, "));
        if (at < 0) return QStringLiteral("(no heading)");
        qsizetype end = at + 5;
        while (end < text.size() && !QStringView(u"\\<}\r\n").contains(text[end]))
            ++end;
        return text.mid(at + 5, end - at - 5);
    }

    iLocatorInfo settings;
};

TEST_F(EscapedLocators, AnEscapedCodeIsTextAroundThePageForEveryReader) {
    // Every locator of the table as a record of its own, "R1" onwards.
    int row = 0;
    for (const EscapedLocator& c : kEscapedLocators)
        Grid().AddEntry(QStringLiteral("R%1").arg(++row), QString::fromUtf8(c.locator));
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);

    // The pane over the index file, showing each record's line.
    TarnIndex::MainPaneHost host{TarnIndex::PaneRole::Preview};
    GalleyPane pane;
    tests::PaneSettings paneSettings;
    paneSettings.locators.SectionInfo(1)->SetEnabled(true);
    tests::ShowPane(pane, host, paneSettings, vmSlave);
    QStringList paneLines;
    const GalleyState& state = pane.Engine().State();
    for (qint32 i = 1; i <= state.mLineCount && i < qint32(state.mPreview.size()); ++i)
        paneLines << state.mPreview.at(size_t(i)).Text;

    // The delimited export with formatting: "R1<TAB>page" lines.
    TarnIndex::ExchangeContext context =
        TarnIndex::MakeExchangeContext(Grid(), TarnIndex::App::UndoObject(), 0, settings);
    context.Locators->SetSorting(sorting);
    const QString file = home.File(QStringLiteral("escaped.txt"));
    QString error;
    ASSERT_TRUE(TarnIndex::ExportAsDelimitedText(context, file,
                                                 {QStringLiteral("\t"), false, false, true}, error))
        << error.toStdString();
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QStringList exportLines =
        QString::fromUtf8(exported.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);

    row = 0;
    for (const EscapedLocator& c : kEscapedLocators) {
        ++row;
        SCOPED_TRACE(c.locator);
        const QString locator = QString::fromUtf8(c.locator);
        const SeparatedLocator parts = locators->Separated(locator);
        EXPECT_EQ(parts.Labels[1], QString::fromUtf8(c.label));
        // Group on Locator compares the label as Goto Locator does, the escape kept.
        EXPECT_EQ(TarnIndex::ReadLocatorParts(*locators, locator).Sections[0],
                  QString::fromUtf8(c.label));
        EXPECT_EQ(parts.Page1Val, c.value);
        EXPECT_EQ(parts.IsRomanPage, c.roman);

        // The page key orders it as the locator with "~" in place of the code, also with the
        // format priorities, and is that locator's key.
        for (const bool priorities : {false, true}) {
            sorting->SetUseLocatorFormatPriority(priorities);
            sorting->SetFormatPriorities(QStringLiteral("0\t1\t2\t3"));
            EXPECT_EQ(PagesBefore(locator), c.after) << "priorities " << priorities;
            EXPECT_EQ(PagesBefore(QString::fromUtf8(c.marked)), c.after) << c.marked;
            bool seek = false;
            EXPECT_EQ(sorting->MakePageKey(locator, *locators, seek),
                      sorting->MakePageKey(QString::fromUtf8(c.marked), *locators, seek));
        }
        sorting->SetUseLocatorFormatPriority(false);

        for (const OutputFormats format : {PresetRTF, PresetText, PresetHTML, PresetQuarkXPress})
            EXPECT_EQ(Printed(locator, format), QString::fromUtf8(c.printed)) << int(format);
        // The pane draws the code as it draws an escaped code in a heading.
        EXPECT_TRUE(paneLines.contains(QStringLiteral("R%1, %2").arg(row).arg(locator)))
            << paneLines.join(u'\n').toStdString();
        EXPECT_TRUE(exportLines.contains(QStringLiteral("R%1\t%2").arg(row).arg(c.exported)))
            << exportLines.join(u'\n').toStdString();

        QString renumbered = locator;
        TarnIndex::RenumberLocator(*locators, locator, {0, false, 1, 40, 10}, renumbered);
        EXPECT_EQ(renumbered, QString::fromUtf8(c.renumbered));
        EXPECT_EQ(TarnIndex::StepLocator(TarnIndex::psNextFirstPage, locator, *locators),
                  QString::fromUtf8(c.stepped));
        EXPECT_EQ(TarnIndex::ReplacePageNumber(QStringLiteral("40"), locator, *locators),
                  QString::fromUtf8(c.replaced));
    }
}

} // namespace
