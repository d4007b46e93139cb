#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace Galley {

enum NewLineEnum : qint32 {
    nlCRLF = 0,
    nlLF = 1,
    nlCR = 2,
    nlNone = 3,
};

// The codes a generated index file uses to mark its structure and formatting, stored as the
// "<OnOff:Rec>" record (tolerant reader).
class iStartStopCodes {
public:
    iStartStopCodes() { Initialize(); }
    iStartStopCodes(const iStartStopCodes&) = delete;
    iStartStopCodes& operator=(const iStartStopCodes&) = delete;

    static constexpr int ListCount = 10;

    QString DocOn;
    QString DocOff;
    QString BoldOn;
    QString BoldOff;
    QString ItalicOn;
    QString ItalicOff;
    QString UnderlineOn;
    QString UnderlineOff;
    QString SuperscriptOn;
    QString SuperscriptOff;
    QString SubscriptOn;
    QString SubscriptOff;
    QString StrikeOutOn;
    QString StrikeOutOff;
    QString SepStart;
    QString SepStop;
    QString Dash;
    NewLineEnum NewLine = nlCRLF;
    QString FileExt;
    QString UserCodes;

    void SetAll(const QString& value);
    QString All() const;
    void Initialize();

    // Heading levels and alternate fonts 0 to 9; another Index reads "" and sets nothing.
    QString HeadingOn(int Index) const;
    void SetHeadingOn(int Index, const QString& value);
    QString HeadingOff(int Index) const;
    void SetHeadingOff(int Index, const QString& value);
    QString FontOn(int Index) const;
    void SetFontOn(int Index, const QString& value);
    QString FontOff(int Index) const;
    void SetFontOff(int Index, const QString& value);

    // Whole lists: heading codes joined by "<;;>", font codes (both lists) by "<FontOn>".
    QString AllHeadingOn() const;
    QString AllHeadingOff() const;
    QString AllFontOn() const;
    QString AllFontOff() const;
    void SetAllHeadingOn(const QString& value);
    void SetAllHeadingOff(const QString& value);
    void SetAllFontOn(const QString& value);
    void SetAllFontOff(const QString& value);

private:
    using CodeList = std::array<QString, ListCount>;

    CodeList m_headingOn;
    CodeList m_headingOff;
    CodeList m_fontOn;
    CodeList m_fontOff;
};

} // namespace Galley
