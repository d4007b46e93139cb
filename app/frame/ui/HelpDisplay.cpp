#include "app/frame/ui/HelpDisplay.h"

#include "app/config/Folders.h"
#include "app/config/PreferenceStore.h"
#include "app/controls/HelpButton.h"
#include "app/controls/HelpButtonHost.h"
#include "app/frame/DocumentApplications.h"
#include "app/frame/ui/frmAbout.h"
#include "platform/system/Help.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrlQuery>

namespace TarnIndex {

namespace {

const QString kHelpDisplayCrLf = QStringLiteral("\r\n");
const QString kUpdateHost = QStringLiteral("www.tarnsoftware.com");

class PreferenceHelpHost : public HelpButtonHost {
public:
    bool PDFHelp() override { return ProgramPreferences().PDFHelp; }
};

void showReaderMissing() {
    platform::MsgBox(
        QStringLiteral("A PDF reader is required to display Tarn Index's Help content.") +
            kHelpDisplayCrLf + kHelpDisplayCrLf +
            QStringLiteral("No program is registered to open PDF files.") + kHelpDisplayCrLf,
        platform::vbInformation, QStringLiteral("Help Requires a PDF Reader"));
}

// The notice for a help page that is missing ("locate") or that no program opened ("open"),
// naming the page, in the form of the one for a missing user's guide.
void showHelpPageNotice(const QString& failed, const QString& path, const QString& solution) {
    platform::MsgBox(QStringLiteral("Help could not be displayed because Tarn Index could not ") +
                     failed + QStringLiteral(" the Tarn Index help page '") + path +
                     QStringLiteral("' (SOLUTION: ") + solution + u')');
}

// Shows help as the desktop can: the guide in the PDF program the desktop names, the HTML help
// pages in the browser.
class DesktopHelpViewer : public platform::HelpHandler {
public:
    void ShowPDFHelp(const QString& Topic) override {
        const QString guide = Help::UsersGuidePath();
        const DocumentApplication reader = DefaultApplicationFor(QStringLiteral("application/pdf"));
        if (reader.OpenCommand.isEmpty()) return showReaderMissing();
        if (!QFileInfo::exists(guide)) {
            platform::MsgBox(QStringLiteral("Help could not be displayed because Tarn Index could "
                                            "not locate the Tarn Index User's Guide (SOLUTION: "
                                            "Reinstall Tarn Index)"));
            return;
        }
        if (!StartDocumentCommand(
                reader.OpenCommand, guide,
                NamedDestinationOptions(reader.OpenCommand, Help::PdfDestination(Topic))))
            platform::MsgBox(
                QStringLiteral("An error occurred when trying to display help. There are two "
                               "possible causes:") +
                kHelpDisplayCrLf + kHelpDisplayCrLf +
                QStringLiteral("1. The PDF reader could not be opened. (SOLUTION: Reinstall your "
                               "PDF reader or re-specify it.)") +
                kHelpDisplayCrLf +
                QStringLiteral("2. The Tarn Index User's Guide could not be opened. (SOLUTION: "
                               "Reinstall Tarn Index)"));
    }
    void ShowHtmlHelp(qint32 ContextId) override {
        const QString folder = Application::GetCommonDataFolder() + QStringLiteral("Help/");
        QString page = QStringLiteral("index.html");
        if (ContextId == -3)
            page = QStringLiteral("search.html");
        else if (ContextId == -2)
            page = QStringLiteral("genindex.html");
        else if (ContextId >= 0)
            page = QStringLiteral("%1.html").arg(ContextId);
        const QString path = folder + page;
        if (!QFileInfo(path).isFile())
            showHelpPageNotice(QStringLiteral("locate"), path,
                               QStringLiteral("Reinstall Tarn Index"));
        else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            showHelpPageNotice(QStringLiteral("open"), path,
                               QStringLiteral("Choose a web browser for the desktop"));
    }
};

void showTopic(const QString& pdfTopic, qint32 context) {
    if (ProgramPreferences().PDFHelp)
        platform::ShowPDFHelp(pdfTopic);
    else
        platform::ShowHtmlHelp(context);
}

} // namespace

Help::ProgramVersion Help::CurrentVersion() {
    return {};
}

QString Help::UsersGuidePath() {
    return Application::GetCommonDataFolder() + QStringLiteral("User's Guide.pdf");
}

QString Help::PdfDestination(const QString& Topic) {
    return (QStringLiteral("ND_") + Topic).left(31);
}

QUrl Help::UpdatePageUrl(const ProgramVersion& version) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(kUpdateHost);
    url.setPath(QStringLiteral("/updates/checkforupdate.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Product"), QStringLiteral("TNP"));
    query.addQueryItem(QStringLiteral("Version"), QString::number(version.Major));
    query.addQueryItem(QStringLiteral("PointVersion"), QString::number(version.Minor));
    query.addQueryItem(QStringLiteral("ServicePackLevel"), QString::number(version.Revision));
    url.setQuery(query);
    return url;
}

void Help::ShowDialogHelp(QWidget* form) {
    if (ProgramPreferences().PDFHelp)
        platform::ShowPDFHelp(form->objectName());
    else
        platform::ShowHtmlHelp(form->property(HelpButton::HelpContextProperty).toInt());
}

bool Help::HandleHelpKey(QWidget* form, QKeyEvent* event) {
    if (event->key() != Qt::Key_F1 ||
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    event->accept();
    ShowDialogHelp(form);
    return true;
}

HelpButtonHost& Help::ButtonHost() {
    static PreferenceHelpHost host;
    return host;
}

HelpButton* Help::MakeHelpButton(QWidget* Form) {
    auto* button = new HelpButton(Form);
    button->setObjectName(QStringLiteral("HelpButton1"));
    button->SetHost(&ButtonHost());
    return button;
}

void Help::InstallHelpViewer() {
    platform::SetHelpHandler(std::make_shared<DesktopHelpViewer>());
}

void HelpMenu::About() {
    frmAbout dialog(QApplication::activeWindow());
    platform::ShowModal(dialog);
}

void HelpMenu::Contents() {
    showTopic(QStringLiteral("Contents"), -1);
}

void HelpMenu::KeyboardShortcuts() {
    showTopic(QStringLiteral("Keyboard_Shortcuts"), 718);
}

void HelpMenu::Search() {
    showTopic(QStringLiteral("Index"), -3);
}

void HelpMenu::CheckForUpdates() {
    if (QDesktopServices::openUrl(Help::UpdatePageUrl(Help::CurrentVersion()))) return;
    platform::MsgBox(QStringLiteral("Tarn Index was not able to launch your web browser. Please "
                                    "load your web browser and navigate to this web page: ") +
                         QStringLiteral("https://") + kUpdateHost +
                         QStringLiteral("/servicepacks.htm"),
                     platform::vbInformation, QStringLiteral("Notice"));
}

void HelpMenu::UsersGuide() {
    const QString guide = Help::UsersGuidePath();
    if (!QFileInfo::exists(guide)) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("The User's Guide could not be located. Please try "
                                        "uninstalling and then reinstalling Tarn Index to restore "
                                        "the User's Guide to your computer."),
                         platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        platform::MsgBox(QStringLiteral("Tarn Index was not able to open the User's Guide. The "
                                        "error code was: 0"),
                         platform::vbInformation, QStringLiteral("Notice"));
}

} // namespace TarnIndex
