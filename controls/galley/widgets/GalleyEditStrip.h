#pragma once

#include "controls/galley/GalleyTypes.h"
#include "core/text/TarnText.h"
#include "platform/draw/BackingImage.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace TarnTextbox {
class TarnTextbox;
class TarnTextboxHost;
class TarnIndexFonts;
} // namespace TarnTextbox

namespace Galley {

class GalleyEngine;

// The editor strip below the formatted index in edit view: the heading, locator and
// cross-reference boxes of the current line with their captions, above them the current
// record's heading path, on a shaded, framed background. The pane owns one, lays it out
// (StripHeight, then its geometry), keeps it loaded (LoadEditBoxes whenever a line becomes
// current) and commits from its texts. Typing and entering the boxes is reported to the
// engine's host (HeadingTextChanged, EnterPageTextbox, ...); filling them is not.
class GalleyEditStrip : public QWidget {
    Q_OBJECT
public:
    // One rectangle of the strip's layout, in pixels.
    struct EditorRect {
        qint32 Top = 0;
        qint32 Left = 0;
        qint32 Right = 0;
        qint32 Bottom = 0;
    };
    // The rectangles of EditorLayout, in this order.
    enum LayoutPart {
        erHeading,
        erPage,
        erXrefs,
        erEntryPath,
        erHeadingCaption,
        erXrefsCaption,
        erPageCaption
    };

    // The engine's host hears the boxes' events; the engine outlives the strip.
    GalleyEditStrip(QWidget* parent, GalleyEngine& engine);
    ~GalleyEditStrip() override;

    TarnTextbox::TarnTextbox& txtHeading() const { return *m_boxes[acHeading]; }
    TarnTextbox::TarnTextbox& txtPage() const { return *m_boxes[acPage]; }
    TarnTextbox::TarnTextbox& txtXrefs() const { return *m_boxes[acXref]; }
    QLabel& lblHeading() const { return *m_captions[acHeading]; }
    QLabel& lblPage() const { return *m_captions[acPage]; }
    QLabel& lblXRefs() const { return *m_captions[acXref]; }
    // The pane's key handlers hear the keys typed into the three boxes (null: nobody).
    void SetKeyHandler(TarnTextbox::TarnTextboxHost* handler);

    // Fills the boxes from the engine's current line, in edit view, unless the pane is
    // painting or edits in place: the heading one level up on a cross-reference line, the
    // merged deeper heading on a line that carries one. A record the host no longer finds is
    // reported and leaves the boxes empty and the edit state cleared, so nothing is committed
    // to the record edited before. The changed flags are cleared.
    void LoadEditBoxes();
    // The in-place editor's boxes (acIPHeading, acIPPage, acIPXref), which the strip fills
    // and tracks as it does its own; the pane passes them once.
    void SetInPlaceBoxes(const std::array<TarnTextbox::TarnTextbox*, 3>& Boxes);
    // Fills the in-place boxes from the current line as LoadEditBoxes fills the strip's, with
    // the caret at the end of the heading; a new heading's placeholder ("<Edit Me>", "<New
    // Sub...") is selected whole, so typing replaces it.
    void LoadInPlaceBoxes();
    // The record and level of the heading a preview line stands for: the heading one level up
    // on a cross-reference line (the main heading on one at the main level), the merged deeper
    // heading on a line that carries one, else the line's own.
    static void HeadingOfLine(const LineRecord& Line, qint32& RecNo, qint32& Level);
    // The box named by an active-box value (0 to 5); null for another value.
    TarnTextbox::TarnTextbox* EditBox(gleActiveControl Which) const;
    // An index without records: "<Edit Me>" selected in the heading box, the other boxes
    // empty, and the path above them says how to add records.
    void ShowEmptyIndex();
    // Puts the text loaded last, formatting included, back into the active box; for an
    // in-place box (acIPHeading, acIPPage, acIPXref) into InPlaceBox, which the pane passes.
    void RevertEditBox(TarnTextbox::TarnTextbox* InPlaceBox = nullptr);
    // Selects the first locator (up to the first ",") or the first cross-reference (up to the
    // first ";") of a box, all of it when there is no separator.
    static void SelectFirstItem(TarnTextbox::TarnTextbox& Box, QChar Separator);

