#pragma once
// A built-in parameter of an element, read through ElementProxy's Parameter indexer. The proxy
// holds the value the element carried when it was looked up.

#include <clr/Object.h>
#include <zarpodb/ElementParameter.h>

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Built-in parameter numbers (negative), as the element library numbers them.
enum class BuiltInParameterProxy : int64_t {};

class ParameterProxy : public clr::Object {
 public:
  explicit ParameterProxy(const ElementParameter& value) noexcept : m_value(value) {}

  static int32_t AsInteger(const clr::Ref<ParameterProxy>& self) { return self->m_value.asInteger(); }
  static double AsDouble(const clr::Ref<ParameterProxy>& self) { return self->m_value.asDouble(); }

 private:
  ElementParameter m_value;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
