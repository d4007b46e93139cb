// The sort and page keys an index stores, over a varied set of records and sorting settings,
// compared character for character with the keys recorded in tests/data/format/stored-keys.txt.
// A changed key would make every index built before it sort wrongly without re-keying, so the
// file changes only with the key format number. TARN_REGENERATE_GOLDEN=1 writes the file instead.
#include "core/format/SectionGroups.h"
#include "tests/core/format/keys/KeysTestSupport.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using Galley::Sorting;

namespace {

const QStringList kHeadings = {
    "Apples",
    "the Hague",
    "'Quoted' text",
    "McDonald, Ramsay",
    "St. Louis",
    "M'Intosh",
    "O'Brien, Flann",
    "/b1Bold/b0 start",
    "/i1italic/i0 and /u1under/u0lined",
    "/y2zz/y0Hidden first",
    "/y3a note/y0Visible",
    "/y3only a note/y0",
    "/y1ignored/y0 Shown",
    "1920s",
    "12.5 percent",
    "Route 66",
    "Henry VIII",
    "#hash tags",
    "$money",
    "~1~ tilde",
    "a.b.c",
    "(paren) first",
    "Main (aside) text",
    "January 5, 1990 events",
    "5 March 1990",
    "1990 March",
    "\u00C9lan",
    "Z\u00FCrich",
    "\u010Capek",
    "--dashes--",
    "a , b , c",
    "x  double  space",
    ":colon",
    "...dots",
    "'",
    "\u2018curly\u2019 \u201Cquotes\u201D",
    "\u00C1 la carte",
    "Smith, John, and co.",
    "war: causes, effects; aftermath",
    "c/o \\ back",
    "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20",
    "''''a''''b''''",
    "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-q-r-s-t-u-v-w-x-y-z",
    "v. 2. no. 3. pt. 4",
    "/b1/i1Both/i0/b0 and 7.25",
};

const QStringList kPages = {
    "12",
    "45-47",
    "xiv",
    "/b112/b0",
    "/i1200/i0",
    "see Apples",
    "see also Pears",
    "2:45",
    "p. 12n",
    "12, 14, 16",
    "ii-iv",
    "",
    "12 n. 3",
    "A-12",
    "Figure 3",
    "1990",
    "/u1 33/u0-35",
    "see also the Hague",
};

// A name for each set of sorting settings, and the settings.
struct Settings {
    const char* name;
    std::function<void(Sorting&)> apply;
};

const Settings kSettings[] = {
    {"word", [](Sorting& s) { tests::UseWordByWord(s); }},
    {"word-format",
     [](Sorting& s) {
         tests::UseWordByWord(s);
         s.SetRecognizeFormatting(true);
         s.SetNotInMainHead(false);
         s.SetIgnoreTextInParens(true);
     }},
    {"letter-dates-names",
     [](Sorting& s) {
         tests::UseLetterByLetter(s);
         s.SetSortDates(true);
         s.SetNameIndex(true);
         s.SetSortArabic(false);
     }},
    {"word-iso-spaces",
     [](Sorting& s) {
         tests::UseWordByWord(s);
         s.SetSortMethod(Galley::smWordByWord_ISO);
         s.SetSpaceChars(QStringLiteral("-_"));
         s.SetSortLeadingSymbols(false);
         s.SetSubheadingLevels(2);
     }},
    {"letter-iso-bypage",
     [](Sorting& s) {
         tests::UseLetterByLetter(s);
         s.SetSortMethod(Galley::smLetterByLetter_ISO);
         s.SetSortByPage(true);
         s.SetSortRoman(false);
         s.SetRecognizeFormatting(true);
     }},
    {"ascii",
     [](Sorting& s) {
         tests::UseWordByWord(s);
         s.SetSortMethod(Galley::smASCII);
     }},
};

// Characters below a space written as \xNN, and the backslash doubled, so each key is one line.
QString Escaped(const QString& key) {
    QString out;
    for (const QChar c : key) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString AllKeys() {
    QString out;
    for (const Settings& settings : kSettings) {
        tests::KeyMaker maker;
        Galley::SectionGroups groups;
        groups.CreateDefaultSections();
        maker.sorter->UpdateSectionGroups(groups);
        maker.sorter->SetSubheadingLevels(6);
        settings.apply(*maker.sorter);
        const qsizetype h = kHeadings.size();
        for (qsizetype i = 0; i < 3 * h; ++i) {
            QString entry = kHeadings[i % h];
            if (i % 3 > 0) entry += u'\t' + kHeadings[(i * 7 + 1) % h];
            if (i % 5 == 0) entry += u'\t' + kHeadings[(i * 11 + 2) % h];
            const QString page = kPages[i % kPages.size()];
            bool seek = true;
            out += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                       .arg(QString::fromLatin1(settings.name))
                       .arg(i)
                       .arg(Escaped(maker.SortKey(entry, page)), Escaped(maker.PageKey(page)),
                            Escaped(maker.sorter->SortField(kHeadings[i % h], Galley::MainLevel,
                                                            true, seek)));
        }
    }
    return out;
}

TEST(StoredKeys, StayAsRecorded) {
    const QString path = QStringLiteral(TARN_TEST_DATA "/format/stored-keys.txt");
    const QString keys = AllKeys();
    if (qEnvironmentVariableIntValue("TARN_REGENERATE_GOLDEN") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(keys.toUtf8());
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList actual = keys.split(u'\n');
    ASSERT_EQ(actual.size(), expected.size());
    int differences = 0;
    for (qsizetype i = 0; i < actual.size() && differences < 10; ++i) {
        if (actual[i] == expected[i]) continue;
        ++differences;
        ADD_FAILURE() << "was  " << expected[i].toStdString() << "\nnow  "
                      << actual[i].toStdString();
    }
}

} // namespace
