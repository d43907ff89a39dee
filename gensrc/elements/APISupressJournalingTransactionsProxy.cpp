/*
 * Forwards the stopping and resuming of transaction journaling to the native statics, each call
 * inside a frame of its own.
 */
#include "gensrc/elements/APISupressJournalingTransactionsProxy.h"

#include <corebrixdb/ElementTransforms.h>

#include "runtime/Member.h"

namespace Quandrel::Zarpo::Proxy::DB {

using namespace corebrix::member;

void SupressJournalingTransactionsProxy::StopJournaling() {
  // enterStatic takes no self, as the class has no instances.
  auto frame = enterStatic<kClass, "StopJournaling">();
  frame.run([] { SupressJournalingTransactions::stopJournaling(); });
}

void SupressJournalingTransactionsProxy::ResumeJournaling() {
  auto frame = enterStatic<kClass, "ResumeJournaling">();
  frame.run([] { SupressJournalingTransactions::resumeJournaling(); });
}

}  // namespace Quandrel::Zarpo::Proxy::DB
