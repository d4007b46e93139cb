#include "app/reports/ProofingReport.h"

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/EscapeFlag.h"
#include "app/reports/RtfDoc.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

// The levels of a record that the report shows: the main heading and subheadings 1 to 6.
constexpr int kReportLevels = 7;

// Alternate fonts 1 to 6 select the font-table entries 3 to 8, where the set-up put them.
QString RenumberFonts(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'/' && i + 2 < text.size() && text[i + 1] == u'f' && text[i + 2] >= u'1' &&
            text[i + 2] <= u'6') {
            out += QStringLiteral("/f") + QChar(text[i + 2].unicode() + 2);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The levels of the record joined by the separator, with the page when asked.
QString JoinedLevels(TNP7Recordset& view, const QString& separator, bool withPage) {
    const LevelArray levels = view.EntryAsArray(smGivenSize, kReportLevels - 1);
    QString text = levels.value(0);
    for (int level = 1; level < kReportLevels; ++level)
        if (!levels.value(level).isEmpty()) text += separator + levels.value(level);
    if (withPage) {
        const QString page = view.Page();
        if (!page.isEmpty()) text += separator + page;
    }
    return text;
}

} // namespace

void ProofingReport::SetUpDocument(RtfDoc& Doc, bool PageOrder,
                                   const TarnTextbox::TarnIndexColors& Colors,
                                   const TarnTextbox::TarnIndexFonts& Fonts) {
    Doc.SetFooterPageNoAlignment(3);
    Doc.SetHeaderPageNoAlignment(0);
    Doc.SetHeaderLeftPageCaption(QStringLiteral("Proofing Report"));
    Doc.SetHeaderRightPageCaption(QStringLiteral("Proofing Report"));
    Doc.SetHeaderAlignment(3);
    Doc.SetFooterAlignment(0);
    Doc.SetIndent(0, 0.6f);
    Doc.SetFirstLineIndent(0, -0.6f);
    for (int font = 1; font <= 6; ++font)
        Doc.SetFontName(font + 2, Fonts.Font(font));
    Doc.SetBorderType(1, 3);
    Doc.SetBorderType(2, 0);
    Doc.SetColor(1, Colors.IgnoredColor());
    Doc.SetColor(2, Colors.HiddenColor());
    Doc.SetColor(3, PageOrder ? 0x0000FFu : Colors.NoteColor());
    for (int label = 1; label <= RtfDoc::LabelCount; ++label)
        Doc.SetLabelColor(label, Colors.LabelColor(label));
    Doc.SetBulleted(0, false);
    Doc.SetHandleHighlightedText(true);
}

void ProofingReport::Add(const QString& Text, qint32 Record, qint16 Label,
                         const QString& LabelName) {
    m_entries.push_back({Text, Record, LabelName, Label});
}

ProofingReport::WalkEnd ProofingReport::Collect(TNP7Recordset& View, bool PageOrder,
                                                const TarnTextbox::TarnIndexColors& Colors) {
    WalkEnd end;
    m_entries.clear();
    DataViewHost& host = App::ViewHost();
    TarnTextbox::TarnText plain;
    // In colour the levels are parted by a comma in the note colour.
    const QString separator = ColorPrinting ? QStringLiteral("/y3,  /y0") : QStringLiteral(" : ");
    qint32 count = 0;
    QString lastPage;
    try {
        host.ReportProgress(QStringLiteral("Generating Proofing Report"), 0, 0,
                            qint32(qMin<qint64>(View.RecordCount(), INT_MAX)));
        View.MoveFirst();
    } catch (const platform::Error& e) {
        end.ErrorNumber = e.Number();
        end.ErrorDescription = e.Description();
        return end;
    }
    while (true) {
        try {
            if (View.EOF_()) break;
            host.UpdateProgress(++count);
            const qint16 label = View.LabelID();
            const QString labelName = Colors.LabelName(label);
            if (PageOrder) {
                const QString page = plain.PlainText(View.Page());
                if (count == 1 || page != lastPage) {
                    Add(QString(), 0, 0, QString());
                    Add(page.isEmpty() ? QStringLiteral("<no page>") : page, 0, 0, QString());
                }
                lastPage = page;
                Add(JoinedLevels(View, separator, false), View.Record(), label, labelName);
            } else {
                Add(JoinedLevels(View, separator, true), View.Record(), label, labelName);
            }
            host.YieldToEvents();
            if (Application::EscapePressed()) {
                end.Cancelled = true;
                break;
            }
            View.MoveNext();
        } catch (const platform::Error& e) {
            if (e.Number() == platform::errInvalidPropertyValue) {
                View.MoveNext();
                continue;
            }
            end.ErrorNumber = e.Number();
            end.ErrorDescription = e.Description();
            break;
        }
    }
    return end;
}

