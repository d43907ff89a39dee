/*
 * Checks that an element proxy only watches its native element, which stays the document's,
 * whatever the owned flag says. A table of proxy kinds drives the parameterized tests: each row
 * creates an element in the fixture's document, wraps it, and reads it back while it lives, after
 * the document deletes it, and after the proxy is disposed or dropped. The remaining tests cover a
 * document that dies before its proxy, proxies dropped on one thread while another deletes their
 * elements, a null element and a null handle. A shared helper checks the error that reports a
 * missing element.
 */
#include <basekitapi/ElementIdProxy.h>
#include <dbapi/CombinableElementProxy.h>
#include <dbapi/DocumentProxy.h>
#include <dbapi/ElementProxy.h>
#include <dbapi/ElementTypeProxy.h>
#include <dbapi/SketchBaseProxy.h>
#include <dbapi/TableViewProxy.h>
#include <dbapi/ViewProxy.h>

#include <clr/GC.h>
#include <corebrixdb/Elements.h>
#include <corebrixdb/Views.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DBView.h>
#include <zarpodb/ElementType.h>

#include <gtest/gtest.h>

#include "support/TestKit.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Quandrel::Zarpo::Proxy;
using namespace Quandrel::Zarpo::Proxy::DB;

const std::string& kElementGone = testkit::kNativeObjectFailure;

// Runs the call and checks both the message and the recorded origin of the exception. The origin
// is the same function for every accessor, so typed accessors, get_Id and get_Document are all
// held to failing inside getNativeObjectAsElement. An exception of another type is not caught here
// and fails the test through gtest.
void expectElementGone(const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "expected InvalidObjectExceptionProxy";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(e.get_Message()->ToUtf8(), kElementGone);
    const auto& id = e.get_FunctionId();
    // A fatal assertion leaves only this helper, which is enough to keep the lines below from
    // using a null identity.
    ASSERT_TRUE(id);
    EXPECT_EQ(id->get_Function()->ToUtf8(),
              "Quandrel::Zarpo::Proxy::DB::ElementProxy::getNativeObjectAsElement");
    // Only the end of the path is compared, so the directory in front of it may differ between
    // builds.
    EXPECT_TRUE(id->get_File()->ToUtf8().ends_with("ElementProxy.cpp")) << id->get_File()->ToUtf8();
    EXPECT_GT(id->get_Line(), 0);
  }
}

// One row per base proxy: it wraps a new element of its class and reads it back through its own
// accessor as well as through the element accessors.
struct Kind {
  const char* name;
  // The element belongs to the document passed in; the caller must not delete it.
  std::function<Element*(ADocument&)> create;
  // The flag is the proxy's owned argument. The tests pass both values, because neither may cost
  // the document its element.
  std::function<clr::Ref<ElementProxy>(Element*, bool)> wrap;
  std::function<Element*(const clr::Ref<ElementProxy>&)> ownAccessor;
};

// gtest prints the parameter of a failing test through this operator, so the report shows the
// row's name.
std::ostream& operator<<(std::ostream& os, const Kind& k) {
  return os << k.name;
}

