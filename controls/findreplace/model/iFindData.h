#pragma once

#include "controls/findreplace/model/LineStyles.h"
#include "controls/findreplace/model/SearchEnums.h"

#include <QString>
#include <QtGlobal>

namespace TarnFindReplace {

// One find line: the text to look for and its conditions, read and written whole as an "<FD>"
// record of 18 values. Style writes keep AnyStyle, None and the seven styles consistent; reading
// a record stores the values as read.
class iFindData : public LineStyleFlags {
public:
    iFindData();

    QString All() const;
    // Lenient: a flag that does not convert takes its default, a choice keeps its value.
    void SetAll(const QString& value);

    // Resets every recorded value; FoundField and the offsets are left alone.
    void Initialize();
    void Class_Initialize() { Initialize(); }

    // Clears the seven styles; AnyStyle becomes the opposite of the value.
    void SetNone(bool value) override;

    fFontChoices FontChoice() const { return m_fontChoice; }
    void SetFontChoice(fFontChoices value) { m_fontChoice = value; }
    fSpecialAttrs Special() const { return m_special; }
    void SetSpecial(fSpecialAttrs value) { m_special = value; }
    fFieldChoice Field() const { return m_field; }
    void SetField(fFieldChoice value) { m_field = value; }
    QString FindWhat() const { return m_findWhat; }
    void SetFindWhat(const QString& value) { m_findWhat = value; }
    bool LockFields() const { return m_lockFields; }
    void SetLockFields(bool value) { m_lockFields = value; }
    bool Not_() const { return m_not; }
    void SetNot_(bool value) { m_not = value; }
    bool MatchCase() const { return m_matchCase; }
    void SetMatchCase(bool value) { m_matchCase = value; }
    bool WholeWord() const { return m_wholeWord; }
    void SetWholeWord(bool value) { m_wholeWord = value; }
    // How this line joins the next one.
    fLogicOptions Options() const { return m_options; }
    void SetOptions(fLogicOptions value) { m_options = value; }

    // Results of the find and replace engine; not part of the record.
    fFieldChoice FoundField() const { return m_foundField; }
    void SetFoundField(fFieldChoice value) { m_foundField = value; }
    qint16 BeginOffset() const { return m_beginOffset; }
    void SetBeginOffset(qint16 value) { m_beginOffset = value; }
    qint16 EndOffset() const { return m_endOffset; }
    void SetEndOffset(qint16 value) { m_endOffset = value; }

private:
    // A style write clears AnyStyle and leaves None.
    void SetStyle(LineStyle style, bool value) override;

    QString m_findWhat;
    bool m_not = false;
    bool m_matchCase = false;
    bool m_wholeWord = false;
    fLogicOptions m_options = foNotSpecified;
    bool m_lockFields = false;
    fFontChoices m_fontChoice = ffcAnyFont;
    fSpecialAttrs m_special = fsaDontCare;
    fFieldChoice m_field = ffcAny;
    fFieldChoice m_foundField = ffcMain;
    qint16 m_beginOffset = 0;
    qint16 m_endOffset = 0;
};

} // namespace TarnFindReplace
