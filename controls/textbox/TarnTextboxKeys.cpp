#include "controls/textbox/KeyInput.h"
#include "controls/textbox/TarnTextbox.h"

#include "core/text/RTFParser.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace TarnTextbox {

namespace {

// Characters after which a typed quote closes.
const QString kClosingAfter =
    QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                   "~!@#$%^&*()-_=+{}[]\\|:;?/<>,.");

int MouseButtonOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// The parser's line-break flags for the time of a paste, restored however it ends.
class PasteFlags {
public:
    explicit PasteFlags(RTFParser& parser)
        : m_parser(parser), m_recognizeCRLF(parser.RecognizeCRLF()),
          m_convertNLToSpace(parser.ConvertNLToSpace()) {
        parser.SetRecognizeCRLF(false);
        parser.SetConvertNLToSpace(true);
    }
    ~PasteFlags() {
        m_parser.SetRecognizeCRLF(m_recognizeCRLF);
        m_parser.SetConvertNLToSpace(m_convertNLToSpace);
    }
    PasteFlags(const PasteFlags&) = delete;
    PasteFlags& operator=(const PasteFlags&) = delete;

private:
    RTFParser& m_parser;
    bool m_recognizeCRLF;
    bool m_convertNLToSpace;
};

QString OneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text.replace(u'\t', u' ');
    return text.replace(QStringLiteral("  "), QStringLiteral(" "));
}

} // namespace

int TarnTextbox::ApplySmartQuotes(int KeyAscii, const platform::RichTextBox* box) const {
    if (!m_smartQuotes || (KeyAscii != 34 && KeyAscii != 39)) return KeyAscii;
    QChar before;
    if (box) {
        const int p = box->SelStart();
        if (p > 0) before = box->Text().mid(p - 1, 1).front();
    }
    const bool closes =
        !before.isNull() && (before.isLetterOrNumber() || kClosingAfter.contains(before));
    if (KeyAscii == 34) return closes ? 0x201D : 0x201C;
    return closes ? 0x2019 : 0x2018;
}

void TarnTextbox::SendKeyStroke(int KeyAscii) {
    const int code = ApplySmartQuotes(KeyAscii, nullptr);
    // The character goes in as text, so "\", "{", "}" and any character outside ANSI survive.
    platform::RichTextBox& box = ActiveBox();
    box.SetText(code > 0 && code <= 0xFFFF ? QString(QChar(char16_t(code))) : QString());
    box.SetSelStart(int(box.Text().size()));
}

void TarnTextbox::PasteClipboardContents() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data) {
        PasteData(*data);
    } else {
        QMimeData empty;
        PasteData(empty);
    }
}

void TarnTextbox::PasteData(const QMimeData& data) {
    platform::RichTextBox& box = ActiveBox();
    const auto rtf = platform::RichTextBox::RtfOf(data);
    if (rtf && !m_pasteTextOnly) {
        if (rtf->isEmpty()) return;
        QString inserted;
        {
            PasteFlags flags(*m_parser);
            inserted = RTFToTarn(*rtf);
        }
        // The pasted text goes in at the caret as the coded text makes it, so the rest of the
        // box, its line breaks included, stays as it is; the caret ends after it.
        SetSelTextTarn(inserted);
        return;
    }
    box.SetSelText(OneLine(data.text()));
}

bool TarnTextbox::HandleShortcut(int KeyCode, int Shift) {
    using namespace platform;
    if (KeyCode == 86 && Shift == vbCtrlMask) {
        PasteClipboardContents();
        return true;
    }
    if (KeyCode == vbKeyF2 && Shift == vbShiftMask && m_showEditorOnShiftF2) {
        InvokeLargeEditor();
        return true;
    }
    if (m_actOnStyles) {
        struct Toggle {
            int key;
            int shift;
            bool (TarnTextbox::*get)() const;
            void (TarnTextbox::*set)(bool);
        };
        static const Toggle toggles[] = {
            {66, vbCtrlMask, &TarnTextbox::SelBold, &TarnTextbox::SetSelBold},
            {73, vbCtrlMask, &TarnTextbox::SelItalic, &TarnTextbox::SetSelItalic},
            {85, vbCtrlMask, &TarnTextbox::SelUnderline, &TarnTextbox::SetSelUnderline},
            {66, vbCtrlMask | vbShiftMask, &TarnTextbox::SelSubscript,
             &TarnTextbox::SetSelSubscript},
            {75, vbCtrlMask | vbShiftMask, &TarnTextbox::SelStrikeOut,
             &TarnTextbox::SetSelStrikeOut},
            {80, vbCtrlMask | vbShiftMask, &TarnTextbox::SelSuperscript,
             &TarnTextbox::SetSelSuperscript},
        };
        for (const Toggle& t : toggles) {
            if (t.key == KeyCode && t.shift == Shift) {
                (this->*t.set)(!(this->*t.get)());
                return true;
            }
        }
    }
    const bool functionKey = KeyCode >= vbKeyF1 && KeyCode < vbKeyF1 + 9;
    if (m_actOnFonts && functionKey && Shift == vbAltMask) {
        SetSelFontName(GetFontNameGivenFontIndex(KeyCode - vbKeyF1 + 1));
        return true;
    }
    if (m_actOnColors && functionKey && Shift == vbCtrlMask) {
        SetSelColor(GetColorGivenColorIndex(KeyCode - vbKeyF1 + 1));
        return true;
    }
    if (m_actOnPlain && KeyCode == vbKeyF10 && Shift == vbAltMask) {
        SelPlain();
        return true;
    }
    return false;
}

