#pragma once
// System.Type: one type object per managed class, alive for the whole process.
//
// `typeOf<T>()` registers T and captures what only the compiler knows about it (its dynamic_cast,
// its place in the class tree, its base when the class names it), so later questions need no
// template. A class names its base for get_BaseType() with `using BaseType = Parent;`; a class
// that derives from such a class must name its own, since the alias is inherited.
//
// Object::GetType() on an object of a class that no typeOf<> has named yet makes its type
// object from the class's name alone: it recognises only objects of exactly that class and
// knows no base but Object, until typeOf<> of the class completes that same object.
//
// Reflective creation: a class registers the constructors the runtime may call with
// `Type::RegisterConstructor<T, Args...>()`, each argument written `Ref<X>` for a managed
// parameter or as the value type for a value parameter (passed boxed, see Box).

#include <clr/Object.h>
#include <clr/String.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace clr {

class Type;
class Activator;
template <class T>
const Ref<Type>& typeOf();

namespace detail {
struct TypeCaps;
// Makes an instance from arguments that the binder has already matched to the parameters.
using ConstructorInvoker = Ref<Object> (*)(const Ref<Object>* args);
const Ref<Type>& registerType(const std::type_info& info, const TypeCaps& caps);
template <class A>
struct ParameterTraits;
}  // namespace detail

// A value carried as a managed object: how a value argument reaches a value parameter of a
// reflectively created object.
template <class V>
class Box final : public Object {
 public:
  explicit Box(V value) : m_value(std::move(value)) {}
  const V& get_Value() const noexcept { return m_value; }

 private:
  V m_value;
};

template <class V>
Ref<Box<std::decay_t<V>>> box(V&& value) {
  return gcnew<Box<std::decay_t<V>>>(std::forward<V>(value));
}

class Type final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  // The C++ name with "::" as "."; Name is its last component.
  const Ref<String>& get_Name() const noexcept { return m_name; }
  const Ref<String>& get_FullName() const noexcept { return m_fullName; }
  // Null for Object.
  const Ref<Type>& get_BaseType() const noexcept;
  // o is an object of this class or of a class derived from it (false for null).
  bool IsInstanceOfType(const Ref<Object>& o) const;
  // An object of class c is an instance of this class (interfaces included).
  bool IsAssignableFrom(const Ref<Type>& c) const;
  // A hash of the full name: the same in every run, so tables ordered by it are reproducible.
  int32_t GetHashCode() const override { return m_hash; }

  // Makes `Activator::CreateInstance` able to call T(Args...). Registering the same signature
  // again changes nothing.
  template <class T, class... Args>
  static void RegisterConstructor();

  Type(Key, const std::type_info& info, const detail::TypeCaps* caps);
  ~Type() override;

 private:
  friend class Activator;
  friend const Ref<Type>& detail::registerType(const std::type_info&, const detail::TypeCaps&);
  friend Ref<Type> Object::GetType() const;
  struct Constructor {
    std::vector<Ref<Type>> parameters;
    detail::ConstructorInvoker invoke;
  };

  void addConstructor(std::vector<Ref<Type>> parameters, detail::ConstructorInvoker invoke);
  detail::ConstructorInvoker bindConstructor(const std::vector<Ref<Object>>& args) const;

  const std::type_info* m_info;
  Ref<String> m_fullName;
  Ref<String> m_name;
  int32_t m_hash;
  // Replaced once when typeOf<T>() completes a type that GetType() had to make from its name.
  std::atomic<const detail::TypeCaps*> m_caps;
  mutable std::mutex m_ctorMutex;
  std::vector<Constructor> m_ctors;
};

