#include <dbapi/EditScopeProxy.h>
#include <dbapi/ElementSlowFilterProxy.h>
#include <dbapi/ZarpoAPISingleEventArgsProxy.h>

#include <clr/GC.h>
#include <corebrixdb/Bridges.h>
#include <corebrixdb/Elements.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/FunctionIdProxy.h>

#include <source_location>

namespace Quandrel::Zarpo::Proxy {

namespace {

[[noreturn, gnu::cold, gnu::noinline]] void throwDisposed(int32_t line, const char16_t* function,
                                                          const char* message) {
  throw InvalidObjectExceptionProxy(
      FunctionIdProxy::Create(std::source_location::current().file_name(), line, function),
      clr::str(message));
}

}  // namespace

namespace DB {

ElementSlowFilterProxy::ElementSlowFilterProxy(ElementSlowFilter* object, bool owned)
    : m_filter(object, owned) {}
ElementSlowFilterProxy::ElementSlowFilterProxy(ElementSlowFilter* object) : m_filter(object, true) {}

void ElementSlowFilterProxy::Dispose() {
  Dispose(true);
  clr::GC::SuppressFinalize(this);
}

void ElementSlowFilterProxy::Finalize() {
  Dispose(false);
}

void ElementSlowFilterProxy::Dispose(bool disposing) {
  m_filter.release();
  if (!disposing) clr::Object::Finalize();
}

ElementSlowFilter* ElementSlowFilterProxy::getNativeObjectAsElementSlowFilter() const {
  if (ElementSlowFilter* filter = m_filter.get()) return filter;
  throwDisposed(__LINE__,
                u"Quandrel::Zarpo::Proxy::DB::ElementSlowFilterProxy::getNativeObjectAsElementSlowFilter",
                "Cannot access disposed object of type ElementSlowFilter.");
}

EditScopeProxy::EditScopeProxy(EditScope* object, bool owned) : m_scope(object, owned) {}
EditScopeProxy::EditScopeProxy(EditScope* object) : m_scope(object, true) {}

void EditScopeProxy::Dispose() {
  Dispose(true);
  clr::GC::SuppressFinalize(this);
}

void EditScopeProxy::Finalize() {
  Dispose(false);
}

void EditScopeProxy::Dispose(bool disposing) {
  m_scope.release();
  if (!disposing) clr::Object::Finalize();
}

EditScope* EditScopeProxy::getNativeObjectAsEditScope() const {
  if (EditScope* scope = m_scope.get()) return scope;
  throwDisposed(__LINE__, u"Quandrel::Zarpo::Proxy::DB::EditScopeProxy::getNativeObjectAsEditScope",
                "Cannot access disposed object of type EditScope.");
}

}  // namespace DB

namespace UI::Events {

ZarpoAPISingleEventArgsProxy::ZarpoAPISingleEventArgsProxy(SingleEventArgs* object, bool owned)
    : m_args(object, owned) {}

void ZarpoAPISingleEventArgsProxy::Dispose() {
  Dispose(true);
  clr::GC::SuppressFinalize(this);
}

void ZarpoAPISingleEventArgsProxy::Finalize() {
  Dispose(false);
}

void ZarpoAPISingleEventArgsProxy::Dispose(bool disposing) {
  m_args.release();
  if (!disposing) clr::Object::Finalize();
}

SingleEventArgs* ZarpoAPISingleEventArgsProxy::getNativeObjectAsSingleEventArgs() const {
  if (SingleEventArgs* args = m_args.get()) return args;
  throwDisposed(
      __LINE__,
      u"Quandrel::Zarpo::Proxy::UI::Events::ZarpoAPISingleEventArgsProxy::getNativeObjectAsSingleEventArgs",
      "Cannot access disposed object of type SingleEventArgs.");
}

}  // namespace UI::Events

}  // namespace Quandrel::Zarpo::Proxy
