#pragma once

// The formatted-index pane over records in memory, on the offscreen platform.
#include "tests/controls/galley/GalleyFixture.h"

#include "controls/galley/widgets/GalleyPane.h"
#include "controls/galley/widgets/InPlaceEditor.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/draw/Conversions.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

namespace tests {

// The settings a test pane is shown with: an index of two subheading levels.
struct PaneSettings {
    Galley::iIndexInfo index;
    Galley::iSortingInfo sorting;
    Galley::iLocatorInfo locators;
    Galley::iDocumentInfo document;
};

// Shows a pane of 400 by 300 pixels over the host's records in the given mode, enabled, with its
// data ready, drawn from the first record. Records held in memory are sorted first.
inline void ShowPane(Galley::GalleyPane& pane, Galley::GalleyHost& host, PaneSettings& s,
                     Galley::gleViewModes Mode) {
    s.index.SetSubheadingLevels(2);
    pane.SetHost(&host);
    ApplySettings(pane.Engine(), s.index, s.sorting, s.locators, s.document, Galley::PresetRTF);
    if (auto* memory = dynamic_cast<Galley::MemoryIndexHost*>(&host)) memory->Sort(pane.Engine());
    pane.SetFontsAndColors(*s.index.Fonts(), 10, TarnTextbox::TarnIndexColors());
    pane.SetMode(Mode);
    pane.SetEnabled(true);
    pane.SetDataReady(true);
    pane.resize(400, 300);
    pane.show();
    pane.Resize();
    pane.Initialize();
}

} // namespace tests

namespace Galley {

// The in-memory host, which can lose records (they are no longer found) and clear keys.
class PaneHost : public MemoryIndexHost {
public:
    QSet<qint32> Lost;
    bool ClearKeys = false;
    int KeyDowns = 0;
    int KeyPresses = 0;

    void DBFindRecord(qint32& RecNo, bool& Found) override {
        if (Lost.contains(RecNo)) return;
        MemoryIndexHost::DBFindRecord(RecNo, Found);
    }
    void KeyDown(qint16& KeyCode, qint16&) override {
        ++KeyDowns;
        if (ClearKeys) KeyCode = 0;
    }
    void KeyPress(qint16&) override { ++KeyPresses; }
    // Every Exit event of an edit box as "Event:text"; Rewrite, when set, is the text handed
    // back.
    QStringList Exits;
    QString Rewrite;
    void Exit(const char* Event, QString& TarnText) {
        Exits << QString::fromLatin1(Event) + ':' + TarnText;
        if (!Rewrite.isEmpty()) TarnText = Rewrite;
    }
    void ExitHeadingTextbox(QString& TarnText) override { Exit("Heading", TarnText); }
    void ExitPageTextbox(QString& TarnText) override { Exit("Page", TarnText); }
    void ExitXrefTextbox(QString& TarnText) override { Exit("Xref", TarnText); }
    // The records a heading selection answers.
    std::vector<qint32> Heading;
    void CMDSelectHeading(qint32, gleHeadingLevel, std::vector<qint32>& Selected) override {
        Selected = Heading;
    }
};

// A pane whose commits are recorded: the three in-place boxes' coded texts at each commit.
class CommitProbe : public GalleyPane {
public:
    std::vector<QStringList> Commits;

protected:
    bool CheckForChanges() override {
        if (IPE()->isVisible())
            Commits.push_back({IPE()->HeadingEditor().TextTarn(), IPE()->PageEditor().TextTarn(),
                               IPE()->XrefEditor().TextTarn()});
        return true;
    }
};

// A pane 400 by 300 pixels over Count main headings with one page each ("Heading 000" ...), in
// edit view unless told, drawn from the first record.
struct Pane {
    PaneHost host;
    tests::PaneSettings settings;
    CommitProbe pane;
    std::vector<qint32> recs;
    // Every NewCurrentRec: record and DBLevel.
    std::vector<std::pair<qint32, qint32>> announced;

    // Extra records are added to the Count headings before the preview is first drawn.
    explicit Pane(int Count, gleViewModes Mode = vmMaster,
                  const std::vector<std::pair<QString, QString>>& Extra = {}) {
        for (int i = 0; i < Count; ++i)
            recs.push_back(host.Add(QStringLiteral("Heading %1").arg(i, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("%1").arg(i + 1)));
        for (const auto& [entry, page] : Extra)
            recs.push_back(host.Add(entry, page));
        QObject::connect(&pane, &GalleyPane::NewCurrentRec,
                         [this](qint32 RecNo, gleHeadingLevel, gleHeadingLevel DBLevel) {
                             announced.emplace_back(RecNo, DBLevel);
                         });
        tests::ShowPane(pane, host, settings, Mode);
        announced.clear();
    }
    GalleyState& State() { return pane.Engine().State(); }
    qint32 Lines() { return qMin(State().mLineCount, qint32(State().mPreview.size()) - 1); }
    const LineRecord& Line(qint32 Index) { return State().mPreview.at(size_t(Index)); }
    const LineRecord& Current() { return Line(pane.LineIndex()); }
    qint32 Top() { return Line(1).RecNo; }
    qint32 LastWhole() { return pane.Engine().Preview().LastWholeLine(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(pane.Preview(), key, modifiers);
    }
    // One key event alone, without the presses of its modifier keys that QTest adds. As the
    // window system sends them, the modifiers are those held before the event.
    void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(pane.Preview(), &event);
    }
    void Wheel(int delta) {
        const QPointF at(50, 50);
        QWheelEvent event(at, pane.Preview()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane.Preview(), &event);
    }
    // The colour of the preview's picture at a point.
    quint32 Pixel(int x, int y) {
        const QImage& image = pane.PreviewImage();
        const qreal ratio = image.devicePixelRatio();
        return platform::FromQColor(image.pixelColor(int(x * ratio), int(y * ratio)));
    }
    // The middle of a line's text rows, at the left margin.
    quint32 LinePixel(qint32 Index) {
        const LineRecord& line = Line(Index);
        return Pixel(2, (line.TextTop + line.TextBottom) / 2);
    }
};

} // namespace Galley
