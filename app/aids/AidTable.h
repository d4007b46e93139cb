#pragma once

#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "app/data/StepRunner.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

namespace TarnIndex {

class AidSteps;

// What every aid class does with its table: a table wrapper of its own, created on first use,
// its creation by two statements, its change counter, and the reporting of the application
// error codes as the pending error.
class AidTable {
public:
    explicit AidTable(QString table);
    ~AidTable();

    const QString& Name() const { return m_name; }
    Data_Generic& DataSrc() { return *SharedDataSrc(); }
    // The wrapper, created on first use, for a caller that shares its record set.
    std::shared_ptr<Data_Generic> SharedDataSrc();
    bool HasData() const { return bool(m_data); }
    // Opens the database at Path on the wrapper as a step of Run; true when it opened.
    bool OpenDatabase(AidSteps& Run, const QString& Path);
    // True when the wrapper has a database open.
    bool Open() const;
    // Closes the wrapper's database and releases the wrapper; a failing close is passed over.
    // Trapping, it starts by clearing the pending error and leaves the failure pending;
    // otherwise the pending error stays as it was.
    enum class Trap { Pending, Silent };
    void Close(Trap Failure = Trap::Pending);

    // A field of the wrapper's current row; error 91 when no record set is open, the engine's
    // error (3021 no current record) when there is no current row.
    QVariant Field(const QString& Name);

    // Deletes, walking the wrapper's record set from its first row, every row whose field First
    // or Second is empty or missing; failing steps are passed over and the last stays pending.
    void DeleteIncompleteRows(const QString& First, const QString& Second);

    // Runs the CREATE TABLE statement (the column list follows the bracketed name) and, only
    // when it succeeded, the CREATE INDEX statement on the wrapper's database; a failure is
    // thrown.
    void Create(const QString& Columns, const QString& IndexStatement);

    // The table's change counter on the wrapper's connection; it moves with every change made
    // in the program to the file, so a copy of the rows kept with it is current while it stands.
    struct Version {
        const void* Connection = nullptr;
        quint64 Number = 0;
        bool operator==(const Version&) const = default;
    };
    Version CurrentVersion();

private:
    QString m_name;
    std::shared_ptr<Data_Generic> m_data;
};

// Runs a call of a guarded wrapper member as a step: the failure the member left pending is
// thrown, so the caller's StepRunner keeps it.
template <typename F> void Checked(F&& call) {
    call();
    const PendingErrorInfo& pending = PendingError();
    if (pending.Number != 0)
        throw platform::Error(pending.Number, pending.Source, pending.Description);
}

// An application error as a failure: the number is Code plus Base, the description the code's
// text.
[[noreturn]] void RaiseAidError(qint32 Code, const QString& Source, qint32 Base = 0);

// The steps of an aid operation that goes on past failing steps (a StepRunner that also tells
// the number of the last failure).
class AidSteps {
public:
    template <typename F> bool Step(F&& step) {
        return m_run.Step([&] {
            try {
                step();
            } catch (const platform::Error& e) {
                m_last = e.Number();
                throw;
            }
        });
    }
    bool Failed() const { return m_run.Failed(); }
    int LastNumber() const { return m_last; }
    void Forget() {
        m_run.Forget();
        m_last = 0;
    }
    // Makes the application error the last failure, which the operation leaves pending.
    void Report(qint32 Code, const QString& Source, qint32 Base = 0);

private:
    StepRunner m_run;
    int m_last = 0;
};

} // namespace TarnIndex
