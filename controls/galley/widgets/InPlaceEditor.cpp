#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/galley/widgets/SkipFailure.h"

#include "controls/textbox/KeyInput.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/VirtualKeys.h"

#include <QEvent>
#include <QTimer>

namespace Galley {

// The key events of one box: passed to the editor's host, with the box's typing aid.
class InPlaceEditor::BoxKeys : public TarnTextbox::TarnTextboxHost {
public:
    BoxKeys(InPlaceEditor& editor, IPEControls which) : m_editor(editor), m_which(which) {}

    void KeyDown(int& KeyCode, int& Shift) override {
        // Up and Down move between the lines of a multi-line box.
        if (Box().Multiline() && (KeyCode == platform::vbKeyUp || KeyCode == platform::vbKeyDown))
            return;
        if (m_editor.m_host) m_editor.m_host->KeyDown(KeyCode, Shift);
    }

    void KeyPress(int& KeyAscii) override {
        if (m_editor.m_host) m_editor.m_host->KeyPress(KeyAscii);
        TarnTextbox::TarnTextbox& box = Box();
        if (m_which == ctlPage) {
            // A comma over a selection from the start adds a locator at the end, in plain style.
            if (KeyAscii == ',' && box.SelStart() == 0 && box.SelLength() > 0) {
                box.SetSelStart(int(box.Text().size()));
                box.SetSelBold(false);
                box.SetSelItalic(false);
                box.SetSelUnderline(false);
                box.SetSelStrikeOut(false);
                box.SetSelSuperscript(false);
                box.SetSelSubscript(false);
            }
        } else if (m_which == ctlXref && KeyAscii != 0) {
            if (KeyAscii == ';') {
                const int start = box.SelStart();
                const int end = int(box.Text().size());
                if (start != 0 && start != end) {
                    // A selection inside the text made with Shift and the arrows is replaced.
                    if (box.SelLength() != 0 && !m_editor.m_xrefShiftUp) box.SetSelStart(end);
                } else if (start == 0 && box.SelLength() > 0) {
                    box.SetSelStart(end);
                }
            }
            m_editor.m_xrefShiftUp = false;
        }
    }

    void KeyUp(int& KeyCode, int& Shift) override {
        if (m_editor.m_host) m_editor.m_host->KeyUp(KeyCode, Shift);
        if (m_which == ctlXref && Shift == platform::vbShiftMask) m_editor.m_xrefShiftUp = true;
    }

private:
    TarnTextbox::TarnTextbox& Box() const { return m_editor.Editor(m_which); }

    InPlaceEditor& m_editor;
    IPEControls m_which;
};

InPlaceEditor::InPlaceEditor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IPE"));
    static const char* const names[] = {"rtfHeading", "rtfPage", "rtfXref"};
    // The locator and cross-reference boxes are tinted so the three fields tell apart.
    static const quint32 backs[] = {0, 0xFFF5EAu, 0xDBE6F4u};
    for (int i = ctlHeading; i <= ctlXref; ++i) {
        auto* box = new TarnTextbox::TarnTextbox(this);
        box->setObjectName(QString::fromLatin1(names[i]));
        box->SetBorderStyle(TarnTextbox::BorderNone);
        box->SetFontName(QStringLiteral("Times New Roman"));
        box->SetFontSize(8.25f);
        box->SetShowEditorOnShiftF2(true);
        if (backs[i] != 0) box->SetBackColor(backs[i]);
        box->setGeometry(0, 0, 0, 21);
        const auto which = IPEControls(i);
        m_keys[size_t(i)] = std::make_unique<BoxKeys>(*this, which);
        box->SetHost(m_keys[size_t(i)].get());
        box->Box(0).installEventFilter(this);
        box->Box(1).installEventFilter(this);
        m_boxes[size_t(i)] = box;
    }
    connect(m_boxes[ctlHeading], &TarnTextbox::TarnTextbox::Change, this,
            &InPlaceEditor::HeadingChanged);
    connect(m_boxes[ctlPage], &TarnTextbox::TarnTextbox::Change, this, &InPlaceEditor::PageChanged);
    connect(m_boxes[ctlXref], &TarnTextbox::TarnTextbox::Change, this, &InPlaceEditor::XrefChanged);
    setTabOrder(m_boxes[ctlHeading], m_boxes[ctlPage]);
    setTabOrder(m_boxes[ctlPage], m_boxes[ctlXref]);
    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, [this] {
        try {
            AnimationStep();
        } catch (const std::exception& e) {
            m_timer->stop();
            TarnTextbox::ReportEventError(e);
        }
    });
}

