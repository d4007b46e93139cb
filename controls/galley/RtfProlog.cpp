#include "controls/galley/RtfProlog.h"

#include "controls/galley/GalleyState.h"
#include "controls/galley/OutputCodes.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace Galley {

namespace {

// Style numbers of the paragraphs that are not headings. The header has a number of its own:
// sharing the introductory note's would declare two different styles under one number.
constexpr int kNoteStyle = 12;
constexpr int kFooterStyle = 13;
constexpr int kHeaderStyle = 14;

// A font or style name as RTF text: the name's own "\", "{", "}" and ";" cannot end the entry.
QString RtfName(const QString& name) {
    return platform::RtfWriter::EscapeText(name).replace(u';', QStringLiteral("\\'3b"));
}

QString Num(qint64 value) {
    return QString::number(value);
}

} // namespace

qint64 RtfProlog::Twips(float Inches) {
    return qint64(std::floor(double(Inches) * 1440.0));
}

qint64 RtfProlog::HalfPoints(float Points) {
    return qint64(std::floor(double(Points) * 2.0));
}

void RtfProlog::WriteRtfFontTable(QString& Text) const {
    QString t = QStringLiteral("{\\fonttbl");
    const auto entry = [&](int number, const char* family, const QString& name) {
        t += QStringLiteral("{\\f%1\\fcharset0\\%2 %3;}")
                 .arg(number)
                 .arg(QLatin1String(family), RtfName(name));
    };
    entry(0, "fswiss", m_s.HeadingStyle(-1).Font()->Name());
    for (int e = 1; e <= 7; ++e)
        entry(e, "froman", m_s.HeadingStyle(e - 1).Font()->Name());
    const iDocumentInfo& doc = *m_s.mDocumentInfo;
    entry(11, "fswiss", doc.Header()->Font()->Name());
    entry(12, "fswiss", doc.Footer()->Font()->Name());
    entry(13, "fswiss", doc.Footer()->Font()->Name());
    const auto& fonts = *m_s.mText.Fonts();
    for (int f = 1; f <= 9; ++f)
        entry(20 + f, "froman", fonts.Font(f));
    entry(30, "froman", m_s.HeadingStyle(0).Font()->Name());
    t += u'}';
    // The colour table the colour codes 3 to 9 select: the pane's colours of those numbers.
    t += QStringLiteral("{\\colortbl;");
    const auto& colors = *m_s.mText.Colors();
    for (int c = 1; c <= 9; ++c) {
        const quint32 rgb = TarnTextbox::TarnIndexColors::ConvertSystemColor(colors.Color(c));
        t += QStringLiteral("\\red%1\\green%2\\blue%3;")
                 .arg(rgb & 0xFF)
                 .arg((rgb >> 8) & 0xFF)
                 .arg((rgb >> 16) & 0xFF);
    }
    t += u'}';
    Text += t;
}

