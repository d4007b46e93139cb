// The find dialog's controls, their design places, the layout that follows the criteria
// controls' height and the frame of the tab page.
#include "app/search/ui/frmFind.h"

#include "app/controls/HelpButton.h"
#include "app/frame/ui/DialogLayout.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/TabStripSurround.h"
#include "controls/findreplace/PanelDrawing.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/findreplace/TarnReplaceCtrl.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/FormText.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/PropertyBag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <vector>

namespace TarnIndex {

using TarnFindReplace::PlaceTwips;

namespace {

constexpr quint32 kShadowColor = 0xC0C0C0;
// Margins of the layout, in pixels.
constexpr int kMargin = 12;
constexpr int kButtonGap = 6;

// A control of the design by its name, at its design place (twips) when one is given.
struct TwipsPlace {
    int left, top, width, height;
};
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
template <typename Control> Control* Named(Control* control, const char* name, TwipsPlace place) {
    PlaceTwips(control, place.left, place.top, place.width, place.height);
    return Named(control, name);
}

} // namespace

// The tab page: its paint draws the frame under the tab strip; the focus it receives goes on
// to the find control.
class frmFind::Page : public QWidget {
public:
    explicit Page(frmFind& dialog) : QWidget(&dialog), m_dialog(dialog) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawContainerSurround(painter, *m_dialog.tabsFind(), *this);
    }
    void focusInEvent(QFocusEvent*) override { m_dialog.FindCtrl()->setFocus(); }

private:
    frmFind& m_dialog;
};

