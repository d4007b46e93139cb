#pragma once

#include "app/aids/Translations.h"
#include "app/files/ImportExchange.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/format/iLocatorInfo.h"
#include "tests/app/undo/UndoFixture.h"
#include "tests/support/GoldenFile.h"

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

namespace tests {

// The one small index every exchange writer's golden file is made from: each inline code, the
// labels, "see" and "see also" references, ranges, accents, a translation for entry fields and
// one for the page field, a heading deeper than three levels and an empty subheading.
class GoldenIndex : public UndoFixture {
protected:
    void SetUp() override {
        UndoFixture::SetUp();
        struct Row {
            const char* entry; // levels joined by "|"
            const char* page;
            qint16 label;
            const char* creator;
        };
        const Row rows[] = {
            {"Birds|Herons|Nests", "12-14", 0, "AB"},
            {"Birds|Owls|Barn owls|Eggs", "7, 9", 1, "AB"},
            {"Birds|Wrens", "see also Songbirds", 0, "CD"},
            {"/b1Bold/b0 /i1italic/i0 /u1under/u0", "xiv-xvi", 2, "AB"},
            {"/c1Small caps/c0 and /k1struck/k0", "3", 3, "CD"},
            {"H/s12/s0O and E=mc/p12/p0", "21n5", 0, "AB"},
            {"/f1Alternate font/f0 /f2second/f0", "40", 4, "AB"},
            {"/y1ignored/y0 /y2hidden/y0 /y3note/y0 text", "41", 5, "CD"},
            {"Line/nlbreak", "42", 0, "AB"},
            {"Caf[e'] cr\u00E8me|na\u00EFve", "5[n]8", 6, "AB"},
            {"Escaped ~/b1 code, braces {x} <y> and \\ backslash", "50", 7, "AB"},
            {"Main||third level", "60", 0, "CD"},
            {"Songbirds", "see Birds; Wrens", 0, "AB"},
        };
        const QDateTime created(QDate(2024, 3, 5), QTime(10, 30));
        qint32 number = 0;
        for (const Row& row : rows) {
            ++number;
            Grid().WriteWholeRecord(true, number, QString::fromUtf8(row.entry).replace(u'|', u'\t'),
                                    QString::fromUtf8(row.page), false, row.label,
                                    QString::fromLatin1(row.creator), QStringLiteral("EF"),
                                    created.addDays(number), created.addDays(number + 30));
        }
        Grid().Requery();
        ASSERT_TRUE(table.Initialize(path));
        table.AddNew(QStringLiteral("[e']"), QStringLiteral("\u00E9"), true, false, false);
        table.AddNew(QStringLiteral("[n]"), QStringLiteral("\u2013"), false, true, false);
        locatorSettings.SetRangeSeparator(QStringLiteral("\u2013"));
    }

    // The context of an export of the whole index, with its translations bound.
    TarnIndex::ExchangeContext Context() {
        TarnIndex::ExchangeContext context =
            TarnIndex::MakeExchangeContext(Grid(), undo(), 3, locatorSettings, &table);
        context.Translate = [this](const QString& Text, bool IsPageField) {
            return table.HandleTranslations(Text, false, IsPageField, false);
        };
        // The locator object orders locators as the index would.
        context.Locators->SetSorting(std::make_shared<Galley::Sorting>());
        return context;
    }

    TarnIndex::Translations table;
    Galley::iLocatorInfo locatorSettings;
};

} // namespace tests
