#include "app/config/Indexv6Config.h"

#include "app/config/ConfigValues.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/jet/JetDatabase.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

namespace {

const QString kInternalDatabase = QStringLiteral("Internal database");

bool textAsIs(const QString& text, QString& setting) {
    setting = text;
    return true;
}

} // namespace

void Indexv6Config::configurationError(ApplicationError code) {
    m_lastError = platform::Error(vbObjectError + code, QStringLiteral("Configuration"),
                                  Errors::ErrorText(code));
}

void Indexv6Config::CloseCfg() {
    const bool write = m_changed && m_open && !m_fromDatabase;
    const QString path = m_fileName;
    bool written = true;
    if (write) {
        try {
            writeFile(path);
        } catch (const platform::Error&) {
            written = false;
        }
    }
    reset();
    if (!written) configurationError(aeConfigFileNotWritten);
}

void Indexv6Config::CloseFromDatabase() {
    reset();
}

void Indexv6Config::FindSingle(const QString& key, float& value, bool& found) {
    QString text;
    if (findEntryText(key, text, found)) LeadingNumberToSingle(text, value);
}

template <typename T, typename Convert>
bool Indexv6Config::getTyped(const QString& section, const QString& key, T& setting,
                             const QString& defaultValue, Convert convert) {
    if (!m_open) {
        configurationError(aeConfigNotOpen);
        return false;
    }
    bool found = false;
    QString text;
    if (findValue(section, key, text, found)) {
        if (convert(text, setting)) return true;
        putText(section, key, defaultValue);
        return false;
    }
    if (!putText(section, key, defaultValue)) {
        configurationError(found ? aeConfigKeyNotAdded : aeConfigSectionNotAdded);
        return false;
    }
    convert(defaultValue, setting);
    return true;
}

bool Indexv6Config::GetEntry(const QString& section, const QString& key, QString& setting,
                             const QString& defaultValue) {
    return getTyped(section, key, setting, defaultValue, textAsIs);
}

bool Indexv6Config::GetEntry(const QString& section, const QString& key, bool& setting,
                             const QString& defaultValue) {
    return getTyped(section, key, setting, defaultValue, ConfigTextToFlag);
}

bool Indexv6Config::GetEntry(const QString& section, const QString& key, qint16& setting,
                             const QString& defaultValue) {
    return getTyped(section, key, setting, defaultValue, ConfigTextToWhole16);
}

bool Indexv6Config::GetEntry(const QString& section, const QString& key, qint32& setting,
                             const QString& defaultValue) {
    return getTyped(section, key, setting, defaultValue, ConfigTextToWhole32);
}

bool Indexv6Config::GetEntry(const QString& section, const QString& key, float& setting,
                             const QString& defaultValue) {
    return getTyped(section, key, setting, defaultValue, ConfigTextToNumber);
}

bool Indexv6Config::GetSingle(const QString& section, const QString& key, float& value,
                              float defaultValue, qint16& status) {
    if (!m_open) {
        status = 1;
        return false;
    }
    status = 0;
    bool found = false;
    QString text;
    if (findValue(section, key, text, found)) {
        if (LeadingNumberToSingle(text, value)) return true;
        putText(section, key, LeadingNumberText(defaultValue));
        return false;
    }
    if (!putText(section, key, LeadingNumberText(defaultValue))) {
        status = found ? 3 : 2;
        return false;
    }
    value = defaultValue;
    return true;
}

bool Indexv6Config::OpenCfg(const QString& path) {
    if (m_open) return false;
    QString failure;
    return openFile(path, failure);
}

bool Indexv6Config::OpenFromDatabase(const platform::JetDatabase& database,
                                     const QString& tableName, const QString& fieldName,
                                     qint16& status) {
    m_table = tableName;
    m_field = fieldName;
    m_changed = false;
    if (m_open) {
        status = 8;
        return false;
    }
    m_fileName.clear();
    // A missing table or an empty one reads as the row of one blank that the writing version
    // would have added.
    QString text = QStringLiteral(" ");
    try {
        if (database.HasTable(tableName)) {
            const auto rows = database.OpenTable(tableName);
            if (!rows->AtEnd()) {
                const platform::JetValue& value = rows->Field(fieldName);
                text = value.IsNull() ? QString() : value.ToText();
            }
        }
    } catch (const platform::Error&) {
        status = 6;
        return false;
    }
    LoadDefData(text);
    m_fileName = kInternalDatabase;
    m_fromDatabase = true;
    m_open = true;
    status = 0;
    return true;
}

void Indexv6Config::OpenInMemory(const QString& text) {
    reset();
    LoadDefData(text);
    m_open = true;
}

bool Indexv6Config::CopyToDatabase(const platform::JetDatabase& source,
                                   platform::db::Database& target, const QString& tableName,
                                   const QString& fieldName, qint16& status) {
    status = 0;
    std::unique_ptr<platform::JetRecordset> rows;
    try {
        rows = source.OpenTable(tableName);
    } catch (const platform::Error&) {
        status = 11;
        return false;
    }
    std::shared_ptr<platform::db::Recordset> to;
    status = qint16(CreateConfigTable(target, tableName, fieldName, to));
    if (status != 0) return false;
    try {
        for (; !rows->AtEnd(); rows->MoveNext()) {
            to->AddNew();
            for (int i = 0; i < rows->Columns().size() && i < to->FieldCount(); ++i) {
                const platform::JetValue& value = rows->Field(i);
                to->SetFieldValue(i, value.IsNull() ? QVariant() : QVariant(value.ToText()));
            }
            to->Update();
        }
        to->Close();
    } catch (const platform::Error&) {
    }
    return false;
}

void Indexv6Config::PutEntry(const QString& section, const QString& key, const QVariant& value) {
    if (!putText(section, key, ConfigValueText(value))) configurationError(aeConfigKeyNotAdded);
}

void Indexv6Config::PutSingle(const QString& section, const QString& key, float value) {
    if (!putText(section, key, LeadingNumberText(value))) configurationError(aeConfigKeyNotAdded);
}

} // namespace TarnIndex
