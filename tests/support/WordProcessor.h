#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace tests {

// The independent reader of the RTF checks: LibreOffice, run headless with a profile of its own
// in a temporary folder. Empty when it is not installed.
QString WordProcessorProgram();
// TARN_SKIP_EXTERNAL_CHECKS=1 lets the checks against outside programs skip when the program is
// missing; otherwise they fail.
bool ExternalChecksMaySkip();

// What the word processor reads in an RTF document, from its conversion to a flat ODT file.
struct ReadBack {
    QString problem; // why nothing was read; empty when it worked
    QString text;    // the plain text, paragraphs ended by "\n"
    // The text in runs of one format, "text{attributes}" joined by "|", paragraph ends as "¶";
    // attributes that are set: b, i, u (underline), k (strikethrough), c (small capitals), sup,
    // sub, col=rrggbb (any colour but the automatic one and black).
    QString runs;
    QByteArray odt; // the flat ODT file itself, for checks of paragraphs, headers and fields
};
ReadBack ReadWithWordProcessor(const QString& program, const QByteArray& rtf);
// Several documents read in one run of the word processor, which starts once for them all: what
// it read in each, in the order given.
std::vector<ReadBack> ReadAllWithWordProcessor(const QString& program,
                                               const QList<QByteArray>& rtfs);

} // namespace tests

// Starts a test that needs the word processor: `program` names it afterwards.
#define TARN_REQUIRE_WORD_PROCESSOR(program)                                                       \
    const QString program = tests::WordProcessorProgram();                                         \
    if (program.isEmpty()) {                                                                       \
        if (tests::ExternalChecksMaySkip())                                                        \
            GTEST_SKIP() << "LibreOffice is not installed; TARN_SKIP_EXTERNAL_CHECKS=1 skips "     \
                            "the independent RTF check";                                           \
        FAIL() << "LibreOffice (soffice) is needed to check the RTF with an independent reader: "  \
                  "install libreoffice-writer-nogui, or set TARN_SKIP_EXTERNAL_CHECKS=1 to skip "  \
                  "this check";                                                                    \
    }
