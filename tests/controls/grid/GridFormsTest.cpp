#include "controls/grid/LookupHandler.h"
#include "controls/grid/dlgAbout.h"
#include "controls/grid/dlgSelectField.h"
#include "controls/grid/frmLookup.h"

#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ScriptedPrompts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace Ledger;
using tests::ErrorNumberOf;

QStringList ListTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

TEST(GridLookupHandler, KeepsKeysAndValuesAndFillsTheWindowsList) {
    frmLookup form;
    LookupHandler lookup;
    lookup.SetLookupForm(&form);
    lookup.AddLookup(7, QStringLiteral("Seven"));
    lookup.AddLookup(QStringLiteral("k"), QStringLiteral("A much longer value"));
    EXPECT_EQ(lookup.LookupCount(), 0) << "the count always reads 0";
    EXPECT_EQ(lookup.LookupKey(1).toInt(), 7);
    EXPECT_EQ(lookup.LookupValue(2).toString(), QStringLiteral("A much longer value"));
    EXPECT_FALSE(lookup.LookupKey(0).isValid()) << "index 0 holds nothing";
    EXPECT_EQ(lookup.LookupMaxLength(), 19);
    EXPECT_EQ(ListTexts(*form.lstLookup),
              (QStringList{QStringLiteral("Seven"), QStringLiteral("A much longer value")}));
    for (int index : {-1, 3})
        EXPECT_EQ(ErrorNumberOf([&] { lookup.LookupValue(index); }), 9) << index;

    // Cleared, the window's list is emptied too, so its rows match the entries again.
    lookup.Lookup_Clear();
    EXPECT_EQ(lookup.LookupMaxLength(), 10);
    EXPECT_EQ(form.lstLookup->count(), 0);
    EXPECT_EQ(ErrorNumberOf([&] { lookup.LookupKey(1); }), 9);
    lookup.AddLookup(1, QStringLiteral("One"));
    EXPECT_EQ(ListTexts(*form.lstLookup), QStringList{QStringLiteral("One")});
    EXPECT_EQ(lookup.LookupValue(1).toString(), QStringLiteral("One"));
}

TEST(GridLookupHandler, AnEntryAddedWithoutAWindowIsKeptAndFails) {
    LookupHandler lookup;
    EXPECT_EQ(ErrorNumberOf([&] { lookup.AddLookup(1, QStringLiteral("One")); }), 91);
    EXPECT_EQ(lookup.LookupValue(1).toString(), QStringLiteral("One"));
}

TEST(GridLookupHandler, ShowsItsWindowModallyWhereAsked) {
    frmLookup form;
    LookupHandler lookup;
    lookup.SetLookupForm(&form);
    bool wasModal = false;
    QTimer::singleShot(0, &form, [&] {
        wasModal = form.isVisible() && form.isModal();
        form.reject();
    });
    lookup.ShowLookup(40, 30);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(form.pos(), QPoint(40, 30));

    form.show();
    form.resize(200, 150);
    EXPECT_EQ(form.lstLookup->geometry(), QRect(0, 0, 200, 150));
}

class GridSelectField : public ::testing::Test {
protected:
    void SetUp() override { dialog.show(); }
    void Type(const QString& text) { QTest::keyClicks(dialog.cboField->lineEdit(), text); }
    QString Typed() const { return dialog.cboField->lineEdit()->text(); }

    tests::ScriptedPrompts prompts;
    dlgSelectField dialog;
};

TEST_F(GridSelectField, AnswersTheNumberOfTheChosenField) {
    EXPECT_EQ(dialog.cboField->count(), 4);
    EXPECT_EQ(dialog.Tag(), QStringLiteral("Cancel"));
    dialog.cboField->lineEdit()->clear();
    Type(QStringLiteral("sub2"));
    EXPECT_EQ(Typed(), QStringLiteral("Sub2"));
    dialog.cmdOK->click();
    EXPECT_EQ(dialog.Tag(), QStringLiteral("3"));
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    EXPECT_EQ(dialog.Tag(), QStringLiteral("Cancel")) << "each showing starts over";
    dialog.cmdCancel->click();
    EXPECT_EQ(dialog.Tag(), QStringLiteral("0"));
}

TEST_F(GridSelectField, RefusesATextNotInTheList) {
    dialog.cboField->lineEdit()->clear();
    Type(QStringLiteral("Sub4"));
    prompts.ExpectMessage();
    dialog.cmdOK->click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("You must choose from the supplied list."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbExclamation);
    EXPECT_EQ(dialog.Tag(), QStringLiteral("Cancel"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GridSelectField, TypingCompletesAndKeepsFourCharacters) {
    dialog.cboField->lineEdit()->clear();
    Type(QStringLiteral("m"));
    EXPECT_EQ(Typed(), QStringLiteral("Main"));
    EXPECT_EQ(dialog.cboField->lineEdit()->selectedText(), QStringLiteral("ain"));
    EXPECT_EQ(dialog.cboField->lineEdit()->cursorPosition(), 1);
    EXPECT_EQ(prompts.Beeps(), 0);

    Type(QStringLiteral("ainx"));
    EXPECT_EQ(Typed(), QStringLiteral("Main"));
    EXPECT_EQ(prompts.Beeps(), 1);
}

TEST(GridAbout, ShowsTheLibrarysVersionAndHasNoSystemInformation) {
    tests::ScriptedPrompts prompts;
    dlgAbout about;
    EXPECT_EQ(about.windowTitle(),
              QStringLiteral("About ") + QGuiApplication::applicationDisplayName());
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Folio"));
    EXPECT_TRUE(about.lblVersion->text().contains(
        QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"))))
        << about.lblVersion->text().toStdString();
    prompts.ExpectMessage();
    about.cmdSysInfo->click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("System Information Is Unavailable At This Time"));
}

} // namespace
