#include "app/search/PatternMatching.h"

#include "controls/findreplace/model/iFindData.h"
#include "core/text/SegmentCollection.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Error.h"

using TarnFindReplace::iFindData;
using TarnTextbox::TarnText;

namespace TarnIndex {

namespace {

QString Lowered(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = c.toLower();
    return out;
}

bool AsksForStyle(const iFindData& line) {
    return !line.AnyStyle() || line.FontChoice() != TarnFindReplace::ffcAnyFont ||
           line.Special() != TarnFindReplace::fsaDontCare;
}

bool RunSatisfies(const iFindData& line, const TarnTextbox::iStyle& run) {
    if (!line.AnyStyle()) {
        const bool flags[7][2] = {
            {run.Bold(), line.Bold()},           {run.Italic(), line.Italic()},
            {run.Underline(), line.Underline()}, {run.StrikeThru(), line.Strikethru()},
            {run.SmallCaps(), line.SmallCaps()}, {run.Superscript(), line.Superscript()},
            {run.Subscript(), line.Subscript()}};
        for (const auto& flag : flags) {
            if (flag[0] != (line.None() ? false : flag[1])) return false;
        }
    }
    if (line.FontChoice() != TarnFindReplace::ffcAnyFont &&
        run.FontID() != int(line.FontChoice()) - 1)
        return false;
    if (line.Special() != TarnFindReplace::fsaDontCare && run.ColorID() != int(line.Special()))
        return false;
    return true;
}

} // namespace

PatternMatching::PatternMatching() : m_text(std::make_unique<TarnText>()) {}

PatternMatching::~PatternMatching() = default;

void PatternMatching::SetTextToSearch(const QString& value) {
    m_coded = value;
    m_text->SetTarnText(value);
    m_plain = m_text->GetTarnText(TarnTextbox::dfPlain, false, false);
}

void PatternMatching::FindMatch(iFindData& findData, int start, bool& found, int lineNo) {
    int from = start;
    TryResult result = Try(findData, from, lineNo);
    while (result == TryResult::Rejected) {
        from = m_matchStart + 1;
        result = Try(findData, from, lineNo);
    }
    found = (result == TryResult::Matched) != findData.Not_();
}

PatternMatching::TryResult PatternMatching::Try(iFindData& line, int start, int lineNo) {
    m_wholeField = false;
    const int s = start < 1 ? 1 : start;
    QString find = line.FindWhat();
    const QString plain = line.MatchCase() ? m_plain : Lowered(m_plain);
    if (!line.MatchCase()) find = Lowered(find);
    if (find.isEmpty()) {
        if (line.AnyStyle() && line.FontChoice() == TarnFindReplace::ffcAnyFont &&
            line.Special() == TarnFindReplace::fsaPlainText) {
            if (!plain.isEmpty()) return TryResult::NotFound;
            m_matchStart = m_matchEnd = 0;
            line.SetBeginOffset(0);
            line.SetEndOffset(0);
            return TryResult::Matched;
        }
        find = QStringLiteral("*");
    }
    bool patternMode = m_usePatterns;
    if (find == QStringLiteral("*")) {
        m_wholeField = true;
        patternMode = true;
        find = QStringLiteral("{*}");
    }

    int hit = 0;
    int length = 0;
    if (patternMode) {
        qint32 placement = 0;
        m_parser.ParseText(find, placement);
        if (m_parser.Overflow()) {
            platform::Raise(platform::errInvalidPattern, QStringLiteral("PatternMatching"),
                            QStringLiteral("The pattern of find line %1 has more than %2 parts.")
                                .arg(lineNo)
                                .arg(PatternParser::MaxTokens));
        }
        const QString rest = plain.mid(s - 1);
        if (rest.size() < m_parser.Length()) return TryResult::NotFound;
        int matchPos = s;
        int endPos = 0;
        bool matched = false;
        m_parser.CheckTextForMatch(find, rest, matchPos, placement, endPos, matched);
        if (!matched) return TryResult::NotFound;
        hit = s + matchPos - 1;
        length = endPos - matchPos;
        find = m_parser.MatchedText();
    } else {
        const qsizetype at = plain.indexOf(find, s - 1);
        if (at < 0) return TryResult::NotFound;
        hit = int(at) + 1;
        length = int(find.size());
    }
    m_findText = find;

    const bool styleTest = AsksForStyle(line);
    if (line.WholeWord())
        m_text->SetTarnText(m_coded, TarnTextbox::soBreakOnWordBoundries);
    else if (styleTest)
        m_text->SetTarnText(m_coded, TarnTextbox::soBreakOnFormatBoundries);
    bool passed = !line.WholeWord() || WholeWordPasses(find, line.MatchCase(), patternMode, hit);
    if (passed && styleTest) passed = StyleRangePasses(line, hit, length);

    m_matchStart = hit;
    m_matchEnd = hit + length - 1;
    if (m_wholeField && passed) {
        m_parser.SetGroupStartOffset(m_matchStart);
        m_parser.SetGroupEndOffset(m_matchEnd + 1);
    }
    line.SetBeginOffset(qint16(m_matchStart));
    line.SetEndOffset(qint16(m_matchEnd));
    return passed ? TryResult::Matched : TryResult::Rejected;
}

bool PatternMatching::WholeWordPasses(const QString& findText, bool matchCase, bool patternMode,
                                      int hit) const {
    int begin = 1;
    const int words = m_text->WordCount();
    for (int w = 1; w <= words; ++w) {
        const QString word = m_text->WordText(w);
        if (begin == hit) {
            if (patternMode ? word.size() == findText.size()
                            : (matchCase ? word : Lowered(word)) == findText)
                return true;
        }
        begin += int(word.size());
    }
    return false;
}

bool PatternMatching::StyleRangePasses(const iFindData& line, int& hit, int& length) {
    const QString remembered = m_text->GetTarnText(TarnTextbox::dfNormal, false, false);
    if (hit > 1) m_text->DivideSegmentsGivenSelStartAndLength(hit - 1, 1);
    const auto& runs = m_text->Segments();
    int removed = 0;
    while (runs->Count() > 0 && removed + int(runs->Item(1)->Text().size()) < hit) {
        removed += int(runs->Item(1)->Text().size());
        runs->Remove(1);
    }
    const int last = hit + length - 1;
    int stretchStart = 0;
    int stretchEnd = 0;
    int runStart = removed + 1;
    for (int i = 1; i <= runs->Count() && runStart <= last; ++i) {
        const auto run = runs->Item(i);
        const int runEnd = runStart + int(run->Text().size()) - 1;
        if (RunSatisfies(line, *run->Style())) {
            if (stretchStart == 0) stretchStart = runStart;
            stretchEnd = runEnd < last ? runEnd : last;
        } else if (stretchStart != 0) {
            break;
        }
        runStart = runEnd + 1;
    }
    m_text->SetTarnText(remembered, TarnTextbox::soBreakOnFormatBoundries);
    if (stretchStart == 0) return false;
    hit = stretchStart;
    length = stretchEnd - stretchStart + 1;
    return true;
}

QString PatternMatching::MatchingText() const {
    if (m_matchStart < 1) return {};
    return m_plain.mid(m_matchStart - 1, m_matchEnd - m_matchStart + 1);
}

QString PatternMatching::PatternGroupText(int groupNo) const {
    if (groupNo < 1 || groupNo > 9) return {};
    const int begin = m_parser.GroupStartOffset(groupNo);
    if (begin < 1) return {};
    return m_plain.mid(begin - 1, m_parser.GroupEndOffset(groupNo) - begin);
}

QString PatternMatching::MakeLiterals(const QString& text) {
    static const QString special = QStringLiteral("[{*?&~#!<>");
    QString out;
    for (QChar c : text) {
        if (special.contains(c))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

} // namespace TarnIndex
