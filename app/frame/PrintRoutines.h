#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {
class PrinterSurface;
}
namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

// One paragraph of the proof report, with its number (0: none) and mark.
struct ProofLine {
    QString Text;
    qint32 Number = 0;
    bool XMark = false;
    bool ExclamationMark = false;
};

struct AcronymRow {
    QString Acronym;
    QString Expansion;
};

// The print job of the lists and reports the program prints itself: a header on every page
// (date, title, page number and a rule), then rows of coded text drawn by the print text
// renderer. Every text stays inside the printable area of the paper in use: the margins are
// half an inch from the paper's edges (0.7 inch at the bottom), or the printable area's edge
// where the printer cannot print that far out, and a row that reaches the bottom limit moves the
// next row to a new page.
class PrintRoutines {
public:
    // Neither is owned; both outlive the job.
    PrintRoutines(platform::PrinterSurface& printer, TarnTextbox::TarnText& renderer);

    // Starts a job: binds the renderer to the printer and works out the page geometry.
    void BeginPrintJob(const QString& Title);
    // The header at the top of the current page; the position is left where the first row goes.
    void PrintPageHeader();
    // Sends the job to the printer.
    void EndDoc();

    // Whole lists: a job of their own, from its start to the end of the document.
    void PrintAcronymList(const QList<AcronymRow>& Rows, const QString& Title);
    void PrintErrorList(const QStringList& Lines, const QString& Title);
    // Colour codes of hidden and ignored text are printed as visible markers (and the lines
    // changed so) unless ColourPrinting.
    void PrintProofReport(QList<ProofLine>& Lines, const QString& Title, bool ColourPrinting);

    // Rows of the lists whose managers drive the job.
    void PrintAutoCompleteList(const QString& Text, const QString& Frequency,
                               const QString& LastUse);
    void PrintAutoEntryList(const QString& Heading, const QString& Action,
                            const QString& PromoteChar);
    void PrintTranslationList(const QString& Text, const QString& Translation,
                              const QString& Entries, const QString& Pages, const QString& RTF);
    void PrintMacroList(const QString& FuncKey, const QString& Macro, const QString& Hint);

    // The page geometry of the job, twips; X and Y values are drawing coordinates (from the
    // printable area's top left), edges are measured from the paper's left and top edges.
    double PaperWidth() const { return m_paperWidth; }
    double PaperHeight() const { return m_paperHeight; }
    double OffsetX() const { return m_offsetX; }
    double OffsetY() const { return m_offsetY; }
    double LeftX() const { return m_leftX; }
    double RightX() const { return m_rightX; }
    double TopY() const { return m_topY; }
    double BottomY() const { return m_bottomY; }
    double RightEdge() const { return m_rightEdge; }
    double BottomEdge() const { return m_bottomEdge; }
    qint16 PageNumber() const { return m_pageNumber; }

    // The date printed in the header; today unless set.
    void SetDate(const QDate& date) { m_date = date; }

private:
    double width(const QString& text);
    // A column of a row: the paragraph from the current y, cut at the bottom limit.
    void column(const QString& text, double left, double right, double turnoverIndent);
    // Ends the row; a row that reaches the bottom limit moves on to a new page.
    void endRow();
    void newPageWithHeader();
    void printProofLine(ProofLine& line);

    platform::PrinterSurface& m_printer;
    TarnTextbox::TarnText& m_renderer;
    QDate m_date;
    QString m_title;
    double m_paperWidth = 0, m_paperHeight = 0, m_offsetX = 0, m_offsetY = 0;
    double m_leftX = 0, m_rightX = 0, m_topY = 0, m_bottomY = 0, m_rightEdge = 0, m_bottomEdge = 0;
    qint16 m_pageNumber = 1;
    double m_acronymColumnX = 0;
    double m_numberColumnWidth = 0, m_markX = 0, m_proofIndent = 0;
};

} // namespace TarnIndex
