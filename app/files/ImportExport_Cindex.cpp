#include "app/files/ImportExport_Cindex.h"

#include "app/data/TNP7Recordset.h"
#include "app/files/BackupExchange.h"
#include "core/text/StyleDecoder.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace TarnIndex {

namespace {

constexpr int kMaxSubheadings = 6;
const QChar kImportExportCindexTab(u'\t');

// The characters CINDEX escapes with a backslash, and the private-use characters that hold them
// while a text is converted, so that no code or span is read from them and no text of the
// record can be mistaken for one.
constexpr char16_t kEscapable[] = {u'~', u'{', u'}', u'<', u'>', u'\\'};
constexpr char16_t kHeldBase = 0xE000;

int EscapableIndex(QChar c) {
    for (int i = 0; i < 6; ++i)
        if (c == QChar(kEscapable[i])) return i;
    return -1;
}

int HeldIndex(QChar c) {
    const int i = c.unicode() - kHeldBase;
    return i >= 0 && i < 6 ? i : -1;
}

// Held characters become plain again, each with Prefix before it.
QString ReleaseHeld(const QString& Text, QStringView Prefix) {
    QString out;
    out.reserve(Text.size() + 8);
    for (QChar c : Text) {
        const int i = HeldIndex(c);
        if (i < 0) {
            out += c;
            continue;
        }
        out += Prefix;
        out += QChar(kEscapable[i]);
    }
    return out;
}

// The style codes of the file and the inline codes they become; "\a" … "\A" is read as
// strikethrough though small caps are written with it.
const struct {
    const char* file;
    const char* code;
} kReadCodes[] = {
    {"\\i", "/i1"}, {"\\I", "/i0"}, {"\\b", "/b1"}, {"\\B", "/b0"}, {"\\l", "/u1"}, {"\\L", "/u0"},
    {"\\d", "/s1"}, {"\\D", "/s0"}, {"\\u", "/p1"}, {"\\U", "/p0"}, {"\\a", "/k1"}, {"\\A", "/k0"},
};

const TarnTextbox::CustomCodes& CindexCodes() {
    static const TarnTextbox::CustomCodes codes = [] {
        TarnTextbox::CustomCodes c;
        c.BoldOn = QStringLiteral("\\b");
        c.BoldOff = QStringLiteral("\\B");
        c.ItalicOn = QStringLiteral("\\i");
        c.ItalicOff = QStringLiteral("\\I");
        c.UnderlineOn = QStringLiteral("\\l");
        c.UnderlineOff = QStringLiteral("\\L");
        c.SubscriptOn = QStringLiteral("\\d");
        c.SubscriptOff = QStringLiteral("\\D");
        c.SuperscriptOn = QStringLiteral("\\u");
        c.SuperscriptOff = QStringLiteral("\\U");
        c.SmallCapsOn = QStringLiteral("\\a");
        c.SmallCapsOff = QStringLiteral("\\A");
        c.ColorOn[1] = QStringLiteral("<");
        c.ColorOff[1] = QStringLiteral(">");
        c.ColorOn[2] = QStringLiteral("{");
        c.ColorOff[2] = QStringLiteral("}");
        return c;
    }();
    return codes;
}

// One coded text in CINDEX's codes; a text without codes is written as it stands.
QString ToCindexCodes(const QString& Text) {
    QString custom = Text;
    if (Text.contains(u'/')) {
        TarnTextbox::StyleDecoder decoder;
        decoder.SetCustomCodes(CindexCodes());
        decoder.SetTarnText(Text, TarnTextbox::soBreakOnFormatBoundries);
        custom = decoder.TextCustom();
    }
    return ReleaseHeld(custom, u"\\");
}

// A first locator "see …; …" or "see also …; …" names several targets: each further target
// becomes a locator of its own with the same prefix.
void SplitCrossReferenceTargets(QStringList& Locators) {
    if (Locators.isEmpty()) return;
    const QString& first = Locators.first();
    QString prefix;
    if (first.startsWith(QLatin1String("see also "), Qt::CaseInsensitive))
        prefix = QStringLiteral("see also ");
    else if (first.startsWith(QLatin1String("see "), Qt::CaseInsensitive))
        prefix = QStringLiteral("see ");
    else
        return;
    const QStringList targets = first.split(QStringLiteral("; "));
    if (targets.size() < 2) return;
    Locators.first() = targets.first();
    for (qsizetype i = 1; i < targets.size(); ++i)
        Locators.append(prefix + targets[i]);
}

} // namespace

QString ImportExport_Cindex::HoldEscapable(const QString& Text) {
    QString out = Text;
    for (QChar& c : out) {
        const int i = EscapableIndex(c);
        if (i >= 0) c = QChar(char16_t(kHeldBase + i));
    }
    return out;
}

QString ImportExport_Cindex::DecodeLine(QByteArrayView Bytes) {
    QString text = platform::FromCodePage437(Bytes);
    text.replace(QChar(0x2219), QChar(0x2022));
    return text;
}

QByteArray ImportExport_Cindex::EncodeLine(const QString& Text) {
    QString text = Text;
    text.replace(QChar(0x2022), QChar(0x2219)); // bullet: byte 249
    text.replace(QChar(0x00F8), QChar(0x03C6)); // "ø": byte 237
    return platform::ToCodePage437(text);
}

