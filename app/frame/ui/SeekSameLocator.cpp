// The seek for the next locator of the same heading: a walk of the "Preview" view from the grid's
// current record.
#include "app/frame/ui/SeekSameLocator.h"

#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "controls/grid/Ledger.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <optional>

namespace TarnIndex::Application {

namespace {

// The record number and heading levels of the cursor's record.
struct Heading {
    qint32 record = 0;
    LevelArray levels;
};

Heading Read(TNP7Recordset& view, StepRunner& run) {
    Heading heading;
    QString page;
    run.Step([&] { view.RecToPage(heading.record, heading.levels, page); });
    heading.levels.resize(7);
    return heading;
}

// Whether the two headings agree, exactly, on every level to `deepest`.
bool SameHeading(const LevelArray& a, const LevelArray& b, int deepest) {
    for (int level = 0; level <= deepest && level < a.size(); ++level)
        if (a[level] != b[level]) return false;
    return true;
}

} // namespace

void SeekSameLocator(Ledger::Ledger& Grid, bool Backward) {
    StepRunner run;
    run.Step([&] { Grid.CommitAll(); });
    TNP7Recordset* view = App::PreviewRS().get();
    std::optional<QVariant> found;
    {
        platform::WaitCursor wait;
        if (view && view->IsOpen()) {
            run.Step([&] { view->SetBookmark(QVariant(qint32(Grid.RowBookmark()))); });
            const Heading start = Read(*view, run);
            const int deepest = App::DB() ? App::DB()->SubheadingLevels() : 0;
            qint64 steps = 0;
            run.Step([&] { steps = view->RecordCount(); });
            // One step per record of the view at most: a start record the walk never meets
            // again (not in the view, unreadable) ends it there instead of circling for ever.
            for (qint64 step = 0; step < steps; ++step) {
                run.Step([&] {
                    if (Backward) {
                        view->MovePrevious();
                        if (view->BOF()) view->MoveLast();
                    } else {
                        view->MoveNext();
                        if (view->EOF_()) view->MoveFirst();
                    }
                });
                const Heading next = Read(*view, run);
                if (next.record == start.record) break;
                if (SameHeading(next.levels, start.levels, deepest)) {
                    run.Step([&] { found = view->Bookmark(); });
                    break;
                }
            }
        }
    }
    if (found) {
        run.Step([&] { Grid.SetRowBookmark(found->toLongLong()); });
    } else {
        if (view && view->IsOpen())
            run.Step([&] { view->SetBookmark(QVariant(qint32(Grid.RowBookmark()))); });
        platform::Beep();
        platform::MsgBox(QStringLiteral("No locator found."), platform::vbOKOnly,
                         QStringLiteral("Notice"));
        run.Step([&] { Grid.Refresh(false); });
    }
    run.Forget();
}

} // namespace TarnIndex::Application
