#include "app/frame/PrintRoutines.h"

#include "core/text/TarnText.h"
#include "platform/draw/PrinterSurface.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace TarnIndex {

namespace {

constexpr double kMargin = 720;        // half an inch
constexpr double kBottomMargin = 1008; // 0.7 inch
const QString kBodyFont = QStringLiteral("Times New Roman");

} // namespace

PrintRoutines::PrintRoutines(platform::PrinterSurface& printer, TarnTextbox::TarnText& renderer)
    : m_printer(printer), m_renderer(renderer) {}

double PrintRoutines::width(const QString& text) {
    return m_printer.TextWidth(text);
}

void PrintRoutines::BeginPrintJob(const QString& Title) {
    m_renderer.SetCanvas(&m_printer);
    m_renderer.SetDefaultFont(kBodyFont);
    m_renderer.SetDefaultFontSize(12);
    m_renderer.SetShowHiddenText(true);
    m_renderer.SetIgnoreColors(false);
    m_renderer.SetRevealCodes(false);
    m_renderer.SetWordWrap(true);

    m_printer.SetFontName(kBodyFont);
    m_printer.SetFontSize(12);
    m_printer.SetFontBold(false);
    m_printer.SetFontItalic(false);
    m_printer.SetFontUnderline(false);
    m_printer.SetFontStrikethru(false);

    m_paperWidth = m_printer.PaperWidth();
    m_paperHeight = m_printer.PaperHeight();
    const double printableWidth = m_printer.PrintableWidth();
    const double printableHeight = m_printer.PrintableHeight();
    m_offsetX = platform::RoundHalfEven((m_paperWidth - printableWidth) / 2);
    m_offsetY = platform::RoundHalfEven((m_paperHeight - printableHeight) / 2);
    // The margins in drawing coordinates, kept inside the printable area however wide the
    // printer's unprintable strips are.
    m_leftX = std::max(0.0, kMargin - m_offsetX);
    m_rightEdge = m_paperWidth - kMargin;
    m_rightX = std::min(printableWidth, m_rightEdge - m_offsetX);
    m_topY = std::max(0.0, kMargin - m_offsetY);
    m_bottomEdge = m_paperHeight - kBottomMargin;
    m_bottomY = std::min(printableHeight, m_bottomEdge - m_offsetY);

    m_pageNumber = 1;
    m_title = Title;
}

void PrintRoutines::PrintPageHeader() {
    m_printer.SetFontName(QStringLiteral("Arial"));
    m_printer.SetFontSize(14);
    m_printer.SetFontBold(true);
    m_printer.SetFontItalic(false);
    m_printer.SetFontUnderline(false);
    m_printer.SetFontStrikethru(false);

    m_printer.SetCurrentX(m_leftX);
    m_printer.SetCurrentY(m_topY);
    const QDate date = m_date.isValid() ? m_date : QDate::currentDate();
    m_printer.Print(date.toString(QStringLiteral("MM-dd-yyyy")));
    m_printer.SetCurrentX((m_paperWidth - width(m_title)) / 2 - m_offsetX);
    m_printer.Print(m_title);
    const QString digits = QString::number(m_pageNumber);
    // A number prints with a blank before and after its digits.
    m_printer.SetCurrentX(m_rightX - (width(digits) + 30));
    m_printer.PrintLine(QLatin1Char(' ') + digits + QLatin1Char(' '));

    m_printer.SetDrawWidth(3);
    m_printer.SetDrawStyle(platform::vbSolid);
    const double y = m_printer.CurrentY();
    m_printer.Line(m_leftX, y, m_rightX, y, 0);

    m_printer.SetDrawWidth(1);
    m_printer.SetFontBold(false);
    m_printer.SetFontSize(12);
    m_printer.SetFontName(kBodyFont);
    m_printer.SetDrawStyle(platform::vbInvisible);
    m_printer.SetCurrentX(0);
    m_printer.SetCurrentY(y + 90);
    ++m_pageNumber;
}

void PrintRoutines::EndDoc() {
    m_printer.EndDoc();
}

void PrintRoutines::newPageWithHeader() {
    m_printer.NewPage();
    PrintPageHeader();
}

void PrintRoutines::column(const QString& text, double left, double right, double turnoverIndent) {
    const double top = m_printer.CurrentY();
    m_renderer.WriteParagraph(text, qint32(top), qint32(left), qint32(m_bottomY),
                              qint32(std::min(right, m_rightX)), 0, qint32(turnoverIndent));
}

void PrintRoutines::endRow() {
    m_printer.PrintLine(u"");
    // Compared with the bottom limit in drawing coordinates, as every other position here.
    if (m_printer.CurrentY() + m_printer.TextHeight(u" ") >= m_bottomY) newPageWithHeader();
}

void PrintRoutines::PrintAcronymList(const QList<AcronymRow>& Rows, const QString& Title) {
    BeginPrintJob(Title);
    m_acronymColumnX = m_leftX + width(QStringLiteral("WWWW "));
    PrintPageHeader();
    for (const AcronymRow& row : Rows) {
        m_printer.SetDrawStyle(platform::vbInvisible);
        const double top = m_printer.CurrentY();
        column(row.Acronym, m_leftX, m_rightX, 0);
        m_printer.SetCurrentY(top);
        column(row.Expansion, m_acronymColumnX, m_rightX, 0);
        endRow();
    }
    EndDoc();
}

void PrintRoutines::PrintErrorList(const QStringList& Lines, const QString& Title) {
    BeginPrintJob(Title);
    PrintPageHeader();
    for (const QString& line : Lines) {
        m_printer.SetDrawStyle(platform::vbInvisible);
        column(line, m_leftX, m_rightX, 360);
        endRow();
    }
    EndDoc();
}

