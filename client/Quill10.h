#pragma once

// The client library of the command interface: a program loads it to drive the running
// Tarn Index through the exchange files of the per-user data folder. No failure is reported as
// an exception except `IndexRows::Item` with a position or key that no row has: failures show
// as false, 0 or an empty text.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

// Draw reaches the client's painter through code compiled in the client (Draw::SetHdc), so that
// the library itself needs Qt Core alone.
class QFontDatabase;

#if defined(QUILL10_BUILDING)
#define QUILL10_API __attribute__((visibility("default")))
#else
#define QUILL10_API
#endif

namespace Quill10 {

enum tnSortOrders { soUndefined = -1, soAsEntered = 0, soSorted = 1, soPageOrdered = 2 };
enum UndoTypes { undoEdit = 0, undoDelete = 1 };

class Interface;
class IndexRows;

// One record of the grid view as the last "LoadIndexRows" gave it. Writing a heading, the
// locator, the label or the selection marks that field as changed, even with the same value.
class QUILL10_API IndexRow {
public:
    ~IndexRow();
    IndexRow(const IndexRow&) = delete;
    IndexRow& operator=(const IndexRow&) = delete;

    bool Deleted() const;
    void SetDeleted(bool Value);
    // The change line that carries this row back to the program.
    QString DelimitedRecord() const;
    qint32 Record() const;
    void SetRecord(qint32 Value);
    // 0 is the main heading, 1 to 6 the subheadings; any other index reads "" and writes nothing.
    QString Heading(int Index) const;
    void SetHeading(int Index, const QString& Value);
    QString Main() const { return Heading(0); }
    void SetMain(const QString& Value) { SetHeading(0, Value); }
    QString Sub1() const { return Heading(1); }
    void SetSub1(const QString& Value) { SetHeading(1, Value); }
    QString Sub2() const { return Heading(2); }
    void SetSub2(const QString& Value) { SetHeading(2, Value); }
    QString Sub3() const { return Heading(3); }
    void SetSub3(const QString& Value) { SetHeading(3, Value); }
    QString Sub4() const { return Heading(4); }
    void SetSub4(const QString& Value) { SetHeading(4, Value); }
    QString Sub5() const { return Heading(5); }
    void SetSub5(const QString& Value) { SetHeading(5, Value); }
    QString Sub6() const { return Heading(6); }
    void SetSub6(const QString& Value) { SetHeading(6, Value); }
    QString Page() const;
    void SetPage(const QString& Value);
    int Label() const;
    void SetLabel(int Value);
    bool Selected() const;
    void SetSelected(bool Value);
    QString DateCreated() const;
    QString DateEdited() const;
    QString Creator() const;
    QString Editor() const;

private:
    friend class IndexRows;
    friend struct IndexRowsAccess;
    IndexRow();
    struct Data;
    std::unique_ptr<Data> d;
};

// The rows of the last "LoadIndexRows", in the order of the program's grid view. A row kept by
// the caller stays valid after a reload, detached from the collection.
class QUILL10_API IndexRows {
public:
    using const_iterator = std::vector<std::shared_ptr<IndexRow>>::const_iterator;

    ~IndexRows();
    IndexRows(const IndexRows&) = delete;
    IndexRows& operator=(const IndexRows&) = delete;