    // The boxes' fonts and colours: the default font and size, the engine's colour table.
    void SetFontsAndColors(const TarnTextbox::TarnIndexFonts& Fonts, float DefaultFontSize);
    // Sizes and places the boxes for the engine's font and the strip's width, and answers the
    // height the strip needs.
    qint32 StripHeight();
    // Fills EditorLayout for the strip's width (margins in pixels; the pane passes 6 and 6)
    // and gives the captions the engine's font. Nothing is moved.
    void LayoutEditorStrip(qint32 MarginX, qint32 MarginY);
    const std::array<EditorRect, 7>& EditorLayout() const { return m_layout; }

    gleActiveControl ActiveEditBox() const { return m_activeEditBox; }
    void SetActiveEditBox(gleActiveControl value) { m_activeEditBox = value; }
    // Set by typing since the boxes were loaded; the commit clears them.
    bool HeadingChanged() const { return m_headingChanged; }
    void SetHeadingChanged(bool value) { m_headingChanged = value; }
    bool LocatorsChanged() const { return m_locatorsChanged; }
    void SetLocatorsChanged(bool value) { m_locatorsChanged = value; }
    bool XrefsChanged() const { return m_xrefsChanged; }
    void SetXrefsChanged(bool value) { m_xrefsChanged = value; }
    // While the pane paints or empties the boxes itself, a new current line loads nothing.
    bool Painting() const { return m_painting; }
    void SetPainting(bool value) { m_painting = value; }
    bool EditInPlace() const { return m_editInPlace; }
    void SetEditInPlace(bool value) { m_editInPlace = value; }

    // What the last load took: the record and level of the heading box, the heading path cut
    // to that level, the three texts, and whether the record has neither locators nor
    // cross-references.
    qint32 EditRecNo() const { return m_editRecNo; }
    qint32 EditLevel() const { return m_editLevel; }
    const QString& EditHeading() const { return m_editHeading; }
    const QString& SavedHeading() const { return m_savedHeading; }
    const QString& SavedPage() const { return m_savedPage; }
    const QString& SavedXrefs() const { return m_savedXrefs; }
    bool NoLocators() const { return m_noLocators; }
    // The heading path drawn above the boxes (coded text), or "n/a".
    const QString& EntryPath() const { return m_entryPath; }

signals:
    // The boxes are loaded: the pane gives the focus back to the box being edited.
    void RestoreFocusRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BoxChanged(gleActiveControl Box);
    void LoadBoxes(const std::array<TarnTextbox::TarnTextbox*, 3>& Boxes, bool InPlace);
    void ClearEditState();
    void BoxEntered(gleActiveControl Box);
    QString BuildEntryPath(qint32 Level);
    void PlaceBoxes();
    // Runs a fill of the boxes without reporting it as typing.
    template <typename F> void Filling(F&& fill);

    GalleyEngine& m_engine;
    std::array<TarnTextbox::TarnTextbox*, 3> m_boxes{};
    std::array<TarnTextbox::TarnTextbox*, 3> m_inPlaceBoxes{};
    std::array<QLabel*, 3> m_captions{};
    TarnTextbox::TarnText m_text2;
    platform::BackingImage m_picture;
    std::array<EditorRect, 7> m_layout{};
    qint32 m_boxHeight = 0;

    gleActiveControl m_activeEditBox = acHeading;
    bool m_headingChanged = false;
    bool m_locatorsChanged = false;
    bool m_xrefsChanged = false;
    bool m_painting = false;
    bool m_editInPlace = false;
    bool m_filling = false;
    qint32 m_editRecNo = 0;
    qint32 m_editLevel = 0;
    QString m_editHeading;
    QString m_savedHeading;
    QString m_savedPage;
    QString m_savedXrefs;
    bool m_noLocators = false;
    QString m_entryPath;
};

} // namespace Galley
