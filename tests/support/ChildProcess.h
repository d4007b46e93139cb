#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tests {

// Starts `program` with `arguments` in `environment`, reads its standard output until it holds
// `marker` (or the child stops writing for five minutes, as a heavily loaded machine may make it),
// then kills it as "kill -9" would; gives everything it wrote. Its standard error goes to the
// test's.
inline QByteArray KillWhenOutputHolds(
    const QString& program, const QStringList& arguments, const QByteArray& marker,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    QByteArray output;
    if (!child.waitForStarted()) return output;
    while (!output.contains(marker) && child.waitForReadyRead(300000))
        output += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished();
    return output;
}

} // namespace tests
