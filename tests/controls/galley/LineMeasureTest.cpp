#include "controls/galley/LineMeasure.h"

#include <gtest/gtest.h>

namespace {

// Measures are kept between fills of the pane; a change of the alternate fonts must not be
// answered from them.
TEST(LineMeasure, AFontChangeIsMeasuredAgainAndTheSameFontsKeepTheMeasures) {
    Galley::LineMeasure measure;
    TarnTextbox::TarnIndexFonts fonts;
    fonts.SetFont(0, QStringLiteral("Liberation Sans"));
    fonts.SetFont(1, QStringLiteral("Liberation Sans"));
    fonts.SetFontSize(10);
    measure.SetFonts(fonts);
    const QString text = QStringLiteral("/f1") + QStringLiteral("locator ").repeated(40);
    const auto measured = [&] {
        return measure.Measure(text, QStringLiteral("Liberation Sans"), 10, 0, 4000, 0, 0).Lines;
    };
    const qint32 small = measured();
    measure.SetFonts(fonts); // handed over again unchanged
    EXPECT_EQ(measured(), small);

    TarnTextbox::TarnIndexFonts larger;
    larger.CopyFrom(fonts);
    larger.SetFont(1, QStringLiteral("Liberation Mono"));
    measure.SetFonts(larger);
    EXPECT_GT(measured(), small);
}

} // namespace
