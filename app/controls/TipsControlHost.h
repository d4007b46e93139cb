#pragma once

#include <QtGlobal>

namespace TarnIndex {

// What a tip panel asks of its host: the size of its container, which the host may fill in.
class TipsControlHost {
public:
    virtual ~TipsControlHost() = default;
    virtual void QueryContainerHeightAndWidth(qint32& /*Height*/, qint32& /*Width*/) {}
};

} // namespace TarnIndex
