#pragma once

#include <QtGlobal>

namespace TarnFindReplace {

// How a find line joins the line after it.
enum fLogicOptions : qint32 {
    foNotSpecified = 0,
    foPlus = 1,
    foAnd = 2,
    foOr = 3,
};

// The special text a find line asks for.
enum fSpecialAttrs : qint32 {
    fsaPlainText = 0,
    fsaIgnored = 1,
    fsaHidden = 2,
    fsaNote = 3,
    fsaDontCare = 4,
};

// The font a find line asks for: alternate font n is n + 1.
enum fFontChoices : qint32 {
    ffcAnyFont = 0,
    ffcDefaultFont = 1,
    ffcAltFont1 = 2,
    ffcAltFont2 = 3,
    ffcAltFont3 = 4,
    ffcAltFont4 = 5,
    ffcAltFont5 = 6,
    ffcAltFont6 = 7,
    ffcAltFont7 = 8,
    ffcAltFont8 = 9,
    ffcAltFont9 = 10,
};

// The field a find line searches: subheading n is n.
enum fFieldChoice : qint32 {
    ffcAny = -1,
    ffcMain = 0,
    ffcSub1 = 1,
    ffcSub2 = 2,
    ffcSub3 = 3,
    ffcSub4 = 4,
    ffcSub5 = 5,
    ffcSub6 = 6,
    ffcPage = 7,
};

// Whether a replace line is followed by another.
enum rLogicChoices : qint32 {
    rlcLogicNone = 0,
    rlcLogicPlus = 1,
};

// The special text a replacement gets; not in the order of fSpecialAttrs.
enum rSpecialAttrs : qint32 {
    rsaDontChange = 0,
    rsaPlainText = 1,
    rsaIgnored = 2,
    rsaHidden = 3,
    rsaNote = 4,
};

// The font a replacement gets.
enum rFontChoices : qint32 {
    rfcDontChange = 0,
    rfcDefaultFont = 1,
    rfcAltFont1 = 2,
    rfcAltFont2 = 3,
    rfcAltFont3 = 4,
    rfcAltFont4 = 5,
    rfcAltFont5 = 6,
    rfcAltFont6 = 7,
    rfcAltFont7 = 8,
    rfcAltFont8 = 9,
    rfcAltFont9 = 10,
};

} // namespace TarnFindReplace
