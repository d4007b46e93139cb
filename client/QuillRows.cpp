#include "client/QuillRows.h"

#include "client/QuillArguments.h"

#include <QList>
#include <QStringView>

namespace Quill10 {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

QString BooleanText(bool value) {
    return value ? kTrue : kFalse;
}

// Digits only, within `max`; nothing for an empty text, any other character or, unless
// `padded`, a leading zero.
std::optional<int> Digits(QStringView text, int max, bool padded = false) {
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    if (!padded && text.size() > 1 && text.front() == u'0') return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > max) return std::nullopt;
    return value;
}

void AppendTwoDigits(QString& text, int value) {
    text += QChar(u'0' + value / 10);
    text += QChar(u'0' + value % 10);
}

} // namespace

QString DateText(const QDateTime& value) {
    if (!value.isValid()) return {};
    const QDate date = value.date();
    const QTime time = value.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    QString text;
    text.reserve(24);
    text += QString::number(date.month()) + u'/' + QString::number(date.day()) + u'/' +
            QString::number(date.year()) + u' ' + QString::number(hour12) + u':';
    AppendTwoDigits(text, time.minute());
    text += u':';
    AppendTwoDigits(text, time.second());
    text += time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM");
    return text;
}

std::optional<QDateTime> ParseDateText(QStringView text) {
    if (text.isEmpty()) return QDateTime();
    const auto parts = text.split(u' ');
    if (parts.size() != 3) return std::nullopt;
    const auto date = parts[0].split(u'/');
    const auto time = parts[1].split(u':');
    if (date.size() != 3 || time.size() != 3) return std::nullopt;
    if (time[1].size() != 2 || time[2].size() != 2) return std::nullopt;
    const auto month = Digits(date[0], 12), day = Digits(date[1], 31), year = Digits(date[2], 9999);
    const auto hour = Digits(time[0], 12), minute = Digits(time[1], 59, true),
               second = Digits(time[2], 59, true);
    if (!month || !day || !year || !hour || !minute || !second || *hour == 0) return std::nullopt;
    if (parts[2] != u"AM" && parts[2] != u"PM") return std::nullopt;
    const int hour24 = *hour % 12 + (parts[2] == u"PM" ? 12 : 0);
    const QDate d(*year, *month, *day);
    if (!d.isValid()) return std::nullopt;
    return QDateTime(d, QTime(hour24, *minute, *second));
}

QString IndexRowLine(const IndexRowFields& row) {
    QString line = QString::number(row.Record) + u'\t' + row.Main;
    for (const QString& sub : row.Subs)
        line += u'\t' + sub;
    line += u'\t' + row.Page + u'\t' + QString::number(row.Label) + u'\t' +
            BooleanText(row.Selected) + u'\t' + DateText(row.Created) + u'\t' +
            DateText(row.Edited) + u'\t' + row.Creator + u'\t' + row.Editor;
    return line;
}

std::optional<IndexRowFields> ParseIndexRowLine(QStringView line) {
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() != kIndexRowFields) return std::nullopt;
    IndexRowFields row;
    const auto record = ParseWholeNumber(fields[0]);
    const auto label = ParseLabel(fields[12]);
    const auto created = ParseDateText(fields[14]);
    const auto edited = ParseDateText(fields[15]);
    if (!record || !label || !created || !edited) return std::nullopt;
    if (fields[13] != kTrue && fields[13] != kFalse) return std::nullopt;
    row.Record = *record;
    row.Main = fields[1].toString();
    for (int level = 0; level < 9; ++level)
        row.Subs[size_t(level)] = fields[2 + level].toString();
    row.Page = fields[11].toString();
    row.Label = *label;
    row.Selected = fields[13] == kTrue;
    row.Created = *created;
    row.Edited = *edited;
    row.Creator = fields[16].toString();
    row.Editor = fields[17].toString();
    return row;
}

QString RowChangeLine(const RowChange& change) {
    QList<QStringView> levels = QStringView(change.Entry).split(u'\t');
    while (levels.size() < kRowChangeLevels)
        levels.append(QStringView());
    QString line = QString::number(change.Record);
    for (int level = 0; level < kRowChangeLevels; ++level) {
        line += u'\t';
        line += levels[level];
    }
    line += u'\t' + change.Page + u'\t' + QString::number(change.Label);
    for (bool flag : {change.Selected, change.EntryChanged, change.PageChanged, change.LabelChanged,
                      change.SelectedChanged, change.Deleted})
        line += u'\t' + BooleanText(flag);
    return line;
}

std::optional<RowChange> ParseRowChangeLine(QStringView line) {
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() != kRowChangeFields) return std::nullopt;
    const auto record = ParseWholeNumber(fields[0]);
    const auto label = ParseLabel(fields[9]);
    if (!record || !label) return std::nullopt;
    std::array<bool, 6> flags{};
    for (size_t i = 0; i < flags.size(); ++i) {
        const auto flag = ParseBoolean(fields[10 + qsizetype(i)]);
        if (!flag) return std::nullopt;
        flags[i] = *flag;
    }
    RowChange change;
    change.Record = *record;
    change.Entry = fields[1].toString();
    for (int level = 2; level <= kRowChangeLevels; ++level) {
        change.Entry += u'\t';
        change.Entry += fields[level];
    }
    change.Page = fields[8].toString();
    change.Label = *label;
    change.Selected = flags[0];
    change.EntryChanged = flags[1];
    change.PageChanged = flags[2];
    change.LabelChanged = flags[3];
    change.SelectedChanged = flags[4];
    change.Deleted = flags[5];
    return change;
}

} // namespace Quill10
