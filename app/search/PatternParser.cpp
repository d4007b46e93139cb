#include "app/search/PatternParser.h"

#include <algorithm>

namespace TarnIndex {

namespace {

constexpr QChar Tab = u'\t';

const char* const KindNames[] = {"TEXT",     "WILDCARD", "WILDCHAR", "WILDDIGIT",
                                 "WILDNUM",  "WILDWORD", "CHRLST",   "notCHRLST",
                                 "STARTGRP", "ENDGRP",   "WILDEMPTY"};
const char16_t KindSyntax[] = u" *?#&~  {}^";

} // namespace

PatternParser::PatternParser() {
    Initialize();
}

void PatternParser::Initialize() {
    for (Token& token : m_tokens)
        token = Token{};
    m_count = 0;
    m_overflow = false;
    m_placement = Anywhere;
}

void PatternParser::AddToken(qint32 kind, const QString& text) {
    ++m_count;
    if (m_count > MaxTokens) {
        m_overflow = true;
        return;
    }
    m_tokens[m_count].kind = kind;
    m_tokens[m_count].text = text;
    m_tokens[m_count].offset = 0;
}

void PatternParser::ParseText(const QString& pattern, qint32& placement) {
    Initialize();
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            AddToken(TEXT, literal);
            literal.clear();
        }
    };
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == u'<' && i == 0) {
            m_placement = FieldStart;
        } else if (c == u'>' && i == n - 1) {
            m_placement = FieldEnd;
        } else if (c == u'[') {
            flush();
            qsizetype from = i + 1;
            qint32 kind = CHRLST;
            if (from < n && pattern.at(from) == u'!') {
                kind = notCHRLST;
                ++from;
            }
            qsizetype close = pattern.indexOf(u']', from);
            if (close < 0) close = n;
            AddToken(kind, pattern.mid(from, close - from));
            i = close;
        } else {
            qint32 kind = -1;
            switch (c.unicode()) {
            case u'*':
                kind = WILDCARD;
                break;
            case u'?':
                kind = WILDCHAR;
                break;
            case u'#':
                kind = WILDDIGIT;
                break;
            case u'&':
                kind = WILDNUM;
                break;
            case u'~':
                kind = WILDWORD;
                break;
            case u'{':
                kind = STARTGRP;
                break;
            case u'}':
                kind = ENDGRP;
                break;
            default:
                break;
            }
            if (kind < 0) {
                literal.append(c);
            } else {
                flush();
                AddToken(kind);
            }
        }
    }
    flush();
    placement = m_placement;
}

bool PatternParser::IsWordLetter(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) return true;
    if (u >= 0xC0 && u <= 0xFF) return u != 0xD7 && u != 0xF7;
    switch (u) {
    case 0x192: // f with hook
    case 0x160: // S caron
    case 0x152: // OE
    case 0x17D: // Z caron
    case 0x153: // oe
    case 0x17E: // z caron
    case 0x178: // Y diaeresis
        return true;
    default:
        return false;
    }
}

bool PatternParser::ListContains(const QString& list, QChar c) {
    const qsizetype n = list.size();
    for (qsizetype i = 0; i < n;) {
        if (i + 1 < n && list.at(i + 1) == u'-') {
            // A range; at the end of the list it is only the first character and the dash.
            const QChar last = i + 2 < n ? list.at(i + 2) : list.at(i + 1);
            if (list.at(i) <= c && last >= c) return true;
            i += 3;
        } else {
            if (list.at(i) == c) return true;
            ++i;
        }
    }
    return false;
}

int PatternParser::FieldEndAt(int cur) const {
    // 1-based position of the last character before the first TAB at or after `cur`.
    return m_fieldEnd[size_t(cur)];
}

char& PatternParser::Failed(std::vector<char>& memo, int k, int cur) {
    return memo[size_t(k) * size_t(m_text.size() + 2) + size_t(cur)];
}

bool PatternParser::MatchFrom(int k, int cur) {
    const int len = int(m_text.size());
    if (k > Stored()) {
        if (m_matchPlacement == FieldEnd && cur <= len && m_text.at(cur - 1) != Tab) return false;
        m_end = cur;
        return true;
    }
    if (Failed(m_failed, k, cur)) return false;
    Token& token = m_tokens[k];
    const bool atChar = cur <= len;
    const QChar c = atChar ? m_text.at(cur - 1) : QChar();
    bool matched = false;
    switch (token.kind) {
    case TEXT:
        matched = cur - 1 + token.text.size() <= len &&
                  m_text.sliced(cur - 1, token.text.size()) == token.text &&
                  MatchFrom(k + 1, cur + int(token.text.size()));
        break;
    case WILDCARD:
        matched = k >= m_trailingFrom ? MatchFrom(k + 1, FieldEndAt(cur) + 1) : StarFrom(k, cur);
        break;
    case WILDCHAR:
        matched = atChar && MatchFrom(k + 1, cur + 1);
        break;
    case WILDDIGIT:
        matched = atChar && IsDigit(c) && MatchFrom(k + 1, cur + 1);
        break;
    case WILDNUM:
    case WILDWORD: {
        auto inRun = [&](QChar ch) {
            return token.kind == WILDNUM ? IsDigit(ch) : IsWordLetter(ch);
        };
        int next = cur;
        while (next <= len && inRun(m_text.at(next - 1)))
            ++next;
        matched = next > cur && MatchFrom(k + 1, next);
        break;
    }
    case CHRLST:
    case notCHRLST:
        matched = atChar && (ListContains(token.text, c) == (token.kind == CHRLST)) &&
                  MatchFrom(k + 1, cur + 1);
        break;
    case STARTGRP:
    case ENDGRP:
        token.offset = cur + m_base - 1;
        matched = MatchFrom(k + 1, cur);
        break;
    default:
        matched = MatchFrom(k + 1, cur);
        break;
    }
    if (!matched) Failed(m_failed, k, cur) = 1;
    return matched;
}

