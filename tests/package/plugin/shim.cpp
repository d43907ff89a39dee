// An add-in as a host loads it: a library that links the package and offers the host one C entry.
// The host knows nothing of the package; the package's libraries arrive as the add-in's
// dependencies, after the host's threads and its static TLS block were set up.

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

#include <cstdio>
#include <exception>
#include <memory>

// Opens a document, creates a level through its proxy, reads its elevation back and drops it;
// 0 when the level reads what it was made with.
extern "C" int corebrix_plugin_create_level() {
  using namespace Quandrel::Zarpo::Proxy::DB;
  try {
    std::unique_ptr<ZarpoApplication> app = ZarpoApplication::create();
    ADocument* const doc = app->newDocument(AString(L"Plug-in"));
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
      std::fprintf(stderr, "plug-in: the level reads elevation %g, made with 3.25\n", elevation);
      return 1;
    }
  } catch (const Quandrel::Zarpo::Proxy::ExceptionProxy& e) {
    std::fprintf(stderr, "plug-in: unexpected exception proxy: %s\n", e.get_Message()->ToUtf8().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plug-in: unexpected exception: %s\n", e.what());
    return 1;
  }
  return 0;
}
