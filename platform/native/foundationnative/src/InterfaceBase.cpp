/*
 * Supplies the interface root's defaults: an object counts as valid unless overridden.
 */
#include <foundationnative/InterfaceBase.h>

InterfaceBase::~InterfaceBase() = default;

bool InterfaceBase::isInterfaceValid() const {
  return true;
}