void RtfProlog::WriteRtfStyleSheet(QString& Text) const {
    auto& codes = m_s.mParagraphCodes;
    if (!m_s.RTFFormat()) {
        for (int i = 0; i <= 7; ++i)
            codes[size_t(i)].clear();
        return;
    }
    const iDocumentInfo& doc = *m_s.mDocumentInfo;
    const auto border = [](HeaderBorder b, const char* thin, const char* thick) {
        if (b == hbThin) return QString::fromLatin1(thin);
        if (b == hbThick) return QString::fromLatin1(thick);
        return QStringLiteral(" ");
    };
    const QString headerBorder =
        border(doc.Header()->Border(), "\\brdrb\\brdrs", "\\brdrb\\brdrth");
    const QString footerBorder =
        border(doc.Footer()->Border(), "\\brdrt\\brdrs", "\\brdrt\\brdrth");
    const auto paragraph = [&](int element, bool lineSpacing) {
        const iHeadingStyleInfo& style = m_s.HeadingStyle(element - 1);
        const iParagraphInfo& p = *style.Paragraph();
        QString c = QStringLiteral("\\s%1\\f%2\\ql\\sb%3")
                        .arg(element + 1)
                        .arg(element)
                        .arg(Num(Twips(p.SpaceBefore())));
        if (lineSpacing && m_s.mDoubleSpaced)
            c += QStringLiteral("\\sl%1").arg(double(style.Font()->Size()) * 40.0, 0, 'g', 7);
        const qint64 firstIndent =
            qint64(std::floor(double(p.Indent()) * 1440.0 - double(p.Turnover()) * 1440.0));
        c += QStringLiteral("\\sa%1\\li%2\\fi%3\\fs%4")
                 .arg(Num(Twips(p.SpaceAfter())), Num(Twips(p.Turnover())), Num(firstIndent),
                      Num(HalfPoints(style.Font()->Size())));
        return c;
    };
    codes[3] = paragraph(0, false);
    for (int e = 1; e <= 7; ++e)
        codes[size_t(e + 3)] = paragraph(e, true);
    const iHeadingStyleInfo& main = m_s.HeadingStyle(0);
    codes[0] =
        QStringLiteral("\\s%1\\f30\\ql\\sb%2\\sa%3\\li0\\fi0\\fs%4")
            .arg(kNoteStyle)
            .arg(Num(Twips(main.Paragraph()->SpaceBefore())),
                 Num(Twips(main.Paragraph()->SpaceAfter())), Num(HalfPoints(main.Font()->Size())));
    codes[1] = QStringLiteral("\\s%1\\f11\\fs%2")
                   .arg(kHeaderStyle)
                   .arg(Num(HalfPoints(doc.Header()->Font()->Size()))) +
               headerBorder;
    codes[2] = QStringLiteral("\\s%1\\f12\\fs%2")
                   .arg(kFooterStyle)
                   .arg(Num(HalfPoints(doc.Footer()->Font()->Size()))) +
               footerBorder;
    if (m_s.mLocatorInfo->RightAlignLocators()) {
        const iPageSetupInfo& page = *doc.PageSetup();
        const float width =
            page.PageOrientation() == poLandscape ? page.PageHeight() : page.PageWidth();
        const double textWidth =
            double(width) - (double(page.LeftMargin()) + double(page.RightMargin()));
        double position = textWidth;
        // The multi-column stop stands at the right edge of the first column; no column count
        // below one divides.
        if (m_s.mOutputFormat == PresetRTF && page.Columns() > 1)
            position =
                (textWidth - (page.Columns() - 1) * double(page.ColumnSpacing())) / page.Columns();
        const QString stop =
            QStringLiteral("\\tldot\\tqr\\tx%1").arg(Num(qint64(std::floor(position * 1440.0))));
        for (int i = 4; i <= 10; ++i)
            codes[size_t(i)] += stop;
    }
    for (int i = 0; i <= 10; ++i)
        codes[size_t(i)] += u' ';

    QString t = QStringLiteral("{\\stylesheet");
    t += u'{' + codes[0] + QStringLiteral("IndexNote;}");
    t += u'{' + codes[1] + QStringLiteral("Header;}");
    t += u'{' + codes[2] + QStringLiteral("Footer;}");
    for (int e = 0; e <= 7; ++e)
        t += u'{' + codes[size_t(e + 3)] +
             RtfName(m_s.HeadingStyle(e - 1).Paragraph()->StyleName()) + QStringLiteral(";}");
    t += u'}';
    Text += t;
}

void RtfProlog::WriteRtfPlainStyleSheet(QString& Text) const {
    auto& codes = m_s.mParagraphCodes;
    for (int e = 0; e <= 7; ++e)
        codes[size_t(e + 3)] = QStringLiteral("\\s%1\\f%2\\ql\\sb0\\sa0\\li0\\fi0\\fs%3 ")
                                   .arg(e + 1)
                                   .arg(e)
                                   .arg(Num(HalfPoints(m_s.HeadingStyle(e - 1).Font()->Size())));
    codes[0] = QStringLiteral("\\s%1\\f11\\ql\\sb0\\sa0\\li0\\fi0\\fs%2 ")
                   .arg(kNoteStyle)
                   .arg(Num(HalfPoints(m_s.HeadingStyle(0).Font()->Size())));
    QString t = QStringLiteral("{\\stylesheet");
    t += u'{' + codes[0] + QStringLiteral("IndexNote;}");
    for (int e = 0; e <= 7; ++e)
        t += u'{' + codes[size_t(e + 3)] +
             RtfName(m_s.HeadingStyle(e - 1).Paragraph()->StyleName()) + QStringLiteral(";}");
    t += u'}';
    Text += t;
}

