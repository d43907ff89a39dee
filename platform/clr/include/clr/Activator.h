#pragma once
// System.Activator: creation of an instance from a type object and an argument list, through the
// constructors the class registered with Type::RegisterConstructor.

#include <clr/Exception.h>
#include <clr/Type.h>

#include <vector>

namespace clr {

// Several registered constructors fit the arguments and none is more specific than the others.
class AmbiguousMatchException : public SystemException {
 public:
  AmbiguousMatchException();
  explicit AmbiguousMatchException(Ref<String> message);
  CLR_EXCEPTION_OVERRIDES(AmbiguousMatchException)
};

class Activator {
 public:
  Activator() = delete;

  // Binds as the runtime's default binder does: the constructors of the argument count whose
  // every parameter accepts its argument (null fits every parameter; a value parameter then
  // receives its default); of several, the one whose parameter types are all at least as
  // derived as every other's.
  // Throws ArgumentNullException ("type") for a null type, MissingMethodException when no
  // constructor fits, AmbiguousMatchException when no single one is most specific, and
  // TargetInvocationException holding the original when the constructor throws.
  static Ref<Object> CreateInstance(const Ref<Type>& type, const std::vector<Ref<Object>>& args = {});
};

}  // namespace clr
