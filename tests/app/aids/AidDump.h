#pragma once

#include "tests/support/WordProcessor.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace tests {

// The sqlite3 shell, the independent reader of the aid tables; empty when it is not installed.
QString Sqlite3Program();

// The rows of a table as the sqlite3 shell dumps them (its "INSERT INTO" lines), sorted.
QStringList DumpedRows(const QString& program, const QString& path, const QString& table);

// The dump line of one row: texts quoted as SQL quotes them, null for an absent value.
QString DumpRow(const QString& table, const QStringList& values);
QString SqlText(const QString& text);

} // namespace tests

// Starts a test that needs the sqlite3 shell: `program` names it afterwards.
#define TARN_REQUIRE_SQLITE3(program)                                                              \
    const QString program = tests::Sqlite3Program();                                               \
    if (program.isEmpty()) {                                                                       \
        if (tests::ExternalChecksMaySkip())                                                        \
            GTEST_SKIP() << "sqlite3 is not installed; TARN_SKIP_EXTERNAL_CHECKS=1 skips the "     \
                            "independent table check";                                             \
        FAIL()                                                                                     \
            << "the sqlite3 shell is needed to check the aid tables with an independent "          \
               "reader: install sqlite3, or set TARN_SKIP_EXTERNAL_CHECKS=1 to skip this check";   \
    }
