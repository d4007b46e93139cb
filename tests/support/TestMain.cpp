#include "platform/runtime/DateSerial.h"
#include "tests/support/ScriptedPrompts.h"

#if defined(TARN_TEST_QT_Widgets)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(TARN_TEST_QT_Gui)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <gtest/gtest.h>

// Every test runs under the Qt application object of the layer it tests, on the offscreen
// platform, with prompts that fail the test unless a test prepared an answer for them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::CacheLocalTimeZone();
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tests::ScriptedPrompts::InstallStrictDefault();
    return RUN_ALL_TESTS();
}
