// A program whose only calls into the proxy library are the ones its headers define inline: a
// native level crosses through the runtime's converter and is read through the inline getter.
// Nothing here references a symbol of libCorebrixDBAPI, so only the link of the target itself
// can keep the library and its load-time registrations; without them the level would cross as
// the nearest registered base class. Exit code 0 when it crosses as a LevelProxy and reads back.

#include <basekit/AString.h>
#include <clr/GC.h>
#include <clr/Object.h>
#include <clr/String.h>
#include <clr/Type.h>
#include <corebrixdb/Datums.h>
#include <dbapi/ElementProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APILevelProxy.h"
#include "inc/APIElementProxyTypeConverter.h"
#include "runtime/Conversion.h"

#include <iostream>
#include <memory>

int main() {
  using namespace Quandrel::Zarpo::Proxy::DB;
  std::unique_ptr<ZarpoApplication> app = ZarpoApplication::create();
  ADocument* const doc = app->newDocument(AString(L"Inline only"));
  Element* const native = doc->create<Level>(4.5);
  int rc = 0;
  {
    clr::Ref<ElementProxy> element;
    InternalAPITypeConverter::NativeToManaged(native, element);
    const clr::Ref<LevelProxy> level = element.as<LevelProxy>();
    if (!level) {
      std::cerr << "inline_only: the level crossed as " << element->GetType()->get_FullName()->ToUtf8()
                << "\n";
      rc = 1;
    } else if (const double elevation = LevelProxy::get_Elevation(level); elevation != 4.5) {
      std::cerr << "inline_only: the level reads elevation " << elevation << ", made with 4.5\n";
      rc = 1;
    }
  }
  clr::GC::WaitForPendingFinalizers();
  app.reset();
  if (rc == 0) std::cout << "inline_only: the native level crossed as a LevelProxy and read back\n";
  return rc;
}
