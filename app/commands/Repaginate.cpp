// Repaginate: chapter-relative locators become page numbers of the whole book.
#include "app/commands/Repaginate.h"

#include "app/commands/LocatorRun.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/cLocators.h"
#include "platform/runtime/Numbers.h"

#include <cmath>
#include <limits>

namespace TarnIndex {

namespace {

constexpr int kVolume = 1;
constexpr int kChapter = 2;

// A number of a field or label: its leading number, 0 when there is none (or it is beyond any).
double NumberOf(const QString& text) {
    const double value = platform::LeadingNumber(text);
    return std::isfinite(value) ? value : 0;
}

qint64 Whole(double value) {
    const double rounded = platform::RoundHalfEven(value);
    constexpr double limit = double(std::numeric_limits<qint32>::max());
    return qint64(qBound(-limit, rounded, limit));
}

// The chapter value of the parsed locator when Repaginate may change it, else 0.
double ChangeableChapter(Galley::cLocators& L) {
    if (L.IsCrossReference() || !L.SectionLabel1(kVolume).isEmpty() || L.Page1Val() == 0) return 0;
    return NumberOf(L.SectionLabel1(kChapter));
}

} // namespace

void ChapterPlan::Add(Galley::cLocators& Locators, const QString& Page) {
    Locators.SeparateLocator(Page);
    const double chapter = ChangeableChapter(Locators);
    if (chapter == 0) return;
    qint64& largest = m_largest[Whole(chapter)];
    largest = std::max({largest, qint64(Locators.Page1Val()),
                        Locators.Page2().isEmpty() ? 0 : qint64(Locators.Page2Val())});
}

std::map<qint64, qint64> ChapterPlan::Offsets(bool OneSided) const {
    std::map<qint64, qint64> offsets;
    qint64 offset = 0;
    for (const auto& [chapter, largest] : m_largest) {
        offsets[chapter] = offset;
        offset += largest + (!OneSided && largest % 2 != 0 ? 1 : 0);
    }
    return offsets;
}

std::optional<QString> RepaginateLocator(Galley::cLocators& Locators, const QString& Page,
                                         const RepaginateSettings& Settings,
                                         const std::map<qint64, qint64>& Offsets) {
    if (Page.isEmpty()) return std::nullopt;
    Locators.SeparateLocator(Page);
    const double chapter = ChangeableChapter(Locators);
    if (chapter == 0) return std::nullopt;
    qint64 offset = 0;
    if (Settings.WholeIndex) {
        const auto found = Offsets.find(Whole(chapter));
        if (found == Offsets.end()) return std::nullopt;
        offset = found->second;
    } else if (chapter != Settings.Chapter) {
        return std::nullopt;
    }
    const qint64 base = Settings.StartingPage - 1 + offset;
    const qint64 first = base + Locators.Page1Val();
    const bool range = !Locators.Page2().isEmpty();
    const qint64 second = base + Locators.Page2Val();
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    if (first < 0 || first > limit || (range && (second < 0 || second > limit)))
        return std::nullopt;
    Locators.SetPage1Val(qint32(first));
    if (range) Locators.SetPage2Val(qint32(second));
    Locators.SetSectionLabel1(kVolume, QString());
    Locators.SetSectionLabel1(kChapter, QString());
    return Locators.FormLocator(true, false);
}

RepaginateSettings ReadRepaginateFields(const QString& StartingPageText, bool OneSided,
                                        bool WholeIndex, const QString& SectionText) {
    RepaginateSettings settings;
    settings.StartingPage = Whole(NumberOf(StartingPageText));
    settings.OneSided = OneSided;
    settings.WholeIndex = WholeIndex;
    settings.Chapter = NumberOf(SectionText);
    return settings;
}

qint64 Repaginate(const RepaginateSettings& Settings) {
    LocatorRun run(QStringLiteral("Repaginate"), smAsEntered);
    if (!run.IsOpen()) return 0;
    Galley::cLocators& locators = IndexLocators();
    std::map<qint64, qint64> offsets;
    if (Settings.WholeIndex) {
        ChapterPlan plan;
        run.ForEachPage([&](const QString& page) { plan.Add(locators, page); });
        offsets = plan.Offsets(Settings.OneSided);
    }
    LocatorRunOptions options;
    options.Description = QStringLiteral("Repaginate");
    options.ProgressText = QStringLiteral("Repaginating");
    const LocatorRunResult result = run.Rewrite(options, [&](const QString& page) {
        return RepaginateLocator(locators, page, Settings, offsets);
    });
    App::DB()->RecreateRecordsets(true, 0, -1);
    return result.Changed;
}

} // namespace TarnIndex
