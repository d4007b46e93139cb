#include "tests/app/aids/AidDump.h"

#include <QProcess>
#include <QStandardPaths>

namespace tests {

QString Sqlite3Program() {
    return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
}

QStringList DumpedRows(const QString& program, const QString& path, const QString& table) {
    QProcess shell;
    shell.start(program, {QStringLiteral("-readonly"), path, QStringLiteral(".dump ") + table});
    if (!shell.waitForFinished(30000) || shell.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 failed: " << shell.readAllStandardError().toStdString();
        return {};
    }
    QStringList rows;
    for (const QString& line : QString::fromUtf8(shell.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("INSERT INTO"))) rows << line;
    rows.sort();
    return rows;
}

QString SqlText(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QLatin1String("''")) + u'\'';
}

QString DumpRow(const QString& table, const QStringList& values) {
    return QStringLiteral("INSERT INTO %1 VALUES(%2);").arg(table, values.join(u','));
}

} // namespace tests
