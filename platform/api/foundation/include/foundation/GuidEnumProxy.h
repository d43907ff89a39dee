#pragma once
// Base of the ids whose value is a Guid.

#include <clr/Guid.h>
#include <clr/Object.h>

namespace Quandrel::Zarpo::Proxy {

class GuidEnumProxy : public clr::Object {
 public:
  explicit GuidEnumProxy(const clr::Guid& guid) noexcept : m_guid(guid) {}

  const clr::Guid& get_Guid() const noexcept { return m_guid; }

 private:
  clr::Guid m_guid;
};

}  // namespace Quandrel::Zarpo::Proxy