    int Count() const;
    const_iterator begin() const;
    const_iterator end() const;
    // The 1-based position of that very row, 0 when it is not in the collection.
    int IndexOf(const IndexRow& Row) const;
    int IndexOf(const std::shared_ptr<IndexRow>& Row) const;
    // The row at a 1-based position, or the row of a record number's text; std::out_of_range
    // when no row has it.
    std::shared_ptr<IndexRow> Item(int Index) const;
    std::shared_ptr<IndexRow> Item(const QString& Key) const;

private:
    friend class Interface;
    friend struct IndexRowsAccess;
    IndexRows();
    struct Data;
    std::unique_ptr<Data> d;
};

// The client side of the command interface: connect, send one command at a time, close.
class QUILL10_API Interface {
public:
    Interface();
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    QString Backup(const QString& Path);
    // Sends the changed rows (when any) and reloads them; false when a row cannot be sent (a
    // TAB or line break in a text, a label outside 0 to 9: nothing is sent, rows and marks
    // stay) or the program refused or did not answer.
    bool CommitRowChanges(const QString& UndoCaption);
    // "7/4/2006 3:05:09 PM" as 20060704150509; 19000101000000 for any other shape.
    static double ConvertTimeToDouble(const QString& TarnTime);
    static QString ConvertTimeToString(const QString& TarnTime);
    // The per-user data base (28) and documents (5) folders; "" for other numbers.
    static QString GetSpecialFolderPath(qint32 SpecialFolder);
    // The exchange folder, with a trailing separator.
    static QString GetLocalAppDirectory();
    QString IndexPath();
    QString BackupPath();
    bool SetConfigForWordEmbed();
    Quill10::IndexRows& IndexRows();
    bool RequestConnection();
    bool CloseConnection();
    qint32 FirstRow();
    qint32 LastRow();
    qint32 NextRow();
    qint32 PreviousRow();
    qint32 FirstCell();
    qint32 LastCell();
    qint32 NextCell();
    qint32 PreviousCell();
    bool GotoRecord(qint32 RecNo);
    bool GroupOnRecNos(const QString& RecNos);
    qint32 AddRow(const QString& Entry, const QString& Locator);
    qint32 TimeoutTest();
    bool SetSortOrder(tnSortOrders SortOrder, bool MaintainGroup);
    tnSortOrders GetSortOrder();
    bool PutEntry(const QString& NewEntry);
    bool PutLocator(const QString& NewLocator);
    QString GetEntry();
    bool LoadIndexRows();
    QString GetLocator();
    QString GetCellText();
    qint32 GetCellFieldNo();
    qint32 CurRowRecNo();
    qint32 GetLabel();
    bool PutLabel(qint32 Label);
    QString CurRowCreator();
    QString CurRowEditor();
    QString CurRowDateCreated();
    QString CurRowDateEdited();
    qint32 GetFirstRowRecNo();
    qint32 GetLastRowRecNo();
    qint32 DeleteCurRow();
    bool EndUndo();
    bool EndGroupUndo();
    QString GenerateIndex();
    QString PutCellText(const QString& CellText);
    qint32 Subheadings();

private:
    friend struct InterfaceAccess;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// ---------------------------------------------------------------------------------------------
// Styled text: text in the inline code set ("/b1" bold on, "/b0" off, "/f1" to "/f9" fonts,
// "/y1" to "/y9" colours ...) read into runs of one style and into words, and written back.
// Positions and lengths count plain characters, never codes. Objects handed out by a collection
// or a styled text are views of that object's own runs, words and styles: changes made through
// them change it. Only positions that a collection does not hold throw (std::out_of_range).

// The code family that StyledText::IsTarnCode tests.
enum eStyleFlags {
    sfAll = 0,
    sfFormatting = 1,
    sfColor = 2,
    sfFont = 3,
    sfOnCode = 4,
    sfOffCode = 5
};
// How far StyledText::SetTarnText divides a text.
enum eSetOptions {
    soBreakOnFormatBoundries = 0,
    soBreakOnWordBoundries = 1,
    soBreakOnWordAndNumberBoundries = 2,
    soBreakOnWordAndNumberBoundriesSegsOnly = 3,
};
// Which encoding StyledText::GetTarnText and GetTarnTextv6 write.
enum eDecoderFlags {
    dfNormal = 0,
    dfPlain = 1,
    dfNoHiddenText = 2,
    dfNoIgnoredText = 3,
    dfNoNoteText = 4,
    dfNoNoteOrHiddenText = 5,
    dfCustomCodes = 6,
    dfPlainNoHidden = 7,
};
// The style member that StyledText::ApplyAttributeToSegmentedText sets on every run.
enum TarnIndexAttributes {
    aBold = 0,
    aItalic = 1,
    aUnderline = 2,
    aSubscript = 3,
    aSuperscript = 4,
    aStrikeOut = 5,
    aFont = 6,
    aColor = 7,
};
enum iTextCases { tcNone = 0, tcUppercase = 1, tcLowercase = 2, tcInitialCap = 3, tcTitleCase = 4 };

// The codes already open while StyledText::OnCodes, OffCodes and CustomOffCodes write runs.
struct CodeFlags {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Superscript = false;
    bool Subscript = false;
    bool StrikeThru = false;
    bool SmallCaps = false;
    bool Ignored = false; // carried, not used: ignored text is colour 1
    bool Hidden = false;  // carried, not used: hidden text is colour 2
    bool Unicode = false;
    int FontID = 0;
    int ColorID = 0;
};

// The strings that the custom encoding writes in place of codes. Font and colour strings are
// indexed by their number 1 to 9; index 0 is not used.
struct CustomCodes {
    QString BoldOn, BoldOff;
    QString ItalicOn, ItalicOff;
    QString UnderlineOn, UnderlineOff;
    QString SubscriptOn, SubscriptOff;
    QString SuperscriptOn, SuperscriptOff;
    QString StrikeThruOn, StrikeThruOff;
    QString SmallCapsOn, SmallCapsOff;
    QString UnicodeOn, UnicodeOff;
    std::array<QString, 10> FontOn, FontOff;
    std::array<QString, 10> ColorOn, ColorOff;
};

struct TextAccess;

// The attributes of one run. A new style has the font name "Arial Unicode MS" and nothing set.
// Its record ("<Font:Rec>") has eleven fields and no size, unlike the program's.
class QUILL10_API TextStyle {
public:
    TextStyle();
    ~TextStyle();
    TextStyle(const TextStyle&) = delete;
    TextStyle& operator=(const TextStyle&) = delete;

