#include "app/frame/DocumentApplications.h"

#include "app/config/ProgramSettings.h"
#include "app/frame/RunningInstances.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

// A desktop of the test's own: programs in one applications folder and the user's defaults.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest() {
        folders.ApplicationFolders << home.File(QStringLiteral("applications"));
        folders.MimeAppsLists << home.File(QStringLiteral("mimeapps.list"));
        QDir().mkpath(folders.ApplicationFolders.first());
    }

    void Program(const char* id, const char* name, const char* exec, const char* types) {
        QFile file(folders.ApplicationFolders.first() + QLatin1Char('/') + QLatin1String(id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                  "MimeType=%3\n[Desktop Action New]\nExec=ignored\n")
                       .arg(QLatin1String(name), QLatin1String(exec), QLatin1String(types))
                       .toUtf8());
    }

    void Defaults(const char* text) {
        QFile file(folders.MimeAppsLists.first());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    tests::TempHome home;
    DesktopFolders folders;
};

} // namespace

TEST_F(DesktopTest, ListsTheDocumentProgramsAndChoosesAWordProcessor) {
    Program("editor.desktop", "Text Editor", "gedit %U", "text/plain;");
    Program("writer.desktop", "Writer", "/usr/bin/lowriter %U", "application/rtf;text/plain;");
    Program("browser.desktop", "Browser", "firefox %u", "text/html;");
    Program("abiword.desktop", "AbiWord", "abiword %f", "application/rtf;");
    Defaults("[Default Applications]\napplication/rtf=abiword.desktop;writer.desktop;\n");

    QStringList names, open, print;
    ProgramSettings settings;
    FindDocumentApplications(names, open, print, settings, folders);
    EXPECT_EQ(names, QStringList({"", "AbiWord", "Writer", "Text Editor", "Browser"}));
    EXPECT_EQ(open.at(2), QStringLiteral("/usr/bin/lowriter %U"));
    EXPECT_EQ(print.at(2), QStringLiteral("/usr/bin/lowriter -p %f"));
    EXPECT_EQ(settings.WordProcessorName, QStringLiteral("AbiWord"));
    EXPECT_EQ(settings.WordProcessorOpenString, QStringLiteral("abiword %f"));
    EXPECT_EQ(settings.WordProcessorPrintString, QStringLiteral("/usr/bin/lowriter -p %f"));
    EXPECT_EQ(DefaultApplicationFor(QStringLiteral("text/html"), folders).Name,
              QStringLiteral("Browser"));
    EXPECT_TRUE(DefaultApplicationFor(QStringLiteral("application/pdf"), folders).Name.isEmpty());
}

// The user's word processor and print command stay as they are at every start.
TEST_F(DesktopTest, TheUsersChoicesAreKeptAcrossStarts) {
    Program("writer.desktop", "Writer", "soffice --writer %U", "application/rtf;");
    ProgramSettings settings;
    settings.WordProcessorName = QStringLiteral("My Editor");
    settings.WordProcessorOpenString = QStringLiteral("myeditor %f");
    settings.WordProcessorPrintString = QStringLiteral("lp -o fit-to-page %f");
    for (int start = 0; start < 2; ++start) {
        QStringList names, open, print;
        FindDocumentApplications(names, open, print, settings, folders);
        EXPECT_EQ(settings.WordProcessorName, QStringLiteral("My Editor"));
        EXPECT_EQ(settings.WordProcessorOpenString, QStringLiteral("myeditor %f"));
        EXPECT_EQ(settings.WordProcessorPrintString, QStringLiteral("lp -o fit-to-page %f"));
    }
}

TEST_F(DesktopTest, NoDocumentProgramChoosesNothing) {
    QStringList names, open, print;
    ProgramSettings settings;
    FindDocumentApplications(names, open, print, settings, folders);
    EXPECT_EQ(names, QStringList{QString()});
    EXPECT_TRUE(settings.WordProcessorName.isEmpty());
    EXPECT_TRUE(settings.WordProcessorPrintString.isEmpty());
}

