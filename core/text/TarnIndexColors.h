#pragma once

#include "core/text/TarnIndexLabels.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>

namespace TarnTextbox {

// The ten colours of the codes "/y0" to "/y9" (0 default text, 1 ignored, 2 hidden, 3 note,
// 4-9 plain colours) and the index's label table. Colours have red in the low byte.
class TarnIndexColors {
public:
    TarnIndexColors();

    // -1 when no colour matches; colour 0 wins over the first of 1-9 that matches.
    int ColorIndexGivenColor(quint32 value) const;
    // The current value of the system colour in the low bits; no test is made that it is one.
    static quint32 ConvertSystemColor(quint32 value);

    // The "<Colors:Rec>" record. Reading stores colours and label colours as read.
    QString All() const;
    void SetAll(const QString& value);
    // The RTF colour table of the ten colours; RTF colour n is colour n.
    QString ColorTable() const;

    // The same table every time, created on first use.
    const std::shared_ptr<TarnIndexLabels>& Labels() const;
    int ActiveLabelIndex() const { return Labels()->ActiveLabelIndex(); }
    void SetActiveLabelIndex(int value) { Labels()->SetActiveLabelIndex(value); }
    quint32 ActiveLabelColor() const { return Labels()->ActiveLabelColor(); }

    // Colours as stored, then the label table's CopyFrom.
    void CopyFrom(const TarnIndexColors& other);
    // Through the other table's setters, then the label table's CopyTo.
    void CopyTo(TarnIndexColors& other) const;

    // Set resolves a system colour first; indexes outside 0-9 read 0 and are not stored.
    quint32 Color(int index) const;
    void SetColor(int index, quint32 value);
    quint32 DefaultColor() const { return Color(0); }
    void SetDefaultColor(quint32 value) { SetColor(0, value); }
    quint32 LabelColor(int index) const { return Labels()->Color(index); }
    void SetLabelColor(int index, quint32 value) { Labels()->SetColor(index, value); }
    QString LabelName(int index) const { return Labels()->Name(index); }
    void SetLabelName(int index, const QString& value) { Labels()->SetName(index, value); }
    quint32 IgnoredColor() const { return Color(1); }
    void SetIgnoredColor(quint32 value) { SetColor(1, value); }
    quint32 HiddenColor() const { return Color(2); }
    void SetHiddenColor(quint32 value) { SetColor(2, value); }
    quint32 NoteColor() const { return Color(3); }
    void SetNoteColor(quint32 value) { SetColor(3, value); }

private:
    std::array<quint32, 10> m_colors;
    mutable std::shared_ptr<TarnIndexLabels> m_labels;
};

} // namespace TarnTextbox