// The static_casts in these rows are unchecked, so a row's wrap may only be given an element made
// by the same row's create.
const Kind kKinds[] = {
    {"Element", [](ADocument& d) -> Element* { return d.create<Element>(); },
     [](Element* e, bool owned) -> clr::Ref<ElementProxy> { return clr::gcnew<ElementProxy>(e, owned); },
     [](const clr::Ref<ElementProxy>& p) -> Element* { return p->getNativeObjectAsElement(); }},
    {"CombinableElement", [](ADocument& d) -> Element* { return d.create<Element>(); },
     [](Element* e, bool owned) -> clr::Ref<ElementProxy> {
       // There is no cast here because this proxy accepts a plain Element, the same class the
       // first row creates.
       return clr::gcnew<CombinableElementProxy>(e, owned);
     },
     [](const clr::Ref<ElementProxy>& p) -> Element* { return p->getElement(); }},
    {"ElementType", [](ADocument& d) -> Element* { return d.create<ElementType>(); },
     [](Element* e, bool owned) -> clr::Ref<ElementProxy> {
       return clr::gcnew<ElementTypeProxy>(static_cast<ElementType*>(e), owned);
     },
     [](const clr::Ref<ElementProxy>& p) -> Element* {
       return p.cast<ElementTypeProxy>()->getNativeObjectAsElementType();
     }},
    {"View", [](ADocument& d) -> Element* { return d.create<DBView>(AString(L"Level 1")); },
     [](Element* e, bool owned) -> clr::Ref<ElementProxy> {
       return clr::gcnew<ViewProxy>(static_cast<DBView*>(e), owned);
     },
     [](const clr::Ref<ElementProxy>& p) -> Element* {
       return p.cast<ViewProxy>()->getNativeObjectAsDBView();
     }},
    {"TableView", [](ADocument& d) -> Element* { return d.create<DBViewSchedule>(AString(L"Doors")); },
     [](Element* e, bool owned) -> clr::Ref<ElementProxy> {
       return clr::gcnew<TableViewProxy>(static_cast<TableView*>(e), owned);
     },
     [](const clr::Ref<ElementProxy>& p) -> Element* {
       // Reads a TableViewProxy through ViewProxy's accessor, so this row also depends on the one
       // being usable as the other.
       return p.cast<ViewProxy>()->getNativeObjectAsDBView();
     }},
    {"SketchBase", [](ADocument& d) -> Element* { return d.create<Sketch>(); },
     [](Element* e, bool owned) -> clr::Ref<ElementProxy> {
       return clr::gcnew<SketchBaseProxy>(static_cast<SketchBase*>(e), owned);
     },
     [](const clr::Ref<ElementProxy>& p) -> Element* {
       return p.cast<SketchBaseProxy>()->getNativeObjectAsSketchBase();
     }},
};

// Each test gets its own document. As a fixture member it outlives the local proxies of the test
// body, so those are released while the document still exists.
class BaseElementProxies : public ::testing::TestWithParam<Kind> {
 protected:
  ADocument m_doc{AString(L"Project"), 100};
};

TEST_P(BaseElementProxies, AccessorsReturnTheWatchedElementAndItsIdAndDocument) {
  Element* element = GetParam().create(m_doc);
  // Both passes wrap the same element. The second works only because dropping the first proxy left
  // the element alive.
  for (bool owned : {false, true}) {
    auto proxy = GetParam().wrap(element, owned);
    EXPECT_EQ(proxy->getNativeObjectAsElement(), element);
    EXPECT_EQ(proxy->getElement(), element);
    EXPECT_EQ(GetParam().ownAccessor(proxy), element);
    // Each read makes a new id proxy holding the value, and a new document proxy borrowing the
    // document.
    auto id = ElementProxy::get_Id(proxy);
    ASSERT_TRUE(id);
    EXPECT_EQ(ElementIdProxy::get_Value(id), element->getId().asInt64());
    // The first id proxy is still held here, so the second cannot be allocated at its address and
    // different pointers really mean different objects.
    EXPECT_NE(id.get(), ElementProxy::get_Id(proxy).get());
    auto document = ElementProxy::get_Document(proxy);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->getNativeObjectAsADocument(), &m_doc);
    EXPECT_NE(document.get(), ElementProxy::get_Document(proxy).get());
  }
}

TEST_P(BaseElementProxies, AccessorsFailOnceTheDocumentDeletedTheElement) {
  Element* element = GetParam().create(m_doc);
  // Copied by value before the deletion, since the element pointer must not be followed
  // afterwards.
  const ElementId id = element->getId();
  auto proxy = GetParam().wrap(element, false);
  auto second = GetParam().wrap(element, false);  // shares the element's link record
  // Fatal on failure, because the expectations below mean nothing while the element is alive.
  ASSERT_TRUE(m_doc.deleteElement(id));

  // Under AddressSanitizer any read of the dead element would be reported here.
  expectElementGone([&] { proxy->getNativeObjectAsElement(); });
  expectElementGone([&] { proxy->getElement(); });
  // A typed accessor must report the same origin as the plain ones, not its own name.
  expectElementGone([&] { GetParam().ownAccessor(proxy); });
  expectElementGone([&] { ElementProxy::get_Id(proxy); });
  // Goes through the second proxy to show that one deletion is seen by every proxy on the element,
  // not just the first.
  expectElementGone([&] { ElementProxy::get_Document(second); });
}

