#include "app/main/frmMain.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(frmMain, StartsCaptionedAndQuitsOnClose) {
    QApplication::setQuitOnLastWindowClosed(true);
    auto* window = new TarnIndex::frmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarn Index"));
    EXPECT_TRUE(window->isVisible());
    QTimer::singleShot(0, window, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
}
