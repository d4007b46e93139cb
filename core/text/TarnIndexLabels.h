#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace TarnTextbox {

// The ten record labels: a colour and a name each (label 0 means no label), and which label is
// active. No two labels may be given the same colour through Color.
class TarnIndexLabels {
public:
    static constexpr int kErrDuplicateColor = int(0x80042AFAu);

    TarnIndexLabels();

    // The "<Labels:Rec>" record. Reading stores colours and names as they stand, without the
    // duplicate test; an active index outside 0-9 is brought to the nearer end of that range.
    QString All() const;
    void SetAll(const QString& value);

    // Set accepts 1-9 only.
    int ActiveLabelIndex() const { return m_active; }
    void SetActiveLabelIndex(int value);
    quint32 ActiveLabelColor() const;

    // Copies every colour and name (name 0 as "") and the active index, without checks.
    void CopyFrom(const TarnIndexLabels& other);
    // Copies into the other table through its setters: a colour it refuses stops the copy.
    void CopyTo(TarnIndexLabels& other) const;

    // Set resolves a system colour and refuses (error kErrDuplicateColor) a colour that another
    // label has. Indexes outside 0-9 read 0 and are not stored.
    quint32 Color(int index) const;
    void SetColor(int index, quint32 value);
    // Labels 1 to 9 all at once: every colour is resolved and checked against the others and
    // label 0's before any is stored, so labels can exchange colours; a clash stores none
    // (error kErrDuplicateColor).
    void SetLabelColors(const std::array<quint32, 9>& values);
    // Names 1-9 only.
    QString Name(int index) const;
    void SetName(int index, const QString& value);

    // The colour as stored, with no test: the records and the colour table's record reader.
    void StoreColor(int index, quint32 value);

private:
    std::array<quint32, 10> m_colors;
    std::array<QString, 10> m_names;
    int m_active = 1;
};

} // namespace TarnTextbox
