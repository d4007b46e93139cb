// Every window the program opens, reached through the main window's own commands, shows each
// caption whole at the font in use, with its tab strips and their pages where they fit, and takes
// a key typed into each of its fields.
#include "app/files/ui/FileDialogPrompts.h"
#include "app/main/CommandDispatch.h"
#include "app/options/OptionsMenu.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/system/ModalDialogs.h"
#include "tests/app/main/ProgramWindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTimer>
#include <cmath>
#include <map>
#include <set>

namespace {

QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
        shown.append(caption.at(i));
    }
    return shown;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a control gives its caption and the width the caption takes; nothing for a control
// without one.
struct Measure {
    QString text;
    int needed = 0;
    int room = 0;
    bool byHeight = false; // a wrapped caption: its lines' height against the label's
};

std::optional<Measure> MeasureCaption(QWidget* control) {
    QStyle* style = control->style();
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return std::nullopt;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        if (label->wordWrap()) {
            // A wrapped caption is cut when its lines need more height than the label has.
            const int height = label->heightForWidth(label->width());
            return Measure{text, height, label->height(), true};
        }
        return Measure{Shown(text), WidestLine(metrics, Shown(text)),
                       room.width() - std::max(0, label->indent())};
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        if (box->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return Measure{box->title(), label.right() + 1, box->width()};
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || button->text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents;
    if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QPushButton*>(button))
        contents = QStyle::SE_PushButtonContents;
    else
        return std::nullopt;
    int needed = WidestLine(metrics, Shown(button->text()));
    if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
    return Measure{Shown(button->text()), needed,
                   style->subElementRect(contents, &option, button).width()};
}

QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// "form: control "caption" needs N px, has M" for each visible control of the form whose caption
// is cut.
QStringList CutCaptions(QWidget* form) {
    QStringList cut;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (control->window() != form || !control->isVisibleTo(form)) continue;
        std::optional<Measure> measure = MeasureCaption(control);
        if (!measure) continue;
        // A container or a control above it that covers the control's right part cuts the text
        // as well.
        const QRegion visible = control->visibleRegion();
        if (visible.isEmpty()) continue;
        const QRect shown = visible.boundingRect();
        if (!measure->byHeight)
            measure->room -= std::max(0, control->width() - (shown.right() + 1));
        if (measure->needed <= measure->room) continue;
        cut << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                   .arg(NameOf(form), NameOf(control), measure->text)
                   .arg(measure->needed)
                   .arg(measure->room);
    }
    return cut;
}

// Whether a key typed into a control that takes typing arrives in it: a "1" typed over a text
// box's whole text (a list's or a spin box's text too) changes it, or leaves "1" in a styled
// text box; in a grid whose fields take typing, the grid takes typing too, and a "1" typed on
// its last record opens the cell's editor with it, which Escape takes back. Each control is left
// as it was. A line for each control that took no key.
// The grid's data-source code of a text field.
constexpr qint32 kTextField = 10;

