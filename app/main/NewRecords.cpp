// A new row of the data-entry grid: its defaults (the indexer's initials and the times, repeated
// heading levels and page from the last record, a maiden-name or automatic entry made from the
// record just finished), and after it was added, the commit of such a second entry or the way
// back to a row whose page was left blank.
#include "app/main/GridSource.h"

#include "app/commands/CommandServices.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"

#include <QDateTime>
#include <algorithm>
#include <utility>

namespace TarnIndex {

namespace {

constexpr int kRepeatedLevels = IndexSettings::LevelCount; // main heading to subheading 6

void SetDefault(Ledger::Fields& fields, int FieldNo, const QVariant& value) {
    fields.Item(FieldNo)->SetDefaultValue(value);
}

// Field `i` of an entry's list, empty when it has fewer.
QString Part(const QStringList& list, int i) {
    return i < list.size() ? list[i] : QString();
}

} // namespace

void MainGridHost::BeforeAppend(bool& /*Cancel*/) {
    m_rows.PreviewFresh = false;
    Ledger::Fields& fields = m_grid.GetFields();
    if (!m_rows.AddingMaidenEntry)
        for (int field = gfMain; field <= gfPage; ++field)
            SetDefault(fields, field, QString());
    TNP7Recordset* cursor = Cursor();
    if (!cursor || cursor->RecordCount() <= 0) return;

    if (ProgramPreferences().MaidenNames && !m_rows.AddingMaidenEntry) {
        if (const auto& parse = Services().ParseMaidenNameEntry) {
            m_rows.MaidenEntryFields.clear();
            m_rows.MaidenEntryPending = parse(m_rows.MaidenEntryFields);
        }
    }

    const QString initials = App::DB() ? App::DB()->UserInitials() : QString();
    const QDateTime now = QDateTime::currentDateTime();
    SetDefault(fields, gfEditor, initials);
    SetDefault(fields, gfCreator, initials);
    SetDefault(fields, gfCreated, now);
    SetDefault(fields, gfEdited, now);
    SetDefault(fields, gfLabel, 0);
    SetDefault(fields, gfRecord, m_grid.ColValue(gfRecord).toInt() + 1);

    // The last record of the view counts with its unsaved edits when it is the current row.
    const auto lastIsCurrentRow = [&] {
        cursor->MoveLast();
        return qint64(cursor->Record()) == m_grid.RowBookmark();
    };
    const auto& repeat = m_settings.RepeatFieldsEnable;
    if (!m_rows.AddingMaidenEntry &&
        std::any_of(repeat.begin(), repeat.end(), [](bool b) { return b; })) {
        QStringList levels;
        if (lastIsCurrentRow()) {
            for (int level = 0; level < kRepeatedLevels; ++level)
                levels << m_grid.ColValue(level + gfMain).toString();
        } else {
            levels = cursor->SplitEntry(cursor->Entry(), smSubheadingLevels);
        }
        for (int level = 0; level < kRepeatedLevels; ++level)
            if (repeat[level]) SetDefault(fields, level + gfMain, Part(levels, level));
    }
    m_rows.AddingMaidenEntry = false;

    if (m_settings.RepeatFieldsEnablePage) {
        QString page = lastIsCurrentRow() ? m_grid.ColValue(gfPage).toString() : cursor->Page();
        if (const auto& check = Services().CheckPageRange) page = check(page);
        SetDefault(fields, gfPage, page);
    }

    if (m_rows.MaidenEntryPending) {
        const QStringList& entry = m_rows.MaidenEntryFields;
        for (int i = 0; i < 3; ++i)
            SetDefault(fields, gfMain + i, Part(entry, i));
        SetDefault(fields, gfMain + 3, QString());
        SetDefault(fields, gfPage, Part(entry, 3));
    }

    if (m_settings.AutoEntryTopic) {
        if (const auto& check = Services().CheckAutoEntry) {
            m_rows.AutoEntryFields.clear();
            if (check(m_rows.AddingAutoEntry, m_rows.AutoEntryFields)) {
                m_rows.AutoEntryPending = true;
                for (int level = 0; level < kRepeatedLevels; ++level)
                    SetDefault(fields, level + gfMain, Part(m_rows.AutoEntryFields, level));
                SetDefault(fields, gfPage, Part(m_rows.AutoEntryFields, kRepeatedLevels));
            }
        }
    }
}

void MainGridHost::Grid_AfterAppend() {
    if (!std::exchange(m_rows.PreviewFresh, false)) RequeryPreview();
    if (m_rows.mBlankPageWarned) {
        m_rows.mBlankPageWarned = false;
        int count = 1;
        m_grid.PreviousRow(count);
        m_grid.LastCell();
    } else if (m_rows.MaidenEntryPending) {
        m_rows.MaidenEntryPending = false;
        m_rows.AddingMaidenEntry = true;
        CommitPendingEntry();
    } else if (m_rows.AutoEntryPending) {
        m_rows.AutoEntryPending = false;
        m_rows.AddingAutoEntry = true;
        CommitPendingEntry();
    } else {
        m_rows.AddingAutoEntry = false;
    }
}

// Saves the new row as filled from its defaults and moves on to a further new row. The grid's
// append asks for the defaults of a new row again before it saves, and an automatic entry's are
// gone by then: the row's headings and locator count as typed, so its own values are saved.
void MainGridHost::CommitPendingEntry() {
    Ledger::Fields& fields = m_grid.GetFields();
    for (int field = gfMain; field <= gfPage; ++field)
        fields.Item(field)->SetModified(true);
    m_grid.SetRowModified(true);
    bool cancel = false;
    m_grid.CommitNewRow(cancel);
    int count = 1;
    m_grid.NextRow(count);
    if (m_hooks.Pane) m_hooks.Pane->Refresh(true);
}

} // namespace TarnIndex
