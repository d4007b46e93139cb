#include "controls/textbox/frmTextEditor.h"

#include "controls/textbox/KeyInput.h"
#include "core/text/RTFParser.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"

#include "platform/draw/Conversions.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace TarnTextbox {

namespace {

// Designed client area and button metrics, in pixels at 15 twips per pixel.
constexpr int kClientWidth = 579;
constexpr int kClientHeight = 240;
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 21;
constexpr int kOkTop = 10;
constexpr int kCancelTop = 37;
// Three pixels of raise or drop, in twips.
constexpr int kOffsetTwips = int(3 * platform::ScreenTwipsPerPixel);

} // namespace

frmTextEditor::frmTextEditor(frmTextEditorOwner* owner) : QDialog(nullptr), m_owner(owner) {
    setWindowTitle(QStringLiteral("Text Editor"));
    setSizeGripEnabled(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);

    menuBar = new QMenuBar(this);
    txtEdit = new platform::RichTextBox(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOK->resize(kButtonWidth, kButtonHeight);
    cmdCancel->resize(kButtonWidth, kButtonHeight);
    setTabOrder(cmdCancel, cmdOK);
    setTabOrder(cmdOK, txtEdit);
    txtEdit->setTabChangesFocus(false);
    txtEdit->installEventFilter(this);
    txtEdit->SetInsertHandler([this](const QMimeData& data) { PasteData(data); });
    connect(txtEdit, &platform::RichTextBox::ContentChanged, this, [this] {
        if (m_owner) m_owner->EditorChange();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmTextEditor::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTextEditor::cmdCancel_Click);
    BuildMenus();
    resize(kClientWidth, kClientHeight + menuBar->sizeHint().height());
}

frmTextEditor::~frmTextEditor() = default;

void frmTextEditor::BuildMenus() {
    const auto item = [this](QMenu* menu, const QString& caption, const QString& key,
                             void (frmTextEditor::*slot)(), bool accelerator) {
        QAction* action = menu->addAction(caption);
        if (accelerator) {
            action->setShortcut(QKeySequence(key));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        } else if (!key.isEmpty()) {
            action->setText(caption + u'\t' + key);
        }
        connect(action, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
        return action;
    };
    mnuEdit = menuBar->addMenu(QStringLiteral("&Edit"));
    item(mnuEdit, QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"), &frmTextEditor::mnuUndo_Click,
         true);
    item(mnuEdit, QStringLiteral("C&ut"), QStringLiteral("Ctrl+X"), &frmTextEditor::mnuCut_Click,
         true);
    item(mnuEdit, QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), &frmTextEditor::mnuCopy_Click,
         true);
    item(mnuEdit, QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"),
         &frmTextEditor::mnuPaste_Click, true);
    item(mnuEdit, QStringLiteral("&Delete"), QStringLiteral("Del"), &frmTextEditor::mnuDelete_Click,
         true);

    mnuFormat = menuBar->addMenu(QStringLiteral("Fo&rmat"));
    item(mnuFormat, QStringLiteral("&Bold"), QStringLiteral("Ctrl+B"),
         &frmTextEditor::mnuBold_Click, true);
    item(mnuFormat, QStringLiteral("&Italic"), QStringLiteral("Ctrl+I"),
         &frmTextEditor::mnuItalic_Click, true);
    item(mnuFormat, QStringLiteral("&Underline"), QStringLiteral("Ctrl+U"),
         &frmTextEditor::mnuUnderline_Click, true);
    item(mnuFormat, QStringLiteral("Stri&keout"), QStringLiteral("Ctrl+Shift+K"),
         &frmTextEditor::mnuStrikeOut_Click, false);
    item(mnuFormat, QStringLiteral("S&ubscript"), QStringLiteral("Ctrl+Shift+B"),
         &frmTextEditor::mnuSubscript_Click, false);
    item(mnuFormat, QStringLiteral("&Superscript"), QStringLiteral("Ctrl+Shift+P"),
         &frmTextEditor::mnuSuperscript_Click, false);
    mnuFormat->addSeparator();
    item(mnuFormat, QStringLiteral("Alt Font &1"), QStringLiteral("Alt+F1"),
         &frmTextEditor::mnuAltFont1_Click, false);
    item(mnuFormat, QStringLiteral("Alt Font &2"), QStringLiteral("Alt+F2"),
         &frmTextEditor::mnuAltFont2_Click, false);
    item(mnuFormat, QStringLiteral("&Plain"), QStringLiteral("Alt+F10"),
         &frmTextEditor::mnuPlain_Click, false);
    mnuFormat->addSeparator();
    item(mnuFormat, QStringLiteral("Ignore Text"), QStringLiteral("Ctrl+K"),
         &frmTextEditor::mnuIgnoreText_Click, true);
    item(mnuFormat, QStringLiteral("Hide Text"), QStringLiteral("Ctrl+T"),
         &frmTextEditor::mnuHideText_Click, true);
    item(mnuFormat, QStringLiteral("&Note Text"), QStringLiteral("Ctrl+Shift+O"),
         &frmTextEditor::mnuNoteText_Click, false);
    mnuFormat->addSeparator();
    const auto caseItem = [&](const QString& caption, const QString& key, int mode,
                              bool accelerator) {
        QAction* action = mnuFormat->addAction(accelerator ? caption : caption + u'\t' + key);
        if (accelerator) {
            action->setShortcut(QKeySequence(key));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(action, &QAction::triggered, this, [this, mode] { ApplyCaseCommand(mode); });
    };
    caseItem(QStringLiteral("Lowercase"), QStringLiteral("Ctrl+L"), 4, true);
    caseItem(QStringLiteral("Uppercase"), QStringLiteral("Ctrl+E"), 3, true);
    caseItem(QStringLiteral("Cha&nge case"), QStringLiteral("Ctrl+Shift+H"), 2, false);
    caseItem(QStringLiteral("&Title case"), QStringLiteral("Ctrl+Shift+T"), 5, false);
    caseItem(QStringLiteral("First letter to lowercase"), QStringLiteral("Ctrl+W"), 0, true);
    caseItem(QStringLiteral("First letter to Uppercase"), QStringLiteral("Ctrl+R"), 1, true);
}

void frmTextEditor::Load() {
    if (m_loaded) return;
    m_loaded = true;
    m_activated = false;
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
}

TarnText& frmTextEditor::Styled() {
    if (!m_styled) m_styled = std::make_unique<TarnText>();
    return *m_styled;
}

void frmTextEditor::SetText(const QString& Text, std::shared_ptr<TarnIndexFonts> Fonts,
                            std::shared_ptr<TarnIndexColors> Colors, int SelStart, int SelLength) {
    m_fonts = std::move(Fonts);
    m_colors = std::move(Colors);
    Styled().SetFontAndColors(*m_fonts, *m_colors);
    Styled().SetFontSize(m_fonts->FontSize());
    Load();
    txtEdit->SetText(QString());
    txtEdit->SetDefaultFont(m_fonts->DefaultFont(), m_fonts->FontSize());
    m_openingText = RTFParser::PreprocessRTF(Text);
    txtEdit->SetSelRTF(m_openingText);
    txtEdit->SetSelStart(SelStart);
    txtEdit->SetSelLength(SelLength);
}

QString frmTextEditor::GetText() const {
    return txtEdit->TextRTF();
}

void frmTextEditor::RestoreOpeningText() {
    txtEdit->SetTextRTF(m_openingText);
}

void frmTextEditor::cmdOK_Click() {
    done(QDialog::Accepted);
}

void frmTextEditor::cmdCancel_Click() {
    RestoreOpeningText();
    done(QDialog::Rejected);
}

void frmTextEditor::reject() {
    cmdCancel_Click();
}

void frmTextEditor::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        event->ignore();
        cmdCancel_Click();
        return;
    }
    QDialog::closeEvent(event);
}

bool frmTextEditor::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        txtEdit->setFocus();
    }
    return QDialog::event(e);
}

