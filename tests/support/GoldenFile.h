#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace tests {

// Compares generated output with the golden file at Path, byte for byte;
// TARN_REGENERATE_GOLDEN=1 writes the golden file instead, for review as a diff.
inline void CompareGoldenFile(const QString& Path, const QByteArray& Generated) {
    if (qEnvironmentVariableIntValue("TARN_REGENERATE_GOLDEN") == 1) {
        QFile out(Path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << Path.toStdString();
        out.write(Generated);
        return;
    }
    QFile golden(Path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << Path.toStdString();
    EXPECT_EQ(Generated.toStdString(), golden.readAll().toStdString()) << Path.toStdString();
}

} // namespace tests
