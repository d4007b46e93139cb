#include "app/aids/AidTable.h"

#include "app/data/ApplicationErrors.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace TarnIndex {

AidTable::AidTable(QString table) : m_name(std::move(table)) {}

AidTable::~AidTable() = default;

std::shared_ptr<Data_Generic> AidTable::SharedDataSrc() {
    if (!m_data) m_data = std::make_shared<Data_Generic>();
    return m_data;
}

bool AidTable::OpenDatabase(AidSteps& Run, const QString& Path) {
    bool opened = false;
    Run.Step([&] { Checked([&] { opened = DataSrc().Open_DB(Path); }); });
    return opened;
}

bool AidTable::Open() const {
    return m_data && m_data->DatabaseObj();
}

void AidTable::Close(Trap Failure) {
    if (!m_data) return;
    if (Failure == Trap::Pending) {
        StepRunner run;
        run.Step([&] { m_data->Close_DB(); });
    } else {
        try {
            m_data->Close_DB();
        } catch (const platform::Error&) {
        }
    }
    m_data.reset();
}

void AidTable::Create(const QString& Columns, const QString& IndexStatement) {
    const auto db = DataSrc().DatabaseObj();
    if (!db) platform::Raise(platform::errObjectNotSet, m_name);
    db->Execute(QStringLiteral("CREATE TABLE [") + m_name + QStringLiteral("] ") + Columns);
    db->Execute(IndexStatement);
}

QVariant AidTable::Field(const QString& Name) {
    const auto rs = m_data ? m_data->RecordsetObj() : nullptr;
    if (!rs) platform::Raise(platform::errObjectNotSet, m_name);
    return rs->Fields(Name).Value();
}

void AidTable::DeleteIncompleteRows(const QString& First, const QString& Second) {
    Data_Generic& data = DataSrc();
    AidSteps run;
    run.Step([&] { Checked([&] { data.MoveFirst(); }); });
    while (!data.TailOFile()) {
        bool incomplete = false;
        const bool read = run.Step([&] {
            incomplete = FieldText(Field(First)).isEmpty() || FieldText(Field(Second)).isEmpty();
        });
        // Deleting moves on by itself; a row that stays, or fails to go, is passed.
        if (read && incomplete && run.Step([&] { Checked([&] { data.Delete(); }); })) continue;
        data.MoveNext();
    }
}

AidTable::Version AidTable::CurrentVersion() {
    const auto db = m_data ? m_data->DatabaseObj() : nullptr;
    if (!db) return {};
    platform::db::Connection& link = db->Link();
    return {&link, link.TableVersion(m_name)};
}

void RaiseAidError(qint32 Code, const QString& Source, qint32 Base) {
    throw platform::Error(Base + Code, Source, Errors::ErrorText(qint16(Code)));
}

void AidSteps::Report(qint32 Code, const QString& Source, qint32 Base) {
    Step([&] { RaiseAidError(Code, Source, Base); });
}

} // namespace TarnIndex
