#pragma once
// An element that describes a kind of other elements (grid types, level types, ...).

#include <zarpodb/Element.h>

class ElementType : public Element {
  A_DECLARE_RUNTIME_CLASS(ElementType)
 public:
  ElementType() noexcept = default;
  ~ElementType() override;
};
