#include "app/files/ImportExport_Macrex.h"

#include "app/data/TNP7Recordset.h"
#include "app/files/BackupExchange.h"
#include "core/format/cLocators.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <vector>

namespace TarnIndex {

namespace {

// The sixteen characters a locator part may hold: "0123456789-\^., ".
bool IsLocatorCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'\\' || c == u'^' || c == u'.' ||
           c == u',' || c == u' ';
}

// Puts the full-range switch of a locator object back as it was.
class ExpandedRanges {
public:
    explicit ExpandedRanges(Galley::cLocators* Locators) : m_locators(Locators) {
        if (!m_locators) return;
        m_was = m_locators->ExpandRanges();
        m_locators->SetExpandRanges(true);
    }
    ~ExpandedRanges() {
        if (m_locators) m_locators->SetExpandRanges(m_was);
    }
    ExpandedRanges(const ExpandedRanges&) = delete;
    ExpandedRanges& operator=(const ExpandedRanges&) = delete;

private:
    Galley::cLocators* m_locators;
    bool m_was = false;
};

// A locator the parser refuses stays as it is.
QString FullRangeLocator(Galley::cLocators* Locators, const QString& Locator) {
    try {
        return InputFormLocator(Locators, Locator);
    } catch (const platform::Error&) {
        return Locator;
    }
}

// Each On code becomes Opening and the first Off code after it Closing; an On code without a
// later Off code gets only Opening.
QString ReplaceCodeSpans(const QString& Text, QStringView On, QStringView Off, QStringView Opening,
                         QStringView Closing) {
    qsizetype at = Text.indexOf(On);
    if (at < 0) return Text;
    QString out;
    out.reserve(Text.size());
    qsizetype copied = 0;
    for (; at >= 0; at = Text.indexOf(On, copied)) {
        out += QStringView(Text).sliced(copied, at - copied);
        out += Opening;
        copied = at + On.size();
        const qsizetype off = Text.indexOf(Off, copied);
        if (off < 0) continue;
        out += QStringView(Text).sliced(copied, off - copied);
        out += Closing;
        copied = off + Off.size();
    }
    out += QStringView(Text).sliced(copied);
    return out;
}

QString ConvertCodesToMacrex(const QString& Text) {
    QString text = Text;
    if (text.contains(u'/')) {
        for (const char* code : {"/b1", "/b0"})
            text.replace(QLatin1String(code), QLatin1String("\\"));
        for (const char* code : {"/i1", "/i0", "/u1", "/u0"})
            text.replace(QLatin1String(code), QLatin1String("^"));
        text = ReplaceCodeSpans(text, u"/y1", u"/y0", u"{", u"}");
        text = ReplaceCodeSpans(text, u"/y2", u"/y0", u"~", u"~");
    }
    text.replace(u',', QStringLiteral("{,}"));
    return text;
}

// A heading whose last word is a number is marked, so that the reader does not take the number
// for a locator.
QString MarkNumericEnding(const QString& Text) {
    if (Text.isEmpty()) return Text;
    const QStringView last = QStringView(Text).sliced(Text.lastIndexOf(u' ') + 1);
    for (QChar c : last)
        if (!(c >= u'0' && c <= u'9') && c != u'.' && c != u'-') return Text;
    return Text + QStringLiteral("~!~");
}

QString MarkCrossReference(const QString& Locator) {
    if (Locator.startsWith(QLatin1String("see also "), Qt::CaseInsensitive))
        return QStringLiteral("^see also^ ") + Locator.sliced(9);
    if (Locator.startsWith(QLatin1String("see "), Qt::CaseInsensitive))
        return QStringLiteral("^see^ ") + Locator.sliced(4);
    return Locator;
}

const struct {
    const char* marked;
    const char* plain;
} kCrossReferenceMarks[] = {
    {"^see also^", "see also"}, {"^see also ^", "see also "},
    {"^See also^", "see also"}, {"^See also ^", "see also "},
    {"^see^", "see"},           {"^see ^", "see "},
    {"^See^", "see"},           {"^See ^", "see "},
};

} // namespace

