// The element adapters and arrays of the conversion layer, each built here once for the element
// types that the conversions use.
#include "runtime/ConversionAdapters.h"

#include <Arr.h>
#include <basekit/AString.h>
#include <basekit/Values.h>
#include <corebrixdb/Annotation.h>
#include <corebrixdb/ApiSupport.h>
#include <corebrixdb/Bridges.h>
#include <corebrixdb/Schedules.h>
#include <corebrixdb/TextFragments.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>

#include <cstdint>

using ObjectAsObject = _api_proxyfunctor<_api_object, _api_object>;
using PointerAsPointer = _api_proxyfunctor<_api_pointer, _api_pointer>;
using PointerAsObject = _api_proxyfunctor<_api_object, _api_pointer>;

// These explicit instantiations emit code although nothing in this unit calls it, and a program
// may define each one only once. A modifiable reference goes in and comes out, so const elements
// and temporaries do not match.
template ElementId& ObjectAsObject::convert(ElementId&) noexcept;
template double& ObjectAsObject::convert(double&) noexcept;
// int64_t is long or long long depending on the platform; the other type would need its own
// instantiation, even at the same width.
template int64_t& ObjectAsObject::convert(int64_t&) noexcept;
template AString& ObjectAsObject::convert(AString&) noexcept;
template ScheduleFieldId& ObjectAsObject::convert(ScheduleFieldId&) noexcept;
template ExternalDataManagerCommandId& ObjectAsObject::convert(ExternalDataManagerCommandId&) noexcept;

template GCurve* PointerAsPointer::convert(GCurve*) noexcept;
template GNode* PointerAsPointer::convert(GNode*) noexcept;
// Const is part of the deduced type, so this is a separate function from the one above, and
// read-only nodes stay read-only.
template const GNode* PointerAsPointer::convert(const GNode*) noexcept;
template ToleranceParam* PointerAsPointer::convert(ToleranceParam*) noexcept;
template CustomFieldValue* PointerAsPointer::convert(CustomFieldValue*) noexcept;
template CustomFieldGraphics* PointerAsPointer::convert(CustomFieldGraphics*) noexcept;
template ExternalDataManagerDataItem* PointerAsPointer::convert(ExternalDataManagerDataItem*) noexcept;
template ExternalDataManagerTool* PointerAsPointer::convert(ExternalDataManagerTool*) noexcept;

// A pointer goes in and a reference comes out, so the pointer must not be null: a reference cannot
// stand for null, and noexcept rules out reporting one by throwing.
template PlexaTypeId& PointerAsObject::convert(PlexaTypeId*) noexcept;
template DimensionEqualityLabelFormatting& PointerAsObject::convert(
    DimensionEqualityLabelFormatting*) noexcept;
template Trf& PointerAsObject::convert(Trf*) noexcept;
template TableCellCombinedParameterData& PointerAsObject::convert(TableCellCombinedParameterData*) noexcept;
template ScheduleSortGroupField& PointerAsObject::convert(ScheduleSortGroupField*) noexcept;
template ScheduleFilter& PointerAsObject::convert(ScheduleFilter*) noexcept;

// Notes' text as native calls return it. Member by member: clang 14 instantiating the whole class
// would also build the members whose constraints the element type does not meet.
using TextFragments = Arr<UniformTextFragment>;
// Each signature here must match Arr's own declaration, including both int32_t parameters of
// reserve; a change there must be repeated here or this unit stops compiling.
template TextFragments::Arr(const TextFragments&);
template TextFragments::~Arr();
template void TextFragments::swap(TextFragments&) noexcept;
template void TextFragments::reserve(int32_t, int32_t);
template UniformTextFragment& TextFragments::appendOne(const UniformTextFragment&, int32_t);
template void TextFragments::clear();
