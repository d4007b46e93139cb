#pragma once

#include "app/files/ImportExchange.h"
#include "core/format/iLocatorInfo.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tests {

// A stand-in for the import-run window: keeps the error lines and the gauge, and answers
// Canceled with True from the given poll on.
class RecordingRun : public TarnIndex::ImportRun {
public:
    struct ErrorLine {
        qint32 line;
        QString field;
        QString message;
    };
    bool Canceled() override {
        ++polls;
        return cancelFromPoll > 0 && polls >= cancelFromPoll;
    }
    void WriteError(qint32 LineNumber, const QString& Field, const QString& Message) override {
        errors.push_back({LineNumber, Field, Message});
    }
    void SetProgressMax(qint64 Max) override { progressMax = Max; }
    void SetProgressValue(qint64 Value) override { progressValue = Value; }
    // The error lines as the import error file shows them: "Line: 000012 [field] message".
    QStringList ErrorLines() const {
        QStringList lines;
        for (const ErrorLine& e : errors)
            lines << QStringLiteral("Line: %1 [%2] %3")
                         .arg(e.line, 6, 10, QLatin1Char('0'))
                         .arg(e.field, e.message);
        return lines;
    }

    std::vector<ErrorLine> errors;
    qint64 progressMax = 0;
    qint64 progressValue = 0;
    int polls = 0;
    int cancelFromPoll = 0; // 0: never cancelled
};

// A context whose records are kept in memory, over default locator settings.
struct RecordingContext {
    struct Record {
        QString entry;
        QString page;
        bool operator==(const Record&) const = default;
    };
    RecordingContext() {
        context.LocatorSettings = std::make_shared<Galley::iLocatorInfo>();
        context.AddRecord = [this](const QString& entry, const QString& page) {
            records.push_back({entry, page});
            return qint32(records.size());
        };
    }
    RecordingContext(const RecordingContext&) = delete;
    RecordingContext& operator=(const RecordingContext&) = delete;

    std::vector<Record> records;
    TarnIndex::ExchangeContext context;
};

} // namespace tests