void frmTextEditor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int top = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), top);
    // A window smaller than the margins gives the box no size rather than a negative one.
    const int w = std::max(0, width() - 103);
    const int h = std::max(0, height() - top - 18);
    txtEdit->setGeometry(9, top + 9, w, h);
    cmdOK->move(9 + w + 12, top + kOkTop);
    cmdCancel->move(9 + w + 12, top + kCancelTop);
}

bool frmTextEditor::KeyDown(int keyCode, int shift) {
    using namespace platform;
    struct Key {
        int shift;
        int key;
        void (frmTextEditor::*command)();
    };
    static const Key keys[] = {
        {0, vbKeyReturn, &frmTextEditor::cmdOK_Click},
        {0, vbKeyDelete, &frmTextEditor::mnuDelete_Click},
        {vbCtrlMask, 'V', &frmTextEditor::mnuPaste_Click},
        {vbCtrlMask, 'X', &frmTextEditor::mnuCut_Click},
        {vbCtrlMask, 'C', &frmTextEditor::mnuCopy_Click},
        {vbAltMask, vbKeyF1, &frmTextEditor::mnuAltFont1_Click},
        {vbAltMask, vbKeyF2, &frmTextEditor::mnuAltFont2_Click},
        {vbAltMask, vbKeyF10, &frmTextEditor::mnuPlain_Click},
        {vbCtrlMask | vbShiftMask, 'B', &frmTextEditor::mnuSubscript_Click},
        {vbCtrlMask | vbShiftMask, 'P', &frmTextEditor::mnuSuperscript_Click},
        {vbCtrlMask | vbShiftMask, 'K', &frmTextEditor::mnuStrikeOut_Click},
        {vbCtrlMask | vbShiftMask, 'O', &frmTextEditor::mnuNoteText_Click},
    };
    for (const Key& k : keys) {
        if (k.shift == shift && k.key == keyCode) {
            (this->*k.command)();
            return true;
        }
    }
    if (shift == (vbCtrlMask | vbShiftMask) && (keyCode == 'H' || keyCode == 'T')) {
        ApplyCaseCommand(keyCode == 'H' ? 2 : 5);
        return true;
    }
    if (shift == 0 && keyCode == vbKeyTab) {
        platform::Beep();
        return true;
    }
    if (shift == vbCtrlMask && (keyCode == vbKeyOemTilde || keyCode == vbKeyOemQuote)) {
        txtEdit->SetSelText(QString(QChar(keyCode == vbKeyOemTilde ? 0x201C : 0x201D)));
        return false;
    }
    return false;
}

