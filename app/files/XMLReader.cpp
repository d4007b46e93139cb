#include "app/files/XMLReader.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/UTF8_IO.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"

#include <QDateTime>
#include <optional>
#include <utility>

namespace TarnIndex {

namespace {

QString XMLReaderTrimSpaces(QStringView Text) {
    qsizetype start = 0, end = Text.size();
    while (start < end && Text[start] == u' ')
        ++start;
    while (end > start && Text[end - 1] == u' ')
        --end;
    return Text.sliced(start, end - start).toString();
}

// The text with every CR and LF left out: lines are joined without a separator. Nothing is
// allocated for a text of line ends alone, the most common text between two tags.
QString WithoutLineEnds(QStringView Text) {
    QString out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] != u'\r' && Text[i] != u'\n') continue;
        if (i > start) out += Text.sliced(start, i - start);
        start = i + 1;
    }
    if (start == 0) return Text.toString();
    if (start < Text.size()) out += Text.sliced(start);
    return out;
}

// How many line ends the text holds: CR LF, LF or a lone CR each count once.
qint32 LineEnds(QStringView Text) {
    qint32 count = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'\n')
            ++count;
        else if (Text[i] == u'\r' && (i + 1 == Text.size() || Text[i + 1] != u'\n'))
            ++count;
    }
    return count;
}

