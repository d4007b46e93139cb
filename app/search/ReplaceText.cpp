#include "app/search/ReplaceText.h"

#include "controls/findreplace/model/iReplaceData.h"
#include "core/text/cReplaceData.h"
#include "core/text/iStyle.h"

namespace TarnIndex {

using namespace TarnFindReplace;

namespace {

// `text` between the on-code and the off-code of one attribute ("/b1" ... "/b0").
QString Wrapped(const QString& text, QLatin1Char code, const QString& on, const QString& off) {
    const QString slash = QStringLiteral("/") + code;
    return slash + on + text + slash + off;
}

} // namespace

QString FillPatternGroups(const QString& replacement, const std::function<QString(int)>& groupText,
                          const QString& fieldText) {
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (c == u'{' && i + 2 < replacement.size() && replacement.at(i + 2) == u'}' &&
            replacement.at(i + 1) >= u'0' && replacement.at(i + 1) <= u'9') {
            const int n = replacement.at(i + 1).unicode() - u'0';
            out += n == 0 ? fieldText : groupText(n);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QString MaintainCase(const QString& replacement, const QString& foundText) {
    if (foundText.isEmpty() || replacement.isEmpty()) return replacement;
    const QChar first = foundText.at(0);
    const bool asciiLetter = (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z');
    if (!asciiLetter || replacement != replacement.toLower()) return replacement;
    const bool capital = first == first.toUpper();
    const bool capitals =
        capital && foundText.size() >= 2 && foundText.at(1) == foundText.at(1).toUpper();
    QString out = replacement;
    if (capitals) {
        for (QChar& ch : out)
            ch = ch.toUpper();
    } else {
        out[0] = capital ? out.at(0).toUpper() : out.at(0).toLower();
    }
    return out;
}

QString ApplyFoundStyle(const QString& replacement, const TarnTextbox::iStyle& found,
                        const iReplaceData& line) {
    QString out = replacement;
    if (line.AnyStyle()) {
        const std::pair<bool, char> codes[] = {{found.Bold(), 'b'},      {found.Italic(), 'i'},
                                               {found.Underline(), 'u'}, {found.Superscript(), 'p'},
                                               {found.Subscript(), 's'}, {found.StrikeThru(), 'k'}};
        for (const auto& [on, code] : codes) {
            if (on) out = Wrapped(out, QLatin1Char(code), QStringLiteral("1"), QStringLiteral("0"));
        }
    }
    if (line.FontChoice() == rfcDontChange && found.FontID() != 0)
        out = Wrapped(out, QLatin1Char('f'), QString::number(found.FontID()), QStringLiteral("0"));
    if (line.Special() == rsaDontChange && found.ColorID() != 0)
        out = Wrapped(out, QLatin1Char('y'), QString::number(found.ColorID()), QStringLiteral("0"));
    return out;
}

void FillReplaceStyleData(TarnTextbox::cReplaceData& data, const iReplaceData& line) {
    data.DontChangeStyle = line.AnyStyle();
    data.DontChangeFont = line.FontChoice() == rfcDontChange;
    data.DontChangeColor = line.Special() == rsaDontChange;
    data.Bold = line.Bold();
    data.Italic = line.Italic();
    data.Underline = line.Underline();
    data.StrikeOut = line.Strikethru();
    data.Superscript = line.Superscript();
    data.Subscript = line.Subscript();
    if (line.FontChoice() != rfcDontChange) data.FontID = int(line.FontChoice()) - 1;
    if (line.Special() != rsaDontChange) data.ColorID = int(line.Special()) - 1;
}

} // namespace TarnIndex
