#include "tests/app/reports/ReportsSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tests {

QSet<QString> ReportRtfWords() {
    return {QStringLiteral("fnil"), QStringLiteral("chcbpat"), QStringLiteral("pnlvlblt"),
            QStringLiteral("pntxtb"), QStringLiteral("qj")};
}

void CompareGolden(const QString& name, const QByteArray& generated) {
    const QString path = QStringLiteral(TARN_TEST_DATA "/reports/") + name;
    if (qEnvironmentVariableIntValue("TARN_REGENERATE_GOLDEN") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(generated);
        return;
    }
    QFile golden(path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(generated.toStdString(), golden.readAll().toStdString()) << path.toStdString();
}

} // namespace tests
