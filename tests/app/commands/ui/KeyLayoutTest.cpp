// Real key presses on an X server with US and German keyboard layouts: Ctrl with the full-stop
// and comma keys reach the keyboard handler as the same virtual-key codes on both.
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ChildProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace {

const char* const kChildVariable = "TARN_KEY_LAYOUT_CHILD";

bool externalChecksSkipped() {
    return qEnvironmentVariableIsSet("TARN_SKIP_EXTERNAL_CHECKS");
}

// Runs a program to its end; false when it cannot start or fails.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The child: the main window on the X server of DISPLAY, two keys typed by xdotool into it, the
// codes that reach the handler printed.
class KeyLayoutChild : public MainWindowFixture {};

TEST_F(KeyLayoutChild, PrintsTheCodesThatReachTheHandler) {
    if (!qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "run by KeyLayoutTest";
    AddRecords({{"Cats", "12"}});
    Start({path});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Grid()->picGrid()->setFocus();
    QStringList codes;
    TheMainCommands().KeyDown = [&](int& KeyCode, int Shift) {
        if (Shift == 2 && KeyCode != 17) codes << QString::number(KeyCode);
    };
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"),
                   QStringLiteral("ctrl+period"), QStringLiteral("ctrl+comma")});
    QElapsedTimer timer;
    timer.start();
    while (codes.size() < 2 && timer.elapsed() < 20000)
        QTest::qWait(20);
    std::printf("CODES %s END\n", qPrintable(codes.join(u' ')));
    std::fflush(stdout);
    xdotool.waitForFinished(5000);
}

TEST(KeyLayoutTest, CtrlFullStopAndCommaGive190And188OnUsAndGermanLayouts) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const bool tools = !xvfb.isEmpty() &&
                       !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() &&
                       !QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty();
    if (!tools && externalChecksSkipped()) GTEST_SKIP() << "no Xvfb, xdotool or setxkbmap";
    ASSERT_TRUE(tools) << "Xvfb, xdotool (Debian package xdotool) and setxkbmap "
                          "(x11-xkb-utils) type the keys of this check";
    const QString display =
        QStringLiteral(":%1").arg(140 + QCoreApplication::applicationPid() % 400);
    QProcess server;
    server.start(xvfb, {display, QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted());
    // The server takes a moment before it accepts clients.
    bool ready = false;
    for (int i = 0; i < 100 && !ready; ++i) {
        ready = run(QStringLiteral("setxkbmap"),
                    {QStringLiteral("-display"), display, QStringLiteral("us")});
        if (!ready) QTest::qWait(100);
    }
    ASSERT_TRUE(ready) << "Xvfb did not start on " << display.toStdString();
    for (const char* layout : {"us", "de"}) {
        ASSERT_TRUE(run(QStringLiteral("setxkbmap"),
                        {QStringLiteral("-display"), display, QString::fromLatin1(layout)}));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        const QByteArray output = tests::KillWhenOutputHolds(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=KeyLayoutChild.*")}, "END", environment);
        EXPECT_TRUE(output.contains("CODES 190 188 END")) << layout << ": " << output.toStdString();
    }
    server.terminate();
    server.waitForFinished(10000);
}

} // namespace
