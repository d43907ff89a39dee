#pragma once
// A host element gives (invalid id, its own id); a linked element gives (the link instance's id,
// the id of the element inside the linked document).

#include <basekit/Values.h>
#include <basekitapi/LinkElementIdProxy.h>

#include "runtime/ConverterKinds.h"
#include "runtime/HeaderConstants.h"

#include <string_view>

struct APIHostOrLinkElementIdProxyTypeConverter {
  static constexpr std::string_view kName = "APIHostOrLinkElementIdProxyTypeConverter";

  static void NativeToManaged(const HostOrLinkElementId& n,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::LinkElementIdProxy>& out) {
    const ElementId stored = n.elementId();
    const ForeignElemRef linked = n.foreignRef();
    const ElementId hostId = linked == invalidForeignElemRef ? stored : invalidElementId;
    const ElementId elementId = hostId != invalidElementId ? hostId : linked.id();
    const ElementId linkInstanceId = linked != invalidForeignElemRef ? stored : invalidElementId;
    out = clr::gcnew<Quandrel::Zarpo::Proxy::DB::LinkElementIdProxy>(linkInstanceId, elementId);
  }
};

template <>
struct corebrix::LeafConverter<HostOrLinkElementId> {
  using type = APIHostOrLinkElementIdProxyTypeConverter;
};
