#pragma once

#include "tests/controls/grid/GridTestHost.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ScriptedPrompts.h"

#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include <QImage>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tests {

// The grid with its internal operations open to the tests.
class TestLedger : public ::Ledger::Ledger {
public:
    using Base = ::Ledger::Ledger;
    using Base::Base;
    using Base::BringColumnIntoView;
    using Base::ConfigureVerticalScrollBar;
    using Base::DrawGrid;
    using Base::ExecutePendingCommand;
    using Base::InitFirstTopLast;
    using Base::IsOnColumnBorder;
    using Base::IsOnRowBorder;
    using Base::m_reuseRowPictures;
    using Base::NavigationTick;
    using Base::RowTop;
    using Base::SourceReadRecord;
    using Base::SourceSaveField;
    using Base::SourceSaveRecord;
    using Base::ValidateEditText;

    // A drag runs this in place of the platform's drag loop, so the test drops where it likes.
    std::function<void(const QMimeData&)> onDrag;
    void ExecDrag(QMimeData* Data) override {
        const std::unique_ptr<QMimeData> data(Data);
        if (onDrag) onDrag(*data);
    }
};

// Plain colours, so that painted pixels can be told apart whatever the platform's palette.
namespace colors {
constexpr quint32 Face = 0xC0C0C0;
constexpr quint32 Light = 0xFFFFFF;
constexpr quint32 Shadow = 0x808080;
constexpr quint32 CaptionText = 0x000080;
constexpr quint32 CellBack = 0xF0FFFF;
constexpr quint32 CellText = 0x101010;
constexpr quint32 Hilite = 0x800000;
constexpr quint32 HiliteText = 0xFEFEFE;
constexpr quint32 GridLine = 0x00C0C0;
} // namespace colors

// A shown grid over the in-memory host, with plain colours.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TestLedger>();
        grid->SetCaptionFaceColor(colors::Face);
        grid->SetCaptionHiLiteColor(colors::Light);
        grid->SetCaptionShadowColor(colors::Shadow);
        grid->SetCaptionTextColor(colors::CaptionText);
        grid->SetCellBackColor(colors::CellBack);
        grid->SetCellTextColor(colors::CellText);
        grid->SetCellHiliteColor(colors::Hilite);
        grid->SetCellHiLiteTextColor(colors::HiliteText);
        grid->SetGridLineColor(colors::GridLine);
        host.Attach(*grid);
        ShowRows(10);
        grid->show();
    }

    // Sizes the grid for `rows` whole view rows (and a partly visible one more when asked).
    void ShowRows(int rows, bool partial = false) {
        const int height = 2 + grid->HeadHeight() + ::Ledger::ScrollBarExtent +
                           rows * grid->RowHeight() + (partial ? grid->RowHeight() / 2 : 0);
        grid->resize(600, height);
    }

    // Three text columns and `count` records, set up.
    void Init(qint64 count, std::vector<GridTestHost::Column> columns = {
                                {"Heading", 10}, {"Sub", 10}, {"Page", 10}}) {
        host.Fill(std::move(columns), count);
        grid->InitFromUserDB();
        host.ClearLog();
    }

    // The host's events and saves in order, without the record source's moves and questions.
    QStringList Events() const {
        QStringList events;
        for (const QString& entry : host.log)
            if (!entry.startsWith(u"DB") || entry.startsWith(u"DBSaveField") ||
                entry.startsWith(u"DBAppendBlank"))
                events.append(entry);
        return events;
    }

    // A key pressed on the grid's drawing surface.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(grid->picGrid(), key, modifiers);
    }
    ::Ledger::Field& F(int i) { return *grid->GetFields().Item(i); }

    QRgb Pixel(int x, int y) const { return grid->SurfaceImage().pixel(x, y) & 0xFFFFFF; }
    static QRgb Rgb(quint32 color) {
        return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)) &
               0xFFFFFF;
    }

    GridTestHost host;
    std::unique_ptr<TestLedger> grid;
};

} // namespace tests
