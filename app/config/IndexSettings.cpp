#include "app/config/IndexSettings.h"

#include "app/config/iSearchData.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/text/TarnIndexFonts.h"

namespace TarnIndex {

namespace {

template <typename T> T& created(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<T>();
    return *slot;
}

} // namespace

IndexSettings::IndexSettings() = default;
IndexSettings::~IndexSettings() = default;

Galley::iIndexInfo& IndexSettings::IndexInfo() {
    return created(m_indexInfo);
}
Galley::iDocumentInfo& IndexSettings::DocumentInfo() {
    return created(m_documentInfo);
}
Galley::iSortingInfo& IndexSettings::SortingInfo() {
    return created(m_sortingInfo);
}
Galley::iLocatorInfo& IndexSettings::LocatorInfo() {
    return created(m_locatorInfo);
}
TarnTextbox::TarnIndexFonts& IndexSettings::Fonts() {
    return created(m_fonts);
}

} // namespace TarnIndex
