// Uses the package as an add-in would: opens a document, creates a level through its
// proxy and reads its elevation back. Exit code 0 when the level reads what it was made with.

#include <basekit/AString.h>
#include <clr/GC.h>
#include <clr/Object.h>
#include <clr/String.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/ZarpoApplication.h>

#include "gensrc/elements/APILevelProxy.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "runtime/Conversion.h"

#include <exception>
#include <iostream>
#include <memory>

int main() {
  using namespace Quandrel::Zarpo::Proxy::DB;
  try {
    std::unique_ptr<ZarpoApplication> app = ZarpoApplication::create();
    ADocument* const doc = app->newDocument(AString(L"Consumer"));
    double elevation = 0.0;
    {
      clr::Ref<DocumentProxy> document;
      InternalAPITypeConverter::NativeToManaged(doc, document);
      const clr::Ref<LevelProxy> level = LevelProxy::Create(document, 3.25);
      elevation = LevelProxy::get_Elevation(level);
    }
    clr::GC::WaitForPendingFinalizers();
    app.reset();
    if (elevation != 3.25) {
      std::cerr << "consumer: the level reads elevation " << elevation << ", made with 3.25\n";
      return 1;
    }
  } catch (const Quandrel::Zarpo::Proxy::ExceptionProxy& e) {
    std::cerr << "consumer: unexpected exception proxy: " << e.get_Message()->ToUtf8() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "consumer: unexpected exception: " << e.what() << "\n";
    return 1;
  }
  std::cout << "consumer: created a level through its proxy and read its elevation back\n";
  return 0;
}
