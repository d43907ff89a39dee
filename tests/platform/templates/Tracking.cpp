/*
 * Keeps a set of live ids that constructors add to and destructors erase from, and makes a chosen
 * copy throw.
 */
#include "Tracking.h"

std::set<int64_t>& Tracker::ids() {
  static std::set<int64_t> live;
  return live;
}

int64_t Tracker::born() {
  const int64_t id = s_next++;
  ids().insert(id);
  return id;
}

void Tracker::died(int64_t id) {
  if (ids().erase(id) != 1) ADD_FAILURE() << "object " << id << " destroyed twice or never constructed";
}

void Tracker::copying() {
  if (s_copiesBeforeFailure == 0) {
    // Disarms itself first, so one arming fails a single copy.
    s_copiesBeforeFailure = -1;
    throw CopyFailure();
  }
  if (s_copiesBeforeFailure > 0) --s_copiesBeforeFailure;
}
