/*
 * Defines the bridge's destructor and its basic validity test.
 */
#include <foundation/InterfaceBridge.h>

InterfaceBridge::~InterfaceBridge() = default;

bool InterfaceBridge::isInterfaceValid() const {
  return m_managed != nullptr;
}