    bool Unicode() const;
    void SetUnicode(bool Value);
    // Views of ColorID: 1 ignored, 2 hidden, 3 note. Setting true selects the colour, setting
    // false clears any colour.
    bool Ignored() const;
    void SetIgnored(bool Value);
    bool Hidden() const;
    void SetHidden(bool Value);
    bool Note() const;

    // The code writers read only their arguments; NextStyle may be absent (after the last run).
    static QString OnCodes(const TextStyle& Style);
    static QString OffCodes(const TextStyle& Style);
    static QString DifferentOnCodes(const TextStyle& Style, const TextStyle& LastStyle);
    static QString DifferentOffCodes(const TextStyle& Style, const TextStyle* NextStyle);

    // Reading never fails: a field that does not convert leaves its member unchanged.
    QString All() const;
    void SetAll(const QString& Value);
    void Initialize();

    bool Subscript() const;
    void SetSubscript(bool Value);
    bool Superscript() const;
    void SetSuperscript(bool Value);
    // 0 the default colour, 1 to 9 the colours of the index.
    int ColorID() const;
    void SetColorID(int Value);
    // 0 the default font, 1 to 9 the alternate fonts.
    int FontID() const;
    void SetFontID(int Value);
    QString Name() const;
    void SetName(const QString& Value);
    bool Bold() const;
    void SetBold(bool Value);
    bool Italic() const;
    void SetItalic(bool Value);
    bool Underline() const;
    void SetUnderline(bool Value);
    bool SmallCaps() const;
    void SetSmallCaps(bool Value);
    bool StrikeThru() const;
    void SetStrikeThru(bool Value);

    // The same in the previous version's code form.
    static QString v6OnCodes(const TextStyle& Style);
    static QString v6OffCodes(const TextStyle& Style);
    static QString v6DifferentOnCodes(const TextStyle& Style, const TextStyle& LastStyle);
    static QString v6DifferentOffCodes(const TextStyle& Style, const TextStyle* NextStyle);

private:
    friend struct TextAccess;
    struct Data;
    explicit TextStyle(std::unique_ptr<Data> Made);
    std::unique_ptr<Data> d;
};

// One run: plain text of one style.
class QUILL10_API Segment {
public:
    Segment();
    ~Segment();
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    QString Text() const;
    void SetText(const QString& Value);
    // The run's own style.
    std::shared_ptr<TextStyle> Style() const;

private:
    friend struct TextAccess;
    struct Data;
    explicit Segment(std::unique_ptr<Data> Made);
    std::unique_ptr<Data> d;
};

// The runs of a text at positions 1 to Count. Item, Remove, InsertBefore and InsertAfter throw
// std::out_of_range for any other position.
class QUILL10_API SegmentCollection {
public:
    SegmentCollection();
    ~SegmentCollection();
    SegmentCollection(const SegmentCollection&) = delete;
    SegmentCollection& operator=(const SegmentCollection&) = delete;

