#include "controls/galley/HeadingEdits.h"

#include "controls/galley/GalleyState.h"
#include "platform/system/Prompts.h"

#include <algorithm>
#include <utility>

namespace Galley {

namespace {

const QLatin1String kSee("see ");
const QLatin1String kSeeAlso("see also ");
// What the host answers for an empty heading level above a filled one.
const QLatin1String kEmptyLevelMarker("<\?\?\?>");

QString PrefixOf(qint32 Kind) {
    return Kind == 2 ? QString(kSeeAlso) : QString(kSee);
}

QString WithoutLeadingSpaces(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace

QString HeadingEdits::Trimmed(const QString& Coded) {
    m_scratch.SetTarnText(Coded, TarnTextbox::soBreakOnFormatBoundries);
    return m_scratch.GetTarnText(TarnTextbox::dfNormal, true, false);
}

QStringList HeadingEdits::SplitLocators(const QString& Text) {
    QStringList items;
    if (Text.isEmpty()) return items;
    for (const QString& piece : Text.split(QLatin1Char(',')))
        items << Trimmed(piece);
    return items;
}

std::vector<std::pair<QString, QString>> HeadingEdits::SplitXrefTargets(const QString& Text,
                                                                        QString& Prefix) {
    std::vector<std::pair<QString, QString>> targets;
    if (Text.isEmpty()) return targets;
    const QStringList pieces = Text.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString item = WithoutLeadingSpaces(pieces[i]);
        if (i == 0 && !item.startsWith(kSee, Qt::CaseInsensitive)) {
            platform::MsgBox(QStringLiteral("You did not start your cross-references with either "
                                            "'see ' or 'see also '. Tarn Index will assume 'see "
                                            "also '. Please change it if that is not what you "
                                            "wanted."),
                             platform::vbInformation, QStringLiteral("Notice"));
            item.prepend(kSeeAlso);
        }
        QString own;
        while (item.startsWith(kSeeAlso, Qt::CaseInsensitive)) {
            own = kSeeAlso;
            item = WithoutLeadingSpaces(item.mid(9));
        }
        while (item.startsWith(kSee, Qt::CaseInsensitive)) {
            own = kSee;
            item = WithoutLeadingSpaces(item.mid(4));
        }
        if (i == 0) Prefix = own;
        targets.emplace_back(own, item.trimmed());
    }
    return targets;
}

QStringList HeadingEdits::SplitCrossReferences(const QString& Text, QString& Prefix) {
    QStringList items;
    for (const auto& target : SplitXrefTargets(Text, Prefix))
        items << target.second;
    return items;
}

QStringList HeadingEdits::CollectHeadingLocators(qint32 CurRecNo, qint32 Level, qint32& Count,
                                                 std::vector<qint32>& RecNos) {
    QString pages;
    QString numbers;
    gleHeadingLevel level = gleHeadingLevel(Level);
    m_s.source.Host().DBQueryAllPages(CurRecNo, level, pages, numbers);
    QStringList result;
    RecNos.clear();
    const QStringList numberList = numbers.split(QLatin1Char('\t'));
    const QStringList fields = pages.isEmpty() ? QStringList() : pages.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].startsWith(kSee, Qt::CaseInsensitive)) continue;
        const qint32 recNo = i < numberList.size() ? numberList[i].toInt() : 0;
        for (const QString& locator : fields[i].split(QLatin1Char(','))) {
            result << locator;
            RecNos.push_back(recNo);
        }
    }
    Count = qint32(result.size()) - 1;
    if (result.isEmpty()) result << QString();
    return result;
}

void HeadingEdits::LoadLocatorRecords(qint32 RecNo, qint32 Level, QString& Pages, QString& Xrefs) {
    Pages.clear();
    Xrefs.clear();
    QString fields;
    QString recNos;
    gleHeadingLevel level = gleHeadingLevel(Level);
    m_s.source.Host().DBQueryAllPages(RecNo, level, fields, recNos);
    m_s.mEditLocators.clear();
    if (fields.isEmpty()) return;
    const QStringList pieces = fields.split(QLatin1Char('\t'));
    const QStringList numbers = recNos.split(QLatin1Char('\t'));
    qint32 firstXrefKind = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        EditLocatorItem item;
        if (piece.startsWith(kSeeAlso, Qt::CaseInsensitive)) {
            item = {2, piece.mid(9)};
        } else if (piece.startsWith(kSee, Qt::CaseInsensitive)) {
            item = {1, piece.mid(4)};
        } else {
            item = {0, piece};
        }
        item.RecNo = i < numbers.size() ? numbers[i].toInt() : 0;
        m_s.mEditLocators.push_back(item);
        if (item.Kind == 0) {
            if (!Pages.isEmpty()) Pages += QLatin1String(", ");
            Pages += item.Text;
            continue;
        }
        if (firstXrefKind == 0) {
            firstXrefKind = item.Kind;
            Xrefs = PrefixOf(item.Kind) + item.Text;
            continue;
        }
        Xrefs += QLatin1String("; ");
        if (item.Kind != firstXrefKind) Xrefs += PrefixOf(item.Kind);
        Xrefs += item.Text;
    }
}

