/*
 * Gives boxed objects a strict order by hash code, with null first and the address separating
 * distinct objects whose hashes are equal.
 */
#include <foundation/APIUnmanagedBox.h>

#include <functional>

namespace APIUnmanagedBoxComparators {

bool ByHashCode::operator()(const clr::Object* a, const clr::Object* b) const {
  if (a == b) return false;
  if (!a || !b) return a == nullptr;
  const int32_t ha = a->GetHashCode();
  const int32_t hb = b->GetHashCode();
  if (ha != hb) return ha < hb;
  return std::less<const clr::Object*>()(a, b);
}

}  // namespace APIUnmanagedBoxComparators
