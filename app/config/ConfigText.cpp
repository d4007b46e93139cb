#include "app/config/ConfigText.h"

#include "app/config/ConfigValues.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QFile>
#include <QSaveFile>

namespace TarnIndex {

namespace {

const QString kConfigTextSource = QStringLiteral("Configuration");

// A value holding a line break is stored escaped, so that it stays on its line.
constexpr QStringView kLineBreaks = u"\r\n";

bool isHeader(const QString& line) {
    return line.startsWith(u'[');
}

} // namespace

ConfigText::ConfigText() {
    reset();
}

ConfigText::~ConfigText() = default;

QString ConfigText::Text() const {
    QString text;
    for (const QString& line : m_lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void ConfigText::FindSection(const QString& section, bool& found) {
    const QString header = QLatin1Char('[') + platform::UCase(section) + QLatin1Char(']');
    for (m_current = 0; m_current < m_lines.size(); ++m_current) {
        const QString& line = m_lines[m_current];
        if (isHeader(line) && platform::UCase(line) == header) {
            found = true;
            return;
        }
    }
    found = false;
}

bool ConfigText::findEntryText(const QString& key, QString& value, bool& found) {
    const QString wanted = platform::UCase(key);
    found = false;
    while (++m_current < m_lines.size()) {
        const QString& line = m_lines[m_current];
        if (isHeader(line)) break;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        if (platform::UCase(QStringView(line).left(equals)) == wanted) {
            value = UnescapeConfigText(line.mid(equals + 1));
            found = true;
            break;
        }
    }
    if (m_current > m_lines.size()) m_current = int(m_lines.size());
    return found;
}

bool ConfigText::findValue(const QString& section, const QString& key, QString& value,
                           bool& sectionFound) {
    FindSection(section, sectionFound);
    bool found = false;
    return sectionFound && findEntryText(key, value, found);
}

QVariant ConfigText::entryValue(const QString& text) {
    if (text == QLatin1String("True")) return true;
    if (text == QLatin1String("False")) return false;
    return text;
}

void ConfigText::FindEntry(const QString& key, QVariant& value, bool& found) {
    QString text;
    if (findEntryText(key, text, found)) value = entryValue(text);
}

bool ConfigText::putText(const QString& section, const QString& key, const QString& text) {
    m_changed = true;
    if (!m_open) return false;
    const QString entry = key + QLatin1Char('=') + EscapeConfigText(text, kLineBreaks);
    bool found = false;
    FindSection(section, found);
    if (!found) {
        m_lines << QString() << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return true;
    }
    QString ignored;
    if (findEntryText(key, ignored, found)) {
        m_lines[m_current] = entry;
        return true;
    }
    FindSection(section, found);
    while (++m_current < m_lines.size()) {
        const QString& line = m_lines[m_current];
        if (line.isEmpty() || isHeader(line)) {
            m_lines.insert(m_current, entry);
            return true;
        }
    }
    m_lines << entry;
    return true;
}

void ConfigText::LoadDefData(const QString& text) {
    m_lines.clear();
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(QLatin1String("\r\n"), from)) >= 0; from = at + 2)
        m_lines << text.mid(from, at - from);
    if (from < text.size()) m_lines << text.mid(from);
}

void ConfigText::DeleteEntry(const QString& section, const QString& key, qint16& status) {
    if (!m_open) {
        status = 1;
        return;
    }
    status = 0;
    bool found = false;
    FindSection(section, found);
    if (!found) return;
    QString ignored;
    if (findEntryText(key, ignored, found)) m_lines.removeAt(m_current);
}

bool ConfigText::Create(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool ConfigText::SaveAsFile(const QString& path) {
    if (!m_open) return true;
    try {
        writeFile(path);
    } catch (const platform::Error&) {
        return false;
    }
    return true;
}

bool ConfigText::openFile(const QString& path, QString& failure) {
    m_open = false;
    m_changed = false;
    QFile file(path);
    if (!file.exists())
        failure = platform::Error::StandardDescription(platform::errFileNotFound);
    else if (!file.open(QIODevice::ReadOnly))
        failure = file.errorString();
    if (!failure.isEmpty()) {
        reset();
        return false;
    }
    m_lines = platform::SplitLines(platform::DecodeTextFile(file.readAll()));
    if (m_lines.isEmpty()) m_lines << QString();
    m_fileName = path;
    m_fromDatabase = false;
    m_open = true;
    return true;
}

void ConfigText::writeFile(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(platform::EncodeTextFile(Text())) < 0 ||
        !file.commit())
        platform::Raise(platform::errPathFileAccess, kConfigTextSource,
                        QStringLiteral("The configuration file \"%1\" could not be written: %2")
                            .arg(path, file.errorString()));
}

void ConfigText::reset() {
    m_open = false;
    m_changed = false;
    m_fromDatabase = false;
    m_fileName.clear();
    m_lines = QStringList{QString()};
    m_current = 0;
}

int CreateConfigTable(platform::db::Database& database, const QString& table, const QString& field,
                      std::shared_ptr<platform::db::Recordset>& opened) {
    try {
        database.Execute(QStringLiteral("CREATE TABLE [%1] (%2 longtext)").arg(table, field));
    } catch (const platform::Error&) {
        return 9;
    }
    try {
        opened = database.OpenRecordset(table, platform::db::dbOpenTable);
    } catch (const platform::Error&) {
        return 10;
    }
    return 0;
}

} // namespace TarnIndex
