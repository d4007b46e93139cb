#include "controls/galley/GalleyEngine.h"

#include "core/format/SectionDefinitions.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace Galley {

namespace {

// A failure of one statement of a run: recorded, and the run goes on with the next statement.
struct Failure {
    int number = 0;
    QString description;
};

template <typename Step> void Trap(std::optional<Failure>& failure, Step&& step) {
    try {
        step();
    } catch (const platform::Error& e) {
        failure = Failure{e.Number(), e.Description()};
    } catch (const std::exception& e) {
        failure = Failure{platform::errOutOfMemory, QString::fromLocal8Bit(e.what())};
    }
}

// Locators combined across records: the host builds its combined table and the run reads it;
// when building fails, the run reads the index table.
void UseCombineTable(GalleyHost& host, std::optional<Failure>& failure) {
    Trap(failure, [&] { host.DBDeleteCombineTable(); });
    Trap(failure, [&] { host.DBCreateCombineTable(); });
    if (failure) return;
    Trap(failure, [&] { host.DBPopulateCombineTable(); });
    Trap(failure, [&] { host.DBCombinePages(); });
    Trap(failure, [&] { host.DBUseCombineTable(); });
}

// A run over the whole index reads the records stored at its start, however they were added:
// the host's view keeps the rows and the order of its last query, so it is queried again first;
// the combined table is then built from it.
void ReadStoredRecords(GalleyHost& host, bool combine, std::optional<Failure>& failure) {
    Trap(failure, [&] { host.DBRequeryRecordset(); });
    if (combine) UseCombineTable(host, failure);
}

// The record source remembers the walk of a run over the whole index while the run lasts, and
// the host knows when the run begins and ends.
class RememberedWalk {
public:
    explicit RememberedWalk(RecordSource& source) : m_source(source) {
        m_source.Remember(true);
        m_source.Host().DBWholeRun(true);
    }
    ~RememberedWalk() {
        m_source.Host().DBWholeRun(false);
        m_source.Remember(false);
    }
    RememberedWalk(const RememberedWalk&) = delete;
    RememberedWalk& operator=(const RememberedWalk&) = delete;

private:
    RecordSource& m_source;
};

} // namespace

GalleyEngine::GalleyEngine(GalleyHost* host) {
    SetHost(host);
    ResetToStartUpDefaults();
}

void GalleyEngine::SetConfig_IndexInfo(const iIndexInfo& Config) {
    GalleyState& s = m_state;
    s.mIntroductoryNote = Config.IntroductoryNote();
    s.mIncludeSectionBreaks = Config.IncludeSectionBreaks();
    s.mLinesAfterSecBreak = Config.LinesAfterSecBreak();
    s.mLinesBeforeSecBreak = Config.LinesBeforeSecBreak();
    s.mSubheadingLevels = qint16(qBound(0, int(Config.SubheadingLevels()), 6));
    s.mDoubleSpaced = Config.DoubleSpaced();
    s.mAutoMergeOrphans = Config.AutoMergeOrphans();
    for (int i = 0; i <= 6; ++i)
        SetConfig_HeadingInfo(i, *Config.HeadingStyle(i));
    SetConfig_SeparatorInfo(*Config.SepStyle());
    s.mSorting->SetSubheadingLevels(Config.SubheadingLevels());
}

void GalleyEngine::SetConfig_HeadingInfo(int Index, const iHeadingStyleInfo& Config) {
    if (Index < 0 || Index > 6) platform::Raise(platform::errSubscriptOutOfRange);
    m_state.HeadingStyle(Index).SetAll(Config.All());
    const hsCapAttrs caps = Config.Capitalization();
    m_state.mSorting->SetFontInitCaps(qint16(Index), caps == hsInitialCap || caps == hsTitleCase);
}

void GalleyEngine::SetConfig_SeparatorInfo(const iHeadingStyleInfo& Config) {
    m_state.HeadingStyle(-1).SetAll(Config.All());
}

