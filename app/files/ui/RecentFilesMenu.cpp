#include "app/files/ui/RecentFilesMenu.h"

#include "app/config/PreferenceStore.h"
#include "app/files/Files.h"
#include "app/frame/RecentFiles.h"
#include "platform/commandbars/CommandBars.h"

namespace TarnIndex::RecentFiles {

namespace {

const QString kFileBand = QStringLiteral("FileBand");
const QString kRecent = QStringLiteral("miRecent");
const QString kSeparator = QStringLiteral("miRecentSep");
constexpr int kCaptionLength = 40;

} // namespace

void CreateRecentFilesMenu(platform::CommandBars& toolbars) {
    platform::Band& band = toolbars.BandByName(kFileBand);
    int first = -1;
    for (int i = 0; i < band.Count() && first < 0; ++i)
        if (band.ToolAt(i).Name().left(8) == kRecent) first = i;
    if (first >= 0)
        while (first + 1 < band.Count() - 1) {
            const QString name = band.ToolAt(first + 1).Name();
            if (name.left(8) != kRecent || name.left(11) == kSeparator) break;
            band.Remove(first + 1);
        }
    const int recent1 = band.IndexOf(kRecent + QLatin1Char('1'));
    int position = recent1 >= 0 ? recent1 + 1 : 1;
    for (int n = 2; n <= RecentFileList::kSlots; ++n) {
        const QString name = kRecent + QString::number(n);
        if (!toolbars.FindTool(name)) toolbars.AddTool(1000 + n, name);
        platform::Tool& tool = band.Insert(qMin(position, band.Count()), name);
        tool.SetVisible(false);
        tool.SetEnabled(true);
        ++position;
    }
    RefreshRecentFilesMenu(toolbars);
}

void RefreshRecentFilesMenu(platform::CommandBars& toolbars) {
    RecentFileList& list = TheRecentFileList();
    list.Normalise();
    platform::Band& band = toolbars.BandByName(kFileBand);
    for (int n = 1; n <= RecentFileList::kSlots; ++n) {
        platform::Tool* tool = band.FindTool(kRecent + QString::number(n));
        const QString& path = list.RecentFile(n);
        if (path.isEmpty()) {
            if (tool) {
                tool->SetCaption({});
                tool->SetVisible(false);
            }
            continue;
        }
        if (platform::Tool* separator = band.FindTool(kSeparator)) {
            separator->SetVisible(true);
            separator->SetEnabled(true);
        }
        if (!tool) continue;
        tool->SetCaption(
            QStringLiteral("&%1 ").arg(n) +
            Files().AbbreviatePath(path, kCaptionLength, ProgramPreferences().IndexFolder));
        tool->SetVisible(true);
    }
}

void AddRecentFile(platform::CommandBars& toolbars, const QString& Path) {
    TheRecentFileList().AddRecentFile(Path);
    RefreshRecentFilesMenu(toolbars);
}

void RemoveMissingFiles(platform::CommandBars& toolbars) {
    TheRecentFileList().RemoveMissingFiles();
    RefreshRecentFilesMenu(toolbars);
}

} // namespace TarnIndex::RecentFiles
