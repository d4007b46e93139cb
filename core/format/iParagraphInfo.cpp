#include "core/format/iParagraphInfo.h"

#include "core/format/SettingsRecord.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <QStringList>

namespace Galley {

namespace {

const QString kParagraphInfoTag = QStringLiteral("<Para:Rec>");
constexpr int kParagraphInfoFields = 7;

// Line breaks are written as "<lf>" and "<cr>" so the texts stay on the record's one line.
QString EscapeLineBreaks(const QString& text) {
    return platform::Replace(platform::Replace(text, u"\n", u"<lf>"), u"\r", u"<cr>");
}

QString UnescapeLineBreaks(const QString& text) {
    return platform::Replace(platform::Replace(text, u"<cr>", u"\r"), u"<lf>", u"\n");
}

} // namespace

void iParagraphInfo::Initialize() {
    m_styleName = QStringLiteral("Untitled");
    m_spaceBefore = 0;
    m_spaceAfter = 0;
    m_indent = 0;
    m_turnover = 0;
    m_startText.clear();
    m_endText.clear();
}

QString iParagraphInfo::All() const {
    return QStringList{m_styleName,
                       platform::SingleToText(m_spaceBefore),
                       platform::SingleToText(m_spaceAfter),
                       platform::SingleToText(m_indent),
                       platform::SingleToText(m_turnover),
                       EscapeLineBreaks(m_startText),
                       EscapeLineBreaks(m_endText)}
        .join(kParagraphInfoTag);
}

void iParagraphInfo::SetAll(const QString& value) {
    const RecordReader r(value, kParagraphInfoTag, kParagraphInfoFields, ReaderKind::Strict,
                         QStringLiteral("iParagraphInfo"));
    r.Text(0, m_styleName);
    r.Single(1, m_spaceBefore);
    r.Single(2, m_spaceAfter);
    r.Single(3, m_indent);
    r.Single(4, m_turnover);
    m_startText = UnescapeLineBreaks(r.Field(5));
    m_endText = UnescapeLineBreaks(r.Field(6));
}

} // namespace Galley
