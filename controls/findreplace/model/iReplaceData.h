#pragma once

#include "controls/findreplace/model/LineStyles.h"
#include "controls/findreplace/model/SearchEnums.h"

#include <QString>

namespace TarnFindReplace {

// One replace line: the replacement text and the formatting to give it, read and written whole
// as an "<RD>" record of 15 values. AnyStyle means "leave the style unchanged", None "remove
// all style".
class iReplaceData : public LineStyleFlags {
public:
    iReplaceData();

    QString All() const;
    // Flags that do not convert take their defaults; a choice value (positions 12 to 14) that
    // does not convert raises errTypeMismatch or errOverflow, the earlier values staying read.
    void SetAll(const QString& value);

    void Initialize();
    void Class_Initialize() { Initialize(); }

    // Clears AnyStyle and the seven styles whatever is written.
    void SetNone(bool value) override;

    rFontChoices FontChoice() const { return m_fontChoice; }
    void SetFontChoice(rFontChoices value) { m_fontChoice = value; }
    rSpecialAttrs Special() const { return m_special; }
    void SetSpecial(rSpecialAttrs value) { m_special = value; }
    rLogicChoices LogicChoice() const { return m_logicChoice; }
    void SetLogicChoice(rLogicChoices value) { m_logicChoice = value; }
    QString ReplaceWith() const { return m_replaceWith; }
    void SetReplaceWith(const QString& value) { m_replaceWith = value; }
    bool MaintainCase() const { return m_maintainCase; }
    void SetMaintainCase(bool value) { m_maintainCase = value; }

private:
    // After a style write AnyStyle and None follow from the styles left on.
    void SetStyle(LineStyle style, bool value) override;

    QString m_replaceWith;
    bool m_maintainCase = true;
    bool m_reserved = false; // carried through the record only
    rFontChoices m_fontChoice = rfcDontChange;
    rSpecialAttrs m_special = rsaDontChange;
    rLogicChoices m_logicChoice = rlcLogicNone;
};

} // namespace TarnFindReplace
