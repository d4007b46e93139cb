#include "tests/app/reports/ui/ReportsSupport.h"

#include "tests/support/GoldenFile.h"

namespace tests {

QSet<QString> ReportRtfWords() {
    return {QStringLiteral("fnil"), QStringLiteral("chcbpat"), QStringLiteral("pnlvlblt"),
            QStringLiteral("pntxtb"), QStringLiteral("qj")};
}

void CompareGolden(const QString& name, const QByteArray& generated) {
    CompareGoldenFile(QStringLiteral(TARN_TEST_DATA "/reports/") + name, generated);
}

} // namespace tests