void GalleyEngine::SetConfig_SortingInfo(const iSortingInfo& Config) {
    Sorting& s = *m_state.mSorting;
    s.SetAssumeCurrCentury(Config.AssumeCurrCentury());
    s.SetDateGreaterThan(Config.DateGreaterThan());
    s.SetDateLessThan(Config.DateLessThan());
    s.SetDefaultYear(Config.DefaultYear());
    s.SetUserCentury1(Config.UserCentury1());
    s.SetUserCentury2(Config.UserCentury2());
    s.SetFullStopChars(Config.FullStopChars());
    s.SetIgnoredChars(Config.IgnoredChars());
    s.SetIgnoreTextInParens(false);
    s.SetNameIndex(Config.NameIndex());
    s.SetSortArabic(Config.SortArabic());
    s.SetSortRoman(Config.SortRoman());
    s.SetSortDates(Config.SortDates());
    s.SetSortByPage(Config.SortByPage());
    s.SetSortByPageLevel(Config.SortByPageLevel());
    s.SetCombineLocators(Config.CombineLocators());
    s.SetSortLeadingSymbols(Config.SortLeadingSymbols());
    s.SetSortMethod(Config.SortMethod());
    s.SetSpaceChars(Config.SpaceChars());
    s.SetSymbolChars(Config.SymbolChars());
    s.SetRecognizeFormatting(Config.RecognizeFormatting());
    m_state.mLocators->SetSorting(m_state.mSorting);
}

void GalleyEngine::SetConfig_LocatorInfo(const iLocatorInfo& Config) {
    GalleyState& s = m_state;
    s.mLocatorInfo->SetAll(Config.All());
    for (int i = 1; i <= iLocatorInfo::SectionCount; ++i)
        s.mLocators->Section(i)->SetAll(Config.SectionInfo(i)->All());
    s.XrefInfo(0).SetAll(Config.MainSeeXrefInfo()->All());
    s.XrefInfo(1).SetAll(Config.MainSeeAlsoXrefInfo()->All());
    s.XrefInfo(2).SetAll(Config.Sub1SeeXRefInfo()->All());
    s.XrefInfo(3).SetAll(Config.Sub1SeeAlsoXRefInfo()->All());
    s.mSorting->SetFormatPriorities(Config.FormatPriorities());
    s.mSorting->SetUseLocatorFormatPriority(Config.UseLocFormatPriority());
    s.mSorting->SetLocatorInfo(Config);
    cLocators& locs = *s.mLocators;
    locs.SetCombineRuns(Config.CombineRuns());
    locs.SetConsumePagesInRange(Config.ConsumePagesInRange());
    locs.SetPrefix(m_codes.ConvertFormatting(Config.Prefix()));
    locs.SetSuffix(m_codes.ConvertFormatting(Config.Suffix()));
    locs.SetPageRangeStyle(PageRunStyles(Config.RangeStyle()));
    locs.SetConflateDataFromString(Config.GetConflateDataAsString());
    Locators& list = *s.mLocatorList;
    list.SetCountDuplicates(!s.mLocatorInfo->IgnoreDuplicates());
    list.SetConsumePagesInRange(s.mLocatorInfo->ConsumePagesInRange());
    list.SetCombineSeriesIntoRange(s.mLocatorInfo->CombineRuns());
    list.SetMaxSections(1);
    for (int i = iLocatorInfo::SectionCount; i >= 1; --i) {
        if (locs.Section(i)->Enabled()) {
            list.SetMaxSections(qint16(i));
            break;
        }
    }
}

void GalleyEngine::SetConfig_DocumentInfo(const iDocumentInfo& Config) {
    m_state.mDocumentInfo->SetAll(Config.All());
    m_state.mHideStartStopCodes = m_state.mDocumentInfo->HideStartStopCodes();
    m_state.mOutputFormat = m_state.mDocumentInfo->OutputFormat();
}

void GalleyEngine::SetConfig_CrossRefInfo(int Index, const iCrossRefInfo& Config) {
    if (Index < 1 || Index > 4) return;
    m_state.XrefInfo(Index - 1).SetAll(Config.All());
}

