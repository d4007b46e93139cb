#pragma once

namespace TarnTextbox {

// The codes already open while runs are written with StyleDecoder::OnCodes and OffCodes.
struct CodeFlags {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Superscript = false;
    bool Subscript = false;
    bool StrikeThru = false;
    bool SmallCaps = false;
    bool Ignored = false; // not used by the writers
    bool Hidden = false;  // not used by the writers
    bool Unicode = false;
    int FontID = 0;
    int ColorID = 0;
};

} // namespace TarnTextbox