bool frmTextEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtEdit) return QDialog::eventFilter(watched, event);
    try {
        if (event->type() == QEvent::ShortcutOverride) {
            // The window's own keys reach the box's key handling before any menu accelerator.
            auto [keyCode, shift] = KeyCodesOf(static_cast<QKeyEvent&>(*event));
            if (shift != 0 || keyCode == platform::vbKeyTab) event->accept();
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            auto& key = static_cast<QKeyEvent&>(*event);
            auto [keyCode, shift] = KeyCodesOf(key);
            if (m_owner) m_owner->EditorKeyDown(keyCode, shift);
            if (keyCode == 0 || KeyDown(keyCode, shift)) return true;
            if (shift == platform::vbCtrlMask) {
                // The remaining accelerators of the menus.
                const QKeySequence sequence(key.keyCombination());
                for (QMenu* menu : {mnuEdit, mnuFormat})
                    for (QAction* action : menu->actions())
                        if (!action->shortcut().isEmpty() && action->shortcut() == sequence) {
                            action->trigger();
                            return true;
                        }
            }
            return TypeCharacters(key, *txtEdit, [this](int code) {
                if (m_owner) m_owner->EditorKeyPress(code);
                return code;
            });
        }
        if (event->type() == QEvent::KeyRelease) {
            auto [keyCode, shift] = KeyCodesOf(static_cast<QKeyEvent&>(*event));
            if (m_owner) m_owner->EditorKeyUp(keyCode, shift);
        }
    } catch (const std::exception& e) {
        ReportEventError(e);
        return true;
    }
    return false;
}

void frmTextEditor::mnuUndo_Click() {
    RestoreOpeningText();
}

void frmTextEditor::mnuCopy_Click() {
    txtEdit->copy();
}

void frmTextEditor::mnuCut_Click() {
    mnuCopy_Click();
    txtEdit->SetSelRTF(QString());
}

void frmTextEditor::mnuPaste_Click() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data) PasteData(*data);
}

void frmTextEditor::PasteData(const QMimeData& data) {
    if (const auto rtf = platform::RichTextBox::RtfOf(data)) {
        const int start = txtEdit->SelStart();
        txtEdit->SetSelRTF(*rtf);
        int caret = txtEdit->SelStart();
        // Only the pasted text loses its tabs; its line breaks stay.
        const QString text = txtEdit->Text();
        for (int i = caret - 1; i >= start; --i) {
            if (text[i] != u'\t') continue;
            txtEdit->SetSelStart(i);
            txtEdit->SetSelLength(1);
            txtEdit->SetSelText(QString());
            --caret;
        }
        txtEdit->SetSelStart(caret);
    } else if (data.hasText()) {
        QString text = data.text();
        text.remove(u'\r');
        text.remove(u'\n');
        text.remove(u'\t');
        txtEdit->SetSelText(text);
    }
}