void frmFind::CreateControls() {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(platform::DialogFont());

    m_picTabContainer = Named(new Page(*this), "picTabContainer", {120, 300, 7125, 4395});

    m_tabsFind = Named(new TarnTabCtrl::Tarn_TabStrip(this), "tabsFind", {2880, 120, 1575, 375});
    platform::PropertyBag design;
    design.SetValues({{QStringLiteral("Captions"), QStringLiteral("Find\tReplace")},
                      {QStringLiteral("TabCount"), 2},
                      {QStringLiteral("StartupTab"), 0},
                      {QStringLiteral("Style"), int(TarnTabCtrl::tsMac)},
                      {QStringLiteral("AutoSize"), true},
                      {QStringLiteral("TabSpacing"), 9},
                      {QStringLiteral("Backcolor"), qint64(0x8000000F)},
                      {QStringLiteral("SelectedColor"), qint64(0x00FF7E39)},
                      {QStringLiteral("TabColor"), qint64(0x00E8E8E8)},
                      {QStringLiteral("HoverColor"), qint64(0x00D8D8D8)},
                      {QStringLiteral("OutlineColor"), qint64(0)}});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    design.WriteProperty(QStringLiteral("Font"), font, QVariant());
    m_tabsFind->ReadProperties(design);

    // The criteria controls size themselves.
    m_findCtrl = Named(new TarnFindReplace::TarnFindControl(m_picTabContainer), "FindCtrl");
    m_findCtrl->move(TarnFindReplace::ToPixels(180), TarnFindReplace::ToPixels(840));
    m_replaceCtrl = Named(new TarnFindReplace::TarnReplaceCtrl(m_picTabContainer), "ReplaceCtrl");
    m_replaceCtrl->move(TarnFindReplace::ToPixels(180), TarnFindReplace::ToPixels(2040));
    m_replaceCtrl->hide();

    m_lblPreviousSearches =
        Named(new QLabel(QStringLiteral("Pre&vious Searches:"), m_picTabContainer),
              "lblPreviousSearches", {180, 420, 1380, 195});
    m_cboPreviousSearches =
        Named(new QComboBox(m_picTabContainer), "cboPreviousSearches", {1980, 360, 4935, 315});
    m_lblPreviousSearches->setBuddy(m_cboPreviousSearches);

    m_picFindOptions =
        Named(new QWidget(m_picTabContainer), "picFindOptions", {300, 3360, 6495, 915});
    const auto heading = [this](const QString& text, int left, int ruleFrom, int ruleTo) {
        Named(new QLabel(text, m_picFindOptions), "lblHeading", {left, 0, 555, 210})->adjustSize();
        auto* rule =
            Named(new QFrame(m_picFindOptions), "Line", {ruleFrom, 120, ruleTo - ruleFrom, 15});
        rule->setStyleSheet(QStringLiteral("background-color: #c0c0c0; border: none;"));
    };
    heading(QStringLiteral("Options"), 0, 720, 3780);
    heading(QStringLiteral("Filtering"), 4260, 4950, 6420);
    const auto check = [this](const char* name, const QString& text, int left, int top, int width) {
        auto* box = Named(new QCheckBox(text, m_picFindOptions), name, {left, top, width, 210});
        connect(box, &QCheckBox::clicked, this, &frmFind::OptionClicked);
        return box;
    };
    m_chkUsePatterns = check("chkUsePatterns", QStringLiteral("Patt&ern Matching"), 120, 322, 1605);
    m_chkGroupResults = check("chkGroupResults", QStringLiteral("&Group Results"), 120, 600, 1605);
    m_chkNot = check("chkNot", QStringLiteral("No&t"), 1980, 322, 1695);
    m_chkWholeField = check("chkWholeField", QStringLiteral("&Whole Field"), 1980, 600, 1695);
    m_chkWholeField->hide();
    m_lblDirection = Named(new QLabel(QStringLiteral("&Direction:"), m_picFindOptions),
                           "lblDirection", {4410, 322, 675, 210});
    m_cboDirection = Named(new QComboBox(m_picFindOptions), "cboDirection", {5220, 240, 1095, 315});
    m_lblDirection->setBuddy(m_cboDirection);

    const auto button = [this](const char* name, const QString& text, int top) {
        auto* command = Named(new QPushButton(text, this), name, {7440, top, 1095, 315});
        command->setAutoDefault(false);
        return command;
    };
    m_cmdFind = button("cmdFind", QStringLiteral("Find"), 360);
    m_cmdFind->setDefault(true);
    m_cmdReplace = button("cmdReplace", QStringLiteral("&Replace"), 795);
    m_cmdReplaceAll = button("cmdReplaceAll", QStringLiteral("Replace A&ll"), 1200);
    m_cmdOptions = button("cmdOptions", QStringLiteral("Options..."), 1800);
    m_cmdSave = button("cmdSave", QStringLiteral("Sa&ve"), 2220);
    m_cmdReset = button("cmdReset", QStringLiteral("Reset"), 2685);
    m_cmdClose = button("cmdClose", QStringLiteral("Close"), 3120);
    m_cmdReplace->hide();
    m_cmdReplaceAll->hide();

    m_helpButton = Named(new HelpButton(this), "HelpButton1", {8445, 0, 270, 270});
    m_helpButton->SetHost(&Help::ButtonHost());

    // Design client area; the load steps then fix the width.
    resize(TarnFindReplace::ToPixels(8715), TarnFindReplace::ToPixels(4755));
}

void frmFind::SizeWindowAtLoad() {
    // The client area holds the tab page, the button column and 36 pixels of margins.
    const int width = m_cmdFind->width() + m_picTabContainer->width() + 36;
    setFixedWidth(width);
    const int tabsLeft = (width - (m_tabsFind->width() + m_cmdFind->width() + 24)) / 2;
    m_tabsFind->move(tabsLeft, kMargin);
}

