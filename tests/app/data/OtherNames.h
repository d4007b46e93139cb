#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tests {

// Two more names of one file: a hard link beside it, and a symbolic link of the same name in the
// folder "Elsewhere" beside it.
struct OtherNames {
    explicit OtherNames(const QString& file) {
        const QFileInfo info(file);
        hardLink = info.dir().filePath(QStringLiteral("Linked.") + info.suffix());
        EXPECT_EQ(
            ::link(QFile::encodeName(file).constData(), QFile::encodeName(hardLink).constData()),
            0);
        EXPECT_TRUE(info.dir().mkpath(QStringLiteral("Elsewhere")));
        symLink = info.dir().filePath(QStringLiteral("Elsewhere/") + info.fileName());
        EXPECT_TRUE(QFile::link(file, symLink));
    }
    QString hardLink;
    QString symLink;
};

} // namespace tests
