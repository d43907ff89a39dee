#pragma once
// Base of every native bridge: a native implementation of an add-in interface that forwards to
// the managed object it holds. A native interface pointer is a bridge exactly when
// dynamic_cast<InterfaceBridge*> of it succeeds.

#include <clr/Object.h>
#include <foundationnative/InterfaceBase.h>

#include <utility>

class InterfaceBridge : public virtual InterfaceBase {
 public:
  explicit InterfaceBridge(clr::Ref<clr::Object> managed) noexcept : m_managed(std::move(managed)) {}
  ~InterfaceBridge() override;

  // A strong handle to the managed object held (null when the bridge holds none).
  clr::Ref<clr::Object> getManagedInterface() const noexcept { return m_managed; }

  // True while the bridge holds a managed object; bridges of a given interface narrow this to
  // "the object implements that interface".
  bool isInterfaceValid() const override;

 private:
  clr::Ref<clr::Object> m_managed;
};
