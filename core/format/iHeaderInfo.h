#pragma once

#include "core/text/iStyle.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace Galley {

enum HeaderAlignments : qint32 {
    haCentered = 0,
    haOutsideEdge = 1,
};

enum HeaderBorder : qint32 {
    hbNone = 0,
    hbThin = 1,
    hbThick = 2,
};

// The running header or footer of the generated index, stored as the "<Head:Rec>" record
// (tolerant reader).
class iHeaderInfo {
public:
    iHeaderInfo() { Initialize(true); }
    iHeaderInfo(const iHeaderInfo&) = delete;
    iHeaderInfo& operator=(const iHeaderInfo&) = delete;

    void SetAll(const QString& value);
    QString All() const;
    // A header captions both pages "Index"; a footer has no captions.
    void Initialize(bool Header);

    const QString& RightCaption() const { return m_rightCaption; }
    void SetRightCaption(const QString& value) { m_rightCaption = value; }
    const QString& LeftCaption() const { return m_leftCaption; }
    void SetLeftCaption(const QString& value) { m_leftCaption = value; }
    const std::shared_ptr<TarnTextbox::iStyle>& Font() const { return m_font; }
    HeaderAlignments Alignment() const { return m_alignment; }
    void SetAlignment(HeaderAlignments value) { m_alignment = value; }
    HeaderBorder Border() const { return m_border; }
    void SetBorder(HeaderBorder value) { m_border = value; }

private:
    QString m_rightCaption;
    QString m_leftCaption;
    std::shared_ptr<TarnTextbox::iStyle> m_font = std::make_shared<TarnTextbox::iStyle>();
    HeaderAlignments m_alignment = haCentered;
    HeaderBorder m_border = hbThin;
};

} // namespace Galley