QStringList UntypedControls(QWidget* form) {
    QStringList untyped;
    const auto fault = [&](QWidget* control, const QString& what) {
        untyped << QStringLiteral("%1: %2 %3").arg(NameOf(form), NameOf(control), what);
    };
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (control->window() != form || !control->isVisibleTo(form) || !control->isEnabled())
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(control); line && !line->isReadOnly()) {
            const QString before = line->text();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_1);
            if (line->text() == before && before != QStringLiteral("1"))
                fault(line, QStringLiteral("left \"%1\"").arg(line->text()));
            line->setText(before);
        } else if (auto* box = qobject_cast<TarnTextbox::TarnTextbox*>(control)) {
            platform::RichTextBox& text = box->CurrentRichTextBox();
            if (!text.isVisibleTo(form) || text.isReadOnly()) continue;
            const QString before = box->TextTarn();
            text.selectAll();
            QTest::keyClick(&text, Qt::Key_1);
            if (box->Text() != QStringLiteral("1"))
                fault(box, QStringLiteral("left \"%1\"").arg(box->Text()));
            box->SetTextTarn(before);
        } else if (auto* grid = qobject_cast<Ledger::Ledger*>(control)) {
            const Ledger::Fields& fields = grid->GetFields();
            bool typed = false;
            for (int no = 1; no <= grid->FieldCount(); ++no) {
                const Ledger::Field& field = *fields.Item(no);
                typed |= field.Visible() && field.AllowEdit() && !field.IsLookup();
            }
            if (!typed) continue;
            if (!grid->AllowEdit()) {
                fault(grid, QStringLiteral("takes no typing, though its fields do"));
                continue;
            }
            grid->LastRow();
            if (grid->Appending() || grid->RowBookmark() == 0) continue;
            const Ledger::Field& field = *fields.Item(grid->CellField());
            if (!field.AllowEdit() || field.IsLookup() || field.FieldType() != kTextField) continue;
            const QVariant before = grid->CellValue();
            QTest::keyClick(grid->picGrid(), Qt::Key_1);
            if (!grid->Editing() || grid->EditBox()->Text() != QStringLiteral("1"))
                fault(grid, QStringLiteral("took no key in %1").arg(field.Name()));
            for (int press = 0; press < 2 && grid->Editing(); ++press)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                            : grid->picGrid(),
                                Qt::Key_Escape);
            if (grid->CellValue() != before)
                fault(grid, QStringLiteral("kept the key typed in %1").arg(field.Name()));
        }
        QApplication::processEvents();
    }
    return untyped;
}

// The ink of a column's heading in a grab of the grid: how many dark pixels its caption puts
// between the column's frame lines, and how far right of the column's left edge the last of
// them lies (device pixels).
struct HeadingInk {
    int pixels = 0;
    int reach = 0;
};

HeadingInk InkOfHeading(Ledger::Ledger& grid, int left, int width) {
    const QImage shot = grid.picGrid()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    HeadingInk ink;
    const int x0 = int(std::ceil((left + 1) * ratio));
    // Not under a control that stands on the grid's headings, such as its scroll bar.
    int right = left + width - 1;
    QWidget* surface = grid.picGrid();
    for (QWidget* child : grid.findChildren<QWidget*>()) {
        if (child == surface || !child->isVisible() || child->isAncestorOf(surface)) continue;
        const QRect place(child->mapTo(surface, QPoint(0, 0)), child->size());
        if (place.top() < grid.HeadHeight() && place.bottom() >= 0 && place.left() > left)
            right = std::min(right, place.left());
    }
    const int x1 = std::min(int(right * ratio), shot.width());
    const int y0 = int(std::ceil(ratio));
    const int y1 = std::min(int((grid.HeadHeight() - 1) * ratio), shot.height());
    for (int x = x0; x < x1; ++x) {
        int dark = 0;
        for (int y = y0; y < y1; ++y)
            if (qGray(shot.pixel(x, y)) < 100) ++dark;
        if (dark == 0) continue;
        ink.pixels += dark;
        ink.reach = x - int(left * ratio);
    }
    return ink;
}

// "form: grid "heading" is cut" for each heading of a shown column of each shown grid of the
// form that shows less ink than it does with its column widened by far.
QStringList CutHeadings(QWidget* form) {
    QStringList cut;
    for (auto* grid : form->findChildren<Ledger::Ledger*>()) {
        if (grid->window() != form || !grid->isVisibleTo(form) || !grid->Initialized()) continue;
        int left = grid->HeadWidth() + 1;
        for (int column = grid->LeftCol(); column <= grid->RightCol() && column <= grid->GridCols();
             ++column) {
            Ledger::Field& field = *grid->GetFields().Item(grid->FieldGivenColumn(column));
            const qint32 width = field.Width();
            const HeadingInk shown = InkOfHeading(*grid, left, width);
            field.SetWidth(width + 400);
            grid->Refresh(true);
            const HeadingInk whole = InkOfHeading(*grid, left, width + 400);
            field.SetWidth(width);
            grid->Refresh(true);
            if (shown.pixels < whole.pixels || shown.reach < whole.reach)
                cut << QStringLiteral("%1: %2 \"%3\" is cut: %4 of %5 ink pixels, %6 of %7 px wide")
                           .arg(NameOf(form), NameOf(grid), field.Name())
                           .arg(shown.pixels)
                           .arg(whole.pixels)
                           .arg(shown.reach)
                           .arg(whole.reach);
            left += width;
        }
    }
    return cut;
}