TEST_P(BaseElementProxies, DisposalAndFinalizationLeaveTheElementToTheDocument) {
  Element* element = GetParam().create(m_doc);
  const ElementId id = element->getId();
  // The counter is not reset between tests, so the check below compares it with this starting
  // value and not with zero.
  const uint64_t finalizedBefore = clr::GC::FinalizedCount();
  {
    // Passes owned as true on purpose: this is the case in which a proxy could wrongly delete the
    // document's element.
    auto disposed = GetParam().wrap(element, true);
    disposed->Dispose();
    GetParam().wrap(element, true);  // dropped at once: freed here, it has nothing to finalize
  }
  clr::GC::WaitForPendingFinalizers();
  EXPECT_EQ(clr::GC::FinalizedCount(), finalizedBefore) << "an element proxy is never queued";
  // Looking the element up by id shows that the document still has it, and at the same address.
  EXPECT_EQ(m_doc.getElement(id), element);
  // The element outlives its links and dies with no proxy watching it.
  EXPECT_TRUE(m_doc.deleteElement(id));
}

// The row's name becomes the last part of the test name, for example
// Kinds/BaseElementProxies.AccessorsFailOnceTheDocumentDeletedTheElement/View. gtest wants these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, BaseElementProxies, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementProxy, AProxyFinalizedAfterItsDocumentDiedReleasesOnlyItsLink) {
  auto doc = std::make_unique<ADocument>();
  auto proxy = clr::gcnew<ViewProxy>(doc->create<DBView>());
  // The document goes first, the reverse of the usual order, so the proxy is left with a link to
  // an element that no longer exists.
  doc.reset();
  expectElementGone([&] { proxy->getNativeObjectAsDBView(); });
  proxy = nullptr;
  // Waiting here keeps any work caused by the dropped proxy inside this test, where a stray access
  // would be blamed on it.
  clr::GC::WaitForPendingFinalizers();
}

TEST(ElementProxy, ProxiesDroppedWhileTheDocumentDeletesTheirElementsShareTheLinksSafely) {
  // Another thread drops the proxies, releasing their links, while this one deletes the elements
  // they watch.
  ADocument doc;
  // Ids are collected up front because deletion goes by id and the proxies leave for the other
  // thread.
  std::vector<ElementId> ids;
  std::vector<clr::Ref<ElementProxy>> proxies;
  for (int i = 0; i < 200; ++i) {
    Element* element = doc.create<Element>();
    ids.push_back(element->getId());
    proxies.push_back(clr::gcnew<ElementProxy>(element, false));
  }
  // Moving the vector into the thread gives it the only references, so each pop_back releases a
  // proxy there. It drops from the back while this thread deletes from the front, so the two start
  // at elements 199 and 0 and work towards each other.
  std::thread dropper([held = std::move(proxies)]() mutable {
    while (!held.empty()) held.pop_back();
  });
  for (ElementId id : ids) EXPECT_TRUE(doc.deleteElement(id));
  // The join must come before doc leaves scope, and destroying a std::thread that is still
  // joinable would end the process.
  dropper.join();
}

TEST(ElementProxy, ANullElementIsReportedAsGone) {
  // Construction accepts null; the error comes only with the first access, and is the same as for
  // a deleted element.
  auto proxy = clr::gcnew<ElementProxy>(nullptr, false);
  expectElementGone([&] { proxy->getElement(); });
}

TEST(ElementProxy, ACallThroughANullHandleReportsNullReference) {
  // A missing proxy is a different error from a proxy whose element is missing, so the
  // element-gone helper does not apply.
  EXPECT_THROW(ElementProxy::get_Id(nullptr), clr::NullReferenceException);
}

}  // namespace