InPlaceEditor::~InPlaceEditor() {
    for (TarnTextbox::TarnTextbox* box : m_boxes)
        box->SetHost(nullptr);
}

void InPlaceEditor::SetPasteTextOnly(bool value) {
    m_pasteTextOnly = value;
    for (TarnTextbox::TarnTextbox* box : m_boxes)
        box->SetPasteTextOnly(value);
}

void InPlaceEditor::SetBorder(IPEBorders value) {
    m_border = value;
    update();
}

void InPlaceEditor::SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts,
                                      float DefaultFontSize,
                                      const TarnTextbox::TarnIndexColors& Colors) {
    for (TarnTextbox::TarnTextbox* box : m_boxes)
        SkipFailure([&] { box->SetFontName(Fonts.DefaultFont()); });
    for (TarnTextbox::TarnTextbox* box : m_boxes)
        SkipFailure([&] { box->SetFontSize(DefaultFontSize); });
    for (int i : {ctlXref, ctlHeading, ctlPage})
        SkipFailure([&] { m_boxes[size_t(i)]->SetFontsAndColors(Fonts, Colors); });
}

bool InPlaceEditor::Animating() const {
    return m_timer->isActive();
}

bool InPlaceEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = ctlHeading; i <= ctlXref; ++i) {
            TarnTextbox::TarnTextbox* box = m_boxes[size_t(i)];
            if (watched == &box->Box(0) || watched == &box->Box(1)) {
                try {
                    BoxFocused(IPEControls(i));
                } catch (const std::exception& e) {
                    TarnTextbox::ReportEventError(e);
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InPlaceEditor::BoxFocused(IPEControls Which) {
    m_currentControl = Which;
    ArrangeForFocus();
    if (Which == ctlHeading)
        emit HeadingGotFocus();
    else if (Which == ctlPage)
        emit PageGotFocus();
    else
        emit XrefGotFocus();
}

void InPlaceEditor::ArrangeForFocus() {
    // The control's scale is pixels, so its width needs no conversion.
    const qint32 w = width();
    const qint32 focusWidth = platform::CLng(w * 0.7);
    const qint32 otherWidth = platform::CLng((w - focusWidth) / 2.0);
    for (int i = ctlHeading; i <= ctlXref; ++i) {
        const qint32 target = i == m_currentControl ? focusWidth : otherWidth;
        m_steps[size_t(i)] = platform::CLng((target - m_boxes[size_t(i)]->width()) / 10.0);
    }
    m_timer->setInterval(15);
    m_stepsLeft = 10;
    m_timer->start();
}

void InPlaceEditor::AnimationStep() {
    TarnTextbox::TarnTextbox& heading = *m_boxes[ctlHeading];
    TarnTextbox::TarnTextbox& page = *m_boxes[ctlPage];
    TarnTextbox::TarnTextbox& xref = *m_boxes[ctlXref];
    // A very narrow control can step a width below zero; it stops at zero instead.
    const auto grow = [](TarnTextbox::TarnTextbox& box, qint32 step) {
        box.resize(qMax(0, box.width() + step), box.height());
    };
    grow(heading, m_steps[ctlHeading]);
    page.move(heading.width(), page.y());
    grow(page, m_steps[ctlPage]);
    xref.move(page.x() + page.width(), xref.y());
    grow(xref, m_steps[ctlXref]);
    if (--m_stepsLeft <= 0) m_timer->stop();
}

} // namespace Galley
