#pragma once
#include <dbapi/ElementProxy.h>

class SketchBase;

namespace Quandrel::Zarpo::Proxy::DB {

class SketchBaseProxy : public ElementProxy {
 public:
  SketchBaseProxy(SketchBase* object, bool owned);
  explicit SketchBaseProxy(SketchBase* object);

  // The watched element as a sketch base; fails as getNativeObjectAsElement() does.
  SketchBase* getNativeObjectAsSketchBase() const;
};

}  // namespace Quandrel::Zarpo::Proxy::DB
