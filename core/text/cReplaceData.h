#pragma once

#include <QString>

namespace TarnTextbox {

// The character format that a replacement gives to the text it inserts. Each DontChange flag
// keeps that part of the found text's format; otherwise the members below are used. Stores
// itself as one "<Repl:Data>" record.
class cReplaceData {
public:
    bool DontChangeStyle = true;
    bool DontChangeFont = true;
    bool DontChangeColor = true;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool Superscript = false;
    bool Subscript = false;
    int FontID = 0;  // 0 default, 1-9 alternate fonts
    int ColorID = 0; // 0 default, 1 ignored, 2 hidden, 3 note, 4-9 plain

    // Reading never fails: a field that does not convert leaves its member unchanged.
    QString All() const;
    void SetAll(const QString& value);
    // Every member back to its value at creation.
    void Initialize();

    bool Ignored() const { return ColorID == 1; }
    void SetIgnored(bool value) { ColorID = value ? 1 : 0; }
    bool Hidden() const { return ColorID == 2; }
    void SetHidden(bool value) { ColorID = value ? 2 : 0; }
    bool Note() const { return ColorID == 3; }
    void SetNote(bool value) { ColorID = value ? 3 : 0; }
};

} // namespace TarnTextbox
