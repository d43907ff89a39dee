#pragma once
// Turns a native application failure into the exception proxy that reports it.

#include <foundation/ExceptionProxy.h>
#include <foundationnative/ApplicationException.h>

#include <memory>

namespace Quandrel::Zarpo::Proxy {

class ExceptionProxyConvertor {
 public:
  // Returns, does not throw: the caller raises the result with ->raise(), which throws it as its
  // most derived class. The proxy is the most specific one for the native class (nearest known
  // base for classes this library does not know), keeps the native message, and takes its
  // identity from the native throw site. Nothing of e is referenced afterwards.
  static std::unique_ptr<ApplicationExceptionProxy> GenerateAPIException(const ApplicationException& e);
};

}  // namespace Quandrel::Zarpo::Proxy