// Whether the rest of the line from each position reads as locators is worked out once, from
// the end of the line back: with no locator character seen yet ("(" is then no span) and with
// one seen. A brace or parenthesis span is passed over to its closing character, or to the end
// when it is not closed.
qsizetype ImportExport_Macrex::FindLocatorStart(const QString& Line) {
    const qsizetype n = Line.size();
    std::vector<char> fresh(size_t(n) + 1, 1);
    std::vector<char> seen(size_t(n) + 1, 1);
    qsizetype nextBrace = -1;
    qsizetype nextParen = -1;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const QChar c = Line[i];
        if (c == u'{') {
            fresh[i] = nextBrace < 0 ? 1 : fresh[nextBrace + 1];
            seen[i] = nextBrace < 0 ? 1 : seen[nextBrace + 1];
        } else if (c == u'(') {
            fresh[i] = 0;
            seen[i] = nextParen < 0 ? 1 : seen[nextParen + 1];
        } else if (IsLocatorCharacter(c)) {
            fresh[i] = seen[i + 1];
            seen[i] = seen[i + 1];
        } else {
            fresh[i] = 0;
            seen[i] = 0;
        }
        if (c == u'}') nextBrace = i;
        if (c == u')') nextParen = i;
    }
    const auto holds = [&](qsizetype candidate) {
        const QStringView rest = QStringView(Line).sliced(candidate + 1);
        return rest.startsWith(u"^see^", Qt::CaseInsensitive) ||
               rest.startsWith(u"^see also^", Qt::CaseInsensitive) || fresh[candidate + 1];
    };
    const qsizetype lastSpace = Line.lastIndexOf(u' ');
    for (qsizetype i = 0; i < n; ++i) {
        const bool candidate = Line[i] == u' ' || (Line[i] == u',' && i > lastSpace);
        if (candidate && holds(i)) return i;
    }
    return -1;
}

QString ImportExport_Macrex::ConvertMacrexText(const QString& Text) {
    QString text =
        ReplaceTogglePairs(Text, u'^', u'^', QStringLiteral("/i1"), QStringLiteral("/i0"));
    text = ReplaceTogglePairs(text, u'\\', u'\\', QStringLiteral("/b1"), QStringLiteral("/b0"));
    text.replace(QStringLiteral("{,}"), QStringLiteral(","));
    text.remove(QStringLiteral("~!~"));
    text.replace(u'{', QStringLiteral("/y1"));
    text.replace(u'}', QStringLiteral("/y0"));
    return ReplaceTogglePairs(text, u'~', u'~', QStringLiteral("/y2"), QStringLiteral("/y0"));
}

void ImportExport_Macrex::MacrexToRecord(const QString& Line, Galley::cLocators* Locators,
                                         QStringList& Levels, QStringList& Locators_) {
    QString line = Line;
    line.replace(QStringLiteral("{,}"), QStringLiteral("{comma}"));
    if (line.endsWith(u';')) line.chop(1);
    const qsizetype start = FindLocatorStart(line);
    QString heading = line;
    QString locatorText;
    if (start >= 0) {
        heading = line.left(start);
        locatorText = platform::Trim(QStringView(line).sliced(start));
        locatorText.replace(QStringLiteral(", "), QStringLiteral(","));
        if (locatorText.startsWith(u',')) locatorText = platform::Trim(locatorText.sliced(1));
    }
    Levels = heading.split(u',');
    for (QString& level : Levels)
        level = platform::Trim(level);
    Locators_.clear();
    if (!locatorText.isEmpty()) Locators_ = locatorText.split(u',');

    {
        const ExpandedRanges expanded(Locators);
        for (QString& locator : Locators_)
            locator = FullRangeLocator(Locators, locator);
    }
    for (QString& locator : Locators_)
        for (const auto& mark : kCrossReferenceMarks)
            locator.replace(QLatin1String(mark.marked), QLatin1String(mark.plain));

    // A full stop the index ignores before a cross-reference goes: "Smith{.}, ^see^ Jones".
    QString* last = nullptr;
    for (QString& level : Levels)
        if (!level.isEmpty()) last = &level;
    if (last) {
        for (const QString& locator : Locators_)
            for (QLatin1String see :
                 {QLatin1String("see "), QLatin1String(" (see "), QLatin1String(" see ")})
                if (locator.contains(see, Qt::CaseInsensitive) && last->endsWith(u"{.}"))
                    last->chop(3);
    }

    for (QStringList* texts : {&Levels, &Locators_})
        for (QString& text : *texts)
            text = platform::Trim(ConvertMacrexText(
                QString(text).replace(QLatin1String("{comma}"), QLatin1String(","))));
}

