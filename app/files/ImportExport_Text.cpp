#include "app/files/ImportExport_Text.h"

#include "app/data/HeadingPaths.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace TarnIndex {

namespace {

const QChar Quote = u'"';

// Leading and trailing spaces removed; other white space stays.
QString TrimSpaces(QStringView Text) {
    qsizetype start = 0;
    qsizetype end = Text.size();
    while (start < end && Text[start] == u' ')
        ++start;
    while (end > start && Text[end - 1] == u' ')
        --end;
    return Text.sliced(start, end - start).toString();
}

// A quoted field from the opening quote at Pos; Pos ends at the delimiter after it or at the
// line's end.
QString ReadQuotedField(QStringView Line, QStringView Delimiter, qsizetype& Pos) {
    QString field;
    const qsizetype size = Line.size();
    ++Pos;
    while (Pos < size) {
        const QChar c = Line[Pos];
        if (c == Quote) {
            if (Pos + 1 < size && Line[Pos + 1] == Quote) {
                field += Quote;
                Pos += 2;
                continue;
            }
            if (Pos + 1 == size) {
                Pos = size;
                return field;
            }
            if (!Delimiter.isEmpty() && Line.sliced(Pos + 1).startsWith(Delimiter)) {
                ++Pos;
                return field;
            }
        }
        field += c;
        ++Pos;
    }
    return field; // no closing quote: the field runs to the line's end
}

// The codes of the slash form whose presence marks a file as carrying codes at all.
bool HasSlashCode(QStringView Line) {
    static const char* const codes[] = {"/i1", "/b1", "/u1", "/z1", "/c1", "/p1", "/s1", "/k1"};
    for (const char* code : codes)
        if (Line.contains(QLatin1String(code))) return true;
    return false;
}

// Positions of one character in the text, in order.
std::vector<qsizetype> PositionsOf(const QString& Text, QChar C) {
    std::vector<qsizetype> positions;
    for (qsizetype i = 0; i < Text.size(); ++i)
        if (Text[i] == C) positions.push_back(i);
    return positions;
}

} // namespace

QStringList ImportExport_Text::ReadLines(QByteArrayView Bytes) {
    const std::vector<QByteArrayView> lines = SplitExchangeLines(Bytes);
    QByteArrayView body = Bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
    const bool utf8 = body.isValidUtf8();
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (QByteArrayView line : lines)
        out.append(utf8 ? QString::fromUtf8(line) : platform::FromWindows1252(line));
    return out;
}

QStringList ImportExport_Text::SplitFields(QStringView Line, const QString& Delimiter,
                                           bool Quoted) {
    QStringList fields;
    if (Line.isEmpty()) return fields;
    if (Quoted && (Line == u"\"" || Line == u"\"\"")) return fields;
    const qsizetype size = Line.size();
    qsizetype pos = 0;
    while (true) {
        if (Quoted && pos < size && Line[pos] == Quote) {
            fields.append(ReadQuotedField(Line, Delimiter, pos));
        } else {
            const qsizetype next = Delimiter.isEmpty() ? -1 : Line.indexOf(Delimiter, pos);
            const qsizetype end = next < 0 ? size : next;
            fields.append(Line.sliced(pos, end - pos).toString());
            pos = end;
        }
        if (pos >= size) break;
        pos += Delimiter.size();
    }
    return fields;
}

QString ImportExport_Text::DetectDelimiter(const QStringList& Lines, bool& Quoted) {
    Quoted = false;
    const auto first =
        std::find_if(Lines.begin(), Lines.end(), [](const QString& l) { return !l.isEmpty(); });
    if (first == Lines.end()) return {};
    if (first->contains(u'\t')) return QStringLiteral("\t");
    if (first->contains(QLatin1String("\",\""))) {
        Quoted = true;
        return QStringLiteral(",");
    }
    if (first->contains(u',')) return QStringLiteral(",");
    return QStringLiteral("\t");
}

int ImportExport_Text::CountFields(const QStringList& Lines, const QString& Delimiter,
                                   bool Quoted) {
    int count = 0;
    for (const QString& line : Lines) {
        if (line.isEmpty()) continue;
        const QStringList fields = SplitFields(line, Delimiter, Quoted);
        for (int n = int(fields.size()); n > count; --n) {
            if (!fields[n - 1].isEmpty()) {
                count = n;
                break;
            }
        }
    }
    return count;
}

QString ImportExport_Text::SampleLine(const QStringList& Lines, const QString& Delimiter,
                                      bool Quoted, int FieldCount) {
    for (const QString& line : Lines)
        if (!line.isEmpty() && SplitFields(line, Delimiter, Quoted).size() == FieldCount)
            return line;
    return Lines.isEmpty() ? QString() : Lines.back();
}

