#include "app/commands/ui/TypingAids.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/Keysend.h"
#include "app/aids/Macros.h"
#include "app/commands/ui/KeyboardHandler.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/CodeSet.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/db/DbErrors.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <optional>

namespace TarnIndex::Application {

QString GetWordAtCursor(const TarnTextbox::TarnTextbox& Box) {
    const QString text = Box.Text();
    const qsizetype caret = qBound(qsizetype(0), qsizetype(Box.SelStart()), text.size());
    if (Box.SelLength() > 0) return text.mid(caret, Box.SelLength());
    if (text.isEmpty()) return QString();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (caret == text.size()) return space < 0 ? text : text.mid(space + 1);
    if (space < 0) return text;
    // The word starts after the last delimiter at or before the character after the caret, so a
    // caret before a delimiter takes the word that follows it; it ends before the next delimiter.
    qsizetype start = caret;
    while (start >= 0 && !IsWordDelimiter(text.at(start)))
        --start;
    ++start;
    qsizetype end = caret + 1;
    while (end < text.size() && !IsWordDelimiter(text.at(end)))
        ++end;
    return text.mid(start, end - start).trimmed();
}

bool IsWordDelimiter(QChar ch) {
    static const QString delimiters =
        QStringLiteral(" \"',:;`~()*&^%$#@!{}[]|\\/?.<>") + QChar(0x201C) + QChar(0x2018);
    return delimiters.contains(ch);
}

namespace {

// The expansion of an acronym of the open index, compared exactly; none for an unknown word.
std::optional<QString> expansionOf(const QString& word) {
    QString expansion;
    if (word.isEmpty() || !App::AcronymsObj().FindExpansion(word, expansion)) return std::nullopt;
    return expansion;
}

// Applies one inline code to the box's typing attributes; false for a code without effect here.
void applyCode(TarnTextbox::TarnTextbox& box, QStringView code,
               const TarnTextbox::TarnIndexFonts* fonts) {
    const QChar letter = code.at(1);
    const QChar digit = code.at(2);
    const bool on = digit == u'1';
    switch (letter.unicode()) {
    case 'b':
        box.SetSelBold(on);
        break;
    case 'i':
        box.SetSelItalic(on);
        break;
    case 'u':
        box.SetSelUnderline(on);
        break;
    case 'p':
        box.SetSelSuperscript(on);
        break;
    case 's':
        box.SetSelSubscript(on);
        break;
    case 'y':
        if (digit == u'1') {
            box.SetSelIgnore(true);
        } else if (digit == u'2') {
            box.SetSelHide(true);
        } else if (digit == u'0') {
            box.SetSelIgnore(false);
            box.SetSelHide(false);
        }
        break;
    case 'f':
        if (!fonts) break;
        if (digit == u'0')
            box.SetSelFontName(fonts->DefaultFont());
        else if (digit >= u'1' && digit <= u'3')
            box.SetSelFontName(fonts->Font(digit.unicode() - '0'));
        break;
    default:
        break;
    }
}

} // namespace

void ExpandAcronymAtCursor(TarnTextbox::TarnTextbox& Box, int& KeyAscii) {
    const int caret = Box.SelStart();
    const QString before = Box.Text().left(caret);
    if (caret == 0 || before.endsWith(u' ')) return;
    const QString word = before.mid(before.lastIndexOf(u' ') + 1).toLower();
    const std::optional<QString> expansion = expansionOf(word);
    if (!expansion) return;
    Box.SetSelText(QString());
    if (KeyAscii == '-') {
        Box.SetSelStart(caret);
        Box.SetSelText(QStringLiteral(" "));
        Box.SetSelStart(caret + 1);
    } else {
        Box.SetSelStart(caret - int(word.size()));
        Box.SetSelLength(int(word.size()));
        Box.SetSelText(QString());
        const auto& fonts = Views().Fonts;
        InsertCodedText(Box, *expansion, KeyAscii == ' ' ? QStringLiteral(" ") : QString(),
                        fonts.get());
    }
    KeyAscii = 0;
}

void InsertCodedText(TarnTextbox::TarnTextbox& Box, const QString& Text, const QString& Suffix,
                     const TarnTextbox::TarnIndexFonts* Fonts) {
    int caret = Box.SelStart();
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QStringView code = QStringView(Text).mid(i, 3);
        if (code.size() == 3 && TarnTextbox::IsTarnCode(code, TarnTextbox::sfAll)) {
            applyCode(Box, code, Fonts);
            i += 2;
            continue;
        }
        Box.SetSelStart(caret);
        Box.SetSelLength(0);
        Box.SetSelText(Text.at(i));
        Box.SetSelStart(++caret);
    }
    Box.SetSelStart(caret);
    Box.SetSelText(Suffix);
    Box.SetSelStart(caret + int(Suffix.size()));
}

QString ExpandTrailingAcronym(const QString& Text) {
    const QString text = Text.trimmed();
    const qsizetype space = text.lastIndexOf(u' ');
    const std::optional<QString> expansion = expansionOf(text.mid(space + 1).toLower());
    if (!expansion) return text;
    return space < 0 ? *expansion : text.left(space + 1) + *expansion;
}

void PlayMacro(qint16 MacroNumber) {
    const KeyboardAndMenuHandler& keyboard = KeyboardHandlerObj();
    if (keyboard.ShiftIsDown() || keyboard.AltIsDown() || keyboard.CtrlIsDown()) {
        DeferMacro(MacroNumber);
        return;
    }
    if (!IndexIsOpen()) return;
    // Every step runs whatever the one before it met; the last failure decides the report.
    qint32 failure = 0;
    const auto step = [&failure](auto&& action) {
        try {
            action();
        } catch (const platform::Error& e) {
            failure = e.Number();
        } catch (const std::exception&) {
            failure = -1;
        }
    };
    // The keys go to the cell being edited, else to the view in use; focusing the view once
    // more would take them away from an open cell editor.
    Ledger::Ledger* grid = Views().Grid;
    const bool cellOpen = grid && grid->Editing() && grid->EditBox();
    step([&] {
        if (cellOpen)
            grid->EditBox()->SetFocus();
        else
            SetFocusToActiveView();
    });
    step([&] {
        if (!cellOpen) SetFocusToActiveView();
    });
    QString keys;
    step([&] {
        ClearPendingError();
        keys = App::MacrosObj().LookupMacro(MacroNumber);
        if (const PendingErrorInfo& pending = PendingError(); pending.Number != 0)
            failure = pending.Number;
    });
    step([&] { Keysend::SendKeyString(keys, -1); });
    if (failure != 0 && failure != platform::db::dbErrNoCurrentRecord)
        platform::MsgBox(QStringLiteral("There are illegal characters in your macro or the macro "
                                        "is improperly formed."),
                         platform::vbOKOnly, QStringLiteral("Macro Error"));
}

} // namespace TarnIndex::Application
