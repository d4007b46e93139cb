#pragma once

#include <QFile>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace tests {

// A program that stands in for the desktop's word processor: a shell script at `script` that
// writes the arguments it was started with, each followed by "|", into `received` (whole, once
// it is complete).
inline void WriteArgumentRecorder(const QString& script, const QString& received) {
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > \"%1.part\"\n"
                              "mv \"%1.part\" \"%1\"\n")
                   .arg(received)
                   .toUtf8());
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The arguments the recorder received, waiting for it up to ten seconds.
inline QString ReceivedArguments(const QString& received) {
    if (!QTest::qWaitFor([&] { return QFile::exists(received); }, 10000)) return {};
    QFile file(received);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace tests
