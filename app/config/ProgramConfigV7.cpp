#include "app/config/ProgramConfigV7.h"

#include "app/config/ConfigValues.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

using platform::db::Database;
using platform::db::Recordset;

namespace {

std::shared_ptr<Recordset> openTable(Database& database, const QString& table) {
    return database.OpenRecordset(table, platform::db::dbOpenTable);
}

void closeQuietly(const std::shared_ptr<Recordset>& recordset) {
    if (!recordset) return;
    try {
        recordset->Close();
    } catch (const platform::Error&) {
    }
}

} // namespace

ProgramConfigV7::~ProgramConfigV7() {
    closeQuietly(m_recordset);
}

void ProgramConfigV7::CloseCfg() {
    if (m_open && m_changed && !m_fromDatabase) writeFile(m_fileName);
    reset();
}

void ProgramConfigV7::CloseFromDatabase() {
    if (m_changed && m_open && m_fromDatabase) {
        m_recordset->Edit();
        m_recordset->Fields(m_field).SetValue(Text());
        m_recordset->Update();
    }
    closeQuietly(m_recordset);
    m_recordset.reset();
    reset();
}

void ProgramConfigV7::EnumSections(QStringList& names) const {
    if (!m_open) return;
    QStringList found;
    for (const QString& line : m_lines)
        if (line.startsWith(u'[') && line.endsWith(u']')) found << line.mid(1, line.size() - 2);
    if (!found.isEmpty()) names = found;
}

bool ProgramConfigV7::GetEntry(const QString& section, const QString& key, QVariant& value,
                               const QVariant& defaultValue, qint16& errorCode) {
    if (!m_open) {
        errorCode = 1;
        return false;
    }
    errorCode = 0;
    bool found = false;
    QString text;
    if (findValue(section, key, text, found)) {
        value = entryValue(text);
        return true;
    }
    qint16 ignored = 0;
    if (!PutEntry(section, key, defaultValue, ignored)) {
        errorCode = found ? 3 : 2;
        return false;
    }
    value = defaultValue;
    return true;
}

bool ProgramConfigV7::OpenCfg(const QString& path, qint16& errorCode) {
    if (m_open) {
        errorCode = 8;
        return false;
    }
    QString failure;
    if (!openFile(path, failure)) {
        platform::MsgBox(failure, platform::vbOKOnly);
        errorCode = 6;
        return false;
    }
    errorCode = 0;
    return true;
}

bool ProgramConfigV7::OpenFromDatabase(Database& database, const QString& tableName,
                                       const QString& fieldName, qint16& errorCode) {
    closeQuietly(m_recordset);
    m_recordset.reset();
    reset();
    m_table = tableName;
    m_field = fieldName;
    try {
        m_recordset = openTable(database, tableName);
    } catch (const platform::Error& e) {
        if (e.Number() != platform::db::dbErrTableMissing ||
            CreateConfigTable(database, tableName, fieldName, m_recordset) != 0) {
            m_recordset.reset();
            errorCode = 6;
            return false;
        }
    }
    try {
        if (m_recordset->BOF() && m_recordset->EOF_()) {
            m_recordset->AddNew();
            m_recordset->Fields(fieldName).SetValue(QStringLiteral(" "));
            m_recordset->Update();
        }
    } catch (const platform::Error&) {
    }
    try {
        m_recordset->MoveFirst();
        if (m_recordset->EOF_()) return false;
        m_fromDatabase = true;
        m_fileName.clear();
        LoadDefData(m_recordset->Fields(fieldName).Value().toString());
        m_open = true;
        errorCode = 0;
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

void ProgramConfigV7::CopyToDatabase(Database& source, Database& target, const QString& tableName,
                                     const QString& fieldName, qint16& errorCode) {
    errorCode = 0;
    std::shared_ptr<Recordset> from;
    std::shared_ptr<Recordset> to;
    try {
        from = openTable(source, tableName);
    } catch (const platform::Error&) {
        errorCode = 11;
        return;
    }
    errorCode = qint16(CreateConfigTable(target, tableName, fieldName, to));
    if (errorCode != 0) {
        closeQuietly(from);
        return;
    }
    try {
        for (from->MoveFirst(); !from->EOF_(); from->MoveNext()) {
            to->AddNew();
            for (int i = 0; i < from->FieldCount() && i < to->FieldCount(); ++i)
                to->SetFieldValue(i, from->FieldValue(i));
            to->Update();
        }
    } catch (const platform::Error&) {
    }
    closeQuietly(from);
    closeQuietly(to);
}

bool ProgramConfigV7::PutEntry(const QString& section, const QString& key, const QVariant& value,
                               qint16& errorCode) {
    Q_UNUSED(errorCode);
    return putText(section, key, ConfigValueText(value));
}

} // namespace TarnIndex