// The lines of every form, one form after another.
QStringList AllLines(const std::map<QString, QStringList>& byForm) {
    QStringList lines;
    for (const auto& [form, faults] : byForm)
        lines << faults;
    return lines;
}

// The rectangle of a widget in its window's coordinates.
QRect InWindow(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The framed page area whose top edge a tab strip straddles: the strip's sibling whose top lies
// within the strip's height and under it; null when there is none.
QWidget* PageAreaOf(const TarnTabCtrl::Tarn_TabStrip* strip, const QWidget* form) {
    QWidget* parent = strip->parentWidget();
    if (!parent) return nullptr;
    const QRect band = strip->geometry();
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == strip || !sibling->isVisibleTo(form)) continue;
        const QRect area = sibling->geometry();
        if (area.top() > band.top() && area.top() < band.bottom() &&
            area.left() <= band.center().x() && area.right() >= band.center().x())
            return sibling;
    }
    return nullptr;
}

// The shown controls in `page` that hold no shown control themselves, and `page` itself when it
// is one.
QList<QWidget*> ShownLeaves(QWidget* page, const QWidget* form) {
    QList<QWidget*> leaves;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(form) && !child->isWindow()) leaves << ShownLeaves(child, form);
    if (leaves.isEmpty()) leaves << page;
    return leaves;
}

// "form: ..." for each tab of a shown tab strip that lies outside its window, each control a
// strip covers, and each page shown in a strip's page area whose minimum size does not fit in
// the area's frame or whose controls run over the frame's lines (1 pixel in from the left and
// top, 4 in from the right and bottom).
QStringList MisplacedControls(QWidget* form) {
    QStringList misplaced;
    const auto tell = [&](const QString& what) {
        misplaced << NameOf(form) + QStringLiteral(": ") + what;
    };
    const auto text = [](const QRect& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (auto* strip : form->findChildren<TarnTabCtrl::Tarn_TabStrip*>()) {
        if (strip->window() != form || !strip->isVisibleTo(form)) continue;
        QWidget* area = PageAreaOf(strip, form);
        const QRect band = InWindow(strip);
        for (int i = 0; i < strip->TabCount(); ++i) {
            const TarnTabCtrl::Tarn_Tab* tab = strip->Tab(i);
            if (tab && !form->rect().contains(InWindow(tab)))
                tell(QStringLiteral("tab %1 of %2 at %3 lies outside the window %4")
                         .arg(i + 1)
                         .arg(NameOf(strip), text(InWindow(tab)), text(form->rect())));
        }
        // The strip covers no control but its own page area and what it lies on.
        const auto covered = [&](const QWidget* other) {
            return other && other != area && other != form && !other->isAncestorOf(strip) &&
                   !strip->isAncestorOf(other) && !(area && area->isAncestorOf(other)) &&
                   band.intersects(InWindow(other)) && !InWindow(other).contains(band);
        };
        for (QWidget* other : form->findChildren<QWidget*>()) {
            if (other == strip || other->window() != form || !other->isVisibleTo(form) ||
                !covered(other) || covered(other->parentWidget()))
                continue;
            tell(QStringLiteral("%1 covers %2 %3")
                     .arg(NameOf(strip), NameOf(other), text(InWindow(other))));
        }
        if (!area) continue;
        const QRect inside = InWindow(area).adjusted(1, 1, -4, -4);
        QList<QWidget*> pages = area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* sibling :
             area->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (sibling != area && sibling != strip && InWindow(sibling).intersects(inside))
                pages << sibling;
        for (QWidget* page : pages) {
            if (!page->isVisibleTo(form) || page->isWindow()) continue;
            const QSize least = page->minimumSizeHint().expandedTo(page->minimumSize());
            if (page->layout() &&
                (least.width() > inside.width() || least.height() > inside.height() ||
                 least.width() > page->width() || least.height() > page->height()))
                tell(QStringLiteral("%1 needs %2x%3, has %4x%5 in %6 %7")
                         .arg(NameOf(page))
                         .arg(least.width())
                         .arg(least.height())
                         .arg(page->width())
                         .arg(page->height())
                         .arg(NameOf(area), text(inside)));
            for (QWidget* control : ShownLeaves(page, form)) {
                // What shows of the control: a scrolled page's viewport cuts off the rest.
                QRect shown = InWindow(control);
                for (QWidget* holder = control->parentWidget(); holder && holder != form;
                     holder = holder->parentWidget())
                    shown &= InWindow(holder);
                if (!shown.isEmpty() && !inside.contains(shown))
                    tell(QStringLiteral("%1 %2 of %3 runs over the frame of %4 %5")
                             .arg(NameOf(control), text(shown), NameOf(page), NameOf(area),
                                  text(inside)));
            }
        }
    }
    return misplaced;
}

// The program's prompts as the program shows them, with its own file dialog, except that no
// message box or input box waits for an answer: each gets its most cautious one.
class WalkPrompts : public TarnIndex::FileDialogPrompts {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        switch (request.buttons & 7) {
        case platform::vbOKCancel:
        case platform::vbYesNoCancel:
        case platform::vbRetryCancel:
            return platform::vbCancel;
        case platform::vbYesNo:
            return platform::vbNo;
        case platform::vbAbortRetryIgnore:
            return platform::vbAbort;
        default:
            return platform::vbOK;
        }
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return std::nullopt; }
};

