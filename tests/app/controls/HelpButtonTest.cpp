#include "app/controls/HelpButton.h"
#include "app/controls/HelpButtonHost.h"
#include "platform/system/Help.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace TarnIndex;

namespace {

// A help button whose pointer position the test sets, in the button's own coordinates.
class ProbedHelpButton : public HelpButton {
public:
    using HelpButton::HelpButton;
    QPoint cursor{-50, -50};

protected:
    QPoint CursorPos() const override { return mapToGlobal(cursor); }
};

class RecordingHelp : public platform::HelpHandler {
public:
    void ShowPDFHelp(const QString& Topic) override { topics.push_back(Topic); }
    void ShowHtmlHelp(qint32 ContextId) override { contexts.push_back(ContextId); }
    std::vector<QString> topics;
    std::vector<qint32> contexts;
};

// A form whose "PDF Help" preference the test sets.
class PreferenceHost : public HelpButtonHost {
public:
    bool pdf = false;
    bool PDFHelp() override { return pdf; }
};

class HelpButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        help = std::make_shared<RecordingHelp>();
        previous = platform::SetHelpHandler(help);
        form.setObjectName(QStringLiteral("frmSuffixPrefix"));
        form.setProperty(HelpButton::HelpContextProperty, 4711);
        form.resize(200, 100);
        form.show();
        button = new ProbedHelpButton(&form);
        button->SetHost(&host);
        button->move(10, 10);
        button->show();
    }
    void TearDown() override { platform::SetHelpHandler(previous); }
    void Tick(QPoint cursor) {
        button->cursor = cursor;
        button->Timer_Timer();
    }

    PreferenceHost host;
    QDialog form;
    ProbedHelpButton* button = nullptr;
    std::shared_ptr<RecordingHelp> help;
    std::shared_ptr<platform::HelpHandler> previous;
};

} // namespace

TEST_F(HelpButtonTest, StatesFollowPointerAndLeftButton) {
    EXPECT_TRUE(button->Timer()->isActive());
    EXPECT_EQ(button->Timer()->interval(), 50);
    const struct {
        QPoint cursor;
        const char* action; // "" none, "L" left down, "l" left up, "R" right down, "r" right up
        qint32 expected;
    } steps[] = {
        {{5, 5}, "", 1},    {{30, 5}, "", 0}, {{17, 17}, "", 1}, {{18, 17}, "", 0},
        {{5, 5}, "R", 1},   {{5, 5}, "r", 1}, {{5, 5}, "L", 2},  {{60, 60}, "", 2},
        {{60, 60}, "l", 0}, {{5, 5}, "L", 2}, {{5, 5}, "l", 1},
    };
    for (const auto& s : steps) {
        const QString action = QString::fromUtf8(s.action);
        const Qt::MouseButton mouse =
            action.compare(u"l", Qt::CaseInsensitive) == 0 ? Qt::LeftButton : Qt::RightButton;
        if (!action.isEmpty()) {
            if (action[0].isUpper())
                QTest::mousePress(button, mouse, {}, QPoint(0, 0));
            else
                QTest::mouseRelease(button, mouse, {}, QPoint(0, 0));
        }
        Tick(s.cursor);
        EXPECT_EQ(button->ButtonState(), s.expected) << s.cursor.x() << " " << s.action;
    }
}

TEST_F(HelpButtonTest, FramesByState) {
    const QColor light(0xC0, 0xC0, 0xC0), dark(0x80, 0x80, 0x80);
    Tick({5, 5});
    QImage image = button->grab().toImage();
    EXPECT_EQ(image.pixelColor(8, 0), light);
    EXPECT_EQ(image.pixelColor(0, 8), light);
    EXPECT_EQ(image.pixelColor(17, 8), dark);
    EXPECT_EQ(image.pixelColor(8, 17), dark);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(0, 0));
    Tick({5, 5});
    image = button->grab().toImage();
    EXPECT_EQ(image.pixelColor(8, 0), dark);
    EXPECT_EQ(image.pixelColor(17, 8), light);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(0, 0));
}

TEST_F(HelpButtonTest, KeepsItsSize) {
    button->resize(40, 30);
    button->grab();
    EXPECT_EQ(button->size(), QSize(18, 18));
    EXPECT_EQ(button->Icons()->geometry(), QRect(1, 1, 16, 16));
}

TEST_F(HelpButtonTest, IconClickOpensTheFormsTopic) {
    const struct {
        bool pdf;
        const char* suffix;
        const char* topic;
    } cases[] = {{true, "", "frmSuffixPrefix"},
                 {true, "_Suffix", "frmSuffixPrefix_Suffix"},
                 {false, "_Suffix", nullptr}};
    for (const auto& c : cases) {
        help->topics.clear();
        help->contexts.clear();
        host.pdf = c.pdf;
        button->SetTopicSuffix(QString::fromUtf8(c.suffix));
        QTest::mouseClick(button->Icons(), Qt::LeftButton, {}, QPoint(8, 8));
        if (c.topic) {
            EXPECT_EQ(help->topics, std::vector<QString>{QString::fromUtf8(c.topic)});
            EXPECT_TRUE(help->contexts.empty());
        } else {
            EXPECT_TRUE(help->topics.empty());
            EXPECT_EQ(help->contexts, std::vector<qint32>{4711});
        }
    }
    // A click on the frame around the icon does nothing.
    help->contexts.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_TRUE(help->contexts.empty());
    // Without a host the preference is off.
    host.pdf = true;
    button->SetHost(nullptr);
    QTest::mouseClick(button->Icons(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(help->contexts, std::vector<qint32>{4711});
}