void ImportExport_Macrex::RecordToMacrex(QStringList& Levels, QString& Locator) {
    for (QString& level : Levels)
        level = MarkNumericEnding(ConvertCodesToMacrex(level));
    Locator = MarkCrossReference(ConvertCodesToMacrex(Locator));
}

void ImportExport_Macrex::Import(ImportRun& Run, ExchangeContext& Context, const QString& Path) {
    ExchangeReadFailure failure;
    const std::optional<QByteArray> bytes = ReadExchangeFile(Path, failure);
    if (!bytes && !failure.Opened) {
        Run.WriteError(0, QStringLiteral("UNEXPECTED ERROR"),
                       QStringLiteral("Error#: %1 Error Description: %2")
                           .arg(failure.Number)
                           .arg(failure.Description));
        m_importFailed = true;
        return;
    }
    if (!bytes) {
        WriteUnreadableFile(Run, Path, failure);
        m_importFailed = true;
        return;
    }
    ImportBytes(Run, Context, *bytes);
}

void ImportExport_Macrex::ImportBytes(ImportRun& Run, ExchangeContext& Context,
                                      QByteArrayView Bytes) {
    const std::vector<QByteArrayView> lines = SplitExchangeLines(Bytes);
    Run.SetProgressValue(0);
    Run.SetProgressMax(qint64(lines.size()));
    qint32 lineNumber = 0;
    // A line beginning with "*" or "?" ends the records, but only after a line that begins with
    // a letter after "a": a file may open with such lines.
    bool started = false;
    for (QByteArrayView bytes : lines) {
        if (Run.Canceled()) break;
        Run.SetProgressValue(++lineNumber);
        const QString line = platform::FromWindows1252(bytes);
        if (started) {
            if (line.startsWith(u'*') || line.startsWith(u'?')) break;
        } else if (!line.isEmpty() && line[0].toLower().unicode() > u'a') {
            started = true;
        }
        QStringList levels;
        QStringList locators;
        MacrexToRecord(line, Context.Locators.get(), levels, locators);
        if (CheckLocatorLengths(Run, lineNumber, locators)) m_errorsOccurred = true;
        AddLineRecords(Context, levels, locators, QStringLiteral("!!!no locator!!!"));
    }
}

bool ExportAsMacrex(ExchangeContext& Context, const QString& Path, QString& Error) {
    TNP7Recordset& view = *Context.Records;
    Galley::cLocators* locators = Context.Locators.get();
    const ExpandedRanges expanded(locators);
    return WriteExchangeView(Context, Path, Error, [&] {
        const int depth = Context.SubheadingLevels;
        QStringList levels;
        for (int level = 0; level <= depth; ++level)
            levels << ExchangeText(Context, view.Fields(qint16(level + 2)).toString(), false);
        QString locator = ExchangeText(Context, InputFormLocator(locators, view.Page()), true);
        ImportExport_Macrex::RecordToMacrex(levels, locator);
        QString line = levels.first() + QStringLiteral(", ");
        for (int level = 1; level < levels.size() && !levels[level].isEmpty(); ++level)
            line += levels[level] + QStringLiteral(", ");
        line += locator;
        return platform::ToWindows1252(line);
    });
}

} // namespace TarnIndex
