#pragma once
// The native object model's run-time class records. Each class that takes part declares its
// record with A_DECLARE_RUNTIME_CLASS(Cls) in its body and defines it with
// A_DEFINE_RUNTIME_CLASS(Cls, Base) in one source file. Records are constant-initialised, so
// they are valid before any static constructor runs. Every constructor of such a class stores
// its record in the object (through an empty member the macro declares), so the most derived
// class's record is what getRuntimeClass() reads: one load, no virtual call.
// AObject must be the first base of every class that uses it, along a single-inheritance chain.

#include <cstddef>

class ARuntimeClass {
 public:
  constexpr ARuntimeClass(const char* persistentName, const ARuntimeClass* baseClass) noexcept
      : m_persistentName(persistentName), m_baseClass(baseClass) {}
  ARuntimeClass(const ARuntimeClass&) = delete;
  ARuntimeClass& operator=(const ARuntimeClass&) = delete;

  constexpr const ARuntimeClass* getBaseClass() const noexcept { return m_baseClass; }
  constexpr const char* getClassPersistentName() const noexcept { return m_persistentName; }
  // True when this record is `other` or one of its descendants; false for null.
  constexpr bool isDerivedFrom(const ARuntimeClass* other) const noexcept {
    for (const ARuntimeClass* rc = this; rc; rc = rc->m_baseClass)
      if (rc == other) return true;
    return false;
  }

 private:
  const char* m_persistentName;
  const ARuntimeClass* m_baseClass;
};

template <class Cls>
class ARuntimeClassStamp;

class AObject {
 public:
  virtual ~AObject();

  const ARuntimeClass* getRuntimeClass() const noexcept { return m_pRuntimeClass; }
  bool isKindOf(const ARuntimeClass* rc) const noexcept {
    return m_pRuntimeClass && m_pRuntimeClass->isDerivedFrom(rc);
  }
  static constexpr const ARuntimeClass* s_GetARunTimeClass() noexcept { return &s_aRuntimeClass; }

 protected:
  AObject() noexcept : m_pRuntimeClass(&s_aRuntimeClass) {}
  // A copy is of the class being constructed, not of its source: the stamps set it again.
  AObject(const AObject&) noexcept : m_pRuntimeClass(&s_aRuntimeClass) {}
  AObject& operator=(const AObject&) noexcept { return *this; }

  // For objects built outside the declare/define scheme; null leaves the object classless.
  void setRuntimeClass(const ARuntimeClass* rc) noexcept { m_pRuntimeClass = rc; }

 private:
  template <class Cls>
  friend class ARuntimeClassStamp;

  static const ARuntimeClass s_aRuntimeClass;
  const ARuntimeClass* m_pRuntimeClass;
};

// The empty member A_DECLARE_RUNTIME_CLASS adds to Cls. Members are constructed after the
// bases, so along a chain the most derived class's stamp runs last and its record stays.
// Assignment leaves the record alone: an object never changes class.
template <class Cls>
class ARuntimeClassStamp {
 public:
  ARuntimeClassStamp() noexcept { stamp(); }
  ARuntimeClassStamp(const ARuntimeClassStamp&) noexcept { stamp(); }
  ARuntimeClassStamp& operator=(const ARuntimeClassStamp&) noexcept { return *this; }

 private:
  void stamp() noexcept {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    // AObject-derived classes are not standard-layout, but single non-virtual inheritance
    // gives the member a fixed offset, which GCC and Clang both compute.
    constexpr std::size_t offset = offsetof(Cls, a_runtimeClassStamp_);
#pragma GCC diagnostic pop
    Cls* self = reinterpret_cast<Cls*>(reinterpret_cast<char*>(this) - offset);
    static_cast<AObject*>(self)->m_pRuntimeClass = Cls::s_GetARunTimeClass();
  }
};

// Inside the class body; leaves the access public.
#define A_DECLARE_RUNTIME_CLASS(Cls)                                      \
 public:                                                                  \
  static constexpr const ::ARuntimeClass* s_GetARunTimeClass() noexcept { \
    return &s_aRuntimeClass;                                              \
  }                                                                       \
                                                                          \
 private:                                                                 \
  friend class ::ARuntimeClassStamp<Cls>;                                 \
  static const ::ARuntimeClass s_aRuntimeClass;                           \
  [[no_unique_address]] ::ARuntimeClassStamp<Cls> a_runtimeClassStamp_;   \
                                                                          \
 public:

// In one source file, at namespace scope of the class.
#define A_DEFINE_RUNTIME_CLASS(Cls, Base) \
  constinit const ::ARuntimeClass Cls::s_aRuntimeClass(#Cls, Base::s_GetARunTimeClass())
