#pragma once

#include "controls/textbox/TarnTextbox.h"
#include "core/text/RTFParser.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

#include "platform/richtext/RichTextBox.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tests {

// A styled text box as a host form sets it up, with the index's default tables.
class TextboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = std::make_unique<TarnTextbox::TarnTextbox>();
        box->InitProperties();
        box->resize(200, 24);
        box->show();
    }

    platform::RichTextBox& Inner() { return box->CurrentRichTextBox(); }

    // Loads coded text and selects `length` box characters from `start`.
    void Load(const QString& coded, int start = 0, int length = 0) {
        box->SetTextTarn(coded);
        box->SetSelStart(start);
        box->SetSelLength(length);
    }

    std::unique_ptr<TarnTextbox::TarnTextbox> box;
};

} // namespace tests
