#pragma once

#include "tests/app/commands/CommandFixture.h"

namespace tests {

// The command fixture with volume labels (":") and chapter labels (";") recognised, as the
// locator tools read them.
class LocatorToolFixture : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        locators->Section(1)->SetEnabled(true);
        locators->Section(2)->SetEnabled(true);
        locators->Section(2)->SetInputDelim(QStringLiteral(";"));
        locators->Section(2)->SetOutputDelim(QStringLiteral(";"));
    }
};

} // namespace tests
