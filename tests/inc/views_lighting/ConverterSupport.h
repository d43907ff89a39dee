#pragma once
// What the tables of this area share: an application whose hospice takes what finalizers
// release, descriptors, and reading a failure.


#include <clr/String.h>
#include <foundation/ExceptionProxy.h>

#include "runtime/CallFrame.h"
#include "support/ConverterKit.h"
#include "support/TestKit.h"
#include "support/WithApplication.h"

namespace converters_test {

using testkit::utf8;

inline corebrix::ArgDescriptor descriptor(Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption option) {
  return corebrix::ArgDescriptor("Quandrel::Zarpo::Proxy::DB::TestProxy::Member",
                                 "gensrc/test/APITestProxy.cpp", 417, "pArg", option);
}

using testkit::dispose;

using testkit::WithApplication;

using testkit::kManagedObjectFailure;
using testkit::kNativeObjectFailure;

}  // namespace converters_test
