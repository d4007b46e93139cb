#pragma once

#include "core/text/StyleDecoder.h"

#include <QString>
#include <ostream>

// Runs as "text:attributes" joined by "|": attributes are the letters b i u c k s p t of the set
// flags, then fN and yN for an alternate font and colour ("bold:b| |x:iy2").
QString DescribeRuns(const TarnTextbox::StyleDecoder& decoder);
// Word texts joined by "|".
QString DescribeWords(const TarnTextbox::StyleDecoder& decoder);
QString DescribeStyle(const TarnTextbox::iStyle& style);

// A decoder holding the runs described in the DescribeRuns form, built through the run list.
void BuildRuns(TarnTextbox::StyleDecoder& decoder, const QString& description);

// Failures show texts, not bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