void ImportExport_Text::EarlierCodes::Detect(QStringView Line) {
    if (!CodesFound && HasSlashCode(Line)) CodesFound = true;
    if (!CodesFound || Version5 || Version6) return;
    if (Line.contains(QLatin1String("/z1"))) {
        Version6 = true;
        return;
    }
    const qsizetype open = Line.indexOf(u'{');
    const qsizetype bar = Line.indexOf(u'|');
    const qsizetype close = Line.indexOf(u'}');
    if (open >= 0 && bar > open && close > bar) Version5 = true;
}

void ImportExport_Text::EarlierCodes::Finish() {
    if (CodesFound && !Version5 && !Version6) Version6 = true;
}

QString ImportExport_Text::EarlierCodes::Convert(const QString& Text) const {
    if (Version5) return ConvertV5toV7(Text);
    if (Version6) return ConvertV6toV7(Text);
    return Text;
}

QString ImportExport_Text::ConvertV6toV7(const QString& Text) {
    QString out = Text;
    out.replace(QLatin1String("/z1"), QLatin1String("/y2"));
    out.replace(QLatin1String("/z0"), QLatin1String("/y0"));
    return out;
}

// Each round of the brace conversion takes the first "{", the first "|" and the first "}" of
// the text and replaces them in place by codes that hold none of the three characters, so the
// rounds consume the three characters of the original text in order, each kind from its own
// queue. Whether a span's halves are empty is read from the text as the earlier rounds left it:
// a consumed character may have become nothing. One pass marks the replacements; a second
// writes the text.
QString ImportExport_Text::ConvertV5toV7(const QString& Text) {
    const std::vector<qsizetype> opens = PositionsOf(Text, u'{');
    if (opens.empty()) return Text;
    const std::vector<qsizetype> bars = PositionsOf(Text, u'|');
    const std::vector<qsizetype> closes = PositionsOf(Text, u'}');
    const qsizetype size = Text.size();
    // Replacement of each consumed character; the others stay as they are.
    std::vector<const char*> replacement(size_t(size), nullptr);
    // The first position at or after i whose text is not empty (union-find with path halving).
    std::vector<qsizetype> next(size_t(size) + 1);
    for (qsizetype i = 0; i <= size; ++i)
        next[size_t(i)] = i;
    auto firstFilled = [&next](qsizetype i) {
        while (next[size_t(i)] != i) {
            next[size_t(i)] = next[size_t(next[size_t(i)])];
            i = next[size_t(i)];
        }
        return i;
    };
    auto consume = [&](qsizetype pos, const char* text) {
        replacement[size_t(pos)] = text;
        if (*text == '\0') next[size_t(pos)] = pos + 1;
    };
    size_t o = 0, b = 0, c = 0;
    while (o < opens.size() && b < bars.size() && c < closes.size()) {
        const qsizetype open = opens[o], bar = bars[b], close = closes[c];
        if (bar <= open || close <= bar) break;
        const bool hasA = firstFilled(open + 1) < bar;
        const bool hasB = firstFilled(bar + 1) < close;
        if (hasA && hasB) {
            consume(open, "/y1");
            consume(bar, "/y0/y2");
            consume(close, "/y0");
        } else if (hasA) {
            consume(open, "/y1");
            consume(bar, "/y0");
            consume(close, "");
        } else {
            consume(open, "/y2");
            consume(bar, "");
            consume(close, "/y0");
        }
        ++o, ++b, ++c;
    }
    if (o == 0) return Text;
    QString out;
    out.reserve(size + qsizetype(o) * 9);
    for (qsizetype i = 0; i < size; ++i) {
        if (const char* r = replacement[size_t(i)])
            out += QLatin1String(r);
        else
            out += Text[i];
    }
    return out;
}