bool TarnTextbox::BoxKeyDown(QKeyEvent& event) {
    auto [keyCode, shift] = KeyCodesOf(event);
    if (m_host) m_host->KeyDown(keyCode, shift);
    return keyCode == 0 || HandleShortcut(keyCode, shift);
}

bool TarnTextbox::BoxKeyPress(platform::RichTextBox& box, QKeyEvent& event) {
    return TypeCharacters(event, box, [this, &box](int code) {
        if (m_host) m_host->KeyPress(code);
        return code == 0 ? 0 : ApplySmartQuotes(code, &box);
    });
}

int TarnTextbox::DragOver(const QMimeData& Data, int Effect, int Button, int Shift, float X,
                          float Y, int State) {
    if (m_host) m_host->OLEDragOver(Data, Effect, Button, Shift, X, Y, State);
    const bool offered = platform::RichTextBox::RtfOf(Data) || Data.hasText();
    return (Effect & vbDropEffectCopy) && offered ? vbDropEffectCopy : vbDropEffectNone;
}

int TarnTextbox::DragDrop(const QMimeData& Data, int Effect, int Button, int Shift, float X,
                          float Y) {
    if (m_host) m_host->OLEDragDrop(Data, Effect, Button, Shift, X, Y);
    if (!(Effect & vbDropEffectCopy)) return vbDropEffectNone;
    platform::RichTextBox& box = ActiveBox();
    if (platform::RichTextBox::RtfOf(Data)) {
        box.setTextCursor(box.cursorForPosition(QPoint(int(X), int(Y))));
        PasteData(Data);
        return vbDropEffectCopy;
    }
    if (Data.hasText()) {
        box.setTextCursor(box.cursorForPosition(QPoint(int(X), int(Y))));
        box.SetSelText(Data.text());
        return vbDropEffectCopy;
    }
    return Effect;
}

bool TarnTextbox::HandleDrop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    if (!data) return false;
    const int button = MouseButtonOf(drop->buttons());
    const int shift = platform::ShiftMaskFromModifiers(drop->modifiers());
    const auto x = float(drop->position().x());
    const auto y = float(drop->position().y());
    const int allowed =
        drop->possibleActions() & Qt::CopyAction ? vbDropEffectCopy : vbDropEffectNone;
    const int effect = event->type() == QEvent::Drop
                           ? DragDrop(*data, allowed, button, shift, x, y)
                           : DragOver(*data, allowed, button, shift, x, y,
                                      event->type() == QEvent::DragEnter ? 0 : 2);
    if (effect & vbDropEffectCopy) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
    } else {
        drop->ignore();
    }
    return true;
}

bool TarnTextbox::eventFilter(QObject* watched, QEvent* event) {
    platform::RichTextBox* box = nullptr;
    for (auto* b : m_rtb)
        if (watched == b || watched == b->viewport()) box = b;
    if (!box) return QWidget::eventFilter(watched, event);
    // No exception leaves an event handler: a failure is reported and the box stays usable.
    try {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(*event);
            if (BoxKeyDown(key)) return true;
            return BoxKeyPress(*box, key);
        }
        case QEvent::KeyRelease: {
            auto [keyCode, shift] = KeyCodesOf(static_cast<QKeyEvent&>(*event));
            if (m_host) m_host->KeyUp(keyCode, shift);
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            if (watched != box->viewport()) return false;
            const auto& mouse = static_cast<QMouseEvent&>(*event);
            const int button = MouseButtonOf(event->type() == QEvent::MouseButtonRelease
                                                 ? Qt::MouseButtons(mouse.button())
                                                 : mouse.buttons());
            const int shift = platform::ShiftMaskFromModifiers(mouse.modifiers());
            const auto x = float(mouse.position().x());
            const auto y = float(mouse.position().y());
            if (event->type() == QEvent::MouseButtonPress) emit MouseDown(button, shift, x, y);
            if (event->type() == QEvent::MouseMove) emit MouseMove(button, shift, x, y);
            if (event->type() == QEvent::MouseButtonRelease) {
                emit MouseUp(button, shift, x, y);
                emit Click();
            }
            if (event->type() == QEvent::MouseButtonDblClick) emit DblClick();
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return HandleDrop(event);
        default:
            return false;
        }
    } catch (const std::exception& e) {
        ReportEventError(e);
        return true;
    }
}

void TarnTextbox::OLEDrag() {
    platform::RichTextBox& box = ActiveBox();
    auto* drag = new QDrag(&box);
    QMimeData* data = new QMimeData;
    const QByteArray rtf = box.SelRTF().toLatin1();
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setText(box.SelText());
    drag->setMimeData(data);
    emit OLEStartDrag(data, vbDropEffectCopy);
    emit OLECompleteDrag(int(drag->exec(Qt::CopyAction) == Qt::CopyAction));
}

} // namespace TarnTextbox
