#include "app/frame/StringRoutines.h"

#include "app/data/ApplicationErrors.h"
#include "core/text/CodeSet.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace TarnIndex::StringRoutines {

namespace {

constexpr QChar kTilde = u'~';

} // namespace

QString EncodeCharCodes(const QString& Text) {
    QString result;
    result.reserve(Text.size());
    for (const QChar c : Text) {
        if (c == kTilde) {
            result += QStringLiteral("~~");
        } else if (c >= u' ' && c <= kTilde) {
            result += c;
        } else {
            bool inPage = false;
            const QByteArray code = platform::ToWindows1252(QStringView(&c, 1), &inPage);
            if (inPage)
                result += kTilde + QString::number(quint8(code.at(0))).rightJustified(3, u'0');
            else
                result += c;
        }
    }
    return result;
}

QString DecodeCharCodes(const QString& Text, int* ErrorNumber) {
    if (ErrorNumber) *ErrorNumber = 0;
    QString result;
    qsizetype at = 0;
    while (at < Text.size()) {
        const qsizetype tilde = Text.indexOf(kTilde, at);
        if (tilde < 0) {
            result += QStringView(Text).mid(at);
            break;
        }
        result += QStringView(Text).mid(at, tilde - at);
        if (tilde + 1 < Text.size() && Text.at(tilde + 1) == kTilde) {
            result += kTilde;
            at = tilde + 2;
            continue;
        }
        const QStringView digits = QStringView(Text).mid(tilde + 1, 3);
        int code = -1;
        if (digits.size() == 3 && std::all_of(digits.begin(), digits.end(), TarnTextbox::IsDigit))
            code = digits.toInt();
        if (code < 0 || code > 255) {
            if (ErrorNumber) *ErrorNumber = aeInvalidCharacterCode;
            return Text;
        }
        result += platform::Chr(code);
        at = tilde + 4;
    }
    return result;
}

QString ReplaceAll(const QString& Text, const QString& Find, const QString& Replacement) {
    return platform::Replace(Text, Find, Replacement);
}

QString ReplacePairedDelimiters(const QString& Text, const QString& OpenDelimiter,
                                const QString& CloseDelimiter, const QString& OpenReplacement,
                                const QString& CloseReplacement) {
    // An empty delimiter is found everywhere, so the pairing would never end.
    if (OpenDelimiter.isEmpty() || CloseDelimiter.isEmpty()) return Text;
    QString text = Text;
    int start = 1;
    while (start <= text.size()) {
        const int openPos = platform::InStr(start, text, OpenDelimiter);
        if (openPos == 0) break;
        const int closeFrom = openPos + int(OpenDelimiter.size());
        if (closeFrom > text.size()) break;
        const int closePos = platform::InStr(closeFrom, text, CloseDelimiter);
        if (closePos == 0) break;
        text = Splice(text, closePos, int(CloseDelimiter.size()), CloseReplacement);
        text = Splice(text, openPos, int(OpenDelimiter.size()), OpenReplacement);
        start = closePos - int(OpenDelimiter.size()) + int(OpenReplacement.size()) +
                int(CloseReplacement.size());
    }
    text = platform::Replace(text, OpenDelimiter, u"");
    return platform::Replace(text, CloseDelimiter, u"");
}

QString SplitField(const QString& Text, int Index, const QString& Delimiter) {
    const QStringList pieces = platform::Split(Text, Delimiter);
    return Index >= 0 && Index < pieces.size() ? pieces.at(Index) : QString();
}

QString Splice(const QString& Text, int Start, int Length, const QString& Insert) {
    return platform::Left(Text, Start - 1) + Insert +
           platform::Right(Text, int(Text.size()) + 1 - Start - Length);
}

void SplitToArray(const QString& Text, const QString& Delimiter, QStringList& Target) {
    Target = platform::Split(Text, Delimiter);
}

} // namespace TarnIndex::StringRoutines
