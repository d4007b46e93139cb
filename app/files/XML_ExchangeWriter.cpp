#include "app/files/XML_ExchangeWriter.h"

#include "app/data/TNP7Recordset.h"
#include "app/files/BackupExchange.h"
#include "core/format/cLocators.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/text/StyleDecoder.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/runtime/DateSerial.h"

#include <QDateTime>
#include <QStringList>

namespace TarnIndex {

namespace {

// Lines 1 to 53 of the file. The document is UTF-8 and says so.
constexpr const char* kHeader[] = {
    R"(<?xml version="1.0" encoding="UTF-8"?>)",
    R"(<!DOCTYPE indexdata [)",
    R"(<!-- creator is code source, e.g., "Cindex" -->)",
    R"(<!-- time value is UTC in this format: 2011-03-03T03:41:14 -->)",
    R"(<!ELEMENT indexdata (source, fonts, records) >)",
    R"(<!ELEMENT source EMPTY >)",
    R"(<!ATTLIST source)",
    R"(  creator CDATA #REQUIRED)",
    R"(  version CDATA #REQUIRED)",
    R"(  time CDATA #REQUIRED >)",
    R"(<!ELEMENT fonts (font+) >)",
    R"(<!ELEMENT font (name, aname) >)",
    R"(<!ATTLIST font id CDATA #REQUIRED >)",
    R"(<!ELEMENT fname (#PCDATA) >)",
    R"(<!ELEMENT aname (#PCDATA) >)",
    R"(<!ELEMENT records (record)* >)",
    R"(<!ATTLIST records type CDATA #IMPLIED >)",
    R"(<!-- type value is integer (Cindex: 1 for required last field) -->)",
    R"(<!ELEMENT record (field+) >)",
    R"(<!ATTLIST record)",
    R"(  time CDATA #REQUIRED)",
    R"(  user CDATA #IMPLIED)",
    R"(  label CDATA #IMPLIED)",
    R"(  deleted (yes | no) #IMPLIED)",
    R"(  type CDATA #IMPLIED)",
    R"(  createtime CDATA #IMPLIED)",
    R"(  creator CDATA #IMPLIED)",
    R"(  >)",
    R"(<!-- time value is UTC in this format: 2008-08-02T16:27:44 -->)",
    R"(<!-- label value is integer -->)",
    R"(<!-- type value can be "generated" (automatically generated) -->)",
    R"(<!ELEMENT field (#PCDATA | text | esc | literal | hide | sort)* >)",
    R"(<!ATTLIST field class CDATA #IMPLIED >)",
    R"(<!-- class value can be "Locator" -->)",
    R"(<!ELEMENT text (#PCDATA) >)",
    R"(<!ATTLIST text)",
    R"(  font CDATA #IMPLIED)",
    R"(  color CDATA #IMPLIED)",
    R"(  smallcaps ( y | n ) #IMPLIED)",
    R"(  strikeout ( d | s | n ) #IMPLIED)",
    R"(  style ( b | i | u | bi | bu | iu | biu ) #IMPLIED)",
    R"(  offset ( u | d ) #IMPLIED)",
    R"(  >)",
    R"(<!-- font and color attribute values are integers in range 0-31 -->)",
    R"(<!ELEMENT esc EMPTY >)",
    R"(<!-- esc: escapes the succeeding character (Cindex: \) -->)",
    R"(<!ELEMENT literal EMPTY >)",
    R"(<!-- literal: forces the succeeding character to be used in sort (Cindex: ~) -->)",
    R"(<!ELEMENT hide (#PCDATA) >)",
    R"(<!-- hide: contains text to be ignored in sorting (Cindex: < >) -->)",
    R"(<!ELEMENT sort (#PCDATA) >)",
    R"(<!-- sort: contains text to be used in sorting but not displayed (Cindex: { }) -->)",
    R"(]>)",
};

QString XMLTime(const QDateTime& Time) {
    return Time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The characters that markup uses, as entities.
QString EscapeMarkup(QString Text) {
    return Text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'"', QStringLiteral("&quot;"))
        .replace(u'\'', QStringLiteral("&apos;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

// The coded text with each run's text changed by Change; the codes stay.
template <class Change> QString EditRuns(const QString& Text, Change change) {
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(Text, TarnTextbox::soBreakOnFormatBoundries);
    for (const TarnTextbox::SegmentPtr& run : *decoder.Segments())
        change(*run);
    return decoder.TarnText();
}

QString EscapeText(const QString& Text) {
    return EditRuns(Text, [](TarnTextbox::Segment& run) { run.SetText(EscapeMarkup(run.Text())); });
}

// Hidden, ignored and note text as sort and hide markup, in the default colour.
QString MarkHideAndSort(const QString& Text) {
    return EditRuns(Text, [](TarnTextbox::Segment& run) {
        TarnTextbox::iStyle& style = *run.Style();
        if (style.Hidden()) {
            run.SetText(QStringLiteral("<sort>") + run.Text() + QStringLiteral("</sort>"));
            style.SetColorID(0);
        }
        if (style.Ignored()) {
            run.SetText(QStringLiteral("<hide>") + run.Text() + QStringLiteral("</hide>"));
            style.SetColorID(0);
        }
        if (style.Note()) {
            run.SetText(QStringLiteral("<hide><sort>") + run.Text() +
                        QStringLiteral("</sort></hide>"));
            style.SetColorID(0);
        }
    });
}

QString StyledTextToXML(const ExchangeContext& Context, const QString& Text, bool IsLocator) {
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(MarkHideAndSort(ExchangeText(Context, Text, IsLocator)),
                        TarnTextbox::soBreakOnFormatBoundries);
    QString out;
    for (const TarnTextbox::SegmentPtr& run : *decoder.Segments()) {
        const TarnTextbox::iStyle& style = *run->Style();
        QStringList attributes;
        if (style.FontID() != 0) attributes << QStringLiteral("font=\"%1\"").arg(style.FontID());
        if (style.StrikeThru()) attributes << QStringLiteral("strikeout=\"s\"");
        if (style.Superscript()) attributes << QStringLiteral("offset=\"u\"");
        if (style.Subscript()) attributes << QStringLiteral("offset=\"d\"");
        QString letters;
        if (style.Bold()) letters += u'b';
        if (style.Italic()) letters += u'i';
        if (style.Underline()) letters += u'u';
        if (!letters.isEmpty()) attributes << QStringLiteral("style=\"%1\"").arg(letters);
        if (attributes.isEmpty())
            out += run->Text();
        else
            out += QStringLiteral("<text ") + attributes.join(u' ') + QStringLiteral("/>") +
                   run->Text() + QStringLiteral("<text/>");
    }
    return out;
}

QByteArray Head(const Galley::iIndexInfo& IndexInfo) {
    QString text;
    for (const char* line : kHeader)
        text += QLatin1String(line) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n<indexdata>\r\n");
    text += QStringLiteral("<source creator=\"tarnindex\" version=\"7.0\" time=\"") +
            XMLTime(platform::Now()) + QStringLiteral("\" />\r\n<fonts>\r\n");
    for (int font = 0; font <= 3; ++font) {
        const QString name = EscapeMarkup(IndexInfo.Fonts()->Font(font));
        text += QStringLiteral("<font id=\"%1\">\r\n  <fname>").arg(font) + name +
                QStringLiteral("</fname>\r\n  <aname>") + name +
                QStringLiteral("</aname>\r\n</font>\r\n");
    }
    text += QStringLiteral("</fonts>\r\n");
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

QString RecordToXML(const ExchangeContext& Context, const Galley::iIndexInfo& IndexInfo,
                    const QString& Entry, const QString& Page, const QDateTime& Created,
                    const QDateTime& Edited, const QString& Creator, const QString& Editor,
                    qint16 Label) {
    QString fields;
    QString entry = Entry;
    while (entry.endsWith(u'\t'))
        entry.chop(1);
    if (!entry.isEmpty()) {
        const QStringList levels = EscapeText(entry).split(u'\t');
        for (int level = 0; level < levels.size(); ++level) {
            QString text = levels[level];
            if (level < Galley::iIndexInfo::LevelCount &&
                IndexInfo.HeadingStyle(level)->Capitalization() == Galley::hsInitialCap &&
                text.startsWith(u':'))
                text.replace(0, 1, QStringLiteral("<literal/>"));
            fields += QStringLiteral("\r\n  <field>") + StyledTextToXML(Context, text, false) +
                      QStringLiteral("</field>");
        }
    }
    if (!Page.isEmpty()) {
        QString page = Page;
        if (Galley::cLocators* locators = Context.Locators.get()) {
            locators->SeparateLocator(Page);
            if (!locators->IsCrossReference()) page = locators->FormLocator(false, false);
        }
        fields += QStringLiteral("\r\n  <field class=\"locator\">") +
                  StyledTextToXML(Context, EscapeText(page), true) + QStringLiteral("</field>");
    }
    if (fields.isEmpty()) return QString();
    QString start = QStringLiteral("<record time=\"") + XMLTime(Edited) +
                    QStringLiteral("\" user=\"") + EscapeMarkup(Editor) +
                    QStringLiteral("\" createtime=\"") + XMLTime(Created) +
                    QStringLiteral("\" creator=\"") + EscapeMarkup(Creator) + u'"';
    if (Label != 0) start += QStringLiteral(" label=\"%1\" ").arg(Label);
    return start + u'>' + fields + QStringLiteral("\r\n</record>");
}

bool ExportAsXML(ExchangeContext& Context, const Galley::iIndexInfo& IndexInfo, QString& Path,
                 QString& Error) {
    // Only the name's own extension: a folder named "notes.txt" stays as it is.
    if (Path.endsWith(QStringLiteral(".txt"))) Path = Path.chopped(4) + QStringLiteral(".ixml");
    // Ranges are written with "-" whatever the index uses: on the context's copy only.
    if (Context.LocatorSettings) Context.LocatorSettings->SetRangeSeparator(QStringLiteral("-"));
    TNP7Recordset& view = *Context.Records;
    return WriteExchangeView(
        Context, Path, Error,
        [&]() -> std::optional<QByteArray> {
            const QString record =
                RecordToXML(Context, IndexInfo, view.Entry(), view.Page(), view.Created(),
                            view.Edited(), view.Creator(), view.Editor(), view.LabelID());
            if (record.isEmpty()) return std::nullopt;
            return record.toUtf8();
        },
        {}, Head(IndexInfo), QByteArrayLiteral("</indexdata>\r\n"));
}

} // namespace TarnIndex
