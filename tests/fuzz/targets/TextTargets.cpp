// Readers of styled text: RTF (clipboard, files) and the inline code set (every stored field).
#include "tests/fuzz/FuzzTargets.h"

#include "core/text/RTFParser.h"
#include "core/text/StyleDecoder.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RtfReader.h"
#include "platform/runtime/Error.h"

namespace fuzz {

void RtfReader(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        (void)platform::RtfReader::Parse(bytes, platform::RichCharFormat{});
    } catch (const platform::Error&) {
    }
    // The clipboard path: RTF as text, turned into coded text.
    try {
        TarnTextbox::RTFParser parser;
        (void)parser.RTFToTarn(QString::fromLatin1(bytes), TarnTextbox::TarnIndexFonts{},
                               TarnTextbox::TarnIndexColors{});
    } catch (const platform::Error&) {
    }
}

void CodedText(const std::uint8_t* data, std::size_t size) {
    const QString text = InputText(data, size);
    try {
        TarnTextbox::StyleDecoder decoder;
        decoder.SetTarnText(text);
        (void)decoder.TarnText();
        (void)decoder.Text();
        (void)decoder.GetTarnText(TarnTextbox::dfNoIgnoredText, true, true);
        (void)decoder.TarnTextv6();
        decoder.SplitSegmentsIntoWordsAndNumbers(false);
        TarnTextbox::RTFParser parser;
        (void)parser.TarnToRTF(text, TarnTextbox::TarnIndexFonts{}, TarnTextbox::TarnIndexColors{});
    } catch (const platform::Error&) {
    }
}

} // namespace fuzz
