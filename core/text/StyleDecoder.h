#pragma once

#include "core/text/CodeFlags.h"
#include "core/text/CodeSet.h"
#include "core/text/CustomCodes.h"
#include "core/text/SegmentCollection.h"
#include "core/text/WordCollection.h"
#include "core/text/iStyle.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TarnTextbox {

// The style member that ApplyAttributeToSegmentedText sets on every run.
enum TarnIndexAttributes : qint32 {
    aBold = 0,
    aItalic = 1,
    aUnderline = 2,
    aSubscript = 3,
    aSuperscript = 4,
    aStrikeOut = 5,
    aFont = 6,
    aColor = 7,
};

// Reads coded text into runs and words, edits the runs, and writes them back as coded text in
// its several forms. Positions are 1-based plain-text positions unless named SelStart (0-based).
class StyleDecoder {
public:
    // The edition decides the style that parsed runs start from and the collections' errors.
    explicit StyleDecoder(const TextEdition& edition = kProgramEdition);

    const TextEdition& Edition() const { return *m_edition; }

    // Run edits.
    // Value: a boolean for the attributes, a number for aFont and aColor; error 13 (before any
    // run changes) when it does not convert.
    void ApplyAttributeToSegmentedText(TarnIndexAttributes Attr, const QVariant& Value);
    // Wraps Text in the codes of Style, each format outside the previous one.
    static QString ApplyStyleToText(const QString& Text, const iStyle& Style);
    SegmentPtr GetSegmentGivenStartAndLength(int Start, int Length, SegmentPtr& LastSeg);
    int GetSegmentIndexGivenStartAndLength(int Start, int Length, int& LastSegIdx);
    void RemoveLeadingPunctuation(const QString& Punctuation);
    void RemoveTrailingPunctuation(const QString& Punctuation);

    const std::shared_ptr<SegmentCollection>& Segments() const { return m_segments; }
    const std::shared_ptr<WordCollection>& Words() const { return m_words; }

    // Cuts runs so that the SelLength characters after the first SelStart begin and end on run
    // boundaries.
    void DivideSegmentsGivenSelStartAndLength(int SelStart, int SelLength);
    void SetCustomCodes(const CustomCodes& Codes) { m_customCodes = Codes; }

    // The current form: at each run boundary only the codes that change.
    QString TarnText() const;
    // The version-6 form without note runs.
    QString TarnTextv6() const;
    // The runs' texts without codes.
    QString Text() const;

    void SplitSegmentsIntoWordsAndNumbers(bool SegmentsOnly);
    void DivideSegmentsIntoWordsAndNumbers();
    static bool IsTarnCode(QStringView Text, eStyleFlags Flags) {
        return ::TarnTextbox::IsTarnCode(Text, Flags);
    }

    // Loads a coded text, replacing every run and word, and divides it as Options says (the
    // one-argument form divides it into words).
    void SetTarnText(const QString& Text, eSetOptions Options = soBreakOnWordBoundries);
    // Whether loading Text and writing it back in the current form (SetTarnText, then TarnText)
    // gives Text as it is, found without building runs: its codes are those the writer would
    // put between its runs. False for every text holding an escaped code, an escape
    // placeholder or a run both coloured and in another font, whatever the round trip gives.
    static bool WritesBackUnchanged(const QString& Text);

    // RemoveDoubleSpaces and RemoveLeadingAndTrailingSpaces change the runs and words too.
    QString GetTarnText(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces = false,
                        bool RemoveDoubleSpaces = false);
    // Writers against the record of the codes already open; they bring the record up to date.
    QString CustomOffCodes(const iStyle& Style, CodeFlags& Codes) const;
    static QString OnCodes(const iStyle& Style, CodeFlags& Codes);
    static QString OffCodes(const iStyle& Style, CodeFlags& Codes);
    QString GetTarnTextv6(eDecoderFlags Flags, bool RemoveLeadingAndTrailingSpaces = false,
                          bool RemoveDoubleSpaces = false);

    int SegmentCount() const { return m_segments->Count(); }
    // The runs that are neither ignored nor notes, each opened and closed on its own.
    QString TarnTextWithoutIgnored() const;
    QString TextCustom() const;

    // Load Text, remove leading and/or trailing space runs, and return the current form.
    QString TrimStr(const QString& Text);
    QString LTrimStr(const QString& Text);
    QString RTrimStr(const QString& Text);

    int WordCount() const { return m_words->Count(); }

    // Run and word access by position. SegmentText, WordSegment and WordSegmentIndex fail with
    // error 9 (std::out_of_range in the client's edition) for a run or word that does not exist;
    // the others give "", 0 or no style.
    QString SegmentText(int Index) const;
    int WordSegmentCount(int Index) const;
    SegmentPtr WordSegment(int Index, int SegIdx) const;
    int WordSegmentIndex(int Index, int SegIdx) const;
    QString WordText(int Index) const;
    std::shared_ptr<iStyle> SegmentStyle(int Index) const;

private:
    using RunFilter = std::function<bool(const Segment&)>;

    void ScanRuns();
    void BuildWords();
    void WalkIntoWords();
    void SplitAtSeparators();
    void SplitAroundNumbers();
    void EnsureWords();
    void RemoveWord(int index);
    void CollapseSpaceWords();
    void TrimSpaceWords();
    void CleanSpaces(bool removeLeadingAndTrailingSpaces, bool removeDoubleSpaces);
    std::pair<int, int> RangeRuns(int Start, int Length);

    std::vector<const Segment*> RunsWhere(const RunFilter& keep) const;
    QString JoinTexts(const RunFilter& keep) const;
    bool IsOneEmptyRun() const;
    static QString EncodeChanges(const std::vector<const Segment*>& runs, bool version6);
    QString EncodeOpenClose(const CustomCodes& texts) const;
    static QString Open(const iStyle& style, CodeFlags& codes, const CustomCodes& texts);
    static QString Close(const iStyle& style, CodeFlags& codes, const CustomCodes& texts);
    // The encodings without the space clean-up, escapes not yet restored.
    QString Encode(eDecoderFlags flags, bool version6) const;

    const TextEdition* m_edition;
    std::shared_ptr<SegmentCollection> m_segments;
    std::shared_ptr<WordCollection> m_words;
    QString m_heldText;
    CustomCodes m_customCodes;
};

} // namespace TarnTextbox
