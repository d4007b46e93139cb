// The commit of the edit boxes: what the user typed into the heading, locator and
// cross-reference boxes becomes changes of the index, each sent to the host as an event.
#include "controls/galley/ScopeFlag.h"
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/galley/widgets/SkipFailure.h"
#include "controls/textbox/TarnTextbox.h"

namespace Galley {

namespace {

const QLatin1String kEditMe("<Edit Me>");
const QLatin1String kNewSub("<New Sub");

} // namespace

GalleyPane::EditBoxSet GalleyPane::CommitBoxes() const {
    if (m_editInPlace) return {&m_ipe->HeadingEditor(), &m_ipe->PageEditor(), &m_ipe->XrefEditor()};
    return {&m_strip->txtHeading(), &m_strip->txtPage(), &m_strip->txtXrefs()};
}

bool GalleyPane::CheckForChanges() {
    bool canceled = false;
    CheckForChanges(canceled);
    return !canceled;
}

void GalleyPane::CheckForChanges(bool& Canceled) {
    SettleLines();
    RecordSource& src = m_s.source;
    GalleyHost& host = src.Host();
    // An empty index shows no lines, only "<Edit Me>" in the heading box, which may be named.
    const bool emptyIndex = m_s.mMode == vmMaster && m_strip->EditRecNo() == 0 &&
                            m_strip->HeadingChanged() && src.QueryRecordCount() == 0;
    if (ValidLines() == 0 && !emptyIndex) return;
    const EditBoxSet boxes = CommitBoxes();
    Canceled = false;
    bool cancel = false;
    if (m_strip->LocatorsChanged()) {
        SkipFailure([&] {
            QString heading = boxes.Heading->TextTarn();
            QString locators = boxes.Page->TextTarn();
            QString xrefs = boxes.Xrefs->TextTarn();
            host.CheckForErrors(heading, locators, xrefs, cancel);
            boxes.Page->SetTextTarn(locators);
        });
    }
    if (cancel) {
        Canceled = true;
        return;
    }
    // Every commit that goes ahead closes the in-place editor; only the placeholder hop below
    // opens it again.
    m_placeholderHop = false;
    if (m_editInPlace) CloseInPlaceEditor();

    const qint32 bookmark = m_strip->EditRecNo();
    const qint32 level = m_strip->EditLevel();
    qint32 recNo = bookmark;
    // The heading path as the records hold it, without the host's marker for empty levels.
    QString path;
    SkipFailure([&] {
        if (src.FindRecord(recNo)) path = m_engine.Edits().RawEntryPath(level);
    });
    auto refresh = [&](qint32 newRecNo) {
        if (newRecNo != 0 && src.FindRecord(newRecNo)) path = m_engine.Edits().RawEntryPath(level);
        recNo = newRecNo;
    };
    bool placeholder = false;
    bool commitOpened = false;
    if (m_strip->HeadingChanged()) {
        m_strip->SetHeadingChanged(false);
        if (src.QueryRecordCount() == 0) {
            SkipFailure([&] { CommitFirstRecord(boxes); });
            return;
        }
        QString heading = boxes.Heading->TextTarn();
        SkipFailure([&] { host.ExitHeadingTextbox(heading); });
        gleHeadingLevel editLevel = gleHeadingLevel(level);
        qint32 newRecNo = 0;
        bool duplicate = false;
        bool group = false;
        if (boxes.Heading->Text().isEmpty()) {
            SkipFailure([&] {
                host.CMDDoEdit(gecCollapseHeading, bookmark, editLevel, newRecNo, 0, 0, QString(),
                               duplicate, group);
                RedisplayRecord(newRecNo, level - 1);
            });
            return;
        }
        placeholder = path.split(QLatin1Char('\t')).value(level).startsWith(kNewSub);
        m_s.mText.SetTarnText(heading);
        heading = m_s.mText.GetTarnText();
        if (heading.isEmpty()) heading = kEditMe;
        // A new name with changed locators or cross-references is one change of the heading,
        // so the host hears of the commit before the new name.
        if (m_strip->LocatorsChanged() || m_strip->XrefsChanged()) {
            host.BeforeCommitEdits();
            commitOpened = true;
        }
        SkipFailure([&] {
            host.CMDDoEdit(gecRename, bookmark, editLevel, newRecNo, 0, 0, heading, duplicate,
                           group);
            refresh(newRecNo);
            if (!m_strip->LocatorsChanged() && newRecNo != 0) {
                RedisplayRecord(newRecNo, level);
                refresh(newRecNo);
            }
        });
    }
    if (m_strip->LocatorsChanged() || m_strip->XrefsChanged()) {
        if (!commitOpened) host.BeforeCommitEdits();
        m_strip->SetLocatorsChanged(false);
        m_strip->SetXrefsChanged(false);
        const QString pages = ReadBoxItems(*boxes.Page, QLatin1Char(','));
        const QString xrefs = ReadBoxItems(*boxes.Xrefs, QLatin1Char(';'));
        bool changed = false;
        SkipFailure([&] {
            changed = m_engine.Edits().ReconcileLocators(path, level, recNo, m_strip->SavedPage(),
                                                         m_strip->SavedXrefs(), pages, xrefs);
        });
        if (!changed) {
            host.AfterCommitEdits();
            return;
        }
        SkipFailure([&] {
            recNo = m_engine.Edits().DropBlankNewHeadingRecord(recNo, level, m_s.mNewHeadingRecNo);
        });
        SkipFailure([&] { RedisplayRecord(recNo, level); });
        host.AfterCommitEdits();
    }
    if (placeholder) SkipFailure([&] { MoveToNextPlaceholder(path, level); });
}

void GalleyPane::CommitFirstRecord(const EditBoxSet& Boxes) {
    QString entry = Boxes.Heading->TextTarn();
    if (entry == kEditMe) return;
    QString page = Boxes.Page->TextTarn();
    qint32 newRecNo = 0;
    RecordSource& src = m_s.source;
    src.Host().DBAddEntry(entry, page, newRecNo);
    if (newRecNo == 0) return;
    src.MoveFirst();
    DrawPreview(hlMainLevel, mc_Forward, false, 0);
    src.MoveFirst();
    RebuildPreviewFromCurrent();
    RedisplayRecord(newRecNo, hlMainLevel);
}

QString GalleyPane::ReadBoxItems(TarnTextbox::TarnTextbox& Box, QChar Separator) {
    const QString text = Box.Text();
    if (text.isEmpty()) return QString();
    QStringList items;
    int start = 0;
    for (const QString& piece : text.split(Separator)) {
        Box.SetSelStart(start);
        Box.SetSelLength(int(piece.size()));
        m_s.mText.SetTarnText(Box.SelTextTarn(), TarnTextbox::soBreakOnFormatBoundries);
        items << m_s.mText.GetTarnText(TarnTextbox::dfNormal, true, false);
        start += int(piece.size()) + 1;
    }
    QString result = items.join(Separator);
    result.replace(QString(2, Separator), QString(Separator));
    return result == QString(Separator) ? QString() : result;
}

void GalleyPane::RebuildPreviewFromCurrent() {
    if (m_rebuilding) return;
    RecordSource& src = m_s.source;
    const qint32 recNo = src.QueryRecord();
    if (recNo == 0) return;
    ScopeFlag rebuilding(m_rebuilding);
    SkipFailure([&] {
        qint32 level = 0;
        for (qint16 sub = 6; sub >= 1; --sub) {
            if (!src.QueryField(qint16(sub + 1)).isEmpty()) {
                level = sub;
                break;
            }
        }
        PositionRecord start;
        m_engine.Preview().InitState(start, recNo, level, 1);
        m_engine.Preview().FillPreviewArray(start, mc_Forward, false);
        m_s.mCurPos.LineIndex = 1;
        RedrawGalley(false, false);
    });
}

void GalleyPane::MoveToNextPlaceholder(const QString& Path, qint32 Level) {
    QStringList levels = Path.split(QLatin1Char('\t'));
    if (Level < 0 || Level >= levels.size()) return;
    levels[Level] = kNewSub;
    RecordSource& src = m_s.source;
    if (!src.FindClosestEntry(levels.join(QLatin1Char('\t')))) return;
    // The closest entry is another placeholder only when it shares the parent heading and its
    // own level still carries the placeholder; anything else ends the walk.
    const QStringList found = m_engine.Edits().RawEntryPath(Level).split(QLatin1Char('\t'));
    if (found.size() <= Level || !found[Level].startsWith(kNewSub)) return;
    for (qint32 l = 0; l < Level; ++l) {
        if (found[l] != levels[l]) return;
    }
    RedisplayRecord(src.QueryRecord(), Level);
    if (!m_editInPlace) return;
    ShowInplaceEditor();
    m_placeholderHop = m_ipe->isVisible();
}

} // namespace Galley
