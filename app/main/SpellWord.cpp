#include "app/main/SpellWord.h"

#include "app/controls/FoundTextCtrl.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "controls/grid/Ledger.h"
#include "core/text/SegmentCollection.h"
#include "core/text/TarnText.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

QString CreateHighlightedFindText(TarnTextbox::TarnText& TXT, const QString& Text, int SelStart,
                                  int SelLength) {
    TXT.SetTarnText(Text, TarnTextbox::soBreakOnFormatBoundries);
    int last = 0;
    const int first = TXT.GetSegmentIndexGivenStartAndLength(SelStart + 1, SelLength, last);
    if (first <= 0) return {};
    // The runs are cut at the range's edges, so whole runs from the first make up the range.
    const auto& runs = TXT.Segments();
    int marked = 0;
    for (int r = first; marked < SelLength || r == first; ++r) {
        if (r > runs->Count()) {
            platform::MsgBox(QStringLiteral("Encountered end of text in CreateHighlightedFindText"),
                             platform::vbOKOnly);
            return {};
        }
        runs->Item(r)->Style()->SetColorID(4);
        marked += int(runs->Item(r)->Text().size());
    }
    return TXT.GetTarnText();
}

void ShowSpellCheckWord(Ledger::Ledger& Grid, FoundTextCtrl& picReplace, TarnTextbox::TarnText& TXT,
                        const QString& Text, int WordStart, int WordLength) {
    TNP7Recordset* view = App::GridRS().get();
    if (!view) return;
    const qint32 record = view->Record();
    Grid.SetRowBookmark(record);
    picReplace.SetFoundText(CreateHighlightedFindText(TXT, Text, WordStart, WordLength));
    view->GotoBookmark(record);
}

} // namespace TarnIndex
