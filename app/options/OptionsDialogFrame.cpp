#include "app/options/OptionsDialogFrame.h"

#include "app/controls/HelpButton.h"
#include "app/data/ApplicationErrors.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/options/FocusEvents.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "platform/runtime/Error.h"
#include "platform/system/PropertyBag.h"

#include <QFont>
#include <QPushButton>

namespace TarnIndex {

namespace {

// The system's button-face colour.
constexpr quint32 kButtonFace = 0x8000000F;

constexpr quint32 Rgb(quint32 Red, quint32 Green, quint32 Blue) {
    return Red | Green << 8 | Blue << 16;
}

QPushButton* Button(QWidget* Form, const char* Caption, const char* Name) {
    auto* button = new QPushButton(QString::fromLatin1(Caption), Form);
    button->setObjectName(QString::fromLatin1(Name));
    return button;
}

} // namespace

TarnTabCtrl::Tarn_TabStrip* MakeOptionsStrip(QWidget* Parent, const char* Name,
                                             const QString& Captions, int Count, int Spacing,
                                             quint32 HoverColor) {
    auto* strip = new TarnTabCtrl::Tarn_TabStrip(Parent);
    strip->setObjectName(QString::fromLatin1(Name));
    platform::PropertyBag design;
    design.SetValues({{QStringLiteral("Captions"), Captions},
                      {QStringLiteral("TabCount"), Count},
                      {QStringLiteral("StartupTab"), 0},
                      {QStringLiteral("Style"), int(TarnTabCtrl::tsMac)},
                      {QStringLiteral("AutoSize"), true},
                      {QStringLiteral("TabSpacing"), Spacing},
                      {QStringLiteral("Backcolor"), qint64(kButtonFace)},
                      {QStringLiteral("TabColor"), qint64(Rgb(232, 232, 232))},
                      {QStringLiteral("HoverColor"), qint64(HoverColor)},
                      {QStringLiteral("SelectedColor"), qint64(Rgb(106, 151, 255))},
                      {QStringLiteral("OutlineColor"), qint64(0)}});
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    design.WriteProperty(QStringLiteral("Font"), font, QVariant());
    strip->ReadProperties(design);
    return strip;
}

OptionsButtons MakeOptionsButtons(QWidget* Form) {
    OptionsButtons buttons;
    buttons.OK = Button(Form, "OK", "cmdOK");
    buttons.OK->setDefault(true);
    buttons.Cancel = Button(Form, "Cancel", "cmdCancel");
    buttons.Revert = Button(Form, "Revert", "cmdRevert");
    buttons.Help = Help::MakeHelpButton(Form);
    return buttons;
}

void PlaceOptionsButtons(const OptionsButtons& Buttons, int Right, int Top) {
    for (QPushButton* button : {Buttons.Revert, Buttons.Cancel, Buttons.OK}) {
        button->setGeometry(Right - 75, Top, 75, 23);
        Right -= 81;
    }
}

void RunGuarded(const QWidget& Form, const char* Procedure, const std::function<void()>& Step) {
    try {
        Step();
    } catch (const platform::Error& e) {
        Errors::ShowUnexpectedError(e, Form.objectName(), QString::fromLatin1(Procedure));
    }
}

void ConnectOptionsDialog(QWidget& Form, const OptionsButtons& Buttons,
                          TarnTabCtrl::Tarn_TabStrip& Strip, const OptionsHandlers& Handlers) {
    const auto guarded = [&Form](const char* Procedure, const std::function<void()>& Step) {
        return [&Form, Procedure, Step] { RunGuarded(Form, Procedure, Step); };
    };
    if (Handlers.OK)
        QObject::connect(Buttons.OK, &QPushButton::clicked, &Form,
                         guarded("cmdOK_Click", Handlers.OK));
    if (Handlers.Cancel)
        QObject::connect(Buttons.Cancel, &QPushButton::clicked, &Form, Handlers.Cancel);
    if (Handlers.Revert)
        QObject::connect(Buttons.Revert, &QPushButton::clicked, &Form,
                         guarded("cmdRevert_Click", Handlers.Revert));
    using Strip_t = TarnTabCtrl::Tarn_TabStrip;
    for (const auto& [signal, handler] : {std::pair{&Strip_t::LoadSettings, Handlers.LoadSettings},
                                          std::pair{&Strip_t::SaveSettings, Handlers.SaveSettings},
                                          std::pair{&Strip_t::TabClick, Handlers.TabClick}}) {
        if (handler)
            QObject::connect(&Strip, signal, &Form,
                             [handler](qint16 TabNum, const QString&) { handler(TabNum); });
    }
    KeepEnterOnStrip(&Strip, Buttons.OK);
    RouteDialogKeys(&Form, &Strip);
}

} // namespace TarnIndex
