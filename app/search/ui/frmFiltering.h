#pragma once

#include "app/commands/ui/ToolDialog.h"
#include "app/search/iFilteringInfo.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace TarnTextbox {
class TarnIndexColors;
}

namespace TarnIndex {

// "Filter": the labels to show or hide, ranges of creation and last-edit dates, and creator and
// editor initials. It never changes the index's filter: it opens on the record it is given and
// hands its settings back as a "<Filt:Rec>" record. OK and Cancel hide it; Cancel (and an
// abandoning close) first puts back the settings it was opened with.
class frmFiltering : public ToolDialog {
    Q_OBJECT
public:
    // IndexFilter: the index filter's record, which the controls show when the dialog loads.
    // Colors: the label colours and names (none: the swatches stay blank).
    frmFiltering(const QString& IndexFilter, const TarnTextbox::TarnIndexColors* Colors,
                 QWidget* parent = nullptr);

    bool FilteredLabels(int n) const;
    void SetFilteredLabels(int n, bool value);
    bool FilterLabeledRecords() const;
    void SetFilterLabeledRecords(bool value);
    // The controls' settings as a record; the time parts are empty.
    QString GetFilterSettings() const;
    // Makes the record the opening settings and shows it in the controls as it stands.
    void PutFilterSettings(const QString& Record);

    // The date parts of one range: month, day and year boxes of From, then of To.
    struct DateBoxes {
        QCheckBox* Switch = nullptr;
        std::array<QLineEdit*, 6> Parts{};
    };
    QCheckBox* chkFilterOnLabeled() const { return m_chkFilterOnLabeled; }
    QCheckBox* chkLabel(int n) const { return m_chkLabel.at(size_t(n - 1)); }
    QLabel* picColor(int n) const { return m_picColor.at(size_t(n - 1)); }
    QLabel* lbllName(int n) const { return m_lblName.at(size_t(n - 1)); }
    QCheckBox* chkHide() const { return m_chkHide; }
    const DateBoxes& Created() const { return m_created; }
    const DateBoxes& Edited() const { return m_edited; }
    QCheckBox* chkFilterOnCreator() const { return m_chkFilterOnCreator; }
    QLineEdit* txtCreator() const { return m_txtCreator; }
    QCheckBox* chkFilterOnEditor() const { return m_chkFilterOnEditor; }
    QLineEdit* txtEditor() const { return m_txtEditor; }
    QPushButton* cmdReset() const { return m_cmdReset; }
    QPushButton* cmdUnselectAll() const { return m_cmdUnselectAll; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdReset_Click();
    void cmdUnselectAll_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape is the Cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill(const iFilteringInfo& Settings);
    // Both dates of a range are dates by the filter's own rule.
    static bool RangeIsValid(const DateBoxes& Boxes);
    bool ValidateSettings();
    void LabelBox_Click(int n);
    DateBoxes MakeDateRange(const QString& Prefix, const QString& Caption, int Row);

    iFilteringInfo m_opening;
    bool m_loading = false;
    QCheckBox* m_chkFilterOnLabeled;
    std::array<QCheckBox*, 9> m_chkLabel{};
    std::array<QLabel*, 9> m_picColor{};
    std::array<QLabel*, 9> m_lblName{};
    QCheckBox* m_chkHide;
    QPushButton* m_cmdUnselectAll;
    DateBoxes m_created;
    DateBoxes m_edited;
    QCheckBox* m_chkFilterOnCreator;
    QLineEdit* m_txtCreator;
    QCheckBox* m_chkFilterOnEditor;
    QLineEdit* m_txtEditor;
    QPushButton* m_cmdReset;
};

} // namespace TarnIndex
