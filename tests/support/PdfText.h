#pragma once

#include "tests/support/WordProcessor.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <optional>
#include <string>

namespace tests {

// The text of a PDF file as pdftotext reads it, white space simplified; nothing when pdftotext
// is missing and external checks may be skipped, otherwise the problem as the text.
inline std::optional<std::string> PdfText(const QString& pdf) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        if (ExternalChecksMaySkip()) return std::nullopt;
        return "pdftotext (poppler-utils) reads the printed file back";
    }
    QProcess process;
    process.start(program, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "pdftotext failed: " + process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().toStdString();
}

} // namespace tests