    // The new run gets a copy of Style: changing Style afterwards changes no run.
    std::shared_ptr<Segment> Add(const QString& Text, const TextStyle& Style);
    // The position of that very run, 0 when it is not in this collection.
    int IndexOf(const Segment& FindSegment) const;
    std::shared_ptr<Segment> InsertBefore(const QString& Text, const TextStyle& Style, int Index);
    std::shared_ptr<Segment> InsertAfter(const QString& Text, const TextStyle& Style, int Index);
    void Clear();
    int Count() const;
    std::shared_ptr<Segment> Item(int Index) const;
    void Remove(int Index);
    // The runs in order, for for-each.
    std::vector<std::shared_ptr<Quill10::Segment>> NewEnum() const;

private:
    friend struct TextAccess;
    struct Data;
    explicit SegmentCollection(std::unique_ptr<Data> Made);
    std::unique_ptr<Data> d;
};

// A word: one or more consecutive runs, at positions 1 to SegmentCount.
class QUILL10_API Word {
public:
    Word();
    ~Word();
    Word(const Word&) = delete;
    Word& operator=(const Word&) = delete;

    // The texts of its runs joined.
    QString Text() const;
    // Positions outside 1 to SegmentCount throw std::out_of_range.
    void SetSegment(int Index, const Quill10::Segment& Value);
    std::shared_ptr<Quill10::Segment> Segment(int Index) const;
    int SegmentCount() const;
    void AppendSegment(const Quill10::Segment& Value);

private:
    friend struct TextAccess;
    struct Data;
    explicit Word(std::unique_ptr<Data> Made);
    std::unique_ptr<Data> d;
};

// The words of a text at positions 1 to Count; Item throws std::out_of_range for any other.
class QUILL10_API WordCollection {
public:
    WordCollection();
    ~WordCollection();
    WordCollection(const WordCollection&) = delete;
    WordCollection& operator=(const WordCollection&) = delete;

    // The words in order, for for-each.
    std::vector<std::shared_ptr<Word>> NewEnum() const;
    int Count() const;
    std::shared_ptr<Word> Item(int Index) const;
    // The first run of word WordIndex; none when there is no such word or it has no runs.
    std::shared_ptr<Quill10::Segment> Segment(int WordIndex) const;

private:
    friend struct TextAccess;
    struct Data;
    explicit WordCollection(std::unique_ptr<Data> Made);
    std::unique_ptr<Data> d;
};

// Reads coded text into runs and words, edits the runs, writes them back in several forms, and
// treats coded text like a plain string (LenStr, LeftStr, InString ...). PlainStr, LenStr,
// InString, InStringRev, SplitStr, InsertStr, the punctuation and trim operations load their text
// into this object; LeftStr, RightStr, MidStr and StuffStr work on a private copy.
class QUILL10_API StyledText {
public:
    StyledText();
    ~StyledText();
    StyledText(const StyledText&) = delete;
    StyledText& operator=(const StyledText&) = delete;

