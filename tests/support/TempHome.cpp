#include "tests/support/TempHome.h"

namespace tests {

TempHome::TempHome()
    : m_previous(qgetenv("TARN_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("TARN_HOME")) {
    qputenv("TARN_HOME", m_dir.path().toUtf8());
}

TempHome::~TempHome() {
    if (m_hadPrevious)
        qputenv("TARN_HOME", m_previous);
    else
        qunsetenv("TARN_HOME");
}

} // namespace tests