// Escapes are read from the left, so an escaped backslash never starts another escape; then
// the style codes, the brace spans and the angle spans.
QString ImportExport_Cindex::ConvertCindexText(const QString& Text) {
    QString text;
    text.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const int held = Text[i] == u'\\' && i + 1 < Text.size() ? EscapableIndex(Text[i + 1]) : -1;
        if (held < 0) {
            text += Text[i];
            continue;
        }
        text += QChar(char16_t(kHeldBase + held));
        ++i;
    }
    if (text.contains(u'\\'))
        for (const auto& code : kReadCodes)
            text.replace(QLatin1String(code.file), QLatin1String(code.code));
    text = ReplaceTogglePairs(text, u'{', u'}', QStringLiteral("/y2"), QStringLiteral("/y0"));
    text = ReplaceTogglePairs(text, u'<', u'>', QStringLiteral("/y1"), QStringLiteral("/y0"));
    return ReleaseHeld(text, {});
}

void ImportExport_Cindex::CindexToTarn(ImportRun& Run, qint32 LineNumber, QString& Line,
                                       QStringList& Fields, QStringList& Locators) {
    if (!Line.contains(kImportExportCindexTab)) Line += kImportExportCindexTab;
    if (Line.endsWith(kImportExportCindexTab)) Line += QStringLiteral("Error! No page number");
    Fields = Line.split(kImportExportCindexTab);
    QString locatorText = Fields.takeLast();
    if (Fields.first().startsWith(u'~')) Fields.first()[0] = u':';

    locatorText.replace(QStringLiteral(", "), QStringLiteral(","));
    const qsizetype end = locatorText.indexOf(QChar(19));
    if (end >= 0) locatorText.truncate(end);
    locatorText = platform::Trim(ConvertCindexText(locatorText));
    QStringList pieces;
    if (!locatorText.isEmpty()) pieces = locatorText.split(u',');
    // A cross-reference takes the next piece back when that is no page number: the comma was
    // part of its target's name.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        if (!pieces[i].startsWith(QLatin1String("see "), Qt::CaseInsensitive)) continue;
        if (platform::IsNumeric(pieces[i + 1])) continue;
        pieces[i] += QStringLiteral(", ") + pieces[i + 1];
        pieces[i + 1].clear();
    }
    pieces.removeAll(QString());
    Locators = pieces;

    const qsizetype subheadings = Fields.size() - 1;
    if (subheadings > m_highestLevel)
        m_highestLevel = qint16(std::min<qsizetype>(subheadings, kMaxSubheadings));
    if (subheadings > kMaxSubheadings) {
        m_maxSubsExceeded = true;
        Fields.resize(kMaxSubheadings + 1);
        Run.WriteError(LineNumber, QStringLiteral("TOO MANY SUBHEADINGS"),
                       QStringLiteral("[%1] contains more than %2 subheading levels. Headings "
                                      "beyond the 6th level did not import.")
                           .arg(Line)
                           .arg(kMaxSubheadings));
    }
    for (QString& field : Fields)
        field = platform::Trim(ConvertCindexText(field));
}

void ImportExport_Cindex::TarnToCindex(QStringList& Fields, QString& Locator) {
    for (QString& field : Fields)
        field = ToCindexCodes(field);
    Locator = ToCindexCodes(Locator);
}

void ImportExport_Cindex::Import(ImportRun& Run, ExchangeContext& Context, const QString& Path) {
    ExchangeReadFailure failure;
    const std::optional<QByteArray> bytes = ReadExchangeFile(Path, failure);
    if (!bytes) {
        WriteUnreadableFile(Run, Path, failure);
        m_importFailed = true;
        return;
    }
    ImportBytes(Run, Context, *bytes);
}

void ImportExport_Cindex::ImportBytes(ImportRun& Run, ExchangeContext& Context,
                                      QByteArrayView Bytes) {
    m_highestLevel = qint16(Context.SubheadingLevels);
    const std::vector<QByteArrayView> lines = SplitExchangeLines(Bytes);
    Run.SetProgressValue(0);
    Run.SetProgressMax(qint64(lines.size()));
    qint32 lineNumber = 0;
    for (QByteArrayView bytes : lines) {
        if (Run.Canceled()) break;
        Run.SetProgressValue(++lineNumber);
        if (bytes.isEmpty()) continue;
        QString line = DecodeLine(bytes);
        QStringList fields;
        QStringList locators;
        CindexToTarn(Run, lineNumber, line, fields, locators);
        SplitCrossReferenceTargets(locators);
        if (CheckLocatorLengths(Run, lineNumber, locators)) m_errorsOccurred = true;
        AddLineRecords(Context, fields, locators, QStringLiteral("!!!No Locator!!!"));
    }
}

bool ExportAsCindex(ExchangeContext& Context, const QString& Path, QString& Error) {
    TNP7Recordset& view = *Context.Records;
    return WriteExchangeView(Context, Path, Error, [&] {
        const int levels = Context.SubheadingLevels;
        QStringList fields;
        for (int level = 0; level <= levels; ++level)
            fields << ImportExport_Cindex::HoldEscapable(
                ExchangeText(Context, view.Fields(qint16(level + 2)).toString(), false));
        QString locator =
            ExchangeText(Context,
                         InputFormLocator(Context.Locators.get(),
                                          ImportExport_Cindex::HoldEscapable(view.Page())),
                         true);
        ImportExport_Cindex::TarnToCindex(fields, locator);
        QString line = fields.first() + kImportExportCindexTab;
        for (int level = 1; level < fields.size() && !fields[level].isEmpty(); ++level)
            line += fields[level] + kImportExportCindexTab;
        line += locator;
        return ImportExport_Cindex::EncodeLine(line);
    });
}

} // namespace TarnIndex
