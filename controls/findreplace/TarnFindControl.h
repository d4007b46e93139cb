#pragma once

#include "controls/findreplace/CriteriaLines.h"
#include "controls/findreplace/FindControl.h"
#include "controls/findreplace/model/SearchEnums.h"
#include "controls/findreplace/model/iFindData.h"

#include <QString>
#include <QVariant>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace TarnFindReplace {

// The style list's entries.
enum fStyleChoices : qint32 {
    fscAny = 0,
    fscNone = 1,
    fscBold = 2,
    fscItalic = 3,
    fscUnderline = 4,
    fscBoldItalic = 5,
    fscBoldUnderline = 6,
    fscItalicUnderline = 7,
    fscBoldItalicUnderline = 8,
    fscCustom = 9,
};

// The conditions SetSearchOption sets by name.
enum fOptions : qint32 {
    foStyleAny = 0,
    foStyleNone = 1,
    foStyleBold = 2,
    foStyleItalic = 3,
    foStyleUnderline = 4,
    foStyleSmallCaps = 5,
    foStyleStrikethrough = 6,
    foStyleSuperscript = 7,
    foStyleSubscript = 8,
    foSpecialNone = 9,
    foSpecialIgnoredText = 10,
    foSpecialHiddenText = 11,
    foSpecialNoteText = 12,
    foFontName = 13,
    foSearchField = 14,
    foMatchCase = 15,
    foWholeWord = 16,
};

// What the find criteria control asks its host; the bodies give the preset answers.
class TarnFindControlHost {
public:
    virtual ~TarnFindControlHost() = default;
    // Once, at the first resize: the alternate font names (joined by ",") and the number of
    // subheading levels, preset to the control's defaults.
    virtual void Setup(QString& DelimitedFonts, qint16& SubheadingLevels) {
        (void)DelimitedFonts;
        (void)SubheadingLevels;
    }
    // Tab pressed in a line's text (Cancel true): false swallows the key.
    virtual void TabToReplace(bool& Cancel) { (void)Cancel; }
};

// Up to ten find lines joined by And, Or or Plus, and the conditions of the current line in
// the panels below them. Each line's settings live in its iFindData, which every change
// writes at once; line numbers (Index) are 1 to 10.
class TarnFindControl : public CriteriaLines<FindControl, iFindData> {
    Q_OBJECT
public:
    explicit TarnFindControl(QWidget* parent = nullptr);
    ~TarnFindControl() override;

    void SetHost(TarnFindControlHost* host) { m_host = host; }

    void AddControl(fLogicOptions LogicChoice);
    void CloseCriteria();
    void CreateFindDataObject(std::shared_ptr<iFindData>& FindCtrl) const;
    void SetControlCount(qint16 value);
    std::shared_ptr<iFindData> FindData(int Index) const;
    QString FindText(int Index) const;
    void SetFindText(int Index, const QString& value);
    bool Locked() const { return m_locked; }
    void SetLocked(bool value);
    fLogicOptions LogicChoice(int Index) const;
    void SetLogicChoice(int Index, fLogicOptions value);
    void SelectAll();
    void SetLogicChoice(fLogicOptions Logic);
    void SetNot(bool Value);
    void UpdateCheckBoxes();
    void UpdateFieldList();
    void UpdateStyleChoices();
    void Initialize(const QString& DelimitedAlternateFonts, qint16 SubheadingLevels);
    // Index is a line index, 0 to 9.
    void InitializeFindData(int Index, const iFindData& FindData);
    void SetSearchOption(fOptions SearchOption, const QVariant& Value);

    QComboBox* FieldList() const { return m_cboField; }
    QCheckBox* StyleBox(fOptions option) const;
    QRadioButton* SpecialOption(fSpecialAttrs value) const;
    QCheckBox* MatchCaseBox() const { return m_chkMatchCase; }
    QCheckBox* WholeWordBox() const { return m_chkWholeWord; }

signals:
    void FindTextChanged(qint16 Index, const QString& NewFindText);
    // Declared for the host; the control never raises it.
    void InvalidFieldChoice(qint32 FieldChoice, bool ShowDefaultMessage);

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void MakeCurrent(int index) override;
    void StyleBoxClicked(int box) override;
    void StyleListChosen() override;
    void SpecialChosen(int value) override;
    void FontChosen(int index) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RunSetup();
    void LayoutLines() override;
    void ShowLine(int index) override;
    void SyncStyleList();
    void FirstChoice(int line, qint32 value);
    void ChangedChoice(int line, qint32 value);
    void CloseLine(int line);
    void NoneClicked();
    void DontCareClicked();
    void FieldChosen();
    void SelectField(int field);
    // The field value through the subheading check: a level above the levels beeps and
    // gives the highest level.
    int CheckedSubheading(int field) const;
    void OpenMore();
    void ShowLineState(int index) override;

    TarnFindControlHost* m_host = nullptr;
    int m_levels = 1;
    bool m_locked = false;
    bool m_updatingJoins = false;
    bool m_setupDone = false;

    QCheckBox* m_chkMatchCase;
    QCheckBox* m_chkWholeWord;
    QCheckBox* m_chkAnyFormat;
    QCheckBox* m_chkNone;
    QComboBox* m_cboField;
};

} // namespace TarnFindReplace
