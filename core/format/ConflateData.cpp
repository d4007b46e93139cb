#include "core/format/ConflateData.h"

namespace Galley {

namespace {

constexpr int kMaxRangeText = 11;
constexpr int kMaxNumberText = 5;

bool OnlyDigitsAndDashes(const QString& text) {
    for (QChar c : text)
        if (c != u'-' && !(c >= u'0' && c <= u'9')) return false;
    return true;
}

// The parts are digits only and at most five long, so they always fit.
qint32 Number(QStringView part) {
    return part.isEmpty() ? 0 : part.toInt();
}

} // namespace

QString ConflateData::Range() const {
    QString text = QString::number(m_range1);
    if (m_range2 != 0) text += u'-' + QString::number(m_range2);
    return text;
}

void ConflateData::SetRange(const QString& value) {
    m_range1 = 0;
    m_range2 = 0;
    if (value.size() > kMaxRangeText || !OnlyDigitsAndDashes(value)) return;
    const qsizetype dash = value.indexOf(u'-');
    if (dash < 0) {
        if (value.size() <= kMaxNumberText) m_range1 = Number(value);
        return;
    }
    const QStringView first = QStringView(value).left(dash);
    const QStringView second = QStringView(value).mid(dash + 1);
    if (second.contains(u'-') || first.size() > kMaxNumberText || second.size() > kMaxNumberText)
        return;
    m_range1 = Number(first);
    m_range2 = Number(second);
}

} // namespace Galley
