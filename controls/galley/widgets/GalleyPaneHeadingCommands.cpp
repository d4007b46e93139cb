// The case and character-style commands on heading text.
#include "controls/galley/widgets/GalleyEditStrip.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/system/Prompts.h"

namespace Galley {

TarnTextbox::TarnTextbox* GalleyPane::EditingBox() const {
    if (m_editInPlace && !m_ipe->isVisible()) return nullptr;
    return ActiveEditBoxObj();
}

bool GalleyPane::CurrentLineHeading(const QString& XrefNotice, qint32& RecNo, qint32& Level) {
    const qint32 index = m_s.mCurPos.LineIndex;
    if (index < 1 || size_t(index) >= m_s.mPreview.size()) return false;
    const LineRecord& line = m_s.mPreview[size_t(index)];
    if (line.XrefOwnLine || line.XrefBelowHeading) {
        platform::Beep();
        platform::MsgBox(XrefNotice, platform::vbInformation, QStringLiteral("Notice"));
        return false;
    }
    RecNo = line.MergedRecNo != 0 ? line.MergedRecNo : line.RecNo;
    Level = line.MergedRecNo != 0 ? line.Level + 1 : line.Level;
    return m_s.source.FindRecord(RecNo);
}

void GalleyPane::RenameCurrentHeading(qint32 RecNo, qint32 Level, const QString& Heading) {
    gleHeadingLevel level = gleHeadingLevel(Level);
    qint32 newRecNo = 0;
    bool duplicate = false;
    bool group = false;
    m_s.source.Host().CMDDoEdit(gecRename, RecNo, level, newRecNo, 0, 0, Heading, duplicate, group);
    if (newRecNo != 0) RedisplayRecord(newRecNo, Level);
}

void GalleyPane::ApplyTextCaseConversionToHeadingText(gleConversionTypes& Format) {
    try {
        if (TarnTextbox::TarnTextbox* box = EditingBox()) {
            const int start = box->SelStart();
            const int length = box->SelLength();
            box->SetTextTarn(ConvertCase(Format, box->TextTarn(), qint16(start), qint16(length)));
            box->SetSelStart(start);
            box->SetSelLength(length);
            return;
        }
        if (!m_editInPlace) return;
        qint32 recNo = 0;
        qint32 level = 0;
        if (!CurrentLineHeading(QStringLiteral("To apply formatting to a cross-reference, you must "
                                               "bring up the in-place editor."),
                                recNo, level))
            return;
        const QString heading = m_s.source.QueryField(qint16(level + 1));
        RenameCurrentHeading(recNo, level, ConvertCase(Format, heading, 0, 0));
    } catch (const std::exception&) {
        // A failing step is passed over, as the command's other steps are.
    }
}

void GalleyPane::ApplyStyleToHeadingText(gleStyleTypes& Style) {
    TarnTextbox::TarnTextbox* box = EditingBox();
    qint32 recNo = 0;
    qint32 level = 0;
    const bool onLine = !box && m_editInPlace;
    if (onLine) {
        if (!CurrentLineHeading(QStringLiteral("To a character style to a cross-reference, you "
                                               "must bring up the in-place editor."),
                                recNo, level))
            return;
        const QString heading = m_s.source.QueryField(qint16(level + 1));
        box = &m_strip->txtHeading();
        box->SetTextRTF(QString());
        box->SetTextTarn(heading);
        box->SetSelStart(0);
        box->SetSelLength(int(box->Text().size()));
    }
    if (!box) return;
    const TarnTextbox::TarnText& text = m_s.mText;
    switch (Style) {
    case glPlain:
        box->SetSelBold(false);
        box->SetSelItalic(false);
        box->SetSelUnderline(false);
        box->SetSelSuperscript(false);
        box->SetSelSubscript(false);
        box->SetSelStrikeOut(false);
        // Ignored, hidden and note text are shown in colours 1 to 3 of the box: each is cleared
        // only where it is set, so that another colour stays.
        if (box->SelIgnore()) box->SetSelIgnore(false);
        if (box->SelHide()) box->SetSelHide(false);
        if (box->SelNote()) box->SetSelNote(false);
        box->SetSelFontName(text.DefaultFont());
        break;
    case glBold:
        box->SetSelBold(!box->SelBold());
        break;
    case glItalic:
        box->SetSelItalic(!box->SelItalic());
        break;
    case glUnderline:
        box->SetSelUnderline(!box->SelUnderline());
        break;
    case glStrikeOut:
        box->SetSelStrikeOut(!box->SelStrikeOut());
        break;
    case glSuperscript:
        box->SetSelSuperscript(!box->SelSuperscript());
        break;
    case glSubscript:
        box->SetSelSubscript(!box->SelSubscript());
        break;
    case glIgnoreText:
        box->SetSelIgnore(!box->SelIgnore());
        break;
    case glHideText:
        box->SetSelHide(!box->SelHide());
        break;
    case glNoteText:
        box->SetSelNote(!box->SelNote());
        break;
    default:
        if (Style >= glFont1 && Style <= glFont9) {
            const QString font = text.Fonts()->Font(Style - 9);
            box->SetSelFontName(box->SelFontName() == font ? text.Fonts()->Font(0) : font);
        } else if (Style >= glColor1 && Style <= glColor9) {
            box->SetSelColor(text.Colors()->Color(Style - 18));
        }
        break;
    }
    if (onLine) {
        RenameCurrentHeading(recNo, level, m_strip->txtHeading().TextTarn());
        m_strip->SetHeadingChanged(false);
    }
}

} // namespace Galley
