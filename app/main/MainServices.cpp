// Character Map insertion, the mouse wheel and change tracking of the main window.
#include "app/main/MainServices.h"

#include "app/commands/CommandServices.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MouseWheel.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/runtime/Error.h"

#include <QPoint>

namespace TarnIndex::MainServices {

namespace {

constexpr int kNotch = 120;

void Insert(TarnTextbox::TarnTextbox& box, const QString& text, const QString& fontName,
            const QString& defaultFont) {
    box.SetFocus();
    box.SetSelText(text);
    box.SetSelFontName(fontName);
    box.SetSelStart(box.SelStart() + box.SelLength());
    box.SetSelFontName(defaultFont);
}

// Scrolls a pane three lines back for a forward notch and forward for a backward one.
void ScrollPane(Galley::GalleyPane& pane, int rotation) {
    if (rotation == kNotch)
        pane.ScrollBackward(Galley::glThreeLines);
    else
        pane.ScrollForward(Galley::glThreeLines);
}

template <typename Step> void Skip(Step step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

} // namespace

void InsertCharMapText(const Views& views, const TarnTextbox::TarnIndexFonts& Fonts,
                       const QString& Text, int FontIndex) {
    // The font table's own name: the text box takes the fonts of its table by name, and the
    // family the system substitutes (a metric-compatible font) is not among them.
    const QString fontName =
        FontIndex >= 1 && FontIndex <= 3 ? Fonts.Font(FontIndex) : Fonts.DefaultFont();
    if (Text.isEmpty() || !views.Pane) return;
    TarnTextbox::TarnTextbox* box = nullptr;
    if (views.Pane->Mode() == Galley::vmSlave) {
        if (!views.Grid) return;
        Ledger::Ledger& grid = *views.Grid;
        if (!grid.Editing()) {
            const int field = grid.CellField();
            if (field > 0) grid.GetFields().Item(field)->SetBuffer(QVariant(QString()));
            bool cancel = false;
            grid.OpenEditBox(cancel, -1, -1);
        }
        box = grid.Editing() ? grid.EditBox() : nullptr;
    } else {
        if (!views.Pane->Editing()) views.Pane->ShowInplaceEditor();
        box = views.Pane->ActiveEditBoxObj();
    }
    if (box) Insert(*box, Text, fontName, Fonts.DefaultFont());
}

void MouseWheelCtrl_MouseWheel(const Views& views, int Rotation, const QPoint& Pointer) {
    if (Rotation != kNotch && Rotation != -kNotch) return;
    TNP7Recordset* cursor = App::GridRS().get();
    qint64 records = 0;
    Skip([&] { records = cursor && cursor->IsOpen() ? cursor->RecordCount() : 0; });
    if (records == 0 || !views.Pane) return;
    if (views.Pane->Mode() == Galley::vmMaster) {
        Skip([&] { ScrollPane(*views.Pane, Rotation); });
        return;
    }
    if (views.Grid) views.Grid->IgnoreScroll(true);
    if (MouseWheel::IsMouseOverControl(views.BrowsePane, Pointer))
        Skip([&] { ScrollPane(*views.BrowsePane, Rotation); });
    else if (MouseWheel::IsMouseOverControl(views.Pane, Pointer))
        Skip([&] { ScrollPane(*views.Pane, Rotation); });
    if (views.Grid && MouseWheel::IsMouseOverGrid(views.Grid, Pointer)) {
        Skip([&] {
            if (Rotation == kNotch)
                views.Grid->ScrollDown(3);
            else
                views.Grid->ScrollUp(3);
        });
    }
    if (views.Grid) views.Grid->IgnoreScroll(false);
}

void LabelStatus_Click() {
    if (const auto& show = Services().ShowLabelManager) show();
}

void TrackIndexChanges(TNP7DB& Database, IndexSettings& Settings, QObject& Owner) {
    QObject::connect(&Database, &TNP7DB::IndexChanged, &Owner,
                     [&Settings] { Settings.IndexHasChanged = true; });
}

} // namespace TarnIndex::MainServices