void frmFind::LayoutDialog(bool secondPass) {
    if (m_loading) return;
    const int clientWidth = width();
    const int buttonLeft = clientWidth - m_cmdFind->width() - kMargin;
    for (QPushButton* command : {m_cmdFind, m_cmdClose, m_cmdReplace, m_cmdReplaceAll, m_cmdReset,
                                 m_cmdSave, m_cmdOptions})
        command->move(buttonLeft, command->y());
    const int belowFind = m_findCtrl->y() + m_findCtrl->height() + kMargin;
    // The bottom group stacks upward from the bottom edge.
    m_cmdClose->move(buttonLeft, height() - m_cmdClose->height() - kMargin);
    m_cmdReset->move(buttonLeft, m_cmdClose->y() - m_cmdReset->height() - kButtonGap);
    m_cmdSave->move(buttonLeft, m_cmdReset->y() - m_cmdSave->height() - kButtonGap);
    m_cmdOptions->move(buttonLeft, m_cmdSave->y() - m_cmdOptions->height() - kButtonGap);
    if (m_mode == 1) {
        m_replaceCtrl->move(m_findCtrl->x(), belowFind);
        m_replaceCtrl->show();
        m_picFindOptions->move(m_picFindOptions->x(),
                               m_replaceCtrl->y() + m_replaceCtrl->height() + kMargin);
    } else {
        m_picFindOptions->move(m_picFindOptions->x(), belowFind);
    }
    const int pageHeight = m_picFindOptions->y() + m_picFindOptions->height() + kMargin;
    m_picTabContainer->resize(m_picTabContainer->width(), pageHeight);
    PlaceTabStrip();
    const int clientHeight = m_picTabContainer->y() + pageHeight + kButtonGap;
    m_picTabContainer->update();
    // The new height places the bottom group once more; that pass finds the height unchanged.
    if (clientHeight != height() && !secondPass) {
        setFixedHeight(clientHeight);
        LayoutDialog(true);
    }
}

void frmFind::CriteriaResized(float AmountOfSizeChange, bool fromFindControl) {
    if (fromFindControl && m_loading) return;
    const int change = TarnFindReplace::ToPixels(AmountOfSizeChange);
    if (change != 0 && !m_loading) setFixedHeight(height() + change);
    LayoutDialog();
}

void frmFind::PlaceTabStrip() {
    const QRect page = m_picTabContainer->geometry();
    const int style = m_tabsFind->Style();
    double top = 0;
    double left = 0;
    if (style == TarnTabCtrl::tsIE7 || style == TarnTabCtrl::tsWinXP) {
        top = page.top() - m_tabsFind->height() + 1;
        left = page.left() + 4;
    } else {
        top = page.top() - m_tabsFind->height() / 2.0;
        left = page.left() + (page.width() - m_tabsFind->width()) / 2.0;
    }
    m_tabsFind->move(int(platform::RoundHalfEven(left)), int(platform::RoundHalfEven(top)));
    m_tabsFind->raise();
}

void frmFind::DrawContainerSurround(QPainter& painter, const TarnTabCtrl::Tarn_TabStrip& TabStrip,
                                    const QWidget& Container) {
    const int W = Container.width();
    const int H = Container.height();
    const QColor outline = platform::ToQColor(TabStrip.OutlineColor());
    const QColor shadow = platform::ToQColor(kShadowColor);
    using Application::FrameLine;
    std::vector<FrameLine> lines;
    if (TabStrip.Style() == TarnTabCtrl::tsIE7) {
        // Open under the tabs.
        lines.push_back({0, 0, 4, 0, outline});
        lines.push_back({TabStrip.width() + 4, 0, W - 2, 0, outline});
    } else {
        lines.push_back({0, 0, W - 2, 0, outline});
    }
    lines.insert(lines.end(), {
                                  {0, 0, 0, H - 2, outline},
                                  {0, H - 3, W - 2, H - 3, outline},
                                  {1, H - 2, W - 1, H - 2, shadow},
                                  {2, H - 1, W, H - 1, shadow},
                                  {W - 3, 0, W - 3, H - 3, outline},
                                  {W - 2, 1, W - 2, H - 2, shadow},
                                  {W - 1, 2, W - 1, H - 1, shadow},
                              });
    Application::DrawFrameLines(painter, lines);
}

} // namespace TarnIndex