qint32 HeadingEdits::ParseLocatorItems(const QString& Pages, const QString& Xrefs,
                                       std::vector<EditLocatorItem>& Items) {
    Items.clear();
    for (const QString& piece : SplitLocators(Pages))
        Items.push_back({0, piece, 0});
    QString prefix;
    for (const auto& [own, target] : SplitXrefTargets(Xrefs, prefix)) {
        const QString itemPrefix = own.isEmpty() ? prefix : own;
        Items.push_back({itemPrefix == kSeeAlso ? 2 : 1, itemPrefix + target, 0});
    }
    Items.erase(
        std::remove_if(Items.begin(), Items.end(),
                       [](const EditLocatorItem& item) { return item.Text.trimmed().isEmpty(); }),
        Items.end());
    return qint32(Items.size()) - 1;
}

qint32 HeadingEdits::RemoveLocatorItem(std::vector<EditLocatorItem>& Items, qint32 Index) {
    if (Items.size() < 2) {
        Items.assign(1, EditLocatorItem());
        return -1;
    }
    Items.erase(Items.begin() + Index);
    return qint32(Items.size()) - 1;
}

QString HeadingEdits::RecordText(const EditLocatorItem& Item) {
    return Item.Kind == 0 ? Item.Text : PrefixOf(Item.Kind) + Item.Text;
}

QString HeadingEdits::ConvertCase(gleConversionTypes Action, const QString& Text, int SelStart,
                                  int SelLength) {
    using TarnTextbox::CaseChange;
    static const std::pair<gleConversionTypes, CaseChange> changes[] = {
        {glToUpper, CaseChange::Upper},
        {glToLower, CaseChange::Lower},
        {glFirstToUpper, CaseChange::FirstToUpper},
        {glFirstToLower, CaseChange::FirstToLower},
        {glChangeCase, CaseChange::Swap},
        {glTitleCase, CaseChange::Title},
        {glInitialCap, CaseChange::InitialCap}};
    for (const auto& [action, change] : changes)
        if (action == Action)
            return m_scratch.ApplyCaseChange(change, Text, SelStart,
                                             SelLength == 0 ? -1 : SelLength);
    return QString();
}

QString HeadingEdits::CutEntryAtLevel(const QString& Entry, qint32 Level) {
    if (Entry.isEmpty()) return QString();
    return Entry.split(QLatin1Char('\t')).mid(0, qMax(Level, 0) + 1).join(QLatin1Char('\t'));
}

QString HeadingEdits::RawEntryPath(qint32 Level) const {
    QStringList levels = CutEntryAtLevel(m_s.source.QueryEntry(), Level).split(QLatin1Char('\t'));
    for (QString& level : levels) {
        if (level == kEmptyLevelMarker) level.clear();
    }
    return levels.join(QLatin1Char('\t'));
}

qint32 HeadingEdits::ClosestRecord(const QString& Path) {
    return m_s.source.FindClosestEntry(Path) ? m_s.source.QueryRecord() : 0;
}

qint32 HeadingEdits::UpdateLocatorRecords(const QString& Path, qint32 RecNo, const QString& Text,
                                          bool IsXref) {
    RecordSource& src = m_s.source;
    std::vector<EditLocatorItem> oldItems;
    for (const EditLocatorItem& item : m_s.mEditLocators) {
        if ((item.Kind != 0) == IsXref && !item.Text.isEmpty()) oldItems.push_back(item);
    }
    std::vector<EditLocatorItem> newItems;
    ParseLocatorItems(IsXref ? QString() : Text, IsXref ? Text : QString(), newItems);
    if (oldItems.empty() || newItems.empty()) return 0;
    for (size_t i = 0; i < oldItems.size();) {
        const QString oldText = RecordText(oldItems[i]);
        auto match = std::find_if(newItems.begin(), newItems.end(),
                                  [&](const auto& n) { return n.Text == oldText; });
        if (match == newItems.end()) {
            ++i;
            continue;
        }
        newItems.erase(match);
        oldItems.erase(oldItems.begin() + qsizetype(i));
    }
    while (!oldItems.empty()) {
        if (newItems.empty()) {
            for (EditLocatorItem& item : oldItems)
                src.Host().DBDeleteRecord(item.RecNo);
            break;
        }
        // A record the host no longer finds is left as it is; its new text is added instead.
        if (src.FindRecord(oldItems.front().RecNo)) {
            QString value = newItems.front().Text;
            src.Host().DBEditPageField(oldItems.front().RecNo, value);
            newItems.erase(newItems.begin());
        }
        oldItems.erase(oldItems.begin());
    }
    if (!newItems.empty()) {
        for (const EditLocatorItem& item : newItems) {
            QString entry = Path;
            QString page = item.Text;
            qint32 newRecNo = 0;
            src.Host().DBAddEntry(entry, page, newRecNo);
        }
        src.Host().DBRequeryRecordset();
    }
    const qint32 closest = ClosestRecord(Path);
    return closest ? closest : RecNo;
}

