// Volume and chapter labels put into or taken out of every locator of the view.
#include "app/commands/VolumeLabels.h"

#include "app/commands/LocatorRun.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/EscapeFlag.h"
#include "core/format/cLocators.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

constexpr qint32 kRecordsPerSavepoint = 999;

QString NotEnabledMessage(qint32 Section) {
    const QString what = Section == 1 ? QStringLiteral("Volume") : QStringLiteral("Chapter");
    return QStringLiteral("You have not enabled %1 Label separators in your index. Before you "
                          "can use this function, you must enable %1 Label recognition in the "
                          "Locators tab of the Index Options dialog. Be sure to also specify the "
                          "%1 Input and Output Separators you wish to use.")
        .arg(what);
}

} // namespace

QString TrimLabelDelimiters(const QString& Label, const QString& Delimiter) {
    QString label = Label;
    if (Delimiter.isEmpty()) return label;
    for (int copies = 0; copies < 2 && label.endsWith(Delimiter); ++copies)
        label.chop(Delimiter.size());
    return label;
}

std::optional<QString> LabelLocator(Galley::cLocators& Locators, const QString& Page,
                                    qint32 Section, const QString& Label) {
    if (Page.isEmpty() || Page.left(4).toLower() == QLatin1String("see ")) return std::nullopt;
    Locators.SeparateLocator(Page);
    Locators.SetSectionLabel1(Section, Label);
    QString formed = Locators.FormLocator(true, false);
    if (formed == Page) return std::nullopt;
    return formed;
}

VolumeLabelsResult AddRemoveLabels(bool Remove, qint32 Section, const QString& Label) {
    VolumeLabelsResult result;
    Galley::cLocators& locators = IndexLocators();
    const auto section = locators.Section(Section);
    if (!section || !section->Enabled()) {
        platform::MsgBox(NotEnabledMessage(Section));
        result.Refused = true;
        return result;
    }
    const QString label = Remove ? QString() : TrimLabelDelimiters(Label, section->InputDelim());
    const auto& grid = App::GridRS();
    LocatorRunOptions options;
    options.Description = QStringLiteral("Add Volume/Chapter Label");
    options.ProgressText =
        Remove ? QStringLiteral("Removing labels...") : QStringLiteral("Adding labels...");
    options.Cancellable = true;
    options.RecordsPerSavepoint = kRecordsPerSavepoint;
    LocatorRunResult walked;
    {
        LocatorRun run(QStringLiteral("VolumeLabels"), grid ? grid->SortMethod() : smAsEntered);
        walked = run.Rewrite(options, [&](const QString& page) {
            return LabelLocator(locators, page, Section, label);
        });
    }
    Application::ClearEscapePressed();
    result.Changed = walked.Changed;
    result.Cancelled = walked.Cancelled;
    App::ViewHost().GridRefresh(true);
    return result;
}

} // namespace TarnIndex