void RtfProlog::WriteRtfSectionSetup(QString& Text) const {
    const iDocumentInfo& doc = *m_s.mDocumentInfo;
    const iPageSetupInfo& page = *doc.PageSetup();
    const bool landscape = page.PageOrientation() == poLandscape;
    QString t = QStringLiteral("\\paperh%1\\paperw%2")
                    .arg(Num(Twips(landscape ? page.PageWidth() : page.PageHeight())),
                         Num(Twips(landscape ? page.PageHeight() : page.PageWidth())));
    t += QStringLiteral("\\margt%1\\margb%2\\margl%3\\margr%4")
             .arg(Num(Twips(page.TopMargin())), Num(Twips(page.BottomMargin())),
                  Num(Twips(page.LeftMargin())), Num(Twips(page.RightMargin())));
    if (page.MirrorMargins()) t += QStringLiteral("\\margmirror\\facingp");
    t += QStringLiteral("\\sectd\\pgnrestart\\pgnstarts%1").arg(doc.StartingPageNo());
    t += QStringLiteral("\\headery%1\\footery%2")
             .arg(Num(Twips(page.HeaderMargin())), Num(Twips(page.FooterMargin())));
    if (m_s.mOutputFormat == PresetRTF) {
        // Twips of the spacing rounded to the nearest, in the full range of lengths.
        const qint64 spacing =
            qint64(platform::RoundHalfEven(double(page.ColumnSpacing()) * 1440.0));
        t += QStringLiteral("\\cols%1\\colsx%2").arg(qMax<int>(page.Columns(), 1)).arg(spacing);
    } else {
        t += QStringLiteral("\\cols1\\colsx0");
    }
    t += landscape ? QStringLiteral("\\landscape ") : QStringLiteral(" ");
    Text += t;
}

void RtfProlog::WriteRtfHeader(QString& Text) const {
    WriteBand(Text, true);
}

void RtfProlog::WriteRtfFooter(QString& Text) const {
    WriteBand(Text, false);
}

void RtfProlog::WriteBand(QString& Text, bool Header) const {
    const iDocumentInfo& doc = *m_s.mDocumentInfo;
    const iHeaderInfo& band = Header ? *doc.Header() : *doc.Footer();
    const iPageSetupInfo& page = *doc.PageSetup();
    const QString right = Header ? QStringLiteral("{\\headerr") : QStringLiteral("{\\footerr");
    const QString left = Header ? QStringLiteral("{\\headerl") : QStringLiteral("{\\footerl");
    const PageAlignments outside = Header ? paOutsideEdgeOfHeader : paOutsideEdgeOfFooter;
    const PageAlignments centred = Header ? paCenteredInHeader : paCenteredInFooter;

    QString p;
    if (doc.PageNoStyle() == pnsArabic)
        p = QStringLiteral("{\\field{\\*\\fldinst page }}");
    else if (doc.PageNoStyle() == pnsRoman)
        p = QStringLiteral("{\\field{\\*\\fldinst page \\\\*roman}}");
    // The tab stops are measured from the left margin across the page as it lies, so a
    // landscape page uses its long side.
    const bool landscape = page.PageOrientation() == poLandscape;
    const float width = landscape ? page.PageHeight() : page.PageWidth();
    const QString c =
        QStringLiteral("\\tqc\\tx%1 ")
            .arg(Num(
                qint64(std::floor((double(width) / 2.0 - double(page.LeftMargin())) * 1440.0))));
    const QString r =
        QStringLiteral("\\tqr\\tx%1 ")
            .arg(Num(qint64(std::floor(
                (double(width) - (double(page.LeftMargin()) + double(page.RightMargin()))) *
                1440.0))));
    const QString o = m_s.mParaStart + m_s.mParagraphCodes[Header ? 1 : 2];
    const QString z = m_s.mParaEnd + u'}';
    const QString lc = m_codes.ConvertFormatting(band.LeftCaption());
    const QString rc = m_codes.ConvertFormatting(band.RightCaption());
    const QString tab = QStringLiteral("\\tab ");
    const PageAlignments where = doc.PageNoAlignment();

    QString first;
    QString second;
    if (band.Alignment() == haCentered) {
        if (where == outside) {
            first = right + o + "\\ql" + c + r + tab + rc + tab + p + z;
            second = left + o + "\\ql" + c + p + tab + lc + z;
        } else if (where == centred) {
            first = left + o + "\\qc " + lc + "    " + p + z;
            second = right + o + "\\qc " + rc + "    " + p + z;
        } else {
            first = left + o + "\\qc " + lc + z;
            second = right + o + "\\qc " + rc + z;
        }
    } else {
        if (where == outside) {
            first = left + o + "\\ql" + p + "   " + lc + z;
            second = right + o + "\\qr " + rc + "   " + p + z;
        } else if (where == centred) {
            first = right + o + "\\ql" + c + r + tab + p + tab + rc + z;
            second = left + o + "\\ql" + c + lc + tab + p + z;
        } else {
            first = left + o + "\\ql " + lc + z;
            second = right + o + "\\qr " + rc + z;
        }
    }
    Text += first + second;
}

} // namespace Galley
