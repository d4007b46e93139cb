#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include "tests/app/commands/UndoCheck.h" // readable texts in test messages

namespace tests {

// The control words of the report documents beyond those of the formatted index: the font
// family of the table, justified paragraphs, label backgrounds and the bullet group.
QSet<QString> ReportRtfWords();

// Compares a generated report with its golden file in tests/data/reports, byte for byte;
// TARN_REGENERATE_GOLDEN=1 writes the file instead, for review as a diff.
void CompareGolden(const QString& name, const QByteArray& generated);

} // namespace tests
