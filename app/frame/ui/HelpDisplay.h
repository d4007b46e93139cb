#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

class QKeyEvent;
class QWidget;

namespace TarnIndex {

class HelpButton;
class HelpButtonHost;

namespace Help {

// The program's version, as the About box and the update check give it.
struct ProgramVersion {
    int Major = 7;
    int Minor = 0;
    int Revision = 0;
};
ProgramVersion CurrentVersion();

// The user's guide, "User's Guide.pdf" in the shared data folder.
QString UsersGuidePath();
// The named destination of a topic in the user's guide: "ND_" and the topic, 31 characters at
// most.
QString PdfDestination(const QString& Topic);
// The maker's update page for a version, always over https.
QUrl UpdatePageUrl(const ProgramVersion& version);

// Opens the form's help: the user's guide at the form's name when "PDF Help" is on, otherwise
// the HTML help at the form's help context.
void ShowDialogHelp(QWidget* form);
// The dialogs' help key: F1 without Shift, Ctrl or Alt opens the form's help and is used up.
bool HandleHelpKey(QWidget* form, QKeyEvent* event);
// Tells help buttons the "PDF Help" preference.
HelpButtonHost& ButtonHost();
// A dialog's help button "HelpButton1" on Form, told the "PDF Help" preference.
HelpButton* MakeHelpButton(QWidget* Form);

// Installs the program's help viewer: the user's guide opens in the desktop's PDF program, the
// HTML help in the browser.
void InstallHelpViewer();

} // namespace Help

// The commands of the Help menu.
class HelpMenu {
public:
    void About();
    void Contents();
    void KeyboardShortcuts();
    void Search();
    void UpdateMenus() {}
    void CheckForUpdates();
    void UsersGuide();
};

} // namespace TarnIndex
