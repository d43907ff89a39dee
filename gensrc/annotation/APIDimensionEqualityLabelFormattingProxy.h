#pragma once
// The label format of an equality dimension. Its converter hands over a fresh clone, which the
// proxy owns; such objects are never looked up by class, so there is no creator.

#include <clr/Object.h>
#include <corebrixdb/Annotation.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

class DimensionEqualityLabelFormattingProxy
    : public corebrix::OwnedValueProxy<DimensionEqualityLabelFormattingProxy,
                                       DimensionEqualityLabelFormatting,
                                       "Quandrel::Zarpo::Proxy::DB::DimensionEqualityLabelFormattingProxy",
                                       "DimensionEqualityLabelFormatting"> {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::DimensionEqualityLabelFormattingProxy";

  explicit DimensionEqualityLabelFormattingProxy(DimensionEqualityLabelFormatting* object);

  DimensionEqualityLabelFormatting* getNativeObjectAsDimensionEqualityLabelFormatting();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
