#pragma once

// The index options dialog over the real main window and an index file: the dialog made and
// shown, the tests' view of its working copies, and the table that changes one control at a
// time through the Options menu's command and checks the settings and the saved configuration.
#include "app/config/IndexSettings.h"
#include "app/controls/SpinTextbox.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/OptionSubDialogs.h"
#include "app/options/OptionsMenu.h"
#include "app/options/OptionsPreviewHost.h"
#include "app/options/frmIndexOptions.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "tests/app/main/MainWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TarnIndex {

// The dialog's working copies and guards, for the tests.
struct IndexOptionsProbe {
    frmIndexOptions& dialog;
    Galley::iIndexInfo& IndexConfig() { return *dialog.IndexConfig; }
    Galley::iSortingInfo& SortingConfig() { return *dialog.SortingConfig; }
    qint16& LoadingCount() { return dialog.LoadingCount; }
    void RequestPreviewRefresh() { dialog.RequestPreviewRefresh(); }
    Galley::GalleyHost* PreviewHost() { return dialog.m_previewHost.get(); }
    qint32 CurrentConditionTab() { return dialog.CurrentConditionTab; }
    bool& LoadingIndexStyle() { return dialog.LoadingIndexStyle; }
};

} // namespace TarnIndex

namespace tests {

// A Boolean as the settings records write it.
inline QString Flag(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// One change of the control table: the controls set in order (object name and the value the
// indexer leaves: a Boolean for a check box, a list position, a text, a spin box's value), the
// tab that shows them, and the settings field it lands in, as text.
struct ControlCase {
    std::vector<std::pair<const char*, QVariant>> Settings;
    int Tab = 1;
    std::function<QString(TarnIndex::IndexSettings&)> Field;
    QString Expected;
    // The change needs a resort, whose notice the command shows.
    bool Resorts = false;
};

// Sets a control of the dialog by its object name. A list takes a position, or a text: typed
// into an editable list, else the item with that text picked; a tab strip takes a tab number.
inline void SetControl(QDialog& dialog, const char* name, const QVariant& value) {
    QWidget* control = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    const bool text = value.typeId() == QMetaType::QString;
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        box->setChecked(value.toBool());
    else if (auto* list = qobject_cast<QComboBox*>(control); list && text && list->isEditable())
        list->setEditText(value.toString());
    else if (list) {
        // As the indexer's pick: the selection changes, then the list reports the activation.
        const int item = text ? list->findText(value.toString(), Qt::MatchExactly) : value.toInt();
        ASSERT_GE(item, 0) << name << " lists no " << value.toString().toStdString();
        list->setCurrentIndex(item);
        emit list->activated(item);
    } else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(value.toString());
    else if (auto* styled = qobject_cast<TarnTextbox::TarnTextbox*>(control))
        styled->SetTextTarn(value.toString());
    else if (auto* strip = qobject_cast<TarnTabCtrl::Tarn_TabStrip*>(control))
        strip->SetCurrentTab(qint16(value.toInt()));
    else if (auto* spin = dynamic_cast<TarnIndex::SpinTextbox*>(control))
        spin->SetValue(value.toFloat());
    else
        FAIL() << "no setter for " << name;
}

// Ctrl+Tab in Control gives the dialog's Strip the focus; Ctrl+Shift+Tab does not. While the
// strip has the focus, OK is not the default button.
inline void ExpectCtrlTabFocusesStrip(QWidget* Control, QWidget* Strip, QPushButton* OK) {
    Control->window()->activateWindow();
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        Control->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(Control->hasFocus()) << Control->objectName().toStdString();
        QTest::keyClick(Control, Qt::Key_Tab, modifiers);
        EXPECT_EQ(Strip->hasFocus(), modifiers == Qt::ControlModifier)
            << Control->objectName().toStdString()
            << (modifiers & Qt::ShiftModifier ? " shift" : "");
    }
    EXPECT_FALSE(OK->isDefault());
}

class IndexOptionsFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        AddAnimals();
        // Sub1 is empty above a filled Sub2; a lowercase heading, which ASCII order would move
        // after the others.
        AddRecords({{"Birds||finches", "4"}, {"aardvarks", "30"}});
        Start({path});
        ASSERT_NE(Settings(), nullptr);
    }
    void TearDown() override {
        TarnIndex::SubDialogs() = TarnIndex::InstalledSubDialogs();
        MainWindowFixture::TearDown();
    }

    TarnIndex::IndexSettings* Settings() { return TarnIndex::Application::Views().Settings; }

    // The dialog made and shown, its Sorting tab filled by the strip's first layout.
    std::unique_ptr<TarnIndex::frmIndexOptions> Open() {
        auto dialog = std::make_unique<TarnIndex::frmIndexOptions>(window.get());
        dialog->SetPreviewDelay(20);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }

    // The configuration text stored in the index file.
    std::string ConfigText() {
        return SqliteDump(path, QStringLiteral("SELECT Data FROM Index_Configuration"));
    }

    // The lines of two configuration texts that differ, for a readable failure.
    static std::string ChangedLines(const std::string& before, const std::string& after) {
        const QStringList a = QString::fromStdString(before).split(QStringLiteral("\r\n"));
        const QStringList b = QString::fromStdString(after).split(QStringLiteral("\r\n"));
        std::string changed;
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                changed += "- " + a.value(i).left(200).toStdString() + "\n+ " +
                           b.value(i).left(200).toStdString() + "\n";
        return changed;
    }

    // Runs the Options menu's command with the dialog worked by Script.
    void RunIndexOptions(const std::function<void(TarnIndex::frmIndexOptions&)>& Script) {
        ScriptedDialogs dialogs;
        dialogs.Expect([&](QDialog& shown) {
            auto* dialog = qobject_cast<TarnIndex::frmIndexOptions*>(&shown);
            ASSERT_NE(dialog, nullptr);
            Script(*dialog);
        });
        TarnIndex::OptionsMenu::IndexOptions();
    }

    // Each case in a showing of its own: set, OK; the field holds the value, the saved
    // configuration holds the settings records, and the index has changed.
    void CheckControlCases(const std::vector<ControlCase>& cases) {
        for (const ControlCase& change : cases) {
            const std::string name = change.Settings.front().first;
            Settings()->IndexHasChanged = false;
            if (change.Resorts) prompts.ExpectMessage();
            RunIndexOptions([&](TarnIndex::frmIndexOptions& dialog) {
                dialog.tabOptions->SetCurrentTab(qint16(change.Tab));
                for (const auto& [control, value] : change.Settings)
                    SetControl(dialog, control, value);
                dialog.cmdOK->click();
            });
            TarnIndex::IndexSettings& settings = *Settings();
            EXPECT_EQ(change.Field(settings), change.Expected) << name;
            EXPECT_TRUE(settings.IndexHasChanged) << name;
            const std::string stored = ConfigText();
            for (const QString& record : {settings.SortingInfo().All(), settings.IndexInfo().All(),
                                          settings.LocatorInfo().All()})
                EXPECT_NE(stored.find(record.toStdString()), std::string::npos)
                    << name << ": " << record.toStdString();
        }
    }

    // Every change of the cases in one showing.
    static void ApplyAll(TarnIndex::frmIndexOptions& dialog,
                         const std::vector<ControlCase>& cases) {
        for (const ControlCase& change : cases) {
            dialog.tabOptions->SetCurrentTab(qint16(change.Tab));
            for (const auto& [control, value] : change.Settings)
                SetControl(dialog, control, value);
        }
    }
};

} // namespace tests
