#include "app/options/frmTextEditor.h"

#include "app/aids/Keysend.h"
#include "app/commands/ui/TypingAids.h"
#include "app/commands/ui/GridLayout.h"
#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/KeyInput.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/VirtualKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace TarnIndex {

namespace {

// The conversion of each case-change mode, and whether the selection length goes with it.
struct CaseMode {
    Galley::gleConversionTypes Conversion;
    bool PassLength;
};
constexpr CaseMode kCaseModes[] = {{Galley::glFirstToLower, false},
                                   {Galley::glFirstToUpper, false},
                                   {Galley::glChangeCase, true},
                                   {Galley::glToUpper, true},
                                   {Galley::glToLower, true}};

constexpr int kInitialTextWidth = 380;
constexpr int kInitialTextHeight = 150;

} // namespace

frmTextEditor::frmTextEditor(QWidget* parent)
    : QDialog(parent), txtEdit(new TarnTextbox::TarnTextbox(this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)), HelpButton1(new HelpButton(this)),
      lblConfig(new QLabel(this)), MenuBar(new QMenuBar(this)) {
    setObjectName(QStringLiteral("frmTextEditor"));
    setWindowTitle(QStringLiteral("Text Editor"));
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    HelpButton1->setObjectName(QStringLiteral("HelpButton1"));
    HelpButton1->SetHost(&Help::ButtonHost());
    lblConfig->setObjectName(QStringLiteral("lblConfig"));
    lblConfig->hide();
    MenuBar->setObjectName(QStringLiteral("MenuBar"));

    txtEdit->SetFontName(QStringLiteral("Times New Roman"));
    txtEdit->SetFontSize(8.25f);
    txtEdit->SetRecognizeCRLF(true);
    txtEdit->SetConvertNLToSpace(false);
    txtEdit->SetHost(this);
    for (int i = 0; i < 2; ++i)
        txtEdit->Box(i).installEventFilter(this);

    // A focused button does not take Enter over; OK is the default button until the multi-line
    // mode takes that role away.
    for (QPushButton* button : {cmdOK, cmdCancel})
        button->setAutoDefault(false);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    MakeMenus();
    const int top = MenuBar->sizeHint().height();
    txtEdit->setGeometry(9, top + 9, kInitialTextWidth, kInitialTextHeight);
    Application::ArrangeDialog(this, Application::dlColumnBottomRight, Application::fpBelowPointer,
                               true);
    txtEdit->Fonts().CopyFrom(Application::ProgramFonts());
}

frmTextEditor::~frmTextEditor() {
    // The box is deleted after the dialog's host part is gone: it reports to no host from now on.
    txtEdit->SetHost(nullptr);
}

