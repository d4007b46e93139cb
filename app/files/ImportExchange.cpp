#include "app/files/ImportExchange.h"

#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RegularFile.h"

#include <QFile>
#include <QSaveFile>

namespace TarnIndex {

std::vector<QByteArrayView> SplitExchangeLines(QByteArrayView Bytes) {
    if (Bytes.startsWith("\xEF\xBB\xBF")) Bytes = Bytes.sliced(3);
    std::vector<QByteArrayView> lines;
    const char* data = Bytes.data();
    const qsizetype size = Bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(data + start, i - start);
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < size) lines.emplace_back(data + start, size - start);
    return lines;
}

// The context over the open index.
ExchangeContext MakeExchangeContext(TNP7Recordset& Grid, Undo& UndoObj, int SubheadingLevels,
                                    const Galley::iLocatorInfo& LocatorSettings,
                                    Translations* TranslationTable) {
    ExchangeContext context;
    context.Records = &Grid;
    // The run's undo step holds the one transaction that makes the import all or nothing. A NUL
    // character in a file's field stands for nothing a record can hold: it is dropped, as the
    // readers turn other characters a field cannot hold into ones it can, and the text after it
    // stays.
    const auto add = [&Grid, &UndoObj](const QString& Entry, const QString& Page,
                                       const RecordStamps* Stamps) {
        const QVariantList added = Grid.AddEntryInRun(QString(Entry).remove(QChar(u'\0')),
                                                      QString(Page).remove(QChar(u'\0')), Stamps);
        UndoObj.AddUndoRecordFromValues(added, 0, false);
        return added.value(colRecord).toInt();
    };
    context.AddRecord = [add](const QString& Entry, const QString& Page) {
        return add(Entry, Page, nullptr);
    };
    context.AddStampedRecord = [add](const QString& Entry, const QString& Page,
                                     const RecordStamps& Stamps) {
        return add(Entry, Page, &Stamps);
    };
    context.SubheadingLevels = SubheadingLevels;
    // The record text holds every setting, sections and cross-reference styles included.
    context.LocatorSettings = std::make_shared<Galley::iLocatorInfo>();
    context.LocatorSettings->SetAll(LocatorSettings.All());
    context.Locators = std::make_shared<Galley::cLocators>();
    Galley::cLocators& locators = *context.Locators;
    for (int i = 1; i <= Galley::iLocatorInfo::SectionCount; ++i)
        locators.Section(i)->SetAll(context.LocatorSettings->SectionInfo(i)->All());
    locators.SetCombineRuns(LocatorSettings.CombineRuns());
    locators.SetConsumePagesInRange(LocatorSettings.ConsumePagesInRange());
    locators.SetPageRangeStyle(Galley::PageRunStyles(LocatorSettings.RangeStyle()));
    locators.SetConflateDataFromString(LocatorSettings.GetConflateDataAsString());
    // Parsing a locator needs the index's sorting object (its rules for numerals and letters).
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    locators.SetSorting(db && db->SortingObj() ? db->SortingObj()
                                               : std::make_shared<Galley::Sorting>());
    context.TranslationTable = TranslationTable;
    return context;
}

ImportStepOutcome RunImportStep(Undo& UndoObj, const std::function<bool()>& Read,
                                QString& Failure) {
    UndoScope step(UndoObj, uaRecordsAdded, QStringLiteral("Import Records"), -1, hlUnknownLevel,
                   false);
    try {
        if (!Read()) return ImportStepOutcome::Failed;
    } catch (const platform::Error& e) {
        Failure = e.Description();
        return ImportStepOutcome::Raised;
    } catch (const std::exception& e) {
        Failure = QString::fromLocal8Bit(e.what());
        return ImportStepOutcome::Raised;
    }
    step.End();
    return ImportStepOutcome::Kept;
}

QStringList ExportFieldNames(int SubheadingLevels) {
    QStringList names{QStringLiteral("Main")};
    for (int i = 1; i <= SubheadingLevels; ++i)
        names << QStringLiteral("Sub%1").arg(i);
    names << QStringLiteral("Page");
    return names;
}

QString ExchangeText(const ExchangeContext& Context, const QString& Text, bool IsPageField) {
    return Context.Translate ? Context.Translate(Text, IsPageField) : Text;
}

bool ReadExchangeFile(const QString& Path, QByteArray& Bytes, QString& Error) {
    platform::FileReadResult read = platform::ReadRegularFile(Path);
    if (!read.Ok()) {
        Error = Path + QStringLiteral(": ") + platform::FileReadErrorText(read);
        return false;
    }
    Bytes = std::move(read.Bytes);
    return true;
}

bool WriteExchangeFile(const QString& Path, const QByteArray& Bytes, QString& Error) {
    QSaveFile file(Path);
    if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit())
        return true;
    Error = Path + QStringLiteral(": ") + file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace TarnIndex
