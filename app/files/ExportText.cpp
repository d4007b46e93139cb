#include "app/files/ExportText.h"

#include "app/data/TNP7Recordset.h"
#include "app/files/BackupExchange.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/format/iLocatorInfo.h"
#include "core/text/EscapedCodes.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/CodePage.h"
#include "platform/system/Prompts.h"

#include <QStringList>

namespace TarnIndex {

namespace {

// The heading levels 0 to the context's subheading levels of the view's current record, then
// its page field.
QStringList RecordFields(const ExchangeContext& Context) {
    TNP7Recordset& view = *Context.Records;
    QStringList fields =
        view.SplitEntry(view.Entry(), smGivenSize, qMax(0, Context.SubheadingLevels));
    fields << view.Page();
    return fields;
}

// Ranges are written with "-" whatever the index uses: on the context's copy only.
void UseHyphenRanges(ExchangeContext& Context) {
    const QString hyphen = QStringLiteral("-");
    if (Context.LocatorSettings) Context.LocatorSettings->SetRangeSeparator(hyphen);
    if (Context.Locators) Context.Locators->SetDash(hyphen);
}

// A text without its codes, the escaped ones written as their characters, as the generated
// plain-text index prints them.
QString WithoutCodes(const QString& Text) {
    return TarnTextbox::EscapedCodesAsText(Galley::Sorting::RemoveAllCodes(Text));
}

QString Quoted(QString Text) {
    return u'"' + Text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The line of a text with version-6 or version-5 codes: every field in double quotes, separated
// by commas, nothing inside escaped.
QByteArray EarlierCodesLine(const QStringList& Fields) {
    return platform::ToWindows1252(u'"' + Fields.join(QStringLiteral("\",\"")) + u'"');
}

bool ExportEarlierCodes(ExchangeContext& Context, const QString& Path, QString& Error,
                        QString (*Convert)(const QString&)) {
    UseHyphenRanges(Context);
    const QByteArray header = EarlierCodesLine(ExportFieldNames(Context.SubheadingLevels)) + "\r\n";
    return WriteExchangeView(
        Context, Path, Error,
        [&] {
            QStringList fields = RecordFields(Context);
            for (QString& field : fields)
                field = Convert(ExchangeText(Context, field, true));
            return EarlierCodesLine(fields);
        },
        header);
}

} // namespace

bool ExportAsDelimitedText(ExchangeContext& Context, const QString& Path,
                           const DelimitedExportOptions& Options, QString& Error) {
    UseHyphenRanges(Context);
    const QString& delimiter = Options.Delimiter;
    const auto line = [&](QStringList Fields) {
        if (Options.Quotes) {
            for (QString& field : Fields)
                field = Quoted(field);
        }
        return Fields.join(delimiter).toUtf8();
    };
    QByteArray header;
    if (Options.IncludeFieldNames)
        header = line(ExportFieldNames(Context.SubheadingLevels)) + "\r\n";
    qint64 shifted = 0;
    const bool written = WriteExchangeView(
        Context, Path, Error,
        [&] {
            QStringList fields = RecordFields(Context);
            QString& page = fields.last();
            for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
                fields[i] = ExchangeText(Context, fields[i], false);
                if (!Options.IncludeFormatting) fields[i] = WithoutCodes(fields[i]);
            }
            if (Options.IncludeFormatting && Context.Locators) {
                Galley::cLocators& locators = *Context.Locators;
                locators.SeparateLocator(page);
                if (!locators.IsCrossReference()) page = locators.FormLocator(false, false);
            }
            page = ExchangeText(Context, page, true);
            if (!Options.IncludeFormatting) page = WithoutCodes(page);
            if (!Options.Quotes && !delimiter.isEmpty() &&
                std::any_of(fields.cbegin(), fields.cend(),
                            [&](const QString& f) { return f.contains(delimiter); }))
                ++shifted;
            return line(fields);
        },
        header);
    if (written && shifted > 0) {
        platform::MsgBox(
            (shifted == 1 ? QStringLiteral("1 record holds")
                          : QStringLiteral("%1 records hold").arg(shifted)) +
                QStringLiteral(" the delimiter inside a field, so its fields are shifted in the "
                               "exported file. Enclose fields within quotes, or choose another "
                               "delimiter, to keep them apart."),
            platform::vbOKOnly);
    }
    return written;
}

bool ExportAsV6Text(ExchangeContext& Context, const QString& Path, QString& Error) {
    return ExportEarlierCodes(Context, Path, Error, ConvertV7toV6);
}

bool ExportAsV5Text(ExchangeContext& Context, const QString& Path, QString& Error) {
    return ExportEarlierCodes(Context, Path, Error, ConvertV7toV5);
}

QString ConvertV7toV6(const QString& Text) {
    // Most texts hold no code at all.
    if (!Text.contains(u'/')) return Text;
    TarnTextbox::StyleDecoder decoder;
    decoder.SetTarnText(Text, TarnTextbox::soBreakOnFormatBoundries);
    return decoder.TarnTextv6();
}

QString ConvertV7toV5(const QString& Text) {
    if (Text.size() < 3) return Text;
    QString text = Text;
    // Spans from the end, the closing code first so the opener's position stays valid.
    for (;;) {
        const qsizetype close = text.lastIndexOf(QLatin1String("/y0"));
        if (close < 1) break;
        const qsizetype ignored = text.lastIndexOf(QLatin1String("/y1"), close - 1);
        const qsizetype hidden = text.lastIndexOf(QLatin1String("/y2"), close - 1);
        const qsizetype open = qMax(ignored, hidden);
        if (open < 0) break;
        const bool isHidden = open == hidden;
        text.replace(close, 3, isHidden ? QStringLiteral("}") : QStringLiteral("|}"));
        text.replace(open, 3, isHidden ? QStringLiteral("{|") : QStringLiteral("{"));
    }
    // Strikethrough becomes small capitals; superscript and subscript codes swap, in one pass
    // so that no code is changed twice and no other text is touched.
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != u'/' || (text[i + 2] != u'0' && text[i + 2] != u'1')) continue;
        QChar& letter = text[i + 1];
        if (letter == u'k')
            letter = u'c';
        else if (letter == u's')
            letter = u'p';
        else if (letter == u'p')
            letter = u's';
        else
            continue;
        i += 2;
    }
    return text;
}

} // namespace TarnIndex