// An office suite installed without a desktop entry (found in the program folders, as on PATH)
// becomes the word processor with its open and print commands only while no desktop entry opens
// RTF; "soffice" is taken before "libreoffice".
TEST_F(DesktopTest, AnOfficeSuiteWithoutADesktopEntryIsTheWordProcessor) {
    const QString bin = home.File(QStringLiteral("my bin"));
    QDir().mkpath(bin);
    for (const char* name : {"libreoffice", "soffice"}) {
        QFile program(bin + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    }
    const QString soffice = u'"' + bin + QStringLiteral("/soffice\"");
    Program("editor.desktop", "Text Editor", "gedit %U", "text/plain;");
    struct Case {
        const char* rtfProgram; // a desktop entry for RTF, if any
        bool onPath;
        QStringList names;
        QString wordProcessor, open, print;
    } cases[] = {
        {nullptr,
         true,
         {"", "Text Editor", "LibreOffice"},
         "LibreOffice",
         soffice + QStringLiteral(" %f"),
         soffice + QStringLiteral(" -p %f")},
        {nullptr, false, {"", "Text Editor"}, {}, {}, {}},
        {"abiword %f", true, {"", "AbiWord", "Text Editor"}, "AbiWord", "abiword %f", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(u',').toStdString());
        if (c.rtfProgram) Program("abiword.desktop", "AbiWord", c.rtfProgram, "text/rtf;");
        folders.ProgramFolders =
            c.onPath ? QStringList{home.File(QStringLiteral("none")), bin} : QStringList{};
        QStringList names, open, print;
        ProgramSettings settings;
        FindDocumentApplications(names, open, print, settings, folders);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(settings.WordProcessorName, c.wordProcessor);
        EXPECT_EQ(settings.WordProcessorOpenString, c.open);
        EXPECT_EQ(settings.WordProcessorPrintString, c.print);
    }
}

TEST(DocumentCommands, TheFileIsOneArgumentAndNoShellRuns) {
    struct Case {
        const char* command;
        QStringList expected;
    };
    const QString file = QStringLiteral("/tmp/My Index; rm -rf ~ $(x).rtf");
    const Case cases[] = {
        {"lowriter %U", {"lowriter", file}},
        {"\"/opt/My Editor/edit\" --new %f", {"/opt/My Editor/edit", "--new", file}},
        {"lp -d office", {"lp", "-d", "office", file}},
        {"viewer %i %c %f --zoom=100%%", {"viewer", file, "--zoom=100%"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentCommandArguments(QString::fromLatin1(c.command), file), c.expected)
            << c.command;
}

TEST(DocumentCommands, NamedDestinationsForTheReadersThatTakeThem) {
    const QString destination = QStringLiteral("ND_frmGoto");
    EXPECT_EQ(NamedDestinationOptions(QStringLiteral("/usr/bin/evince %U"), destination),
              QStringList{QStringLiteral("--named-dest=ND_frmGoto")});
    EXPECT_EQ(NamedDestinationOptions(QStringLiteral("atril %U"), destination),
              QStringList{QStringLiteral("--named-dest=ND_frmGoto")});
    EXPECT_TRUE(NamedDestinationOptions(QStringLiteral("okular %U"), destination).isEmpty());
    EXPECT_TRUE(NamedDestinationOptions(QString(), destination).isEmpty());
}

TEST(RunningInstances, SeesOnlyLiveOtherRuns) {
    tests::TempHome home;
    const QString folder = home.File(QStringLiteral("Instances"));
    QDir().mkpath(folder);
    EXPECT_FALSE(Application::OtherInstanceRunning(folder));
    {
        QLockFile other(folder + QStringLiteral("/other.lock"));
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_TRUE(Application::OtherInstanceRunning(folder));
    }
    // A lock left by a run that ended is no running instance.
    QFile stale(folder + QStringLiteral("/999999.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("999999\ntarn\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_FALSE(Application::OtherInstanceRunning(folder));
}
