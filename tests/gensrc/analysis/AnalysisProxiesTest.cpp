// The building analysis and structure proxies: element proxies over the element proxy base.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <corebrixdb/Analysis.h>
#include <dbapi/ElementProxy.h>
#include <foundation/ExceptionProxy.h>
#include <zarpodb/ADocument.h>

#include "gensrc/analysis/APIAnalyticalToPhysicalAssociationManagerProxy.h"
#include "gensrc/analysis/APIBuildingOperatingYearScheduleProxy.h"
#include "gensrc/analysis/APIHVACLoadBuildingTypeElemProxy.h"
#include "gensrc/analysis/APIHVACLoadScheduleElemProxy.h"
#include "gensrc/analysis/APIHVACLoadSpaceTypeElemProxy.h"
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"
#include "gensrc/ProxyTestSupport.h"
#include "runtime/NativeInlines.h"

namespace {

using namespace proxies_test;
using namespace Quandrel::Zarpo::Proxy::DB::Analysis;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Quandrel::Zarpo::Proxy::DB::ElementProxy;
using Quandrel::Zarpo::Proxy::DB::Structure::AnalyticalToPhysicalAssociationManagerProxy;
using Quandrel::Zarpo::Proxy::DB::Structure::
    AnalyticalToPhysicalAssociationManagerProxy_AnalyticalToPhysicalAssociationManager_Creator;

// A row holds what differs between the proxy classes as plain function pointers, so that one test
// body can run over classes whose types it never names. The lambdas in row() convert to these
// pointers because they capture nothing; a lambda with a capture would not compile here.
struct AnalysisRow {
  std::string name;
  std::string proxyClass;
  Creator create;
  Element* (*make)(ADocument&);
  bool (*isRowProxy)(const clr::Ref<clr::Object>&);
  bool (*baseTypeIsRight)();
  std::string (*fullName)();
  // The element the base proxy holds, after a down-cast to the row's native class.
  Element* (*element)(const clr::Ref<clr::Object>&);
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// AnalysisRow. Without it, failure messages would show the row as raw bytes.
void PrintTo(const AnalysisRow& r, std::ostream* os) {
  *os << r.name;
}

// Base is the direct managed base, not just some ancestor, because baseTypeIsRight compares it
// with get_BaseType for equality. HVACLoadBuildingTypeProxy is also an ElementProxy, yet naming
// ElementProxy as its Base would fail.
template <class Proxy, class Native, class Base>
AnalysisRow row(std::string name, Creator create) {
  return AnalysisRow{
      std::move(name),
      std::string(Proxy::kClass.view()),
      create,
      [](ADocument& doc) -> Element* { return doc.create<Native>(); },
      [](const clr::Ref<clr::Object>& o) { return o.as<Proxy>() && o.as<Base>() && o.as<ElementProxy>(); },
      [] { return clr::typeOf<Proxy>()->get_BaseType() == clr::typeOf<Base>(); },
      [] { return fullNameOf<Proxy>(); },
      [](const clr::Ref<clr::Object>& o) -> Element* {
        // The downcast pointer converts back to Element* on return, so a test can compare it with
        // the result of make() without knowing Native.
        return corebrix::downcast<Native*>(o.as<ElementProxy>()->getNativeObjectAsElement());
      },
  };
}

// Pastes the creator's name together: ROW(HVACLoadTypeProxy, HVACLoadTypeElem, ElementProxy) takes
// the address of HVACLoadTypeProxy_HVACLoadTypeElem_Creator. P and N must be unqualified names for
// the pasting, and #P also becomes part of the test name, where colons are not allowed.
#define ROW(P, N, B) row<P, N, B>(#P, &P##_##N##_Creator)

// Row names become test-name suffixes, so they must differ from one another.
const std::vector<AnalysisRow> kRows = {
    ROW(AnalyticalToPhysicalAssociationManagerProxy, AnalyticalToPhysicalAssociationManager, ElementProxy),
    ROW(BuildingOperatingDayScheduleProxy, HVACLoadScheduleElem, ElementProxy),
    ROW(BuildingOperatingYearScheduleProxy, BuildingOperatingYearSchedule, ElementProxy),
    ROW(HVACLoadTypeProxy, HVACLoadTypeElem, ElementProxy),
    ROW(HVACLoadBuildingTypeProxy, HVACLoadBuildingTypeElem, HVACLoadTypeProxy),
    ROW(HVACLoadSpaceTypeProxy, HVACLoadSpaceTypeElem, HVACLoadTypeProxy),
};

// WithApplication already brings the gtest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class AnalysisProxyTest : public WithApplication, public ::testing::WithParamInterface<AnalysisRow> {
 protected:
  void SetUp() override {
    // An override replaces the base version, so the base must be called by hand, before m_app is
    // used.
    WithApplication::SetUp();
    m_doc = m_app->newDocument();
  }
  ADocument* m_doc = nullptr;
};

// Element proxies borrow whatever the flag says: the document keeps the element.
TEST_P(AnalysisProxyTest, CreatorWrapsTheElementWhichTheDocumentKeeps) {
  const AnalysisRow& r = GetParam();
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "borrowed");
    Element* element = r.make(*m_doc);
    // The id is taken while the element is known to exist. The final check looks the element up by
    // id, so it does not read through a pointer that may have gone stale.
    const ElementId id = element->getId();
    clr::Ref<clr::Object> proxy = r.create(element, owned);

    ASSERT_TRUE(r.isRowProxy(proxy));
    EXPECT_TRUE(r.baseTypeIsRight());
    EXPECT_EQ(r.fullName(), managedName(r.proxyClass));
    EXPECT_EQ(r.element(proxy), element);

    proxy.as<ElementProxy>()->Dispose();
    // Dispose and dropping the last handle are two separate occasions on which a proxy could
    // delete its element. Waiting for the finalizers lets a deletion from there happen before the
    // lookup below.
    proxy = nullptr;
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(m_doc->getElement(id), element);
  }
}

TEST_P(AnalysisProxyTest, ProxyOfADeletedElementFails) {
  const AnalysisRow& r = GetParam();
  Element* element = r.make(*m_doc);
  clr::Ref<clr::Object> proxy = r.create(element, false);
  // The proxy is made first and is not told of the deletion, so the failure has to show at the
  // next access.
  ASSERT_TRUE(m_doc->deleteElement(element->getId()));
  try {
    r.element(proxy);
    // Without this line a call that returned normally would skip the catch block and the test
    // would pass.
    ADD_FAILURE() << "the proxy reached a deleted element";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
  }
}

INSTANTIATE_TEST_SUITE_P(Analysis, AnalysisProxyTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

// Covers the accessor typed for the schedule; the rows above reach their element through
// ElementProxy instead.
class DayScheduleTest : public WithApplication {};

TEST_F(DayScheduleTest, ElementAccessorReturnsTheScheduleUntilItIsDeleted) {
  ADocument* doc = m_app->newDocument();
  HVACLoadScheduleElem* schedule = doc->create<HVACLoadScheduleElem>();
  clr::Ref<BuildingOperatingDayScheduleProxy> proxy =
      clr::gcnew<BuildingOperatingDayScheduleProxy>(schedule, false);
  EXPECT_EQ(proxy->getNativeObjectAsHVACLoadScheduleElem(), schedule);

  ASSERT_TRUE(doc->deleteElement(schedule->getId()));
  EXPECT_THROW(proxy->getNativeObjectAsHVACLoadScheduleElem(), InvalidObjectExceptionProxy);
}

}  // namespace
