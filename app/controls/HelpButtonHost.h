#pragma once

namespace TarnIndex {

// What a help button asks of the form that holds it: the "PDF Help" preference, which picks the
// PDF user's guide over the HTML help. The default is the preference's own default, off.
class HelpButtonHost {
public:
    virtual ~HelpButtonHost() = default;
    virtual bool PDFHelp() { return false; }
};

} // namespace TarnIndex
