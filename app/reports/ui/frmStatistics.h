#pragma once

#include "app/reports/StatisticsFigures.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace platform {
class DrawSurface;
}

namespace TarnIndex {

// Draws a recorded statistics report: every piece a few pixels after the one before, bold where
// recorded, a gap before each section, the database values in one column. The panel replays it
// whenever it is painted; the printer replays it with page breaks.
class StatisticsPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent = nullptr);
    void SetReport(std::vector<RecordedReport::Step> steps);
    // The height the report needs, in pixels.
    int ReportHeight();

    // Replays steps on a surface from y (twips). OnScreen lays out the gaps and the value
    // column; otherwise a line that would pass PageBottom starts a new page at PageTop.
    static double Replay(platform::DrawSurface& Surface,
                         const std::vector<RecordedReport::Step>& Steps, double Y, bool OnScreen,
                         double PageTop = 0, double PageBottom = 0,
                         const std::function<void()>& NewPage = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RecordedReport::Step> m_steps;
};

// "Statistics": the options of the statistics report, then, after OK, the report itself in
// the same window with Print and Close.
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    explicit frmStatistics(QWidget* parent = nullptr);
    ~frmStatistics() override;

    QCheckBox* chkPagesIndexed() const { return m_chkPagesIndexed; }
    QCheckBox* chkIncludeFrontMatter() const { return m_chkIncludeFrontMatter; }
    QCheckBox* chkCountSkippedPages() const { return m_chkCountSkippedPages; }
    QCheckBox* chkNumIndexEntries() const { return m_chkNumIndexEntries; }
    QComboBox* cboFont() const { return m_cboFont; }
    QLineEdit* txtColumnWidth() const { return m_txtColumnWidth; }
    QComboBox* cboWidthOptions() const { return m_cboWidthOptions; }
    QLineEdit* txtIndent() const { return m_txtIndent; }
    QComboBox* cboIndentOptions() const { return m_cboIndentOptions; }
    QLineEdit* txtTurnoverIndent() const { return m_txtTurnoverIndent; }
    QCheckBox* chkWrappedLines() const { return m_chkWrappedLines; }
    QCheckBox* chkElapsedTime() const { return m_chkElapsedTime; }
    QCheckBox* chkEntriesPerPage() const { return m_chkEntriesPerPage; }
    QCheckBox* chkNumCrossRefs() const { return m_chkNumCrossRefs; }
    QCheckBox* chkPageReferences() const { return m_chkPageReferences; }
    QCheckBox* chkEntryLengths() const { return m_chkEntryLengths; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    StatisticsPanel* picText() const { return m_picText; }

    void cboFont_Click();
    void cboWidthOptions_Click();
    void cboIndentOptions_Click();
    // Builds the report on the panel; a number box without a whole 16-bit number is refused
    // with a notice and the options stay.
    void cmdOK_Click();
    // Prints the report on the program's printer.
    void cmdPrint_Click();
    // The report as built on the panel.
    const RecordedReport& Report() const { return m_report; }

    // The Tools command: commits the pending grid edit, shows the dialog and saves the index
    // configuration afterwards.
    static void Show();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Writes the heading and the sections chosen; the figures are those computed by OK.
    void WriteSections(StatisticsOutput& Out);
    void ComputeLineCounts();

    QCheckBox* m_chkPagesIndexed;
    QCheckBox* m_chkIncludeFrontMatter;
    QCheckBox* m_chkCountSkippedPages;
    QCheckBox* m_chkNumIndexEntries;
    QComboBox* m_cboFont;
    QLineEdit* m_txtColumnWidth;
    QComboBox* m_cboWidthOptions;
    QLineEdit* m_txtIndent;
    QComboBox* m_cboIndentOptions;
    QLineEdit* m_txtTurnoverIndent;
    QCheckBox* m_chkWrappedLines;
    QCheckBox* m_chkElapsedTime;
    QCheckBox* m_chkEntriesPerPage;
    QCheckBox* m_chkNumCrossRefs;
    QCheckBox* m_chkPageReferences;
    QCheckBox* m_chkEntryLengths;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QPushButton* m_cmdPrint;
    StatisticsPanel* m_picText;
    QWidget* m_options;
    StatisticsFigures m_figures;
    RecordedReport m_report;
    bool m_loading = false;
};

} // namespace TarnIndex