void GalleyEngine::SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts,
                                     float DefaultFontSize,
                                     const TarnTextbox::TarnIndexColors& Colors) {
    TarnTextbox::TarnText& t = m_state.mText;
    t.SetDefaultFont(Fonts.DefaultFont());
    t.Fonts()->SetAll(Fonts.All());
    t.SetDefaultFontSize(DefaultFontSize);
    t.Colors()->CopyFrom(Colors);
    t.Colors()->SetColor(5, 0x505050);
}

void GalleyEngine::ResetToStartUpDefaults() {
    GalleyState& s = m_state;
    s.mSorting->SetUseLocatorFormatPriority(s.mLocatorInfo->UseLocFormatPriority());
    s.mSorting->SetFormatPriorities(QStringLiteral("0\t1\t2\t3"));
    float indent = 0;
    float turnover = 0.08f;
    for (int e = 0; e <= 7; ++e) {
        iHeadingStyleInfo& style = s.HeadingStyle(e - 1);
        iParagraphInfo& p = *style.Paragraph();
        TarnTextbox::iStyle& font = *style.Font();
        const bool separator = e == 0;
        p.SetStyleName(separator ? QStringLiteral("Separator")
                       : e == 1  ? QStringLiteral("Main")
                                 : QStringLiteral("Sub%1").arg(e - 1));
        style.SetCapitalization(separator ? hsInitialCap : hsNone);
        style.SetNotInIgnoredWords(!separator);
        font.SetName(separator ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
        font.SetSize(separator ? 14 : 10);
        font.SetBold(false);
        font.SetItalic(false);
        font.SetUnderline(false);
        font.SetSmallCaps(false);
        font.SetStrikeThru(false);
        p.SetStartText(QString());
        p.SetEndText(QString());
        p.SetSpaceBefore(0);
        p.SetSpaceAfter(0);
        p.SetIndent(separator ? 0 : indent);
        p.SetTurnover(separator ? 0 : turnover);
        if (!separator) {
            indent += 0.16f;
            turnover += 0.16f;
            style.SetPrefix(1, QStringLiteral("\\nl"));
            style.SetPrefixCondition(1, pfcAlways);
            for (int i = 2; i <= 4; ++i) {
                style.SetPrefix(i, QString());
                style.SetPrefixCondition(i, pfcNever);
            }
            for (int i = 1; i <= 4; ++i)
                style.SetPrefixLocator(i, lccDontCare);
            for (int i = 1; i <= 2; ++i) {
                style.SetSuffix(i, QString());
                style.SetSuffixCondition(i, sfcNever);
            }
        }
    }
}

void GalleyEngine::SecGroupAdd(const QString& Section, const QString& Members, bool Suppress,
                               bool Protected) {
    m_state.mSecGroups.Add(Section, Members, Suppress, Protected);
    m_state.mSorting->UpdateSectionGroups(m_state.mSecGroups);
}

std::shared_ptr<SectionGroup> GalleyEngine::SecGroupGet(const QVariant& Index) const {
    if (Index.typeId() == QMetaType::QString) return m_state.mSecGroups.Item(Index.toString());
    return m_state.mSecGroups.Item(Index.toInt());
}

void GalleyEngine::SecGroupRemove(const QVariant& Index) {
    if (Index.typeId() == QMetaType::QString)
        m_state.mSecGroups.Remove(Index.toString());
    else
        m_state.mSecGroups.Remove(Index.toInt());
    m_state.mSorting->UpdateSectionGroups(m_state.mSecGroups);
}

// Clearing or resetting the groups tells the sorter too, so that its sections never differ
// from the ones the pane shows.
void GalleyEngine::SecGroupsClear() {
    m_state.mSecGroups.Clear();
    m_state.mSorting->UpdateSectionGroups(m_state.mSecGroups);
}

void GalleyEngine::SecGroupCreateDefaultSections() {
    m_state.mSecGroups.CreateDefaultSections();
    m_state.mSorting->UpdateSectionGroups(m_state.mSecGroups);
}

void GalleyEngine::SetSectionDefinitions(const QString& value) {
    m_state.mSectionDefinitions = value;
    m_state.mSorting->SetSectionDefinitions(value);
}

QString GalleyEngine::MakePageKey(const QString& Field) {
    bool seekSort = false;
    return m_state.mSorting->MakePageKey(Field, *m_state.mLocators, seekSort);
}

QString GalleyEngine::MakeSortKey(const QString& Entry, const QString& Page) {
    return m_state.mSorting->MakeSortKey(Entry, Page, *m_state.mLocators);
}

QString GalleyEngine::MakeSortKeyA(const std::vector<QString>& Flds, const QString& Page) {
    QStringList levels;
    for (const QString& f : Flds)
        levels.append(f);
    return MakeSortKey(levels.join(QLatin1Char('\t')), Page);
}

QString GalleyEngine::SortField(const QString& Field, gleHeadingLevel HeadingLevel,
                                bool RemoveSectionInfo, bool SeekSort) {
    (void)SeekSort;
    bool seek = false;
    return m_state.mSorting->SortField(Field, stHeadingLevels(HeadingLevel), RemoveSectionInfo,
                                       seek);
}

QString GalleyEngine::SectionLabel(int Index) const {
    if (Index < 1 || Index > 9) return QString();
    return m_state.mLocators->SectionLabel1(Index);
}

void GalleyEngine::SetSectionLabel(int Index, const QString& value) {
    if (Index >= 1 && Index <= 9) m_state.mLocators->SetSectionLabel1(Index, value);
}

QString GalleyEngine::JoinSectionDefs(const std::vector<glSectionGroups>& Sections, int Offset) {
    return Galley::JoinSectionDefs(Sections, Offset);
}

qint32 GalleyEngine::ToggleLabel(qint16 LabelID, gleHeadingLevel& ShowLevel) {
    const auto& lines = m_state.mPreview;
    const qint32 lineCount = qint32(lines.size()) - 1;
    const qint32 current = m_state.mCurPos.LineIndex;
    const auto recordOf = [](const LineRecord& line) {
        return line.Locators.empty() ? line.RecNo : line.Locators.front().RecNo;
    };
    qint32 fallback = 0;
    gleHeadingLevel fallbackLevel = hlMainLevel;
    if (current >= 0 && current < lineCount) {
        fallback = recordOf(lines[size_t(current + 1)]);
        fallbackLevel = gleHeadingLevel(lines[size_t(current + 1)].Level);
    } else if (current >= 2 && current - 1 <= lineCount) {
        fallback = recordOf(lines[size_t(current - 1)]);
        fallbackLevel = gleHeadingLevel(lines[size_t(current - 1)].Level);
    }
    const gleHeadingLevel level = current >= 0 && current <= lineCount
                                      ? gleHeadingLevel(lines[size_t(current)].Level)
                                      : hlMainLevel;
    qint32 newRecNo = 0;
    m_state.source.Host().CMDToggleLabel(m_state.mCurPos.RecNo, level, newRecNo, LabelID);
    if (newRecNo == 0) return 0;
    if (m_state.source.FindRecord(newRecNo)) {
        ShowLevel = level;
        return newRecNo;
    }
    ShowLevel = fallbackLevel;
    return fallback;
}

namespace {

template <typename Lines> auto& PreviewLine(Lines& lines, qint32 Index) {
    if (Index < 0 || size_t(Index) >= lines.size())
        platform::Raise(platform::errSubscriptOutOfRange);
    return lines[size_t(Index)];
}

} // namespace

QString GalleyEngine::PrvText(qint32 Index, bool ForPrint) const {
    const QString& text = PreviewLine(m_state.mPreview, Index).Text;
    if (!ForPrint && m_state.mOutputFormat == PresetHTML) return OutputCodes::StripAnchors(text);
    return text;
}

gleHeadingLevel GalleyEngine::PrvLevel(qint32 Index) const {
    if (Index < 0 || size_t(Index) >= m_state.mPreview.size()) return hlMainLevel;
    return gleHeadingLevel(m_state.mPreview[size_t(Index)].Level);
}

void GalleyEngine::SetPrvLevel(qint32 Index, gleHeadingLevel value) {
    PreviewLine(m_state.mPreview, Index).Level = value;
}

qint32 GalleyEngine::PrvTopY(qint32 Index) const {
    return PreviewLine(m_state.mPreview, Index).TopY;
}

void GalleyEngine::SetPrvTopY(qint32 Index, qint32 value) {
    PreviewLine(m_state.mPreview, Index).TopY = value;
}

qint32 GalleyEngine::PrvBotY(qint32 Index) const {
    return PreviewLine(m_state.mPreview, Index).BotY;
}

void GalleyEngine::SetPrvBotY(qint32 Index, qint32 value) {
    PreviewLine(m_state.mPreview, Index).BotY = value;
}

QString GalleyEngine::PrvBookmark(qint32 Index) const {
    if (Index < 0 || size_t(Index) >= m_state.mPreview.size()) return QString();
    return QString::number(m_state.mPreview[size_t(Index)].RecNo);
}

bool GalleyEngine::PrvIsXref(qint32 Index) const {
    return PreviewLine(m_state.mPreview, Index).IsXref;
}

bool GalleyEngine::PrvHasPages(qint32 Index) const {
    return PreviewLine(m_state.mPreview, Index).HasPages;
}

qint32 GalleyEngine::AppendPreviewLine(qint32 EntryIndex) {
    LineRecord line;
    line.Locators = PreviewLine(m_state.mEntryLines, EntryIndex).Locators;
    m_state.mPreview.push_back(std::move(line));
    return qint32(m_state.mPreview.size()) - 1;
}

QString GalleyEngine::PreviewLocatorText(qint32 RecNo, int Level) {
    RecordSource& src = m_state.source;
    if (!src.FindRecord(RecNo)) return QString();
    const std::vector<QString> heading = m_state.GetEntryLevels();
    QString locators;
    QString see;
    QString seeAlso;
    for (;;) {
        const QString field = src.QueryField(11);
        const QString lower = field.toLower();
        if (!lower.startsWith(QStringLiteral("see ")))
            locators += QStringLiteral(", ") + field;
        else if (lower.startsWith(QStringLiteral("see also ")))
            seeAlso += (seeAlso.isEmpty() ? QString() : QStringLiteral("; ")) + field.mid(9);
        else
            see += (see.isEmpty() ? QString() : QStringLiteral("; ")) + field.mid(4);
        src.MoveNext();
        if (src.QueryEOF() ||
            !SameHeading(m_state.GetEntryLevels(), heading, m_state.mSubheadingLevels))
            break;
    }
    // A separator line has no cross-reference settings of its own: it measures as a main
    // heading.
    const int settings = qBound(0, Level, 1);
    if (!see.isEmpty() && m_state.XrefInfo(settings * 2).Placement() == Xrefs_AfterHeading)
        locators += QStringLiteral(". see ") + see;
    const XrefPlacement seeAlsoPlacement = m_state.XrefInfo(settings * 2 + 1).Placement();
    if (!seeAlso.isEmpty() && (seeAlsoPlacement == Xrefs_First || seeAlsoPlacement == Xrefs_Last))
        locators += QStringLiteral(". see also ") + seeAlso;
    return locators;
}

void GalleyEngine::StartFile() {
    GalleyState& s = m_state;
    const iStartStopCodes& c = *s.mDocumentInfo->StartStopCodes();
    switch (c.NewLine) {
    case nlLF:
        s.mNewLine = QStringLiteral("\n");
        break;
    case nlCR:
        s.mNewLine = QStringLiteral("\r");
        break;
    case nlNone:
        s.mNewLine.clear();
        break;
    default:
        s.mNewLine = QStringLiteral("\r\n");
        break;
    }
    QString& out = s.mOut;
    if (s.RTFFormat()) {
        s.mParaStart = QStringLiteral("\\pard\\plain ");
        s.mParaEnd = QStringLiteral("\\par ") + s.mNewLine;
        out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0");
        m_prolog.WriteRtfFontTable(out);
        if (s.mOutputFormat <= PresetRTFClean)
            m_prolog.WriteRtfStyleSheet(out);
        else
            m_prolog.WriteRtfPlainStyleSheet(out);
        m_prolog.WriteRtfSectionSetup(out);
        if (s.mOutputFormat == PresetRTF) {
            m_prolog.WriteRtfHeader(out);
            m_prolog.WriteRtfFooter(out);
        }
    } else {
        s.mParaStart.clear();
        s.mParaEnd = s.mNewLine;
        out = c.DocOn;
        for (int i = 0; i <= 10; ++i)
            s.mParagraphCodes[size_t(i)].clear();
    }
    const QString note = s.mIntroductoryNote;
    if (!note.isEmpty() && note != u"/nl") {
        QString text = note;
        if (s.RTFFormat())
            text.replace(QStringLiteral("/nl"), m_codes.RawMarkup(QStringLiteral("{\\par}")));
        out += s.mParagraphCodes[0] + m_codes.ConvertFormatting(text);
    }
}

void GalleyEngine::GenerateForPrint(QString& Status) {
    GalleyState& s = m_state;
    GalleyHost& host = s.source.Host();
    std::optional<Failure> failure;
    s.mNotices.clear();
    s.mOutputMode = omPrint;
    s.mEnabled = false;
    s.mGenerating = true;
    s.mOut.clear();

    // Nothing is written to the file's place until the whole index is there.
    QSaveFile file(s.mFilename);
    if (s.mFilename.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        const bool folder = QFileInfo(s.mFilename).absoluteDir().exists();
        const int number = s.mFilename.isEmpty() ? platform::errBadFileNameOrNumber
                           : folder              ? platform::errPermissionDenied
                                                 : platform::errPathNotFound;
        failure = Failure{number, platform::Error::StandardDescription(number)};
    } else {
        Trap(failure, [&] {
            s.mXrefsAtBottom = s.XrefInfo(1).Placement() == Xrefs_Bottom ||
                               s.XrefInfo(3).Placement() == Xrefs_Bottom;
        });
        s.mPhaseCaptions = {QStringLiteral("Generating Index: Phase 1..."),
                            QStringLiteral("Generating Index: Phase 2..."),
                            QStringLiteral("Generating Index: Phase 3...")};
        Trap(failure, [&] { host.CMDStartProgress(s.mPhaseCaptions[0]); });
        s.mStatus = 0;
        Trap(failure, [&] { s.SetRangeDash(); });
        // A failure while the text of the file is built leaves the file incomplete: it is not
        // written. Any other failure is reported with a complete file.
        bool incomplete = false;
        const auto output = [&](auto&& step) {
            std::optional<Failure> stepFailure;
            Trap(stepFailure, step);
            if (stepFailure) {
                failure = stepFailure;
                incomplete = true;
            }
        };
        output([&] { StartFile(); });
        const bool combine = s.mSorting->CombineLocators();
        ReadStoredRecords(host, combine, failure);
        const RememberedWalk walk(s.source);
        output([&] { m_gathering.AppendEntryLines(PositionRecord(), 0x7FFFFFFF); });
        output([&] { m_writer.BuildOutputLines(); });
        output([&] { EntryGathering::MarkChildLevels(s.mOutputLines); });
        if (m_merging.MergesOrphans()) output([&] { m_merging.MergeOutputOrphans(); });
        output([&] { m_writer.WriteOutputEntry(); });
        if (combine) Trap(failure, [&] { host.DBUseIndexTable(); });
        s.mOut += s.RTFFormat() ? QStringLiteral("}") : s.mDocumentInfo->StartStopCodes()->DocOff;
        Trap(failure, [&] { host.CMDStopProgress(); });

        bool utf8 = false;
        const QByteArray bytes = m_codes.EncodeFile(s.mOut, utf8);
        if (utf8)
            s.Notice(QStringLiteral("The index holds characters that the Windows code page "
                                    "cannot show, so the file was written in UTF-8."));
        if (file.write(bytes) != bytes.size() && !failure)
            incomplete = true,
            failure = Failure{platform::errDiskFull,
                              platform::Error::StandardDescription(platform::errDiskFull)};
        if (incomplete)
            file.cancelWriting();
        else if (!file.commit() && !failure)
            failure = Failure{platform::errPermissionDenied,
                              platform::Error::StandardDescription(platform::errPermissionDenied)};
        s.mOut.clear();
        s.mOut.squeeze();
    }
    s.mOutputMode = omPreview;
    s.mGenerating = false;
    s.mParaStart.clear();
    s.mParaEnd.clear();
    s.mEnabled = true;
    if (failure) Status = QStringLiteral("%1 - %2").arg(failure->number).arg(failure->description);
}

qint32 GalleyEngine::GetLineCount(bool MonoSpaced, qint32 ColumnWidth, bool IndentWithTabs,
                                  qint16 Indent, qint16 TurnoverIndent, bool WrapLines,
                                  qint32& UnwrappedLineCount, float& PageCount) {
    GalleyState& s = m_state;
    GalleyHost& host = s.source.Host();
    std::optional<Failure> failure;
    PageMetrics metrics;
    metrics.MonoSpaced = MonoSpaced;
    metrics.WrapLines = WrapLines;
    qint32 result = 0;
    s.mNotices.clear();
    Trap(failure, [&] {
        m_counting.SetColumn(metrics, ColumnWidth, IndentWithTabs, Indent, TurnoverIndent);
    });
    s.mEnabled = false;
    s.mGenerating = true;
    s.mPhaseCaptions = {QStringLiteral("Getting Line Count: Phase 1..."),
                        QStringLiteral("Getting Line Count: Phase 2..."),
                        QStringLiteral("Getting Line Count: Phase 3...")};
    Trap(failure, [&] { host.CMDStartProgress(s.mPhaseCaptions[0]); });
    Trap(failure, [&] {
        s.mXrefsAtBottom =
            s.XrefInfo(1).Placement() == Xrefs_Bottom || s.XrefInfo(3).Placement() == Xrefs_Bottom;
    });
    s.mStatus = 0;
    // The dash, the paragraph codes and the merging are the written file's, so that the count
    // agrees with the file.
    Trap(failure, [&] { s.SetRangeDash(); });
    Trap(failure, [&] { StartFile(); });
    s.mOut.clear();
    s.mOutputMode = omPrint;
    const bool combine = s.mSorting->CombineLocators();
    ReadStoredRecords(host, combine, failure);
    const RememberedWalk walk(s.source);
    Trap(failure, [&] {
        m_gathering.AppendEntryLines(PositionRecord(), 0x7FFFFFFF);
        m_writer.BuildOutputLines();
        EntryGathering::MarkChildLevels(s.mOutputLines);
        if (m_merging.MergesOrphans()) m_merging.MergeOutputOrphans();
        result = m_counting.CountOutputEntry(metrics);
    });
    UnwrappedLineCount = metrics.UnwrappedLineCount;
    if (!WrapLines) {
        PageCount = 0;
    } else {
        Trap(failure, [&] {
            const iPageSetupInfo& page = *s.mDocumentInfo->PageSetup();
            const double usable =
                double(page.PageHeight()) * 1440 -
                (double(page.TopMargin()) * 1440 + double(page.BottomMargin()) * 1440);
            if (usable <= 0 || page.Columns() == 0) platform::Raise(platform::errDivisionByZero);
            PageCount = float(metrics.Height / usable / page.Columns());
        });
    }
    s.mOutputMode = omPreview;
    if (combine) Trap(failure, [&] { host.DBUseIndexTable(); });
    Trap(failure, [&] { host.CMDStopProgress(); });
    s.mGenerating = false;
    s.mParaStart.clear();
    s.mParaEnd.clear();
    s.mEnabled = true;
    if (failure) s.Notice(QStringLiteral("Error in GetLineCount: %1").arg(failure->number));
    return result;
}

} // namespace Galley