QString UnescapeText(QString Text) {
    return Text.replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString GetAttribute(const XMLReader::Tag& T, const QString& Name) {
    for (const auto& [name, value] : T.attributes)
        if (name == Name) return value;
    return QString();
}

// A time as the file writes it, "2011-03-03T03:41:14" (a space for the "T", a one-digit hour or
// the date alone read too); invalid when it cannot be read. Read by position: the general format
// parser took longer than the rest of the reader.
QDateTime ReadTime(QStringView Text) {
    const auto number = [Text](qsizetype at, qsizetype digits, int& value) {
        if (at + digits > Text.size()) return false;
        value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            const char16_t c = Text[i].unicode();
            if (c < u'0' || c > u'9') return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || Text[4] != u'-' ||
        Text[7] != u'-')
        return QDateTime();
    if (Text.size() > 10) {
        const qsizetype hourDigits = Text.size() == 18 ? 1 : 2;
        const qsizetype at = 11 + hourDigits;
        if ((Text[10] != u'T' && Text[10] != u' ') || Text.size() != at + 6 ||
            !number(11, hourDigits, hour) || Text[at] != u':' || !number(at + 1, 2, minute) ||
            Text[at + 3] != u':' || !number(at + 4, 2, second))
            return QDateTime();
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

void SetCaption(ImportRun* Run, const QString& Caption) {
    if (Run) Run->SetCaption(Caption);
}

enum Flag { fFont1, fFont2, fFont3, fBold, fItalic, fUnderline, fStrike, fSuper, fSub };
constexpr const char* kStyleCodes[] = {"b", "i", "u", "k", "p", "s"};

} // namespace

QString XMLReader::LogPath() {
    const QString folder = platform::MakeTarnUserDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/XML error log.txt");
}

XMLReader::Tag XMLReader::MakeTag(QStringView Text, const TagSpan& Span) {
    Tag tag;
    tag.name = WithoutLineEnds(Text.sliced(Span.start, Span.size));
    tag.text = WithoutLineEnds(Text.sliced(Span.textStart, Span.textSize));
    tag.line = Span.line;
    return tag;
}

bool XMLReader::TokenizeXML(QStringView Text, const std::function<void(const TagSpan&)>& Each,
                            ImportRun* Run) {
    static const QString kDots[] = {QStringLiteral("Preparing to read XML records ."),
                                    QStringLiteral("Preparing to read XML records .."),
                                    QStringLiteral("Preparing to read XML records ...")};
    SetCaption(Run, kDots[0]);
    const qsizetype first = Text.indexOf(QStringLiteral("<indexdata>"));
    if (first < 0) {
        platform::MsgBox(QStringLiteral("This file does not appear to contain any index data. "
                                        "<indexdata> tag was not found."),
                         platform::vbOKOnly);
        return false;
    }
    // One cursor walks the text once; line ends are counted as it passes them. A tag is handed
    // on once the next one is found, which ends its text: only one tag is held at a time.
    qint32 line = 1 + LineEnds(Text.first(first));
    qsizetype position = first;
    int passes = 0;
    std::optional<TagSpan> held;
    bool second = false;
    for (;;) {
        const qsizetype open = Text.indexOf(u'<', position);
        const qsizetype close = open < 0 ? -1 : Text.indexOf(u'>', open);
        if (close < 0) {
            if (held) {
                held->textStart = position;
                held->textSize = Text.size() - position;
            }
            break;
        }
        line += LineEnds(Text.sliced(position, open - position));
        // The text between the first tag and the second is never kept.
        if (held && second && open > position) {
            held->textStart = position;
            held->textSize = open - position;
        }
        const QStringView tag = Text.sliced(open, close - open + 1);
        if (tag.size() < 2 || (tag[1] != u'?' && tag[1] != u'!')) {
            if (held) {
                Each(*held);
                second = true;
            }
            held = TagSpan{open, tag.size(), 0, 0, line};
        }
        line += LineEnds(tag);
        position = close + 1;
        if (++passes == 200)
            SetCaption(Run, kDots[1]);
        else if (passes == 400)
            SetCaption(Run, kDots[2]);
        else if (passes == 600) {
            passes = 0;
            SetCaption(Run, kDots[0]);
        }
    }
    if (held) Each(*held);
    return true;
}

void XMLReader::ImportAsXML(ImportRun& Run, ExchangeContext& Context, const QString& Path) {
    // Only a regular file is read: a FIFO, device or folder fails the import with its reason in
    // the error file, as with every other reader.
    QByteArray bytes;
    QString error;
    if (ReadExchangeFile(Path, bytes, error)) {
        ImportBytes(Run, Context, bytes);
    } else {
        ResetResults();
        m_importFailed = true;
        Run.WriteError(0, QStringLiteral("READ ERROR"), error);
    }
    platform::Beep();
    Run.SetCaption(QStringLiteral("Importing"));
}

void XMLReader::ImportBytes(ImportRun& Run, ExchangeContext& Context, const QByteArray& Bytes) {
    ImportText(Run, Context, UTF8_IO::StrConvFromUTF8(Bytes));
}

void XMLReader::ResetResults() {
    m_highestLevel = 0;
    m_tooManyLevels = false;
    m_problemsLogged = false;
    m_recordsImported = 0;
    m_importFailed = false;
}

void XMLReader::ImportText(ImportRun& Run, ExchangeContext& Context, const QString& Text) {
    ResetResults();
    m_run = &Run;
    m_context = &Context;
    // The problem log is made when the first tag comes: a file without tags leaves it alone, and
    // when it cannot be made no tag is handled.
    bool started = false;
    bool logging = false;
    TokenizeXML(
        Text,
        [&](const TagSpan& span) {
            if (!started) {
                started = true;
                logging = OpenLog();
            }
            if (logging) ProcessTag(Text, span);
        },
        &Run);
    if (logging) m_log.close();
}

bool XMLReader::OpenLog() {
    m_currentLevel = -1;
    m_problems.clear();
    const QString path = LogPath();
    if (path.isEmpty()) return false;
    m_log.setFileName(path);
    return m_log.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void XMLReader::ProcessTag(QStringView Text, const TagSpan& Span) {
    Tag tag = MakeTag(Text, Span);
    m_line = tag.line;
    tag.name = tag.name.mid(1, tag.name.size() - 2);
    if (tag.name.endsWith(u'/')) {
        tag.selfClosing = true;
        tag.name.chop(1);
    }
    ParseTag(tag);
    HandleTag(tag);
}

bool XMLReader::ParseTag(Tag& T) {
    const qsizetype space = T.name.indexOf(u' ');
    if (space < 0) return true;
    QString rest = XMLReaderTrimSpaces(QStringView(T.name).sliced(space + 1));
    T.name.truncate(space);
    while (!rest.isEmpty()) {
        const qsizetype apostrophe = rest.indexOf(u'\'');
        const qsizetype quote = rest.indexOf(u'"');
        const qsizetype open =
            apostrophe < 0 ? quote : (quote < 0 ? apostrophe : std::min(apostrophe, quote));
        QString name = open < 0 ? QString() : XMLReaderTrimSpaces(QStringView(rest).first(open));
        if (name.endsWith(u'=')) name = XMLReaderTrimSpaces(QStringView(name).chopped(1));
        const qsizetype close = open < 0 ? -1 : rest.indexOf(rest[open], open + 1);
        // Not a name="value" pair: an unquoted value, a value without its closing quote, or
        // other characters after the last value. The rest of the tag is not read.
        if (close < 0 || name.isEmpty() || name.contains(u' ') || name.contains(u'=') ||
            name.contains(u'\t')) {
            LogProblem(0,
                       QStringLiteral("Unreadable attributes in tag: <") + T.name +
                           QStringLiteral(">."),
                       QStringLiteral("The attributes from \"") + rest +
                           QStringLiteral("\" on were ignored."));
            return false;
        }
        T.attributes.emplace_back(name.toLower(), rest.mid(open + 1, close - open - 1));
        rest = XMLReaderTrimSpaces(QStringView(rest).sliced(close + 1));
    }
    return true;
}

void XMLReader::LogProblem(int Level, const QString& Message, const QString& Detail) {
    m_problemsLogged = true;
    QString line = (Level == 0 ? QStringLiteral("ERROR:") : QStringLiteral("WARNING:")) +
                   QStringLiteral("\tLine %1: ").arg(m_line) + Message;
    if (!Detail.isEmpty()) line += QStringLiteral(" (") + Detail + u')';
    m_problems << line;
    if (m_log.isOpen()) m_log.write((line + QStringLiteral("\r\n")).toUtf8());
}

QString XMLReader::Below() const {
    return m_stack.size() >= 2 ? m_stack[m_stack.size() - 2] : QString();
}

void XMLReader::PopTag(const Tag& T) {
    const QString name = T.name.mid(1);
    if (!m_stack.isEmpty() && m_stack.last() == name) {
        m_stack.removeLast();
    } else if (m_stack.size() > 2 && Below() == name) {
        const QString top = m_stack.last();
        LogProblem(0, QStringLiteral("Unclosed opening tag. <") + top + u'>',
                   QStringLiteral("The tag: <") + top +
                       QStringLiteral("> was never closed. This may or may not cause a problem "
                                      "with the imported index."));
        m_stack.removeLast();
        m_stack.removeLast();
    } else {
        LogProblem(0, QStringLiteral("Unmatched closing tag: <") + T.name + u'>',
                   QStringLiteral("A closing tag was encountered for which there is no "
                                  "corresponding open tag. It is being ignored."));
    }
}

void XMLReader::Append(const QString& Text) {
    if (m_inLocator)
        m_page += Text;
    else if (m_currentLevel >= 0 && m_currentLevel <= 6)
        m_levels[m_currentLevel] += Text;
}

void XMLReader::HandleTag(const Tag& T) {
    const QString& name = T.name;
    if (name.startsWith(u'/'))
        PopTag(T);
    else if (!T.selfClosing)
        m_stack << name;

    static const QStringList kIgnored{"indexdata", "/indexdata", "source", "records", "/records"};
    static const QStringList kFonts{"fonts", "/fonts", "font",  "/font",
                                    "fname", "/fname", "aname", "/aname"};
    const auto illegal = [this](const QString& element) {
        LogProblem(0,
                   QStringLiteral("Encountered illegal tag: </") + element + QStringLiteral(">."),
                   u'<' + element + QStringLiteral("> is defined as EMPTY."));
    };
    if (kIgnored.contains(name)) return;
    if (kFonts.contains(name)) return HandleFontTag(T);
    if (name == u"/source") return illegal(QStringLiteral("source"));
    if (name == u"/text") return illegal(QStringLiteral("text"));
    if (name == u"/literal") return illegal(QStringLiteral("literal"));
    if (name == u"record") {
        BeginRecord(T);
        m_currentLevel = -1;
    } else if (name == u"/record") {
        AddRecord();
        m_currentLevel = -1;
        m_inLocator = false;
    } else if (name == u"field") {
        m_flags.fill(false);
        if (GetAttribute(T, QStringLiteral("class")) == u"locator") {
            m_inLocator = true;
            m_page = T.text;
        } else {
            m_inLocator = false;
            if (++m_currentLevel > 6)
                m_tooManyLevels = true;
            else
                m_levels[m_currentLevel] = T.text;
        }
    } else if (name == u"/field") {
        Append(CloseCodes());
    } else if (name == u"text") {
        if (m_inLocator || (m_currentLevel >= 0 && m_currentLevel <= 6))
            Append(TextCodes(T) + T.text);
    } else if (name == u"sort") {
        Append(QStringLiteral("/y2") + T.text);
    } else if (name == u"/sort" || name == u"/hide") {
        Append(QStringLiteral("/y0") + T.text);
    } else if (name == u"hide") {
        Append(QStringLiteral("/y1") + T.text);
    } else if (name == u"esc") {
        if (!T.selfClosing)
            LogProblem(0, QStringLiteral("Encountered and <esc> tag that is not self closing ."),
                       QStringLiteral("The escape tag should always be entered as: <esc/>."));
        else if (m_currentLevel != -1)
            Append(T.text);
    } else if (name == u"literal") {
        if (m_currentLevel == -1) return;
        const bool empty = m_inLocator           ? m_page.isEmpty()
                           : m_currentLevel <= 6 ? m_levels[m_currentLevel].isEmpty()
                                                 : false;
        Append(empty ? u':' + T.text : T.text);
    } else if (m_currentLevel == -1) {
        LogProblem(1, QStringLiteral("Unrecoginzed tag: <") + name + QStringLiteral(">."),
                   QStringLiteral("The tag was ignored."));
    } else {
        LogProblem(0, QStringLiteral("Unrecoginzed tag: <") + name + u'>',
                   QStringLiteral("The tag was included in the index. You *must* search for the "
                                  "tag in your index and handle it as appropriate."));
        Append(u'<' + name + u'>' + T.text);
    }
}

void XMLReader::HandleFontTag(const Tag& T) {
    const QString& name = T.name;
    // The element that holds this one: below it on the stack, or the top when it was not pushed.
    const QString holder =
        T.selfClosing ? (m_stack.isEmpty() ? QString() : m_stack.last()) : Below();
    if (name == u"font") {
        if (holder != u"fonts") return;
        bool ok = false;
        const int id = GetAttribute(T, QStringLiteral("id")).trimmed().toInt(&ok);
        m_fontNumber = ok ? id : 0;
    } else if (name == u"fname" || name == u"aname") {
        if (holder != u"font" || m_fontNumber < 0 || m_fontNumber > 9) return;
        (name == u"fname" ? m_fontNames : m_altNames)[m_fontNumber] = T.text;
    } else if (name == u"/fonts") {
        if (m_stack.isEmpty() || m_stack.last() != u"indexdata" || !m_fonts) return;
        for (int font = 0; font <= 6; ++font) {
            const QString chosen =
                !m_fontNames[font].isEmpty() ? m_fontNames[font] : m_altNames[font];
            if (!chosen.isEmpty()) m_fonts->SetFont(font, UnescapeText(chosen));
        }
    }
}

void XMLReader::BeginRecord(const Tag& T) {
    for (QString& level : m_levels)
        level.clear();
    m_page.clear();
    m_creator = GetAttribute(T, QStringLiteral("creator")).left(3).toUpper();
    m_createTime = GetAttribute(T, QStringLiteral("createtime"));
    m_editor = GetAttribute(T, QStringLiteral("user")).left(3).toUpper();
    m_editTime = GetAttribute(T, QStringLiteral("time"));
    m_labelText = GetAttribute(T, QStringLiteral("label"));
    m_recordLine = T.line;
}

QString XMLReader::TextCodes(const Tag& T) {
    std::array<bool, 9> wanted{};
    if (GetAttribute(T, QStringLiteral("smallcaps")) == u"y") {
        // Small capitals come in as strikethrough, which the program then generates as small
        // capitals: the preference is switched on once, with a notice.
        wanted[fStrike] = true;
        ProgramSettings& preferences = ProgramPreferences();
        if (!preferences.GenerateStrikethruAsSmallCaps) {
            preferences.GenerateStrikethruAsSmallCaps = true;
            SaveProgramSettings(preferences);
            platform::MsgBox(
                QStringLiteral("Small Caps character style was encountered during import. Tarn "
                               "Index's option to generate strikeout as small caps has been "
                               "enabled and all text designated as small caps will be imported "
                               "as strikeout. This message will not be displayed again."),
                platform::vbOKOnly | platform::vbInformation, QStringLiteral("Small Caps Notice"));
        }
    }
    const QString style = GetAttribute(T, QStringLiteral("style"));
    static const QStringList kStyles{"b", "i", "u", "bi", "bu", "iu", "biu"};
    if (kStyles.contains(style)) {
        wanted[fBold] = style.contains(u'b');
        wanted[fItalic] = style.contains(u'i');
        wanted[fUnderline] = style.contains(u'u');
    }
    const QString offset = GetAttribute(T, QStringLiteral("offset"));
    wanted[fSuper] = offset == u"u";
    wanted[fSub] = offset == u"d";
    if (GetAttribute(T, QStringLiteral("strikeout")) == u"s") wanted[fStrike] = true;
    const QString fontText = GetAttribute(T, QStringLiteral("font"));
    const int font = fontText == u"1" ? 1 : fontText == u"2" ? 2 : fontText == u"3" ? 3 : 0;

    QString codes;
    if (m_flags[fFont2] || m_flags[fFont3] || (font == 0 && m_flags[fFont1])) {
        codes += QStringLiteral("/f0");
        m_flags[fFont1] = m_flags[fFont2] = m_flags[fFont3] = false;
    }
    if (font > 0 && !m_flags[font - 1]) {
        codes += QStringLiteral("/f%1").arg(font);
        m_flags[font - 1] = true;
    }
    for (int i = fBold; i <= fSub; ++i) {
        if (wanted[i] == m_flags[i]) continue;
        codes += u'/' + QLatin1String(kStyleCodes[i - fBold]) + (wanted[i] ? u'1' : u'0');
        m_flags[i] = wanted[i];
    }
    return codes;
}

QString XMLReader::CloseCodes() const {
    QString codes;
    if (m_flags[fFont1] || m_flags[fFont2] || m_flags[fFont3]) codes += QStringLiteral("/f0");
    for (int i = fBold; i <= fSub; ++i)
        if (m_flags[i]) codes += u'/' + QLatin1String(kStyleCodes[i - fBold]) + u'0';
    return codes;
}

QString XMLReader::ConvertUnicodeChars(QString Text) const {
    if (!ConvertUnicodeCharToTranslation) return Text;
    for (qsizetype i = Text.size() - 1; i >= 0; --i)
        if (Text[i].unicode() > 255) ConvertUnicodeCharToTranslation(Text, int(i) + 1);
    return Text;
}

void XMLReader::AddRecord() {
    ++m_recordsImported;
    SetCaption(m_run, QStringLiteral("%1 records imported.").arg(m_recordsImported));
    QString entry;
    for (int level = 0; level <= 6; ++level) {
        if (m_levels[level].isEmpty()) continue;
        // A TAB in a field's text would start a heading level the file does not have, beyond
        // HighestLevel and the seven levels read: it reads as a space.
        const QString text = ConvertUnicodeChars(m_levels[level]).replace(u'\t', u' ');
        entry += level == 0 ? text : u'\t' + text;
        m_highestLevel = std::max(m_highestLevel, level);
    }
    entry = UnescapeText(entry);
    const QString page = UnescapeText(ConvertUnicodeChars(m_page));
    // Each value on its own: a time that cannot be read keeps the import time and leaves the
    // other values as the file gives them.
    const auto readTime = [&](const QString& text, const char* attribute) {
        if (text.isEmpty()) return QDateTime();
        const QDateTime time = ReadTime(text);
        if (time.isValid()) return time;
        // The problem is the record tag's, not that of the closing tag at hand.
        const qint32 closingLine = std::exchange(m_line, m_recordLine);
        LogProblem(
            1,
            QStringLiteral("Unreadable %1 \"%2\" in a record.").arg(QLatin1String(attribute), text),
            QStringLiteral("The record keeps the time it was imported."));
        m_line = closingLine;
        return QDateTime();
    };
    RecordStamps stamps;
    stamps.Creator = m_creator;
    stamps.Editor = m_editor;
    stamps.Created = readTime(m_createTime, "createtime");
    stamps.Edited = readTime(m_editTime, "time");
    // Labels run 0 to 9: any other number, or a text that is no number, is read as 0, as a
    // missing label is.
    bool ok = false;
    const int label = m_labelText.trimmed().toInt(&ok);
    stamps.Label = ok && label >= 0 && label <= 9 ? qint16(label) : qint16(0);
    if (m_context->AddStampedRecord)
        m_context->AddStampedRecord(entry, page, stamps);
    else
        m_context->AddRecord(entry, page);
}

} // namespace TarnIndex
