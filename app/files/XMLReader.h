#pragma once

#include "app/files/ImportExchange.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace TarnTextbox {
class TarnIndexFonts;
}

namespace TarnIndex {

// Reads XML records (".ixml") into the index: cuts the text after "<indexdata>" into tags with
// one pass, keeps a stack of open elements, turns text markup into inline codes and adds one
// record per record element. Problems go to the log "XML error log.txt" in the per-user data
// folder, each naming the line of its tag.
class XMLReader {
public:
    // One tag of the file: its element name (a closing tag keeps its "/"), the text after it up
    // to the next tag, and the line it starts on.
    struct Tag {
        QString name;
        QString text;
        bool selfClosing = false;
        std::vector<std::pair<QString, QString>> attributes;
        qint32 line = 0;
    };

    // Fonts receives the font names the file gives for fonts 0 to 6; none leaves them.
    explicit XMLReader(TarnTextbox::TarnIndexFonts* Fonts = nullptr) : m_fonts(Fonts) {}

    void ImportAsXML(ImportRun& Run, ExchangeContext& Context, const QString& Path);
    void ImportBytes(ImportRun& Run, ExchangeContext& Context, const QByteArray& Bytes);

    // Replaces the character at Position (1-based) of Text by its translation trigger; unset
    // keeps characters above 255 as they are.
    std::function<void(QString& Text, int Position)> ConvertUnicodeCharToTranslation;

    qint32 HighestLevel() const { return m_highestLevel; }
    bool TooManyLevels() const { return m_tooManyLevels; }
    bool ProblemsLogged() const { return m_problemsLogged; }
    // The lines written to the problem log, without their line ends.
    const QStringList& Problems() const { return m_problems; }
    qint32 RecordsImported() const { return m_recordsImported; }
    // True when the file could not be read (its reason went to the run's error file).
    bool ImportFailed() const { return m_importFailed; }

    // Where one tag stands in the file's text: the tag from "<" to ">", the text after it up to
    // the next tag, and the line it starts on.
    struct TagSpan {
        qsizetype start = 0;
        qsizetype size = 0;
        qsizetype textStart = 0;
        qsizetype textSize = 0;
        qint32 line = 0;
    };
    // Hands Each, in order, where each tag of a file's text stands, with the text that follows
    // it; false, with a message, when the text has no "<indexdata>".
    static bool TokenizeXML(QStringView Text, const std::function<void(const TagSpan&)>& Each,
                            ImportRun* Run = nullptr);
    // The tag at Span of Text, its name and text without line ends, not yet parsed.
    static Tag MakeTag(QStringView Text, const TagSpan& Span);
    // The path of the problem log.
    static QString LogPath();

private:
    void ResetResults();
    void ImportText(ImportRun& Run, ExchangeContext& Context, const QString& Text);
    bool OpenLog();
    void ProcessTag(QStringView Text, const TagSpan& Span);
    bool ParseTag(Tag& T);
    void HandleTag(const Tag& T);
    void PopTag(const Tag& T);
    void HandleFontTag(const Tag& T);
    void LogProblem(int Level, const QString& Message, const QString& Detail = {});
    void BeginRecord(const Tag& T);
    void AddRecord();
    void Append(const QString& Text);
    QString TextCodes(const Tag& T);
    QString CloseCodes() const;
    QString ConvertUnicodeChars(QString Text) const;
    QString Below() const;

    TarnTextbox::TarnIndexFonts* m_fonts = nullptr;
    ImportRun* m_run = nullptr;
    ExchangeContext* m_context = nullptr;
    QFile m_log;
    qint32 m_line = 0;

    qint32 m_highestLevel = 0;
    bool m_tooManyLevels = false;
    bool m_problemsLogged = false;
    QStringList m_problems;
    qint32 m_recordsImported = 0;
    bool m_importFailed = false;

    QStringList m_stack;
    std::array<QString, 7> m_levels;
    QString m_page;
    QString m_creator, m_editor, m_createTime, m_editTime;
    QString m_labelText;
    qint32 m_recordLine = 0;
    int m_currentLevel = -1;
    bool m_inLocator = false;
    // Font 1, font 2, font 3, bold, italic, underline, strikethrough, superscript, subscript.
    std::array<bool, 9> m_flags{};
    int m_fontNumber = 0;
    std::array<QString, 10> m_fontNames, m_altNames;
};

} // namespace TarnIndex