void PrintRoutines::PrintAutoCompleteList(const QString& Text, const QString& Frequency,
                                          const QString& LastUse) {
    m_printer.SetDrawStyle(platform::vbInvisible);
    const double t = (m_rightX - m_leftX) - width(QStringLiteral(" 9999 ")) -
                     width(QStringLiteral(" 12/12/1212 12:12:12 AM ")) -
                     width(QStringLiteral("  "));
    const double top = m_printer.CurrentY();
    column(Frequency, t, m_rightX, 0);
    m_printer.SetCurrentY(top);
    column(LastUse, t + width(QStringLiteral(" 9999 ")), m_rightX, 0);
    m_printer.SetCurrentY(top);
    column(Text, m_leftX, t, 200);
    endRow();
}

void PrintRoutines::PrintAutoEntryList(const QString& Heading, const QString& Action,
                                       const QString& PromoteChar) {
    m_printer.SetDrawStyle(platform::vbInvisible);
    const QString actionSample = QStringLiteral(" Duplicate, Promote, and Swap  ");
    const double t = m_rightEdge - m_leftX - width(actionSample) - width(QStringLiteral(" ,  ")) -
                     width(QStringLiteral(" Promote Char "));
    const double top = m_printer.CurrentY();
    column(Action, t, m_rightX, 0);
    m_printer.SetCurrentY(top);
    column(PromoteChar, t + width(actionSample), m_rightX, 0);
    m_printer.SetCurrentY(top);
    column(Heading, m_leftX, t, 200);
    endRow();
}

void PrintRoutines::PrintTranslationList(const QString& Text, const QString& Translation,
                                         const QString& Entries, const QString& Pages,
                                         const QString& RTF) {
    m_printer.SetDrawStyle(platform::vbInvisible);
    const double x1 = m_leftX + width(QStringLiteral(" WWWW "));
    const double x2 =
        x1 + width(QLatin1Char(' ') + QString(33, QLatin1Char('W')) + QLatin1Char(' '));
    const double x3 = x2 + width(QStringLiteral(" FalseW "));
    const double x4 = x3 + width(QStringLiteral(" FalseW "));
    const double top = m_printer.CurrentY();
    const std::pair<const QString*, double> columns[] = {
        {&Text, m_leftX}, {&Entries, x2}, {&Pages, x3}, {&RTF, x4}};
    for (const auto& [text, left] : columns) {
        m_printer.SetCurrentY(top);
        column(*text, left, m_rightX, 0);
    }
    m_printer.SetCurrentY(top);
    column(Translation, x1, m_rightX, 200);
    endRow();
}

void PrintRoutines::PrintMacroList(const QString& FuncKey, const QString& Macro,
                                   const QString& Hint) {
    m_printer.SetDrawStyle(platform::vbInvisible);
    const double x1 = m_leftX + width(QStringLiteral(" Alt+Shift+W  "));
    const double x2 =
        x1 + width(QLatin1Char(' ') + QString(30, QLatin1Char('W')) + QLatin1Char(' '));
    const double top = m_printer.CurrentY();
    column(FuncKey, m_leftX, m_rightX, 0);
    m_printer.SetCurrentY(top);
    column(Hint, x2, m_rightX, 0);
    m_printer.SetCurrentY(top);
    column(Macro, x1, x2, 200);
    endRow();
}

void PrintRoutines::PrintProofReport(QList<ProofLine>& Lines, const QString& Title,
                                     bool ColourPrinting) {
    BeginPrintJob(Title);
    m_renderer.SetIgnoreColors(!ColourPrinting);
    m_numberColumnWidth = 0;
    m_markX = m_leftX + width(QStringLiteral("x"));
    m_proofIndent = m_leftX + width(QStringLiteral("xxx"));
    PrintPageHeader();
    for (ProofLine& line : Lines) {
        if (m_numberColumnWidth == 0) {
            if (line.Number != 0) m_numberColumnWidth = width(QStringLiteral("0000000"));
            m_markX = m_leftX + m_numberColumnWidth + width(QStringLiteral("x"));
            m_proofIndent = m_leftX + m_numberColumnWidth + width(QStringLiteral("xxx"));
        }
        if (!ColourPrinting)
            for (const char* code : {"y2", "y1", "y0"})
                line.Text.replace(QLatin1Char('/') + QLatin1String(code),
                                  QLatin1Char('\\') + QLatin1String(code));
        printProofLine(line);
        if (m_printer.CurrentY() >= m_bottomY) newPageWithHeader();
    }
    EndDoc();
}

void PrintRoutines::printProofLine(ProofLine& line) {
    if (line.Text.isEmpty()) {
        m_printer.SetCurrentX(m_leftX);
        return;
    }
    QString text = line.Text;
    for (;;) {
        m_printer.SetDrawStyle(platform::vbInvisible);
        if (line.Number != 0) {
            const QString digits = QString::number(line.Number);
            m_printer.SetCurrentX(m_leftX + m_numberColumnWidth - width(digits));
            m_printer.Print(QLatin1Char(' ') + digits + QLatin1Char(' '));
        }
        if (line.XMark || line.ExclamationMark) {
            m_printer.SetCurrentX(m_markX);
            m_printer.Print(line.XMark ? u"x" : u"!");
        }
        const QString rest = m_renderer.WriteParagraph(
            text, qint32(m_printer.CurrentY()), 0, qint32(m_bottomY), qint32(m_rightX),
            qint32(m_proofIndent), qint32(m_proofIndent + 216));
        if (rest.isEmpty()) break;
        newPageWithHeader();
        text = rest;
    }
    m_printer.PrintLine(u"");
}

} // namespace TarnIndex
