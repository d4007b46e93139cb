#include "core/format/Sorting.h"
#include "tests/core/format/FormatTestSupport.h"

#include <gtest/gtest.h>

using Galley::Sorting;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Cleaning {
    const char* name;
    QString (*clean)(const QString&);
    QString input;
    QString expected;
};

class TextCleaning : public ::testing::TestWithParam<Cleaning> {};

TEST_P(TextCleaning, RemovesCodes) {
    const Cleaning c = GetParam();
    EXPECT_EQ(c.clean(c.input), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sorting, TextCleaning,
    ::testing::Values(
        Cleaning{"format pairs", Sorting::RemoveFormatCodes, u"/b1Smith/b0, /i1John/i0"_s,
                 u"Smith, John"_s},
        Cleaning{"fonts 1-3", Sorting::RemoveFormatCodes, u"/f2a/f0b"_s, u"ab"_s},
        Cleaning{"font 5 stays", Sorting::RemoveFormatCodes, u"/f5a/f0b"_s, u"/f5a/f0b"_s},
        Cleaning{"lone off code stays", Sorting::RemoveFormatCodes, u"a/b0b"_s, u"a/b0b"_s},
        Cleaning{"lone on code goes", Sorting::RemoveFormatCodes, u"/b1a"_s, u"a"_s},
        Cleaning{"colours stay", Sorting::RemoveFormatCodes, u"/y1a/y0/nl/t1b/t0"_s,
                 u"/y1a/y0/nl/t1b/t0"_s},
        Cleaning{"hidden stretches", Sorting::RemoveHiddenText, u"a/y2x/y0b/y2y/y0c"_s, u"abc"_s},
        Cleaning{"hidden codes", Sorting::RemoveHiddenTextCodes, u"a/y2x/y0b"_s, u"axb"_s},
        Cleaning{"unclosed hidden code", Sorting::RemoveHiddenTextCodes, u"a/y2x"_s, u"ax"_s},
        Cleaning{"only the first /y0 goes", Sorting::RemoveHiddenTextCodes, u"/y2a/y0/y1b/y0"_s,
                 u"a/y1b/y0"_s},
        Cleaning{"all codes", Sorting::RemoveAllCodes, u"/b1/y1The/y0/b0 Beatles"_s,
                 u"The Beatles"_s},
        Cleaning{"sort codes keep the written value", Sorting::RemoveSortCodes,
                 u"/y1xiv/y0/y200014/y0"_s, u"xiv"_s},
        Cleaning{"no note text", Sorting::RemoveNoteText, u"plain /b1text/b0"_s,
                 u"plain /b1text/b0"_s},
        Cleaning{"note stretch", Sorting::RemoveNoteText, u"a/y3note/y0b"_s, u"ab"_s},
        Cleaning{"note codes", Sorting::RemoveNoteTextCodes, u"a/y3note/y0b"_s, u"anoteb"_s},
        Cleaning{"ignored stretch", Sorting::RemoveIgnoredText, u"/y1The/y0 End"_s, u" End"_s},
        Cleaning{"ignored codes", Sorting::RemoveIgnoredTextCodes, u"/y1The/y0 End"_s,
                 u"The End"_s},
        // A stretch whose colour is never switched off runs to the end of the text.
        Cleaning{"unclosed hidden stretch", Sorting::RemoveHiddenText, u"a/y2b/y2c"_s, u"a"_s},
        Cleaning{"unclosed ignored stretch", Sorting::RemoveIgnoredText, u"ab/y1cd"_s, u"ab"_s},
        Cleaning{"unclosed note after a closed one", Sorting::RemoveNoteText, u"a/y3b/y0c/y3d"_s,
                 u"ac"_s},
        // A code written with "~" before it is text: it starts and ends no stretch and stays.
        Cleaning{"escaped note code", Sorting::RemoveNoteText, u"angle ~/y3 and ~/f2, comma"_s,
                 u"angle ~/y3 and ~/f2, comma"_s},
        Cleaning{"escaped hidden code", Sorting::RemoveHiddenText, u"angle ~/y2 and ~/f2, comma"_s,
                 u"angle ~/y2 and ~/f2, comma"_s},
        Cleaning{"note stretch beside an escaped one", Sorting::RemoveNoteText,
                 u"a~/y3b/y0c/y3d/y0e"_s, u"a~/y3b/y0ce"_s},
        Cleaning{"hidden stretch beside an escaped one", Sorting::RemoveHiddenText,
                 u"a/y2b/y0c~/y2d~/y0e"_s, u"ac~/y2d~/y0e"_s},
        Cleaning{"escaped end inside a note stretch", Sorting::RemoveNoteText,
                 u"a/y3b~/y0c/y0d"_s, u"ad"_s},
        Cleaning{"escaped end inside a hidden stretch", Sorting::RemoveHiddenText,
                 u"a/y2b~/y0c/y0d~/y2"_s, u"ad~/y2"_s},
        Cleaning{"escaped end of an unclosed stretch", Sorting::RemoveHiddenText,
                 u"a/y2b~/y0c"_s, u"a"_s},
        // Escaped format codes are text too: they pair with no code and stay beside the real
        // ones, which go. Small capitals have no escape: "~" before them is text.
        Cleaning{"escaped bold", Sorting::RemoveAllCodes, u"Use ~/b1 here"_s, u"Use ~/b1 here"_s},
        Cleaning{"escaped bold beside a real pair", Sorting::RemoveFormatCodes,
                 u"/b1Use/b0 ~/b1 here~/b0"_s, u"Use ~/b1 here~/b0"_s},
        Cleaning{"escaped end inside a real pair", Sorting::RemoveFormatCodes, u"/b1a~/b0b/b0c"_s,
                 u"a~/b0bc"_s},
        Cleaning{"escaped italic before a real one", Sorting::RemoveFormatCodes, u"~/i1a/i1b/i0"_s,
                 u"~/i1ab"_s},
        Cleaning{"escaped font beside a real one", Sorting::RemoveFormatCodes,
                 u"/f2a/f0 ~/f2b~/f0"_s, u"a ~/f2b~/f0"_s},
        Cleaning{"escaped ignored-text code", Sorting::RemoveAllCodes,
                 u"/y1The/y0 ~/y1 and /i1it/i0~/y0"_s, u"The ~/y1 and it~/y0"_s},
        Cleaning{"small capitals are never escaped", Sorting::RemoveFormatCodes, u"~/c1a/c0"_s,
                 u"~a"_s}));

} // namespace