// Checks each window that opens while it lives, walks the pages of its tabs and the dialogs its
// "..." buttons open, then closes it.
class FormWalker {
public:
    FormWalker() {
        m_previous = platform::SetDialogHandler([this](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            Visit(dialog);
            dialog.hide();
            return int(QDialog::Rejected);
        });
        Poll();
    }
    ~FormWalker() { platform::SetDialogHandler(std::move(m_previous)); }

    // Dialogs run by a loop of their own are checked and closed from it. Each poll arms the next
    // one first, so that a dialog opened while one is being walked is seen too.
    void Poll() {
        QTimer::singleShot(10, &m_context, [this] { Poll(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_visiting.count(modal)) return;
        Visit(*modal);
        CloseWindow(modal);
    }

    // Checks and closes every window other than `main` that shows now.
    void CloseOthers(QWidget* main) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == main || !window->isVisible() || qobject_cast<QMenu*>(window) ||
                window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
                continue;
            Visit(*window);
            CloseWindow(window);
        }
    }

    std::set<QString> Forms;
    std::map<QString, QStringList> Cut;
    std::map<QString, QStringList> Misplaced;
    // A further check of each page of a window as it shows.
    std::function<void(QWidget&)> OnPage;

    static void CloseWindow(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
        if (window->isVisible()) window->close();
        QApplication::processEvents();
    }

    void Check(QWidget& form) {
        if (OnPage) OnPage(form);
        for (const QString& line : CutCaptions(&form))
            if (!Cut[NameOf(&form)].contains(line)) Cut[NameOf(&form)] << line;
        CheckPlaces(form);
    }

    void CheckPlaces(QWidget& form) {
        for (const QString& line : MisplacedControls(&form))
            if (!Misplaced[NameOf(&form)].contains(line)) Misplaced[NameOf(&form)] << line;
    }

