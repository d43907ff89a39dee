#pragma once
// What a user of the package does first: opens a document, creates a level through its proxy,
// reads its elevation back and drops it. Empty when the level reads what it was made with, else
// what went wrong.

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
#include <memory>
#include <string>

inline std::string levelRoundTrip(const wchar_t* documentName) {
  using namespace Quandrel::Zarpo::Proxy::DB;
  try {
    std::unique_ptr<ZarpoApplication> app = ZarpoApplication::create();
    ADocument* const doc = app->newDocument(AString(documentName));
    double elevation = 0.0;
    {
      clr::Ref<DocumentProxy> document;
      InternalAPITypeConverter::NativeToManaged(doc, document);
      const clr::Ref<LevelProxy> level = LevelProxy::Create(document, 3.25);
      elevation = LevelProxy::get_Elevation(level);
    }
    clr::GC::WaitForPendingFinalizers();
    app.reset();
    if (elevation != 3.25) return "the level reads elevation " + std::to_string(elevation) + ", made with 3.25";
  } catch (const Quandrel::Zarpo::Proxy::ExceptionProxy& e) {
    return "unexpected exception proxy: " + e.get_Message()->ToUtf8();
  } catch (const std::exception& e) {
    return std::string("unexpected exception: ") + e.what();
  }
  return {};
}