void frmTextEditor::mnuDelete_Click() {
    if (txtEdit->SelLength() > 0) {
        txtEdit->SetSelRTF(QString());
    } else if (txtEdit->SelStart() < txtEdit->Text().size()) {
        txtEdit->SetSelLength(1);
        txtEdit->SetSelText(QString());
    }
}

void frmTextEditor::mnuBold_Click() {
    txtEdit->SetSelBold(!txtEdit->SelBold().value_or(false));
}
void frmTextEditor::mnuItalic_Click() {
    txtEdit->SetSelItalic(!txtEdit->SelItalic().value_or(false));
}
void frmTextEditor::mnuUnderline_Click() {
    txtEdit->SetSelUnderline(!txtEdit->SelUnderline().value_or(false));
}
void frmTextEditor::mnuStrikeOut_Click() {
    txtEdit->SetSelStrikeThru(!txtEdit->SelStrikeThru().value_or(false));
}

void frmTextEditor::OffsetToggle(bool superscript) {
    const int offset = txtEdit->SelCharOffset().value_or(0);
    const bool already = superscript ? offset > 0 : offset < 0;
    txtEdit->SetSelCharOffset(already ? 0 : superscript ? kOffsetTwips : -kOffsetTwips);
}

void frmTextEditor::mnuSubscript_Click() {
    OffsetToggle(false);
}
void frmTextEditor::mnuSuperscript_Click() {
    OffsetToggle(true);
}
void frmTextEditor::mnuAltFont1_Click() {
    txtEdit->SetSelFontName(Styled().Fonts()->Font(1));
}
void frmTextEditor::mnuAltFont2_Click() {
    txtEdit->SetSelFontName(Styled().Fonts()->Font(2));
}

void frmTextEditor::mnuPlain_Click() {
    txtEdit->SetSelFontName(Styled().Fonts()->DefaultFont());
    txtEdit->SetSelBold(false);
    txtEdit->SetSelItalic(false);
    txtEdit->SetSelStrikeThru(false);
    txtEdit->SetSelUnderline(false);
    txtEdit->SetSelCharOffset(0);
    txtEdit->SetSelColor(0);
}

void frmTextEditor::ColorToggle(quint32 color) {
    const auto current = txtEdit->SelColor();
    txtEdit->SetSelColor(current && *current != color ? color : 0);
}

void frmTextEditor::mnuIgnoreText_Click() {
    ColorToggle(Styled().Colors()->Color(1));
}
void frmTextEditor::mnuHideText_Click() {
    ColorToggle(Styled().Colors()->Color(2));
}
void frmTextEditor::mnuNoteText_Click() {
    ColorToggle(Styled().Colors()->Color(3));
}

// The selection is given to the case rules in plain characters of the coded text, where a line
// break is what the converter makes of it, and put back on the same characters afterwards.
void frmTextEditor::ApplyCaseCommand(int mode) {
    const QString rtf = txtEdit->TextRTF();
    const QString coded = m_parser->RTFToTarn(rtf, *m_fonts, *m_colors);
    const auto positions = m_parser->CodedPositions(txtEdit->Text(), coded);
    const int boxStart = txtEdit->SelStart();
    const int start = positions[std::size_t(boxStart)].plain;
    const int length = positions[std::size_t(boxStart + txtEdit->SelLength())].plain - start;
    TarnText& styled = Styled();
    // The modes are numbered as the text core's case changes; any mode but the first five is
    // title case.
    const CaseChange change =
        mode >= 0 && mode <= qint32(CaseChange::Lower) ? CaseChange(mode) : CaseChange::Title;
    const QString result = styled.ApplyCaseChange(change, coded, start, length);
    txtEdit->SetTextRTF(m_parser->TarnToRTF(result, *styled.Fonts(), *styled.Colors()));
    const auto after = m_parser->CodedPositions(txtEdit->Text(), result);
    // The last box position at the start (after a line break it stands for), the first at the end.
    const auto first = std::upper_bound(after.begin(), after.end(), start,
                                        [](int p, const auto& at) { return p < at.plain; });
    const auto last = std::lower_bound(after.begin(), after.end(), start + length,
                                       [](const auto& at, int p) { return at.plain < p; });
    const int newStart = int(first - after.begin()) - 1;
    txtEdit->SetSelStart(newStart);
    txtEdit->SetSelLength(std::max(0, int(last - after.begin()) - newStart));
}

} // namespace TarnTextbox