    void Visit(QWidget& form) {
        m_visiting.insert(&form);
        const QString name = NameOf(&form);
        const bool first = Forms.insert(name).second;
        Check(form);
        // Pages behind tabs show one at a time.
        for (auto* tabs : form.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                Check(form);
            }
        }
        for (auto* stack : form.findChildren<QStackedWidget*>()) {
            if (qobject_cast<QTabWidget*>(stack->parentWidget())) continue;
            for (int page = 0; page < stack->count(); ++page) {
                stack->setCurrentIndex(page);
                QApplication::processEvents();
                Check(form);
            }
        }
        // The program's own tab strips show their sheets one at a time too; each sheet's "..."
        // buttons are pressed while it shows. Each form is walked once.
        const QList<TarnTabCtrl::Tarn_TabStrip*> strips =
            form.findChildren<TarnTabCtrl::Tarn_TabStrip*>();
        if (strips.isEmpty()) {
            if (first) PressOpeners(form);
        } else {
            for (auto* strip : strips) {
                if (!strip->isVisibleTo(&form)) continue;
                const qint16 shown = strip->CurrentTab();
                for (qint16 tab = 1; tab <= strip->TabCount(); ++tab) {
                    strip->SetCurrentTab(tab);
                    // A caption changed with the sheet is fitted once the window's events ran.
                    QTest::qWait(20);
                    Check(form);
                    if (first) PressOpeners(form);
                }
                strip->SetCurrentTab(shown);
                QApplication::processEvents();
            }
        }
        m_visiting.erase(&form);
    }

    // Presses each shown button of `form` whose caption ends in "...": each opens another
    // dialog, which is walked and closed.
    void PressOpeners(QWidget& form) {
        if (m_depth >= 3) return;
        ++m_depth;
        for (auto* button : form.findChildren<QPushButton*>()) {
            if (!button->text().endsWith(QStringLiteral("...")) || !button->isVisibleTo(&form) ||
                !button->isEnabled())
                continue;
            button->click();
            QApplication::processEvents();
            CloseOthersOver(form);
        }
        --m_depth;
    }

    // Windows a button of `form` opened without a loop of their own.
    void CloseOthersOver(QWidget& form) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == &form || !window->isVisible() || m_visiting.count(window) ||
                qobject_cast<QMenu*>(window) || window->windowType() == Qt::Popup ||
                window->windowType() == Qt::ToolTip || window->objectName() == "frmMain")
                continue;
            Visit(*window);
            CloseWindow(window);
        }
    }

private:
    platform::DialogHandler m_previous;
    QObject m_context;
    std::set<QWidget*> m_visiting;
    int m_depth = 0;
};

class FormTextTest : public ProgramWindowFixture {
protected:
    // The window over an index of animals as the program's start makes it, with prompts that
    // answer without waiting.
    void StartWalk() {
        AddAnimals();
        StartProgram({path});
        m_previousPrompts = platform::SetPromptHandler(std::make_shared<WalkPrompts>());
    }
    void TearDown() override {
        if (m_previousPrompts) platform::SetPromptHandler(m_previousPrompts);
        MainWindowFixture::TearDown();
    }

    // Runs every command of the main window's menus and toolbars once over an index of animals,
    // with `walker` checking the windows they open. Closing the index or the program would end
    // the walk, and browsing switches the menus off until the user leaves the browse pane, so
    // those three are not run.
    void WalkEveryCommand(FormWalker& walker) {
        platform::CommandBars& bars = *window->Toolbars();
        const QStringList ending = {QStringLiteral("miExit"), QStringLiteral("miClose"),
                                    QStringLiteral("miBrowse")};
        for (int i = 0; i < bars.ToolCount(); ++i) {
            platform::Tool& tool = bars.ToolAt(i);
            if (ending.contains(tool.Name())) continue;
            // Each command starts from the grid at rest, as a user would leave it with Escape,
            // and its menu opened: the commands take the states the program is in now.
            for (int press = 0; press < 2; ++press)
                if (QWidget* focus = QApplication::focusWidget())
                    QTest::keyClick(focus, Qt::Key_Escape);
            TarnIndex::Application::UpdateAllMenus();
            bars.Click(tool);
            QApplication::processEvents();
            walker.CloseOthers(window.get());
        }
    }

private:
    std::shared_ptr<platform::PromptHandler> m_previousPrompts;
};

