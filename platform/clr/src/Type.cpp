#include <clr/Activator.h>
#include <clr/Exception.h>
#include <clr/Type.h>

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <deque>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace clr {
namespace {

std::string demangle(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string s = status == 0 && d ? d : mangled;
  std::free(d);
  return s;
}

std::string managedFullName(std::string_view cxx) {
  std::string out;
  out.reserve(cxx.size());
  for (std::size_t i = 0; i < cxx.size(); ++i) {
    if (cxx[i] == ':' && i + 1 < cxx.size() && cxx[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += cxx[i];
    }
  }
  return out;
}

// The last component outside template arguments and parentheses: "List<a.B>" of "clr.List<a.B>".
std::string_view lastComponent(std::string_view full) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<' || c == '(') {
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (c == '.' && depth == 0) {
      start = i + 1;
    }
  }
  return full.substr(start);
}

// FNV-1a: fixed by the name alone, unlike an address.
int32_t stableHash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

// Never destroyed: type objects live for the process, and finalizers still running at exit
// may ask for them.
struct TypeRegistry {
  std::shared_mutex mutex;
  std::unordered_map<std::type_index, Ref<Type>> types;
  // Every capability record ever published, superseded ones included: a reader may still hold
  // one. The deque keeps their addresses.
  std::deque<detail::TypeCaps> caps;

  static TypeRegistry& instance() {
    static TypeRegistry* r = new TypeRegistry;
    return *r;
  }
};

}  // namespace

namespace detail {

const Ref<Type>& registerType(const std::type_info& info, const TypeCaps& caps) {
  TypeRegistry& reg = TypeRegistry::instance();
  std::unique_lock lock(reg.mutex);
  auto [it, inserted] = reg.types.try_emplace(std::type_index(info));
  if (inserted) {
    it->second = gcnew<Type>(Type::Key(), info, &reg.caps.emplace_back(caps));
  } else if (!it->second->m_caps.load(std::memory_order_acquire)->isInstance) {
    // GetType() made it from the name first; now the class itself is known.
    it->second->m_caps.store(&reg.caps.emplace_back(caps), std::memory_order_release);
  }
  return it->second;
}

}  // namespace detail

Type::Type(Key, const std::type_info& info, const detail::TypeCaps* caps) : m_info(&info), m_caps(caps) {
  std::string full = managedFullName(demangle(info.name()));
  m_fullName = String::FromUtf8(full);
  m_name = String::FromUtf8(lastComponent(full));
  m_hash = stableHash(full);
}

Type::~Type() = default;

const Ref<Type>& Type::get_BaseType() const noexcept {
  return m_caps.load(std::memory_order_acquire)->base;
}

bool Type::IsInstanceOfType(const Ref<Object>& o) const {
  if (!o) return false;
  const detail::TypeCaps* caps = m_caps.load(std::memory_order_acquire);
  const Object& obj = *o.get();
  if (caps->isInstance) return caps->isInstance(&obj);
  return typeid(obj) == *m_info;
}

bool Type::IsAssignableFrom(const Ref<Type>& c) const {
  if (!c) return false;
  if (c.get() == this) return true;
  const detail::TypeCaps* mine = m_caps.load(std::memory_order_acquire);
  const detail::TypeCaps* theirs = c->m_caps.load(std::memory_order_acquire);
  if (mine->catches && theirs->throwNull) return mine->catches(theirs->throwNull);
  // A type known only by name has no class tree beyond its base chain.
  for (const Type* t = c.get(); t; t = t->get_BaseType().get()) {
    if (t == this) return true;
  }
  return false;
}

void Type::addConstructor(std::vector<Ref<Type>> parameters, detail::ConstructorInvoker invoke) {
  std::lock_guard lock(m_ctorMutex);
  for (const Constructor& c : m_ctors) {
    if (c.parameters.size() != parameters.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < parameters.size() && same; ++i) same = c.parameters[i] == parameters[i];
    if (same) return;
  }
  m_ctors.push_back({std::move(parameters), invoke});
}

namespace {

bool accepts(const std::vector<Ref<Type>>& parameters, const std::vector<Ref<Object>>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] && !parameters[i]->IsInstanceOfType(args[i])) return false;
  }
  return true;
}

// The runtime's rule: a is more specific than b when no parameter of a is less derived than
// b's and at least one is more derived.
bool moreSpecific(const std::vector<Ref<Type>>& a, const std::vector<Ref<Type>>& b) {
  bool better = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    bool bFromA = b[i]->IsAssignableFrom(a[i]);
    bool aFromB = a[i]->IsAssignableFrom(b[i]);
    if (bFromA == aFromB) continue;  // unrelated: no preference at this position
    if (aFromB) return false;
    better = true;
  }
  return better;
}

}  // namespace

detail::ConstructorInvoker Type::bindConstructor(const std::vector<Ref<Object>>& args) const {
  std::lock_guard lock(m_ctorMutex);
  std::vector<const Constructor*> fitting;
  for (const Constructor& c : m_ctors) {
    if (c.parameters.size() == args.size() && accepts(c.parameters, args)) fitting.push_back(&c);
  }
  if (fitting.empty()) {
    throw MissingMethodException(
        String::FromUtf8("Constructor on type '" + m_fullName->ToUtf8() + "' not found."));
  }
  const Constructor* best = fitting.front();
  for (std::size_t i = 1; i < fitting.size(); ++i) {
    if (moreSpecific(fitting[i]->parameters, best->parameters)) best = fitting[i];
  }
  for (const Constructor* c : fitting) {
    if (c != best && !moreSpecific(best->parameters, c->parameters)) throw AmbiguousMatchException();
  }
  return best->invoke;
}

Ref<Type> Object::GetType() const {
  const std::type_info& info = typeid(*this);
  TypeRegistry& reg = TypeRegistry::instance();
  {
    std::shared_lock lock(reg.mutex);
    auto it = reg.types.find(std::type_index(info));
    if (it != reg.types.end()) return it->second;
  }
  detail::TypeCaps caps;
  caps.base = typeOf<Object>();  // registered before the lock below is taken
  std::unique_lock lock(reg.mutex);
  auto [it, inserted] = reg.types.try_emplace(std::type_index(info));
  if (inserted) it->second = gcnew<Type>(Type::Key(), info, &reg.caps.emplace_back(std::move(caps)));
  return it->second;
}

AmbiguousMatchException::AmbiguousMatchException() : SystemException("Ambiguous match found.", nullptr) {}
AmbiguousMatchException::AmbiguousMatchException(Ref<String> message)
    : SystemException("Ambiguous match found.", std::move(message)) {}

Ref<Object> Activator::CreateInstance(const Ref<Type>& type, const std::vector<Ref<Object>>& args) {
  if (!type) throw ArgumentNullException(String::FromUtf8("type"));
  detail::ConstructorInvoker invoke = type->bindConstructor(args);
  try {
    return invoke(args.data());
  } catch (...) {
    // A foreign exception (the forced unwind of thread cancellation) has no exception_ptr and
    // must go on unwrapped.
    std::exception_ptr failure = std::current_exception();
    if (!failure) throw;
    throw TargetInvocationException(std::move(failure));
  }
}

}  // namespace clr
