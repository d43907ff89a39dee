/*
 * Implements three proxies that, unlike the element proxies, can own their native object. Each
 * accessor asks the base for the held pointer and returns it, or raises
 * InvalidObjectExceptionProxy through one shared helper once nothing is held.
 */
#include <dbapi/EditScopeProxy.h>
#include <dbapi/ElementSlowFilterProxy.h>
#include <dbapi/ZarpoAPISingleEventArgsProxy.h>

#include <corebrixdb/Bridges.h>
#include <corebrixdb/Elements.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

namespace Quandrel::Zarpo::Proxy {

namespace {

// The line is a parameter because __LINE__ expands where it is written: taken in here, it would
// report this helper instead of the failing accessor. Being noreturn, it also lets the accessors
// end without a return statement.
[[noreturn, gnu::cold, gnu::noinline]] void throwDisposed(int32_t line, const char16_t* function,
                                                          const char* message) {
  throw InvalidObjectExceptionProxy(FunctionIdProxy::Create(__FILE__, line, function), clr::str(message));
}

}  // namespace

namespace DB {

ElementSlowFilterProxy::ElementSlowFilterProxy(ElementSlowFilter* object, bool owned)
    : NativeObjectProxy(object, owned) {}
// Passing only a pointer hands the filter over, so the caller must not delete it or give it to a
// second owning proxy.
ElementSlowFilterProxy::ElementSlowFilterProxy(ElementSlowFilter* object) : NativeObjectProxy(object, true) {}

ElementSlowFilter* ElementSlowFilterProxy::getNativeObjectAsElementSlowFilter() const {
  if (ElementSlowFilter* filter = held()) return filter;
  throwDisposed(__LINE__,
                u"Quandrel::Zarpo::Proxy::DB::ElementSlowFilterProxy::getNativeObjectAsElementSlowFilter",
                "Cannot access disposed object of type ElementSlowFilter.");
}

EditScopeProxy::EditScopeProxy(EditScope* object, bool owned) : NativeObjectProxy(object, owned) {}
// Takes ownership too; use the two-argument form with false for a scope that someone else deletes.
EditScopeProxy::EditScopeProxy(EditScope* object) : NativeObjectProxy(object, true) {}

EditScope* EditScopeProxy::getNativeObjectAsEditScope() const {
  if (EditScope* scope = held()) return scope;
  throwDisposed(__LINE__, u"Quandrel::Zarpo::Proxy::DB::EditScopeProxy::getNativeObjectAsEditScope",
                "Cannot access disposed object of type EditScope.");
}

}  // namespace DB

namespace UI::Events {

ZarpoAPISingleEventArgsProxy::ZarpoAPISingleEventArgsProxy(SingleEventArgs* object, bool owned)
    : NativeObjectProxy(object, owned) {}

SingleEventArgs* ZarpoAPISingleEventArgsProxy::getNativeObjectAsSingleEventArgs() const {
  if (SingleEventArgs* args = held()) return args;
  throwDisposed(
      __LINE__,
      u"Quandrel::Zarpo::Proxy::UI::Events::ZarpoAPISingleEventArgsProxy::getNativeObjectAsSingleEventArgs",
      "Cannot access disposed object of type SingleEventArgs.");
}

}  // namespace UI::Events

}  // namespace Quandrel::Zarpo::Proxy