// Every command of the main window's menus and toolbars runs once; whatever window it opens, and
// whatever those windows open from their "..." buttons, is checked for cut captions and for tab
// strips and pages out of place.
TEST_F(FormTextTest, EveryWindowTheProgramOpensShowsItsCaptionsWhole) {
    AddAnimals();
    Start({path});
    static const bool optionCommands = [] {
        TarnIndex::OptionsMenu::FillCommands(TarnIndex::TheDispatchTable());
        return true;
    }();
    (void)optionCommands;
    auto walkPrompts = std::make_shared<WalkPrompts>();
    const std::shared_ptr<platform::PromptHandler> previous =
        platform::SetPromptHandler(walkPrompts);
    {
        FormWalker walker;
        walker.Visit(*window);
        WalkEveryCommand(walker);
        QStringList cut;
        for (const auto& [form, lines] : walker.Cut)
            cut << lines;
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        QStringList misplaced;
        for (const auto& [form, lines] : walker.Misplaced)
            misplaced << lines;
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u'\n').toStdString();
        // The walk reached the dialogs behind the menus, the options, the file dialog and the
        // folder chooser behind the preferences' file locations.
        for (const char* form :
             {"frmFind", "frmPreferences", "frmFiltering", "frmFilesDialog", "frmChoosePath"})
            EXPECT_TRUE(walker.Forms.count(QString::fromLatin1(form))) << form;
    }
    platform::SetPromptHandler(previous);
}

// Every window the walk opens takes typing in each of its text boxes, lists with a text, spin
// boxes, styled text boxes and grids whose fields take typing: a key typed into each arrives
// in it (the aid managers', the page-range rules' and the sections' grids took none).
TEST_F(FormTextTest, EveryWindowTheProgramOpensTakesTypingInItsFields) {
    StartWalk();
    FormWalker walker;
    std::map<QString, QStringList> untyped;
    walker.OnPage = [&](QWidget& form) {
        // The main window's grid is typed into by its own tests; Qt's standard dialogs keep
        // their fields as Qt makes them.
        if (&form == window.get() || form.metaObject()->className()[0] == 'Q') return;
        for (const QString& line : UntypedControls(&form))
            if (!untyped[NameOf(&form)].contains(line)) untyped[NameOf(&form)] << line;
    };
    WalkEveryCommand(walker);
    const QStringList lines = AllLines(untyped);
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    // The walk typed into the grids of the managers and of the sections dialog.
    for (const char* form :
         {"frmAcronymManager", "frmMacroManager", "frmDefineSections", "frmSavedSearchManager"})
        EXPECT_TRUE(walker.Forms.count(QString::fromLatin1(form))) << form;
}

// Every grid of the windows the program opens shows each of its column headings whole, in the
// bold the headings are drawn in, probed in the grabbed grid: the aid managers', the saved
// searches', the alphabet sections' and the custom page-range rules' (which "<Custom>" on the
// Locators tab of the index options opens). The main window's column widths are the user's.
TEST_F(FormTextTest, EveryGridShowsItsColumnHeadingsWhole) {
    StartWalk();
    FormWalker walker;
    std::map<QString, QStringList> cut;
    std::set<QString> grids;
    bool rulesOpened = false;
    walker.OnPage = [&](QWidget& form) {
        if (&form == window.get()) return;
        for (auto* grid : form.findChildren<Ledger::Ledger*>())
            if (grid->window() == &form && grid->isVisibleTo(&form))
                grids.insert(NameOf(&form));
        for (const QString& line : CutHeadings(&form))
            if (!cut[NameOf(&form)].contains(line)) cut[NameOf(&form)] << line;
        auto* combine = form.findChild<QComboBox*>(QStringLiteral("cboCombineOptions"));
        if (!rulesOpened && combine && combine->isVisibleTo(&form)) {
            rulesOpened = true;
            combine->setCurrentIndex(combine->findText(QStringLiteral("<Custom>")));
            emit combine->activated(combine->currentIndex());
        }
    };
    WalkEveryCommand(walker);
    const QStringList lines = AllLines(cut);
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    for (const char* form :
         {"frmAcronymManager", "frmAutoEntryManager", "frmAutoCompleteManager", "frmMacroManager",
          "frmTranslationManager", "frmSavedSearchManager", "frmDefineSections",
          "frmCustomPageRangeConflation"})
        EXPECT_TRUE(grids.count(QString::fromLatin1(form))) << form;
}

} // namespace