    // Value: a boolean for the attributes, a number for aFont and aColor; a value that does not
    // convert changes nothing.
    void ApplyAttributeToSegmentedText(TarnIndexAttributes Attr, const QVariant& Value);
    // Length below 0 or beyond the coded length is corrected, and the correction written back.
    QString LeftStr(const QString& Text, int& Length);
    int LenStr(const QString& Text);
    QString PlainStr(const QString& Text);
    QString RightStr(const QString& Text, int& Length);
    // Offset 1-based; Style absent: InsertText as it is, else wrapped in the style's codes.
    // Style is left as it was.
    QString StuffStr(const QString& Text, int Offset, int DeleteCount, const QString& InsertText,
                     const TextStyle* Style);
    // Text after Offset plain characters, in the format of the run it joins.
    QString InsertStr(const QString& StyledText, int Offset, const QString& Text);
    static QString ApplyStyleToText(const QString& Text, const TextStyle& Style);
    std::shared_ptr<Quill10::Segment>
    GetSegmentGivenStartAndLength(int Start, int Length,
                                  std::shared_ptr<Quill10::Segment>& LastSeg);
    int GetSegmentIndexGivenStartAndLength(int Start, int Length, int& LastSegIdx);
    void RemoveLeadingPunctuation(const QString& Punctuation);
    QString RemoveLeadingPunctuationStr(const QString& StyledText, const QString& Punctuation);
    void RemoveTrailingPunctuation(const QString& Punctuation);
    QString RemoveTrailingPunctuationStr(const QString& StyledText, const QString& Punctuation);
    std::shared_ptr<SegmentCollection> Segments() const;
    std::shared_ptr<WordCollection> Words() const;
    // Positions that cannot be taken (a negative start) divide nothing and give no run.
    void DivideSegmentsGivenSelStartAndLength(int SelStart, int SelLength);
    // The run that ends after Offset plain characters, cut there when needed; none for Offset 0
    // or below or beyond the text.
    std::shared_ptr<Quill10::Segment> DivideSegmentsAtOffset(int Offset);
    void SetCustomCodes(const CustomCodes& Codes);
    QString TarnText() const;
    QString TarnTextv6() const;
    QString Text() const;
    void SplitSegmentsIntoWordsAndNumbers(bool SegmentsOnly);
    void DivideSegmentsIntoWordsAndNumbers();
    static bool IsTarnCode(const QString& Text, eStyleFlags Flags);
    // Loads a coded text, replacing every run and word (the one-argument form divides it into
    // words).
    void SetTarnText(const QString& Text, eSetOptions Options = soBreakOnWordBoundries);
    QString GetTarnText(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces = false,
                        bool RemoveDoubleSpaces = false);
    QString CustomOffCodes(const TextStyle& Style, CodeFlags& Codes) const;
    static QString OnCodes(const TextStyle& Style, CodeFlags& Codes);
    static QString OffCodes(const TextStyle& Style, CodeFlags& Codes);
    QString GetTarnTextv6(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces = false,
                          bool RemoveDoubleSpaces = false);
    int SegmentCount() const;
    QString TarnTextWithoutIgnored() const;
    QString TextCustom() const;
    QString TrimStr(const QString& Text);
    QString LTrimStr(const QString& Text);
    QString RTrimStr(const QString& Text);
    int WordCount() const;
    // SegmentText, WordSegment and WordSegmentIndex throw std::out_of_range for a run or word
    // that does not exist; the others give 0, "" or no style.
    QString SegmentText(int Index) const;
    int WordSegmentCount(int Index) const;
    std::shared_ptr<Quill10::Segment> WordSegment(int Index, int SegIdx) const;
    int WordSegmentIndex(int Index, int SegIdx) const;
    QString WordText(int Index) const;
    std::shared_ptr<TextStyle> SegmentStyle(int Index) const;
    // The pieces between the delimiters of the plain form, each with its codes; no last empty
    // piece after a final delimiter.
    QStringList SplitStr(const QString& StyledText, const QString& Delimiter);
    // Offset 1-based; Length -1 to the end.
    QString MidStr(const QString& StyledText, int Offset, int Length);
    // 1-based position in the plain form, 0 when absent; Compare 0 exact, 1 ignoring case.
    int InString(const QString& StyledText, const QString& SearchText, int Compare);
    int InStringRev(const QString& StyledText, const QString& SearchText, int Compare);

private:
    friend struct TextAccess;
    struct Data;
    std::unique_ptr<Data> d;
};

// Letter-case changes on coded text that keep its codes. SelStart counts the plain characters
// before the selection; SelLength -1 means to the end. A selection that cannot be taken (a
// negative start) leaves the text as it was.
class QUILL10_API TextCase {
public:
    TextCase();
    ~TextCase();
    TextCase(const TextCase&) = delete;
    TextCase& operator=(const TextCase&) = delete;

    // Stored only. (The property shares the class's name, so its getter carries "Get".)
    iTextCases GetTextCase() const;
    void SetTextCase(iTextCases Value);
    QString FirstToLower(const QString& Text, int SelStart, int SelLength) const;
    QString FirstToUpper(const QString& Text, int SelStart, int SelLength) const;
    static bool IsAlphabet(const QString& Text);
    static bool IsQuote(const QString& Value);
    static bool IsWhitespace(const QString& Text);
    static bool IsLeftQuote(const QString& Text);
    // The words that title case leaves in lower case, separated by ",".
    void SetIgnoredWordList(const QString& Value);
    QString IgnoredWordList() const;
    static QString UpperCaseRTF(const QString& Text);
    static QString LowerCaseRTF(const QString& Text);
    QString ChangeCase(const QString& Text, int SelStart, int SelLength) const;
    QString LowerCase(const QString& Text, int SelStart, int SelLength) const;
    QString UpperCase(const QString& Text, int SelStart, int SelLength) const;
    QString TitleCase(const QString& Text, int SelStart, int SelLength, bool NotIgnoredWords) const;
    QString AutoTitleCase(const QString& Text, bool NotIgnoredWords) const;
    QString AutoTitleCaseRTF(const QString& Text, bool NotIgnoredWords) const;
    QString AutoInitialCap(const QString& Text) const;
    QString InitialCap(const QString& Text) const;
    QString AutoInitialCapRTF(const QString& Text) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The format that a replacement gives the text it inserts, as one "<Repl:Data>" record. Each
// DontChange flag keeps that part of the found text's format.
class QUILL10_API cReplaceData {
public:
    cReplaceData();
    ~cReplaceData();
    cReplaceData(const cReplaceData&) = delete;
    cReplaceData& operator=(const cReplaceData&) = delete;