// Each bracket span "[x|" (either letter case) becomes the on code, and the first "]" after it
// not already taken the off code: bold spans first, then italic, then underlined. No
// replacement makes or breaks a span opener, so every opener of the text is found in one scan
// and the closing brackets are handed out from one queue per kind, in order.
QString ImportExport_Text::ConvertV4toV7(const QString& Text) {
    const qsizetype size = Text.size();
    struct Kind {
        char16_t lower;
        const char* on;
        const char* off;
    };
    static const Kind kinds[] = {{u'b', "/b1", "/b0"}, {u'i', "/i1", "/i0"}, {u'u', "/u1", "/u0"}};
    std::vector<const char*> replacement(size_t(size), nullptr);
    std::vector<qsizetype> closes = PositionsOf(Text, u']');
    bool changed = false;
    for (const Kind& kind : kinds) {
        std::vector<qsizetype> remaining;
        size_t next = 0;
        for (qsizetype i = 0; i + 2 < size; ++i) {
            if (Text[i] != u'[' || Text[i + 1].toLower() != QChar(kind.lower) ||
                Text[i + 2] != u'|')
                continue;
            replacement[size_t(i)] = kind.on;
            changed = true;
            // Brackets passed over here stay for the later kinds.
            while (next < closes.size() && closes[next] < i + 3)
                remaining.push_back(closes[next++]);
            if (next < closes.size()) replacement[size_t(closes[next++])] = kind.off;
            i += 2;
        }
        remaining.insert(remaining.end(), closes.begin() + qsizetype(next), closes.end());
        closes = std::move(remaining);
    }
    if (!changed) return Text;
    QString out;
    out.reserve(size + size / 4);
    for (qsizetype i = 0; i < size; ++i) {
        if (const char* r = replacement[size_t(i)]) {
            out += QLatin1String(r);
            if (Text[i] == u'[') i += 2;
        } else {
            out += Text[i];
        }
    }
    return out;
}

void ImportExport_Text::Import(ImportRun& Run, ExchangeContext& Context,
                               const DelimitedImportSettings& Settings, qint16& SubheadingLevels) {
    m_errorsOccurred = m_importFailed = false;
    QByteArray bytes;
    QString error;
    if (!ReadExchangeFile(Settings.Path, bytes, error)) {
        Run.WriteError(
            0, QStringLiteral("READ ERROR"),
            QStringLiteral("Could not open the file: %1. The import failed.").arg(Settings.Path));
        m_errorsOccurred = m_importFailed = true;
        return;
    }
    ImportBytes(Run, Context, bytes, Settings, SubheadingLevels);
}

void ImportExport_Text::ImportBytes(ImportRun& Run, ExchangeContext& Context, QByteArrayView Bytes,
                                    const DelimitedImportSettings& Settings,
                                    qint16& SubheadingLevels) {
    m_errorsOccurred = m_importFailed = false;
    m_codes = {};
    const QStringList lines = ReadLines(Bytes);
    for (const QString& line : lines)
        m_codes.Detect(line);
    m_codes.Finish();
    ReadRecords(Run, Context, lines, Settings, SubheadingLevels);
}

// One record per non-empty line. A target whose field the line lacks keeps the previous line's
// text, as the mapping reads a short line.
void ImportExport_Text::ReadRecords(ImportRun& Run, ExchangeContext& Context,
                                    const QStringList& Lines,
                                    const DelimitedImportSettings& Settings,
                                    qint16& SubheadingLevels) {
    const qsizetype count = Lines.size();
    Run.SetProgressMax(count);
    const QString volumeDelimiter =
        Context.LocatorSettings ? Context.LocatorSettings->SectionInfo(1)->InputDelim() : QString();

    LevelArray levels(7);
    QString locator;
    QString volume;
    int highest = 0;
    // A TAB inside a field would split a heading into levels: it reads as a space.
    auto take = [](const QStringList& fields, qint32 field, QString& target) {
        if (field < 1 || field > fields.size()) return false;
        target = TrimSpaces(QString(fields[field - 1]).replace(u'\t', u' '));
        return true;
    };
    for (qsizetype i = Settings.HasFieldNames ? 1 : 0; i < count; ++i) {
        if (Run.Canceled()) break;
        const qint32 lineNumber =
            qint32(std::min<qsizetype>(i + 1, std::numeric_limits<qint32>::max()));
        Run.SetProgressValue(i + 1);
        if (Lines[i].isEmpty()) continue;
        const QStringList fields = SplitFields(Lines[i], Settings.Delimiter, Settings.Quoted);
        for (int level = 0; level < 7; ++level) {
            if (!take(fields, Settings.FieldListIndex[size_t(level)], levels[level])) continue;
            if (levels[level].isEmpty()) continue;
            highest = std::max(highest, level);
            levels[level] = m_codes.Convert(levels[level]);
        }
        take(fields, Settings.PageListIndex, locator);
        take(fields, Settings.VolumeListIndex, volume);
        const QString page = volume.isEmpty() ? locator : volume + volumeDelimiter + locator;
        try {
            Context.AddRecord(JoinEntry(levels), page);
        } catch (const platform::Error& error) {
            Run.WriteError(lineNumber, QStringLiteral("UNEXPECTED ERROR"),
                           QStringLiteral("Error#: %1 Error Description: %2")
                               .arg(error.Number())
                               .arg(error.Description()));
            m_errorsOccurred = m_importFailed = true;
            break;
        }
    }
    SubheadingLevels = qint16(highest);
}

} // namespace TarnIndex