void frmTextEditor::MakeMenus() {
    mnuEdit = MenuBar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuFormat = MenuBar->addMenu(QStringLiteral("Fo&rmat"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    // The caption is the menu text, a tab and the shortcut text, which is only shown: the keys
    // are served by the key table and the box.
    const auto item = [this](QMenu* menu, const char* name, const char* text, const char* keys,
                             std::function<void()> command) {
        QString caption = QString::fromUtf8(text);
        if (*keys) caption += QLatin1Char('\t') + QString::fromLatin1(keys);
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
        return action;
    };
    const auto send = [](const char* keys) {
        return [keys] { Keysend::SendKeyString(QString::fromLatin1(keys), 0); };
    };
    TarnTextbox::TarnTextbox& box = *txtEdit;
    // Reads the selection attribute and sets its negation.
    const auto toggle = [&box](auto get, auto set) {
        return [&box, get, set] { (box.*set)(!(box.*get)()); };
    };
    const auto altFont = [&box](int n) {
        return [&box, n] { box.SetSelFontName(Application::ProgramFonts().Font(n)); };
    };
    const auto caseChange = [this](qint16 mode) {
        return [this, mode] { AlterCase(*txtEdit, mode); };
    };

    mnuUndo = item(mnuEdit, "mnuUndo", "&Undo", "Ctrl+Z", send("^z"));
    mnuCut = item(mnuEdit, "mnuCut", "Cu&t", "Ctrl+X", send("^x"));
    mnuCopy = item(mnuEdit, "mnuCopy", "&Copy", "Ctrl+C", send("^c"));
    mnuPaste = item(mnuEdit, "mnuPaste", "&Paste", "Ctrl+V", send("^v"));
    mnuDelete = item(mnuEdit, "mnuDelete", "&Delete", "Del", send("{DELETE}"));

    using B = TarnTextbox::TarnTextbox;
    mnuBold = item(mnuFormat, "mnuBold", "&Bold", "Ctrl+B", toggle(&B::SelBold, &B::SetSelBold));
    mnuItalic =
        item(mnuFormat, "mnuItalic", "&Italic", "Ctrl+I", toggle(&B::SelItalic, &B::SetSelItalic));
    mnuUnderline = item(mnuFormat, "mnuUnderline", "&Underline", "Ctrl+U",
                        toggle(&B::SelUnderline, &B::SetSelUnderline));
    mnuAltFont1 = item(mnuFormat, "mnuAltFont1", "Alternative Font &1", "Alt+F1", altFont(1));
    mnuAltFont2 = item(mnuFormat, "mnuAltFont2", "Alternative Font &2", "Alt+F2", altFont(2));
    mnuPlain = item(mnuFormat, "mnuPlain", "&Plain", "Alt+F10", [&box] { box.SelPlain(); });
    // Strike-out is what the program generates as small capitals when the preference asks.
    mnuSmallCaps = item(mnuFormat, "mnuSmallCaps", "Small Caps", "",
                        toggle(&B::SelStrikeOut, &B::SetSelStrikeOut));
    mnuSuperscript = item(mnuFormat, "mnuSuperscript", "Superscript", "",
                          toggle(&B::SelSuperscript, &B::SetSelSuperscript));
    mnuSubscript = item(mnuFormat, "mnuSubscript", "Subscript", "",
                        toggle(&B::SelSubscript, &B::SetSelSubscript));
    mnuIgnoreText = item(mnuFormat, "mnuIgnoreText", "I&gnore Text", "Ctrl+K",
                         toggle(&B::SelIgnore, &B::SetSelIgnore));
    mnuHideText =
        item(mnuFormat, "mnuHideText", "&Hide Text", "Ctrl+T", toggle(&B::SelHide, &B::SetSelHide));
    mnuLowercase = item(mnuFormat, "mnuLowercase", "&Lowercase", "Ctrl+L", caseChange(4));
    mnuUppercase = item(mnuFormat, "mnuUppercase", "&Uppercase", "Ctrl+E", caseChange(3));
    mnuChangeCase = item(mnuFormat, "mnuChangeCase", "Cha&nge Case", "", caseChange(2));
    mnuFirstToLower =
        item(mnuFormat, "mnuFirstToLower", "&First Letter To Lower", "Ctrl+W", caseChange(0));
    mnuFirstToUpper =
        item(mnuFormat, "mnuFirstToUpper", "Fi&rst Letter to Upper", "Ctrl+R", caseChange(1));
}

bool frmTextEditor::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) Activate();
    return QDialog::event(event);
}

// Only the first activation loads the text: switching windows later keeps the edits.
void frmTextEditor::Activate() {
    if (m_activated) return;
    m_activated = true;
    if (lblConfig->text() == kMultiLineMode) {
        txtEdit->SetMultiline(true);
        cmdOK->setDefault(false);
    }
    txtEdit->Fonts().CopyFrom(Application::ProgramFonts());
    // Text typed without a chosen font is in the table's default font, so it carries no code.
    txtEdit->SetFontName(txtEdit->Fonts().DefaultFont());
    txtEdit->SetTextTarn(m_tag);
    txtEdit->SetSelStart(0);
    txtEdit->SetSelLength(int(txtEdit->Text().size()));
    m_tag = kCancelled;
    txtEdit->SetFocus();
}

void frmTextEditor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int top = MenuBar->height();
    MenuBar->setGeometry(0, 0, width(), MenuBar->sizeHint().height());
    txtEdit->setGeometry(9, top + 9, qMax(0, width() - 103), qMax(0, height() - top - 18));
    Application::RightAlignButtons(this, cmdOK, cmdCancel);
    HelpButton1->move(width() - HelpButton1->width(), top);
}

void frmTextEditor::cmdOK_Click() {
    m_tag = txtEdit->TextTarn();
    accept();
}

void frmTextEditor::cmdCancel_Click() {
    reject();
}

void frmTextEditor::reject() {
    m_tag = kCancelled;
    QDialog::reject();
}