QString ProofingReport::MonochromeText(const QString& Text) {
    static const char* const markers[] = {"{I:", "{H:", "{N:"};
    QString out;
    out.reserve(Text.size());
    int open = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'/' && i + 2 < Text.size() && Text[i + 1] == u'y' && Text[i + 2] >= u'0' &&
            Text[i + 2] <= u'9') {
            const int color = Text[i + 2].unicode() - u'0';
            if (color == 0) {
                if (open >= 1 && open <= 3) out += u'}';
            } else if (color <= 3) {
                out += QLatin1String(markers[color - 1]);
            }
            open = color;
            i += 2;
        } else {
            out += Text[i];
        }
    }
    return out;
}

void ProofingReport::RTFProofingData(RtfDoc& Doc, bool PageOrder) const {
    TarnTextbox::TarnText plain;
    for (const ProofEntry& entry : m_entries) {
        QString p;
        const QString text = ColorPrinting ? entry.Text : MonochromeText(entry.Text);
        const QString highlight =
            entry.Label != 0 ? QStringLiteral("<:highlight:>%1 ").arg(entry.Label + 9) : QString();
        const QString number = PrintNumbers ? QString::number(entry.Record) + u'\t' : QString();
        if (PageOrder) {
            if (entry.Record != 0)
                p = u'\t' + number + highlight + text;
            else
                p = QStringLiteral("/b1") + plain.PlainText(entry.Text) + QStringLiteral("/b0");
        } else if (entry.Record != 0) {
            p = number + highlight + text;
        }
        if (!p.isEmpty()) p = RenumberFonts(p);
        Doc.WriteParagraph(p, 0);
    }
}

bool ProofingReport::Generate(const QString& Path, TNP7Recordset& View,
                              const TarnTextbox::TarnIndexColors& Colors,
                              const TarnTextbox::TarnIndexFonts& Fonts) {
    const bool pageOrder = View.SortMethod() == smPageOrdered;
    RtfDoc doc;
    SetUpDocument(doc, pageOrder, Colors, Fonts);
    if (!doc.OpenRTFFile(Path)) {
        platform::MsgBox(QStringLiteral("Tarn Index could not create the Proofing Report. Please "
                                        "make sure that the file is not already open in your "
                                        "word processor."),
                         platform::vbOKOnly, QStringLiteral("Notice"));
        return false;
    }
    WalkEnd end = Collect(View, pageOrder, Colors);
    if (!end.Cancelled && !Application::EscapePressed()) {
        try {
            RTFProofingData(doc, pageOrder);
        } catch (const platform::Error& e) {
            if (end.ErrorNumber == 0) {
                end.ErrorNumber = e.Number();
                end.ErrorDescription = e.Description();
            }
        }
    }
    if (end.ErrorNumber != 0) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("The following error occured during printing of your "
                                        "proofing report:\r\n\r\n%1: %2")
                             .arg(end.ErrorNumber)
                             .arg(end.ErrorDescription),
                         platform::vbOKOnly, QStringLiteral("Notice"));
    }
    doc.CloseRTFFile();
    return true;
}

} // namespace TarnIndex
