// Built only by the test that expects it not to compile: a class derived from a derived proxy
// that names no base of its own must be refused where Type.BaseType reads its alias, instead of
// reporting its grandparent as its base.

#include <clr/Type.h>

#include "runtime/lifetime/TestProxies.h"

namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest {

class ForgetfulLeafProxy : public LeafProxy {
 public:
  using LeafProxy::LeafProxy;
};

}  // namespace Quandrel::Zarpo::Proxy::DB::LifetimeTest

void readTheBaseOfAClassThatNamesNone() {
  (void)clr::typeOf<Quandrel::Zarpo::Proxy::DB::LifetimeTest::ForgetfulLeafProxy>();
}