void frmTextEditor::AlterCase(TarnTextbox::TarnTextbox& Ctl, qint16 Mode) {
    if (Mode < 0 || Mode > 4) return;
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!pane) return;
    const QString text = Ctl.TextTarn();
    const int start = Ctl.SelStart();
    const int length = Ctl.SelLength();
    const CaseMode& mode = kCaseModes[Mode];
    Galley::gleConversionTypes conversion = mode.Conversion;
    Ctl.SetTextTarn(pane->ConvertCase(conversion, text, qint16(start),
                                      mode.PassLength ? qint16(length) : qint16(0)));
    Ctl.SetSelStart(start);
    Ctl.SetSelLength(length);
}

void frmTextEditor::TypeQuote(QChar Quote) {
    txtEdit->SetSelText(QString(Quote));
    txtEdit->SetSelStart(txtEdit->SelStart() + txtEdit->SelLength());
}

void frmTextEditor::EditorKeyDown(int& KeyCode, int& Shift) {
    using namespace platform;
    if (Shift == 0) {
        if (KeyCode == vbKeyTab) KeyCode = 0;
        return;
    }
    if (Shift != vbCtrlMask) return;
    switch (KeyCode) {
    case vbKeyReturn:
        KeyCode = 0;
        if (lblConfig->text() == kMultiLineMode) txtEdit->InsertCRLF();
        break;
    case vbKeyOemTilde:
        TypeQuote(QChar(0x201C));
        break;
    case vbKeyOemQuote:
        TypeQuote(QChar(0x201D));
        break;
    default: {
        // The keys of the Format menu's case and ignore/hide commands.
        const std::pair<int, QAction*> commands[] = {
            {'E', mnuUppercase}, {'L', mnuLowercase},    {'K', mnuIgnoreText},
            {'T', mnuHideText},  {'R', mnuFirstToUpper}, {'W', mnuFirstToLower}};
        for (const auto& [key, command] : commands)
            if (KeyCode == key) {
                KeyCode = 0;
                command->trigger();
                return;
            }
        break;
    }
    }
}

// The box's own key-down runs the key table for the keys typed in it.
void frmTextEditor::KeyDown(int& KeyCode, int& Shift) {
    EditorKeyDown(KeyCode, Shift);
}

// Keys that the focused control left: F1 opens the help; a key typed outside the box goes
// through the key table here, one typed in it already went through the box's key-down, so that
// each key acts once.
void frmTextEditor::keyPressEvent(QKeyEvent* event) {
    if (Help::HandleHelpKey(this, event)) return;
    QWidget* focus = focusWidget();
    if (focus && focus != txtEdit && !txtEdit->isAncestorOf(focus)) {
        auto [keyCode, shift] = TarnTextbox::KeyCodesOf(*event);
        EditorKeyDown(keyCode, shift);
        if (keyCode == 0) return;
    }
    QDialog::keyPressEvent(event);
}

// Typing in the box: acronyms and automatic capitals of the main window's grid, only while that
// grid is the one last focused.
void frmTextEditor::KeyPress(int& KeyAscii) {
    if (Application::ActiveGrid() != 0) return;
    if (KeyAscii == ' ' || KeyAscii == '-' || KeyAscii == '.')
        Application::ExpandAcronymAtCursor(*txtEdit, KeyAscii);
    const Application::MainViews& views = Application::Views();
    if (KeyAscii == 0 || !views.Settings || !views.Grid) return;
    qint16 ascii = qint16(KeyAscii);
    Application::AutoCapsKeyPress(*views.Settings, txtEdit->Text(), txtEdit->SelStart(), ascii,
                                  views.Grid->CellField());
    KeyAscii = ascii;
}

// The box getting the focus from the keyboard or the program selects its whole text; a click
// keeps its caret, and coming back from a menu or another window keeps the selection.
bool frmTextEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason) {
            txtEdit->SetSelStart(0);
            txtEdit->SetSelLength(int(txtEdit->Text().size()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool EditIntroductoryNote(QWidget* Parent, bool SmartQuotes, QString& Text) {
    frmTextEditor dialog(Parent);
    dialog.txtEdit->SetSmartQuotes(SmartQuotes);
    dialog.SetTag(Text);
    dialog.lblConfig->setText(frmTextEditor::kMultiLineMode);
    platform::ShowModal(dialog);
    if (dialog.Tag() == frmTextEditor::kCancelled) return false;
    Text = dialog.Tag();
    return true;
}

} // namespace TarnIndex