namespace detail {

// What typeOf<T>() captures about T. A type made by GetType() from its name alone has no
// functions: it recognises only objects of exactly its class and knows no base but Object.
struct TypeCaps {
  bool (*isInstance)(const Object*) noexcept = nullptr;
  void (*throwNull)() = nullptr;                 // throws a null T*
  bool (*catches)(void (*thrower)()) = nullptr;  // a handler for T* catches what thrower throws
  Ref<Type> base;
};

// T names no base of its own: it inherited the BaseType that a template keyed on another class
// (its BaseTypeOwner) declared, so its base would read as its grandparent.
template <class T>
concept InheritsBaseType =
    requires { typename T::BaseTypeOwner; } && !std::is_same_v<typename T::BaseTypeOwner, T> &&
    std::is_same_v<typename T::BaseType, typename T::BaseTypeOwner::BaseType>;

template <class T>
Ref<Type> baseTypeOf() {
  if constexpr (std::is_same_v<T, Object>) {
    return nullptr;
  } else if constexpr (requires { typename T::BaseType; }) {
    static_assert(!InheritsBaseType<T>, "T declares no BaseType of its own");
    using B = typename T::BaseType;
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "BaseType names a proper base class");
    return typeOf<B>();
  } else {
    return typeOf<Object>();
  }
}

template <class T>
TypeCaps capsOf() {
  TypeCaps caps;
  caps.isInstance = [](const Object* o) noexcept { return dynamic_cast<const T*>(o) != nullptr; };
  // A pointer handler matches a thrown pointer exactly when the pointer converts to a public,
  // unambiguous base: the language's own answer to "is assignable from", virtual bases included.
  caps.throwNull = [] { throw static_cast<T*>(nullptr); };
  caps.catches = [](void (*thrower)()) {
    try {
      thrower();
    } catch (T*) {
      return true;
    } catch (...) {
      return false;
    }
    return false;
  };
  caps.base = baseTypeOf<T>();
  return caps;
}

// A managed parameter Ref<X> accepts null and instances of X.
template <class X>
struct ParameterTraits<Ref<X>> {
  static const Ref<Type>& type() { return typeOf<X>(); }
  static Ref<X> unbox(const Ref<Object>& arg) { return Ref<X>(dynamic_cast<X*>(arg.get())); }
};

// A value parameter accepts a Box of its type, and null as its default value, as the
// runtime's binder and invoker do.
template <class V>
struct ParameterTraits {
  static_assert(!std::is_base_of_v<Object, V>, "a managed parameter is written Ref<X>");
  static_assert(std::is_default_constructible_v<V>, "a null argument gives a value parameter its default");
  static const Ref<Type>& type() { return typeOf<Box<V>>(); }
  static V unbox(const Ref<Object>& arg) {
    if (!arg) return V();
    return dynamic_cast<const Box<V>&>(*arg.get()).get_Value();
  }
};

template <class T, class... A, std::size_t... I>
Ref<Object> constructFrom([[maybe_unused]] const Ref<Object>* args, std::index_sequence<I...>) {
  return gcnew<T>(ParameterTraits<std::remove_cvref_t<A>>::unbox(args[I])...);
}

template <class T, class... A>
Ref<Object> construct(const Ref<Object>* args) {
  return constructFrom<T, A...>(args, std::index_sequence_for<A...>{});
}

}  // namespace detail

// The type object of T; the same object on every call and from every thread.
template <class T>
const Ref<Type>& typeOf() {
  static_assert(std::is_base_of_v<Object, T>, "typeOf names a managed class");
  static const Ref<Type>& type = detail::registerType(typeid(T), detail::capsOf<T>());
  return type;
}

template <class T, class... Args>
void Type::RegisterConstructor() {
  static_assert(std::is_constructible_v<T, decltype(detail::ParameterTraits<std::remove_cvref_t<Args>>::unbox(
                                               std::declval<const Ref<Object>&>()))...>,
                "T has a constructor taking these arguments");
  typeOf<T>()->addConstructor({detail::ParameterTraits<std::remove_cvref_t<Args>>::type()...},
                              &detail::construct<T, Args...>);
}

}  // namespace clr
