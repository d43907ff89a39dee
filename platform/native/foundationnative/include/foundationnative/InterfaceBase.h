#pragma once
// The root of the native interfaces that add-ins implement on the managed side, and the owner
// that hands a new bridge from the bridge registry to its caller.
//
// Native interfaces derive `public virtual InterfaceBase`, and so does InterfaceBridge: a bridge
// then has one InterfaceBase part whatever interface it implements, and a run-time cast from
// that part (or from the interface) to the bridge or to the interface succeeds exactly when the
// object is one.

class InterfaceBase {
 public:
  InterfaceBase() = default;
  InterfaceBase(const InterfaceBase&) = delete;
  InterfaceBase& operator=(const InterfaceBase&) = delete;
  virtual ~InterfaceBase();

  // False when the object can no longer serve calls (a bridge whose managed object is gone).
  virtual bool isInterfaceValid() const;
};

// Sole owner of one InterfaceBase, deleted through its virtual destructor.
class OwnerInterfaceBase {
 public:
  OwnerInterfaceBase() noexcept = default;
  explicit OwnerInterfaceBase(InterfaceBase* p) noexcept : m_p(p) {}
  OwnerInterfaceBase(const OwnerInterfaceBase&) = delete;
  OwnerInterfaceBase& operator=(const OwnerInterfaceBase&) = delete;
  ~OwnerInterfaceBase() { delete m_p; }

  InterfaceBase* get() const noexcept { return m_p; }
  explicit operator bool() const noexcept { return m_p != nullptr; }

  // Gives the object up without deleting it; the owner is left empty.
  [[nodiscard]] InterfaceBase* relinquish() noexcept {
    InterfaceBase* p = m_p;
    m_p = nullptr;
    return p;
  }
  // Takes p and then deletes the object held before (unless it is p itself).
  void reset(InterfaceBase* p = nullptr) noexcept {
    InterfaceBase* old = m_p;
    m_p = p;
    if (old != p) delete old;
  }

 private:
  InterfaceBase* m_p = nullptr;
};
