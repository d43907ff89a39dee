#pragma once
// The run-time type test of the element accessors: null for an element of another class.

#include <zarpodb/Element.h>

namespace Quandrel::Zarpo::Proxy::DB {

template <class T>
T* elementCast(Element* element) noexcept {
  return element && element->isKindOf(T::s_GetARunTimeClass()) ? static_cast<T*>(element) : nullptr;
}

}  // namespace Quandrel::Zarpo::Proxy::DB