bool PatternParser::StarFrom(int k, int cur) {
    // The star takes the shortest run within its field that lets the rest match. A run start
    // that failed before fails for every longer run too, so the walk stops there.
    const int last = FieldEndAt(cur) + 1;
    int next = cur;
    for (; next <= last; ++next) {
        if (next > cur && Failed(m_starFailed, k, next)) break;
        if (MatchFrom(k + 1, next)) return true;
    }
    for (int j = cur; j < next; ++j)
        Failed(m_starFailed, k, j) = 1;
    return false;
}

void PatternParser::CheckTextForMatch(const QString& /*pattern*/, const QString& text, int& start,
                                      qint32 placement, int& endPosition, bool& found) {
    m_matchedText.clear();
    found = false;
    const int len = int(text.size());
    if (len == 0) return;
    // Tokens match in order at positions that never go back, so a text that lacks the literal
    // tokens in that order cannot match anywhere.
    qsizetype from = 0;
    for (int k = 1; k <= Stored(); ++k) {
        if (m_tokens[k].kind != TEXT) continue;
        const qsizetype at = text.indexOf(m_tokens[k].text, from);
        if (at < 0) return;
        from = at + m_tokens[k].text.size();
    }
    m_text = text;
    m_base = start;
    m_matchPlacement = placement;
    const size_t cells = size_t(Stored() + 2) * size_t(len + 2);
    m_failed.assign(cells, 0);
    m_starFailed.assign(cells, 0);
    // A star followed by nothing but group ends takes the rest of its field at once.
    m_trailingFrom = Stored() + 1;
    while (m_trailingFrom > 1 && m_tokens[m_trailingFrom - 1].kind == ENDGRP)
        --m_trailingFrom;
    --m_trailingFrom;
    m_fieldEnd.assign(size_t(len) + 2, len);
    for (int p = len; p >= 1; --p)
        m_fieldEnd[size_t(p)] = text.at(p - 1) == Tab ? p - 1 : m_fieldEnd[size_t(p) + 1];

    int pos = 1;
    if (len > 1 && text.at(0) == Tab && text.at(1) != Tab) pos = 2;
    while (pos <= len) {
        if (MatchFrom(1, pos)) {
            found = true;
            start = pos;
            endPosition = m_end;
            m_matchedText = text.mid(pos - 1, m_end - pos);
            break;
        }
        if (placement == FieldStart) {
            const qsizetype tab = text.indexOf(Tab, pos - 1);
            if (tab < 0) break;
            pos = int(tab) + 2;
        } else {
            ++pos;
        }
    }
    m_text = {};
}

int PatternParser::Length() const {
    int length = 0;
    for (int k = 1; k <= Stored(); ++k) {
        const Token& token = m_tokens[k];
        if (token.kind == TEXT)
            length += int(token.text.size());
        else if (token.kind == CHRLST || token.kind == notCHRLST)
            ++length;
    }
    return length;
}

int PatternParser::GroupStartOffset(int groupNo) const {
    int seen = 0;
    for (int k = 1; k <= Stored(); ++k) {
        if (m_tokens[k].kind == STARTGRP && ++seen == groupNo) return m_tokens[k].offset;
    }
    return 0;
}

int PatternParser::GroupEndOffset(int groupNo) const {
    int seen = 0;
    for (int k = 1; k <= Stored(); ++k) {
        if (m_tokens[k].kind != STARTGRP || ++seen != groupNo) continue;
        int depth = 0;
        for (int j = k + 1; j <= Stored(); ++j) {
            if (m_tokens[j].kind == STARTGRP)
                ++depth;
            else if (m_tokens[j].kind == ENDGRP && depth-- == 0)
                return m_tokens[j].offset;
        }
        return 0;
    }
    return 0;
}

void PatternParser::SetGroupStartOffset(int offset) {
    for (int k = Stored(); k >= 1; --k) {
        if (m_tokens[k].kind == STARTGRP) {
            m_tokens[k].offset = offset;
            return;
        }
    }
}

void PatternParser::SetGroupEndOffset(int offset) {
    if (Stored() > 0) m_tokens[Stored()].offset = offset;
}

QString PatternParser::Display() const {
    QString out;
    for (int k = 1; k <= Stored(); ++k) {
        const Token& token = m_tokens[k];
        const qint32 kind = std::clamp<qint32>(token.kind, TEXT, WILDEMPTY);
        out += QLatin1String(KindNames[kind]) + QLatin1Char(' ');
        if (kind == TEXT || kind == CHRLST || kind == notCHRLST)
            out += QLatin1Char('"') + token.text + QLatin1Char('"');
        else
            out += QChar(KindSyntax[kind]);
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace TarnIndex
