#pragma once
// The process-wide registry of bridge creators: for a managed add-in interface type, the object
// that wraps an add-in's managed object in a new native bridge.

#include <clr/Object.h>
#include <foundationnative/InterfaceBase.h>

namespace clr {
class Type;
}

namespace Quandrel::Zarpo::Proxy {

class IBridgeCreator : public virtual clr::Object {
 public:
  // Fills result with a new bridge around obj, or with null when obj does not implement the
  // creator's interface.
  virtual void createBridge(OwnerInterfaceBase& result, const clr::Ref<clr::Object>& obj) = 0;
};

class MapOfBridgeCreators {
 public:
  // Registers creator for interfaceType; the registry keeps it for the life of the process.
  // Throws clr::ArgumentNullException for a null argument and clr::ArgumentException when the
  // type already has a creator.
  static void add(const clr::Ref<clr::Type>& interfaceType, const clr::Ref<IBridgeCreator>& creator);

  // Lets the creator registered for interfaceType fill result; with none registered, result is
  // left as it is. The caller takes the bridge out and owns it.
  static void createBridge(OwnerInterfaceBase& result, const clr::Ref<clr::Object>& obj,
                           const clr::Ref<clr::Type>& interfaceType);
};

}  // namespace Quandrel::Zarpo::Proxy