    // Reading never fails: a field that does not convert leaves its member unchanged.
    QString All() const;
    void SetAll(const QString& Value);
    // Don't-change flags on, everything else off or 0.
    void Initialize();
    bool DontChangeStyle() const;
    void SetDontChangeStyle(bool Value);
    bool DontChangeFont() const;
    void SetDontChangeFont(bool Value);
    bool DontChangeColor() const;
    void SetDontChangeColor(bool Value);
    // Views of ColorID: 1 ignored, 2 hidden, 3 note.
    bool Ignored() const;
    void SetIgnored(bool Value);
    bool Hidden() const;
    void SetHidden(bool Value);
    bool Note() const;
    void SetNote(bool Value);
    bool Subscript() const;
    void SetSubscript(bool Value);
    bool Superscript() const;
    void SetSuperscript(bool Value);
    int ColorID() const;
    void SetColorID(int Value);
    int FontID() const;
    void SetFontID(int Value);
    bool Bold() const;
    void SetBold(bool Value);
    bool Italic() const;
    void SetItalic(bool Value);
    bool Underline() const;
    void SetUnderline(bool Value);
    bool Strikeout() const;
    void SetStrikeout(bool Value);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// ---------------------------------------------------------------------------------------------
// Unicode text drawing on the client's painter.

// What Draw asks of the painter it draws on. Draw::SetHdc implements it over the client's
// QPainter, in the client's own code. Colours are numbers with red in the low byte; positions
// and sizes are in the painter's logical units.
class QUILL10_API DrawSurface {
public:
    virtual ~DrawSurface();
    virtual bool Active() const = 0;
    virtual int LogicalDpiY() const = 0;
    // Keeps the painter's font, to be given back when Draw ends.
    virtual void KeepFont() = 0;
    virtual void RestoreFont() = 0;
    virtual void SetFont(const QString& Family, int PixelSize, bool Bold, bool Italic,
                         bool Underline, bool Strikeout) = 0;
    // Whether the painter's font has Symbol as its only writing system.
    virtual bool SymbolFont() const = 0;
    virtual int TextWidth(const QString& Text) const = 0;
    virtual int TextHeight(const QString& Text) const = 0;
    // Draws Text with the top of its line at Top.
    virtual void DrawText(int X, int Top, const QString& Text) = 0;
    virtual void SetTextColor(qint32 Colour) = 0;
    // Returns the background colour it replaces.
    virtual qint32 SetBackColor(qint32 Colour) = 0;
    virtual void SetTransparent(bool Value) = 0;
};

namespace Detail {
// A Qt Gui type named only once the painter's type is known, in the client's code.
template <class Painter, class Type>
using GuiType = std::conditional_t<sizeof(Painter) != 0, Type, void>;

template <class Painter> class PainterSurface final : public DrawSurface {
public:
    explicit PainterSurface(Painter* painter) : m_painter(painter) {}

    bool Active() const override { return m_painter->isActive(); }
    int LogicalDpiY() const override { return m_painter->device()->logicalDpiY(); }
    void KeepFont() override { m_kept = m_painter->font(); }
    void RestoreFont() override { m_painter->setFont(m_kept); }
    void SetFont(const QString& Family, int PixelSize, bool Bold, bool Italic, bool Underline,
                 bool Strikeout) override {
        Font font(Family);
        font.setPixelSize(PixelSize);
        font.setBold(Bold);
        font.setItalic(Italic);
        font.setUnderline(Underline);
        font.setStrikeOut(Strikeout);
        m_painter->setFont(font);
    }
    bool SymbolFont() const override {
        using Database = GuiType<Painter, QFontDatabase>;
        const auto systems = Database::writingSystems(m_painter->fontInfo().family());
        return systems.size() == 1 && systems.front() == Database::Symbol;
    }
    int TextWidth(const QString& Text) const override {
        return m_painter->fontMetrics().horizontalAdvance(Text);
    }
    int TextHeight(const QString&) const override { return m_painter->fontMetrics().height(); }
    void DrawText(int X, int Top, const QString& Text) override {
        m_painter->drawText(X, Top + m_painter->fontMetrics().ascent(), Text);
    }
    void SetTextColor(qint32 Colour) override {
        auto pen = m_painter->pen();
        pen.setColor(ToQt(Colour));
        m_painter->setPen(pen);
    }
    qint32 SetBackColor(qint32 Colour) override {
        auto brush = m_painter->background();
        const Color old = brush.color();
        brush.setColor(ToQt(Colour));
        brush.setStyle(Qt::SolidPattern);
        m_painter->setBackground(brush);
        return qint32(old.red() | old.green() << 8 | old.blue() << 16);
    }
    void SetTransparent(bool Value) override {
        m_painter->setBackgroundMode(Value ? Qt::TransparentMode : Qt::OpaqueMode);
    }

private:
    using Font = std::decay_t<decltype(std::declval<Painter&>().font())>;
    using Color = std::decay_t<decltype(std::declval<Painter&>().pen().color())>;

    static Color ToQt(qint32 colour) {
        return Color::fromRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    }

    Painter* m_painter;
    Font m_kept;
};
} // namespace Detail

// Writes Unicode text on the client's painter at a current position that advances with every
// string, in a font of its own, and measures text. With no painter, or one that has ended,
// nothing is drawn and every measure is 0. Colours are numbers with red in the low byte.
class QUILL10_API Draw {
public:
    Draw();
    // Gives the painter back the font it had before Draw set its own.
    ~Draw();
    Draw(const Draw&) = delete;
    Draw& operator=(const Draw&) = delete;

