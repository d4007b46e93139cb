#pragma once

// Typing into a caption box of the document options' "Headers and Footers" page, as the
// benchmarks of that page do it: one "a" at a time after "Index of ", the caption set back
// (untimed) every 40 keys so that it stays a line long.
#include "controls/textbox/TarnTextbox.h"
#include "core/format/iHeaderInfo.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace bench {

class CaptionTyping {
public:
    explicit CaptionTyping(TarnTextbox::TarnTextbox& caption)
        : m_caption(caption), m_box(caption.CurrentRichTextBox()) {}

    // One keystroke in the box, as the indexer types it.
    void Keystroke(benchmark::State& state) {
        if (m_typed++ % 40 == 0) {
            state.PauseTiming();
            m_caption.SetTextTarn(QStringLiteral("Index of "));
            m_caption.SetSelStart(9);
            state.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&m_box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&m_box, &release);
    }

    // Fails the run when the keys did not reach the header's right caption.
    static void CheckReached(benchmark::State& state, const Galley::iHeaderInfo& header) {
        if (!header.RightCaption().startsWith(QStringLiteral("Index of a")))
            state.SkipWithError(("the keystroke did not reach the caption: " +
                                 header.RightCaption().left(60).toStdString())
                                    .c_str());
    }

private:
    TarnTextbox::TarnTextbox& m_caption;
    QWidget& m_box;
    int m_typed = 0;
};

} // namespace bench
