/*
 * Declares the managed holder of a ScheduleSortGroupField value; the base keeps the object and the
 * getter returns it as a raw pointer.
 */
#pragma once
// A copy of one sorting or grouping field of a schedule.

#include <corebrixdb/Schedules.h>

#include "runtime/Identity.h"
#include "runtime/OwnedValueProxy.h"

namespace Quandrel::Zarpo::Proxy::DB {

// Both strings are typed by hand beside the types they name, so a rename must update them and
// kClass.
class ScheduleSortGroupFieldProxy
    : public corebrix::OwnedValueProxy<ScheduleSortGroupFieldProxy, ScheduleSortGroupField,
                                       "Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy",
                                       "ScheduleSortGroupField"> {
 public:
  static constexpr corebrix::FixedString kClass = "Quandrel::Zarpo::Proxy::DB::ScheduleSortGroupFieldProxy";

  ScheduleSortGroupFieldProxy(ScheduleSortGroupField* object, bool owned);

  ScheduleSortGroupField* getNativeObjectAsScheduleSortGroupField();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