    // Font attributes change the font Draw has set; before there is one they change nothing.
    bool Bold() const;
    void SetBold(bool Value);
    // Sets FontName at 10 points and gives the character set of its metrics: 2 for a font
    // whose only writing system is Symbol, else 0 (also when they cannot be read).
    quint8 CharSet(const QString& FontName);
    qint32 Color() const;
    void SetColor(qint32 Value);
    qint32 BackColor() const;
    void SetBackColor(qint32 Value);
    qint32 CurrentX() const;
    void SetCurrentX(qint32 Value);
    // The top of the line DrawString writes.
    qint32 CurrentY() const;
    void SetCurrentY(qint32 Value);
    QString FontName() const;
    void SetFontName(const QString& Value);
    float FontSize() const;
    void SetFontSize(float Value);
    // Reads the painter's font metrics again.
    void GetTextMetrics();
    bool Italic() const;
    void SetItalic(bool Value);
    // The painter's background colour before the last change of BackColor.
    qint32 LastBackColor() const;
    bool Strikeout() const;
    void SetStrikeout(bool Value);
    // Text drawn without filling its background.
    bool Transparent() const;
    void SetTransparent(bool Value);
    bool Underline() const;
    void SetUnderline(bool Value);
    // Writes Text at (CurrentX, CurrentY) and moves CurrentX past it.
    void DrawString(const QString& Text);
    void DrawStringAT(const QString& Text, qint32 X, qint32 Y);
    // The painter to draw on; the client keeps it alive while Draw holds it (or hands Draw
    // nullptr first). Nothing is set on it until the next font operation. Compiled in the client,
    // which includes <QPainter> and <QFontDatabase>.
    template <class Painter> void SetHdc(Painter* Value) {
        SetSurface(Value ? std::make_unique<Detail::PainterSurface<Painter>>(Value) : nullptr);
    }
    void SetHdc(std::nullptr_t) { SetSurface(nullptr); }
    // A plain font of that face and size (points); false when there is no active painter.
    bool SetFont(const QString& Name, float Size);
    // Another face and size for the font Draw has set, keeping its attributes.
    bool ResetFont(const QString& Name, float Size);
    // Measures in the painter's current font; 0 when there is no active painter.
    qint32 TextHeight(const QString& Text) const;
    qint32 TextWidth(const QString& Text) const;

private:
    void SetSurface(std::unique_ptr<DrawSurface> Surface);
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Quill10
