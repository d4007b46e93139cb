#pragma once

#include "controls/findreplace/CriteriaLines.h"
#include "controls/findreplace/ReplaceControl.h"
#include "controls/findreplace/model/SearchEnums.h"
#include "controls/findreplace/model/iReplaceData.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace TarnFindReplace {

// The replace style list's entries.
enum rStyleChoices : qint32 {
    rscAny = 0,
    rscNone = 1,
    rscBold = 2,
    rscItalic = 3,
    rscUnderline = 4,
    rscBoldItalic = 5,
    rscBoldUnderline = 6,
    rscItalicUnderline = 7,
    rscBoldItalicUnderline = 8,
    rscMoreChoices = 9,
};

// Up to ten replace lines chained by Plus, and the formatting of the current line's
// replacement in the panels below them. Each line's settings live in its iReplaceData, which
// every change writes at once; line numbers (Index) are 1 to 10.
class TarnReplaceCtrl : public CriteriaLines<ReplaceControl, iReplaceData> {
    Q_OBJECT
public:
    explicit TarnReplaceCtrl(QWidget* parent = nullptr);
    ~TarnReplaceCtrl() override;

    // Toggles the Plus box of the current line.
    void CloseCriteria();
    void ClickPlus();
    void SetControlCount(qint16 value);
    void CreateReplaceDataObject(std::shared_ptr<iReplaceData>& ReplaceData) const;
    rLogicChoices LogicChoice(int Index) const;
    // Changes only what the line shows, not its data.
    void SetLogicChoice(int Index, rLogicChoices value);
    // One replace line without a Plus box, or the Plus box back.
    void SetPatternMatchModeOn();
    void SetPatternMatchModeOff();
    std::shared_ptr<iReplaceData> ReplaceData(int Index) const;
    QString ReplaceText() const;
    void SetReplaceText(const QString& value);
    void UpdateCheckBoxes();
    void SelectAll();
    void UpdateStyleChoices();
    void Initialize(const QString& DelimitedAlternateFonts);
    // Index is a line index, 0 to 9.
    void InitializeReplaceData(int Index, const iReplaceData& ReplaceData);
    void AddControl(rLogicChoices LogicChoice);

    // Box 0 to 5: bold, italic, underline, strikeout, superscript, subscript.
    QCheckBox* StyleBox(int box) const { return m_styleBoxes[std::size_t(box)]; }
    QCheckBox* DontChangeBox() const { return m_chkDontChange; }
    QCheckBox* NoneBox() const { return m_chkNone; }
    QRadioButton* SpecialOption(rSpecialAttrs value) const;
    QCheckBox* MaintainCaseBox() const { return m_chkMaintainCase; }

signals:
    void ReplaceTextChanged(const QString& NewReplaceText);

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void MakeCurrent(int index) override;
    void StyleBoxClicked(int box) override;
    void StyleListChosen() override;
    void SpecialChosen(int value) override;
    void FontChosen(int index) override;

private:
    void LayoutLines() override;
    void ShowLine(int index) override;
    void ShowLineState(int index) override;
    void SyncStyleList(const iReplaceData& data);
    void PlusClicked(int line, bool ticked);
    void NoneClicked();
    void DontChangeClicked();

    bool m_updatingJoins = false;

    QCheckBox* m_chkMaintainCase;
    QCheckBox* m_chkDontChange;
    QCheckBox* m_chkNone;
};

} // namespace TarnFindReplace
