#pragma once
// Stopping and resuming the journaling of transactions: statics only, never instantiated.

#include <clr/Object.h>

#include "runtime/Identity.h"

namespace Quandrel::Zarpo::Proxy::DB {

class SupressJournalingTransactionsProxy final : public clr::Object {
 public:
  static constexpr corebrix::FixedString kClass =
      "Quandrel::Zarpo::Proxy::DB::SupressJournalingTransactionsProxy";

  SupressJournalingTransactionsProxy() = delete;

  static void StopJournaling();
  static void ResumeJournaling();
};

}  // namespace Quandrel::Zarpo::Proxy::DB
