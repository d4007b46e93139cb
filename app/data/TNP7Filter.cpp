#include "app/data/TNP7Filter.h"

#include "app/data/HeadingPaths.h"
#include "core/text/RecordFields.h"
#include "platform/db/JetSql.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

namespace {

const QString kTNP7FilterTag = QStringLiteral("<Filt:Rec>");
constexpr int kTNP7FilterFieldCount = 33;

bool Digits(const QString& text, int maxLength) {
    if (text.isEmpty() || text.size() > maxLength) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

QString TNP7Filter::DateLiteral(const QString& month, const QString& day, const QString& year) {
    if (!Digits(month, 2) || !Digits(day, 2) || !Digits(year, 4)) return {};
    const QString text = month + u'/' + day + u'/' + year;
    double serial = 0;
    return platform::db::ParseDateLiteral(text, serial) ? text : QString();
}

void TNP7Filter::Initialize() {
    *this = TNP7Filter();
}

bool TNP7Filter::Filtered() const {
    return m_filterOnLabeled || m_filterOnDateCreated || m_filterOnDateEdited ||
           m_filterOnCreator || m_filterOnEditor;
}

bool TNP7Filter::Labeled(qint16 label) const {
    if (label < 1 || label > 9) platform::Raise(platform::errSubscriptOutOfRange);
    return m_labeled[label - 1];
}

void TNP7Filter::SetLabeled(qint16 label, bool value) {
    if (label < 1 || label > 9) platform::Raise(platform::errSubscriptOutOfRange);
    m_labeled[label - 1] = value;
}

QString TNP7Filter::All() const {
    using TarnTextbox::BoolText;
    QStringList f;
    f << BoolText(m_filterOnLabeled);
    for (bool labeled : m_labeled)
        f << BoolText(labeled);
    for (const auto& [on, range] : {std::pair{m_filterOnDateCreated, &m_created},
                                    std::pair{m_filterOnDateEdited, &m_edited}}) {
        f << BoolText(on) << range->fromDay << range->fromMonth << range->fromYear
          << range->fromTime << range->toDay << range->toMonth << range->toYear << range->toTime;
    }
    f << BoolText(m_filterOnCreator) << m_creatorInitials << BoolText(m_filterOnEditor)
      << m_editorInitials << BoolText(m_hideSelectedLabels);
    return f.join(kTNP7FilterTag);
}

void TNP7Filter::SetAll(const QString& value) {
    using TarnTextbox::ReadBool;
    const QStringList f = TarnTextbox::RecordFields(value, kTNP7FilterTag, kTNP7FilterFieldCount);
    ReadBool(f[0], m_filterOnLabeled);
    for (int n = 0; n < 9; ++n)
        ReadBool(f[1 + n], m_labeled[n]);
    int i = 10;
    for (auto [on, range] : {std::pair{&m_filterOnDateCreated, &m_created},
                             std::pair{&m_filterOnDateEdited, &m_edited}}) {
        ReadBool(f[i++], *on);
        for (QString* part :
             {&range->fromDay, &range->fromMonth, &range->fromYear, &range->fromTime, &range->toDay,
              &range->toMonth, &range->toYear, &range->toTime})
            *part = f[i++];
    }
    ReadBool(f[28], m_filterOnCreator);
    m_creatorInitials = f[29];
    ReadBool(f[30], m_filterOnEditor);
    m_editorInitials = f[31];
    ReadBool(f[32], m_hideSelectedLabels);
}

QString TNP7Filter::DateTerm(const QString& column, const DateRange& range) {
    const QString from = DateLiteral(range.fromMonth, range.fromDay, range.fromYear);
    const QString to = DateLiteral(range.toMonth, range.toDay, range.toYear);
    if (from.isEmpty() || to.isEmpty()) return {};
    // The start day is included and the end day excluded, as the filter dialog offers them.
    return QStringLiteral("([%1] >= #%2# AND [%1] < #%3#) ").arg(column, from, to);
}

QString TNP7Filter::SQL() const {
    QString sql;
    if (m_filterOnLabeled) {
        for (int n = 1; n <= 9; ++n) {
            if (!m_labeled[n - 1]) continue;
            if (!sql.isEmpty()) sql += QStringLiteral(" OR ");
            sql += QStringLiteral("[Label] = ") + QString::number(n);
        }
    }
    if (!sql.isEmpty()) {
        if (m_hideSelectedLabels)
            sql = QStringLiteral(" NOT (") + sql + u')';
        else if (m_filterOnCreator || m_filterOnEditor || m_filterOnDateCreated ||
                 m_filterOnDateEdited)
            sql = u'(' + sql + u')';
    }
    auto append = [&sql](const QString& term) {
        if (term.isEmpty()) return;
        if (!sql.isEmpty()) sql += QStringLiteral(" AND ");
        sql += term;
    };
    if (m_filterOnCreator)
        append(QStringLiteral("[Creator] = '") + SqlQuote(m_creatorInitials) + u'\'');
    if (m_filterOnEditor)
        append(QStringLiteral("[Editor] = '") + SqlQuote(m_editorInitials) + u'\'');
    if (m_filterOnDateCreated) append(DateTerm(QStringLiteral("Created"), m_created));
    if (m_filterOnDateEdited) append(DateTerm(QStringLiteral("Edited"), m_edited));
    if (!sql.isEmpty()) sql = u'(' + sql + u')';
    return sql;
}

void TNP7Filter::Clear(bool ClearCriteria) {
    m_filterOnLabeled = false;
    m_filterOnDateCreated = false;
    m_filterOnDateEdited = false;
    m_filterOnCreator = false;
    m_filterOnEditor = false;
    if (!ClearCriteria) return;
    m_labeled.fill(false);
    m_created = {};
    m_edited = {};
    m_creatorInitials.clear();
    m_editorInitials.clear();
    m_hideSelectedLabels = false;
}

} // namespace TarnIndex
