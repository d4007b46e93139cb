#include "platform/runtime/DateSerial.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test runs under a QApplication on the offscreen platform, with prompts that fail the
// test unless a test prepared an answer for them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::CacheLocalTimeZone();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tests::ScriptedPrompts::InstallStrictDefault();
    return RUN_ALL_TESTS();
}
