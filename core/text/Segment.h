#pragma once

#include "core/text/iStyle.h"

#include <QString>
#include <memory>

namespace TarnTextbox {

// One run: text of one style. Escaped codes appear in their placeholder form ("<b1]").
class Segment {
public:
    explicit Segment(const TextEdition& edition = kProgramEdition);
    Segment(const QString& text, const iStyle& style);

    const QString& Text() const { return m_text; }
    void SetText(const QString& value) { m_text = value; }

    // The run's own style: changing it changes the run.
    const std::shared_ptr<iStyle>& Style() const { return m_style; }

private:
    QString m_text;
    std::shared_ptr<iStyle> m_style;
};

using SegmentPtr = std::shared_ptr<Segment>;

} // namespace TarnTextbox
