#pragma once
// What the running application tells about itself. It lives as long as the application and is
// only ever watched; its ReferenceableClass part comes after the AObject part.

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>

#include <utility>

class AppInfo : public AObject, public ReferenceableClass {
 public:
  explicit AppInfo(AString name) : m_name(std::move(name)) {}
  AppInfo(const AppInfo&) = delete;
  AppInfo& operator=(const AppInfo&) = delete;

  const AString& getName() const noexcept { return m_name; }

 private:
  AString m_name;
};
