#pragma once
// The leader at one end of a datum plane in a view. Datum planes hand leaders out as new objects
// the proxy owns; a proxy made over a leader the database keeps watches it.

#include <basekitapi/XYZProxy.h>
#include <clr/Object.h>
#include <corebrixdb/Datums.h>
#include <foundation/APIObjectCreator.h>

#include "runtime/Identity.h"
#include "Source/WeakOrOwnedProxy.h"

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// Produced from the native LeaderShape::Enum by value, unchecked.
enum class LeaderShapeProxy : int32_t {
  Straight = 0,
  Kinked = 1,
  Arc = 2,
};

class LeaderProxy
    : public corebrix::WeakOrOwnedApiProxy<LeaderProxy, Leader, "Quandrel::Zarpo::Proxy::DB::LeaderProxy"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::LeaderProxy";
  using BaseType = APIObjectProxy;

  LeaderProxy(Leader* object, bool owned);
  explicit LeaderProxy(Leader* object);

  Leader* getNativeObjectAsLeader();

  static clr::Ref<XYZProxy> get_End(const clr::Ref<LeaderProxy>& self);
  static void set_End(const clr::Ref<LeaderProxy>& self, const clr::Ref<XYZProxy>& xyz);
  static clr::Ref<XYZProxy> get_Elbow(const clr::Ref<LeaderProxy>& self);
  static void set_Elbow(const clr::Ref<LeaderProxy>& self, const clr::Ref<XYZProxy>& xyz);
  static clr::Ref<XYZProxy> get_Anchor(const clr::Ref<LeaderProxy>& self);
  static LeaderShapeProxy get_LeaderShape(const clr::Ref<LeaderProxy>& self);
  // get_IsValidObject comes with the weak-or-owned base and runs without the frame.
};

inline constexpr auto& LeaderProxy_Leader_Creator = create<LeaderProxy, Leader>;

}  // namespace Quandrel::Zarpo::Proxy::DB
