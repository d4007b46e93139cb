#include "TextTestSupport.h"

using namespace TarnTextbox;

QString DescribeStyle(const iStyle& style) {
    QString flags;
    if (style.Bold()) flags += u'b';
    if (style.Italic()) flags += u'i';
    if (style.Underline()) flags += u'u';
    if (style.SmallCaps()) flags += u'c';
    if (style.StrikeThru()) flags += u'k';
    if (style.Subscript()) flags += u's';
    if (style.Superscript()) flags += u'p';
    if (style.Unicode()) flags += u't';
    if (style.FontID()) flags += QStringLiteral("f%1").arg(style.FontID());
    if (style.ColorID()) flags += QStringLiteral("y%1").arg(style.ColorID());
    return flags;
}

QString DescribeRuns(const StyleDecoder& decoder) {
    QStringList runs;
    for (const SegmentPtr& run : *decoder.Segments()) {
        const QString flags = DescribeStyle(*run->Style());
        runs << (flags.isEmpty() ? run->Text() : run->Text() + u':' + flags);
    }
    return runs.join(u'|');
}

QString DescribeWords(const StyleDecoder& decoder) {
    QStringList words;
    for (const WordPtr& word : *decoder.Words())
        words << word->Text();
    return words.join(u'|');
}

void BuildRuns(StyleDecoder& decoder, const QString& description) {
    decoder.SetTarnText(QString());
    for (const QString& run : description.split(u'|')) {
        const qsizetype colon = run.lastIndexOf(u':');
        const QString text = colon < 0 ? run : run.left(colon);
        const QString flags = colon < 0 ? QString() : run.mid(colon + 1);
        iStyle style;
        for (qsizetype i = 0; i < flags.size(); ++i) {
            switch (flags[i].unicode()) {
            case 'b':
                style.SetBold(true);
                break;
            case 'i':
                style.SetItalic(true);
                break;
            case 'u':
                style.SetUnderline(true);
                break;
            case 'c':
                style.SetSmallCaps(true);
                break;
            case 'k':
                style.SetStrikeThru(true);
                break;
            case 's':
                style.SetSubscript(true);
                break;
            case 'p':
                style.SetSuperscript(true);
                break;
            case 't':
                style.SetUnicode(true);
                break;
            case 'f':
                style.SetFontID(flags[++i].digitValue());
                break;
            case 'y':
                style.SetColorID(flags[++i].digitValue());
                break;
            }
        }
        decoder.Segments()->Add(text, style);
    }
}