qint32 HeadingEdits::AddLocatorRecords(const QString& Path, const QString& Text, bool IsXref) {
    std::vector<EditLocatorItem> items;
    ParseLocatorItems(IsXref ? QString() : Text, IsXref ? Text : QString(), items);
    for (const EditLocatorItem& item : items) {
        QString entry = Path;
        QString page = item.Text;
        qint32 newRecNo = 0;
        m_s.source.Host().DBAddEntry(entry, page, newRecNo);
    }
    m_s.source.Host().DBRequeryRecordset();
    return ClosestRecord(Path);
}

qint32 HeadingEdits::DeleteLocatorRecords(const QString& Path, bool IsXref) {
    for (EditLocatorItem item : m_s.mEditLocators) {
        if ((item.Kind != 0) == IsXref && item.RecNo != 0)
            m_s.source.Host().DBDeleteRecord(item.RecNo);
    }
    return ClosestRecord(Path);
}

qint32 HeadingEdits::DeleteHeadingRecords(qint32 RecNo, qint32 Level) {
    RecordSource& src = m_s.source;
    if (!src.FindRecord(RecNo)) return 0;
    const QString key = RawEntryPath(Level);
    // The heading's own records come first among its records: start there, and stop at the
    // first record of another heading, at the end, or when a deletion leaves the host where
    // it was.
    if (!src.FindClosestEntry(key)) return 0;
    while (!src.QueryEOF() && RawEntryPath(9) == key) {
        qint32 current = src.QueryRecord();
        const qint32 deleted = current;
        src.Host().DBDeleteRecord(current);
        if (src.QueryRecord() == deleted) break;
    }
    return src.QueryRecord();
}

qint32 HeadingEdits::DropBlankNewHeadingRecord(qint32 RecNo, qint32 Level, qint32& NewRecNo) {
    RecordSource& src = m_s.source;
    if (NewRecNo == 0 || !src.FindRecord(RecNo)) return RecNo;
    const QString key = RawEntryPath(Level);
    if (!src.FindRecord(NewRecNo) || RawEntryPath(9) != key || !src.QueryField(11).isEmpty())
        return RecNo;
    src.Host().DBDeleteRecord(NewRecNo);
    NewRecNo = 0;
    const qint32 closest = ClosestRecord(key);
    return closest ? closest : RecNo;
}

bool HeadingEdits::ReconcileLocators(const QString& Path, qint32 Level, qint32& RecNo,
                                     const QString& OrigPages, const QString& OrigXrefs,
                                     const QString& NewPages, const QString& NewXrefs) {
    const bool wasL = !OrigPages.isEmpty();
    const bool wasX = !OrigXrefs.isEmpty();
    const bool isL = !NewPages.isEmpty();
    const bool isX = !NewXrefs.isEmpty();
    if (!wasL && !wasX && !isL && !isX) return false;
    auto add = [&](bool xref) {
        RecNo = AddLocatorRecords(Path, xref ? NewXrefs : NewPages, xref);
    };
    auto update = [&](bool xref) {
        RecNo = UpdateLocatorRecords(Path, RecNo, xref ? NewXrefs : NewPages, xref);
    };
    auto remove = [&](bool xref) { RecNo = DeleteLocatorRecords(Path, xref); };
    if (!isL && !isX) {
        RecNo = DeleteHeadingRecords(RecNo, Level);
        return true;
    }
    // Locators first, except where only cross-references are added to a heading that had
    // neither, as the table of cases orders them.
    if (!wasL && !wasX) {
        if (isX) add(true);
        if (isL) add(false);
    } else if (!wasL) {
        if (isL) add(false);
        if (isX)
            update(true);
        else
            remove(true);
    } else if (!wasX) {
        if (isL)
            update(false);
        else
            remove(false);
        if (isX) add(true);
    } else if (!isL) {
        remove(false);
        update(true);
    } else if (!isX) {
        remove(true);
        update(false);
    } else {
        update(false);
        update(true);
    }
    return true;
}

} // namespace Galley
