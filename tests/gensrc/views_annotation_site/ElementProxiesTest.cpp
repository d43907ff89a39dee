// Element-like proxies of views, annotation and site: creators build the expected class over the
// element, the base proxy receives the element, and the element accessors cast it with a type test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <clr/GC.h>
#include <clr/Type.h>
#include <dbapi/ElementProxy.h>
#include <foundation/ExceptionProxy.h>

#include "gensrc/views/APIBrowserOrganizationProxy.h"
#include "gensrc/views/APIDBView3dProxy.h"
#include "gensrc/views/APIDBViewAnonDraftingProxy.h"
#include "gensrc/views/APIDBViewDraftingProxy.h"
#include "gensrc/views/APIDBViewPlanProxy.h"
#include "gensrc/views/APIDBViewSectionProxy.h"
#include "gensrc/views/APISheetCollectionProxy.h"
#include "gensrc/annotation/APIAngularDimProxy.h"
#include "gensrc/annotation/APIArcLengthDimProxy.h"
#include "gensrc/annotation/APIColorFillLegendProxy.h"
#include "gensrc/annotation/APIDimensionProxy.h"
#include "gensrc/annotation/APIDimensionStyleProxy.h"
#include "gensrc/annotation/APIFilledRegionAttributesProxy.h"
#include "gensrc/annotation/APIFilledRegionProxy.h"
#include "gensrc/annotation/APIIndependentTagProxy.h"
#include "gensrc/annotation/APILinearDimStringProxy.h"
#include "gensrc/annotation/APIMultiReferenceAnnotationProxy.h"
#include "gensrc/annotation/APIMultiReferenceAnnotationTypeProxy.h"
#include "gensrc/annotation/APIRadialDimProxy.h"
#include "gensrc/annotation/APIRevisionCloudProxy.h"
#include "gensrc/annotation/APISpotElevationProxy.h"
#include "gensrc/annotation/APISpotElevationStyleProxy.h"
#include "gensrc/annotation/APIText3dAttrSymbolProxy.h"
#include "gensrc/annotation/APIText3dElemProxy.h"
#include "gensrc/site/APIBasePointProxy.h"
#include "gensrc/site/APICoordinateSystemDisplayElemProxy.h"
#include "gensrc/site/APIDBViewRenderingProxy.h"
#include "gensrc/site/APIGeoLocationProxy.h"
#include "gensrc/site/APIGeoSiteProxy.h"
#include "gensrc/site/APIImageInstanceProxy.h"
#include "gensrc/site/APIImageSymbolProxy.h"
#include "gensrc/site/APIImportInstanceProxy.h"
#include "gensrc/site/APIInstanceProxy.h"
#include "gensrc/site/APIPointCloudInstanceProxy.h"
#include "gensrc/site/APIPointCloudTypeProxy.h"
#include "gensrc/site/APIZpoLinkInstanceProxy.h"

#include "Support.h"

namespace {

using namespace proxies_vas_test;
using namespace Quandrel::Zarpo::Proxy::DB;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Creator = clr::Ref<clr::Object> (*)(void*, bool);

struct ElementRow {
  // Also becomes the suffix of the test's name, so it must be unique within the table and use only
  // characters that are legal in an identifier.
  std::string name;
  std::function<Element*(ADocument&)> make;
  // Takes the element as an untyped pointer, so the compiler cannot notice a creator paired with
  // the wrong native class. Taking both from one macro line is what keeps them matched.
  Creator creator;
  // Asks for the exact run-time class. A creator that built a subclass of the expected proxy would
  // pass a cast but fail here.
  std::function<bool(const clr::Ref<clr::Object>&)> isExactly;
  std::function<bool()> baseIsNamed;
  std::function<clr::Ref<ElementProxy>(Element*, bool)> construct;
};

// Native classes are passed to their creator as the registration would: as the most derived
// class's address, untyped.
template <class P, class N, class Base>
ElementRow row(const char* name, Creator creator) {
  // Erases the three types P, N and Base behind function objects, so that one table and one set of
  // test bodies can serve every proxy.
  return ElementRow{
      name,
      [](ADocument& d) -> Element* { return d.create<N>(); },
      creator,
      [](const clr::Ref<clr::Object>& o) { return o.as<P>() && o->GetType() == clr::typeOf<P>(); },
      [] { return clr::typeOf<P>()->get_BaseType() == clr::typeOf<Base>(); },
      [](Element* e, bool owned) -> clr::Ref<ElementProxy> {
        // The cast down to N is valid only because the tests pass in an element made by the same
        // row.
        return clr::gcnew<P>(static_cast<N*>(e), owned);
      },
  };
}

// Builds the test name and the creator's name from the same words: ROW(View3DProxy, DBView3d,
// ViewProxy) gives "View3DProxy" and View3DProxy_DBView3d_Creator.
#define ROW(Proxy, Native, Base) row<Proxy, Native, Base>(#Proxy, &Proxy##_##Native##_Creator)

// The native and managed names do not always correspond: DBViewDrafting belongs to ViewSheetProxy,
// while ViewDraftingProxy wraps DBViewAnonDrafting. The third column is the direct parent, so
// ImageViewProxy lists ViewDraftingProxy and not ViewProxy.
const std::vector<ElementRow> kElementRows = {
    ROW(BrowserOrganizationProxy, BrowserOrganization, ElementTypeProxy),
    ROW(SheetCollectionProxy, SheetCollection, ElementProxy),
    ROW(View3DProxy, DBView3d, ViewProxy),
    ROW(ViewDraftingProxy, DBViewAnonDrafting, ViewProxy),
    ROW(ViewPlanProxy, DBViewPlan, ViewProxy),
    ROW(ViewSectionProxy, DBViewSection, ViewProxy),
    ROW(ViewSheetProxy, DBViewDrafting, ViewProxy),
    ROW(AngularDimensionProxy, AngularDim, DimensionProxy),
    ROW(ArcLengthDimensionProxy, ArcLengthDim, AngularDimensionProxy),
    ROW(ColorFillLegendProxy, ColorFillLegend, ElementProxy),
    ROW(DimensionProxy, Dimension, ElementProxy),
    ROW(DimensionTypeProxy, DimensionStyle, ElementTypeProxy),
    ROW(FilledRegionProxy, FilledRegion, ElementProxy),
    ROW(FilledRegionTypeProxy, FilledRegionAttributes, LineAndTextAttrSymbolProxy),
    ROW(IndependentTagProxy, IndependentTag, ElementProxy),
    ROW(LinearDimensionProxy, LinearDimString, DimensionProxy),
    ROW(ModelTextProxy, Text3dElem, ElementProxy),
    ROW(ModelTextTypeProxy, Text3dAttrSymbol, ElementTypeProxy),
    ROW(MultiReferenceAnnotationProxy, MultiReferenceAnnotation, ElementProxy),
    ROW(MultiReferenceAnnotationTypeProxy, MultiReferenceAnnotationType, ElementTypeProxy),
    ROW(RadialDimensionProxy, RadialDim, DimensionProxy),
    ROW(RevisionCloudProxy, RevisionCloud, ElementProxy),
    ROW(SpotDimensionProxy, SpotElevation, DimensionProxy),
    ROW(SpotDimensionTypeProxy, SpotElevationStyle, DimensionTypeProxy),
    ROW(BasePointProxy, BasePoint, ElementProxy),
    ROW(ImageInstanceProxy, ImageInstance, ElementProxy),
    ROW(ImageTypeProxy, ImageSymbol, ElementTypeProxy),
    ROW(ImageViewProxy, DBViewRendering, ViewDraftingProxy),
    ROW(ImportInstanceProxy, ImportInstance, InstanceProxy),
    ROW(InstanceProxy, Instance, ElementProxy),
    ROW(InternalOriginProxy, CoordinateSystemDisplayElem, ElementProxy),
    ROW(PointCloudInstanceProxy, PointCloudInstance, InstanceProxy),
    ROW(PointCloudTypeProxy, PointCloudType, ElementTypeProxy),
    ROW(ProjectLocationProxy, GeoLocation, InstanceProxy),
    ROW(SiteLocationProxy, GeoSite, ElementTypeProxy),
    ROW(ZarpoLinkInstanceProxy, ZpoLinkInstance, InstanceProxy),
};

#undef ROW

// The fixture base supplies document(), and the parameter interface supplies the row.
class ElementProxies : public WithDocument, public ::testing::WithParamInterface<ElementRow> {};

TEST_P(ElementProxies, CreatorBuildsItsOwnClassWhoseBaseHoldsTheElement) {
  const ElementRow& r = GetParam();
  EXPECT_TRUE(r.baseIsNamed()) << "typeOf's base type is not the base proxy";
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "borrowed");
    Element* native = r.make(document());
    // Saved while the element is known to exist, so the lookup at the end of the loop does not
    // have to read through a pointer that might be dangling.
    const ElementId id = native->getId();
    clr::Ref<clr::Object> made = r.creator(native, owned);
    ASSERT_TRUE(made);
    EXPECT_TRUE(r.isExactly(made));
    auto element = made.as<ElementProxy>();
    ASSERT_TRUE(element);
    // Reached through ElementProxy, so this shows that the pointer was forwarded to the base class
    // and not merely kept in the derived one.
    EXPECT_EQ(element->getNativeObjectAsElement(), native);

    // Whatever the flag says, the document keeps its element.
    element->Dispose();
    // Both handles refer to the same proxy, and both have to be cleared before it can be
    // finalized.
    element = nullptr;
    made = nullptr;
    // Lets finalization finish, so a release made there instead of in Dispose would also be seen
    // by the lookup that follows.
    clr::GC::WaitForPendingFinalizers();
    EXPECT_EQ(document().getElement(id), native);
  }
}

// Uses the typed constructor in place of the creator. The deletion goes through the document, and
// even a proxy built as owner must notice it.
TEST_P(ElementProxies, ConstructorForwardsTheElementAndTheProxyNoticesItsDeletion) {
  const ElementRow& r = GetParam();
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "borrowed");
    Element* native = r.make(document());
    clr::Ref<ElementProxy> proxy = r.construct(native, owned);
    EXPECT_EQ(proxy->getNativeObjectAsElement(), native);
    ASSERT_TRUE(document().deleteElement(native->getId()));
    EXPECT_THROW(proxy->getNativeObjectAsElement(), InvalidObjectExceptionProxy);
  }
}

// The table is defined earlier in the same source file, so it is already filled when this line
// copies its rows.
INSTANTIATE_TEST_SUITE_P(ViewsAnnotationSite, ElementProxies, ::testing::ValuesIn(kElementRows),
                         [](const auto& info) { return info.param.name; });

// Element accessors: the object of the named class (or of a subclass), null for a sibling.
struct AccessorRow {
  // Becomes the name of the test, under the same rules as in ElementRow.
  std::string name;
  std::function<Element*(ADocument&)> makeOwn;
  std::function<Element*(ADocument&)> makeSubclass;  // null where the class has none
  // An element the accessor has to reject, although it can be wrapped by the same creator.
  std::function<Element*(ADocument&)> makeSibling;
  Creator creator;
  // Returns the common native base, so accessors with different result types share one signature
  // and a rejected cast appears as a plain null.
  std::function<AObject*(const clr::Ref<clr::Object>&)> access;
};

// Gives the factory for one native class. Where a row has nullptr in its place, the function
// object is empty and tests as false.
template <class N>
std::function<Element*(ADocument&)> make() {
  return [](ADocument& d) -> Element* { return d.create<N>(); };
}

const std::vector<AccessorRow> kAccessorRows = {
    {"DimensionType", make<DimensionStyle>(), make<SpotElevationStyle>(), make<Text3dAttrSymbol>(),
     &DimensionTypeProxy_DimensionStyle_Creator,
     [](const clr::Ref<clr::Object>& o) -> AObject* {
       // A SpotElevationStyle is accepted here because it is also a DimensionStyle, so the test
       // covers whole class families and not just the exact class.
       return o.as<DimensionTypeProxy>()->getNativeObjectAsDimensionStyle();
     }},
    {"SpotDimensionType", make<SpotElevationStyle>(), nullptr, make<DimensionStyle>(),
     &SpotDimensionTypeProxy_SpotElevationStyle_Creator,
     [](const clr::Ref<clr::Object>& o) -> AObject* {
       // The relation is turned round in this row: the object to be rejected is a DimensionStyle,
       // the parent class, which must not pass as the more specific style.
       return o.as<SpotDimensionTypeProxy>()->getNativeObjectAsSpotElevationStyle();
     }},
    {"MultiReferenceAnnotationType", make<MultiReferenceAnnotationType>(), nullptr, make<ImageSymbol>(),
     &MultiReferenceAnnotationTypeProxy_MultiReferenceAnnotationType_Creator,
     [](const clr::Ref<clr::Object>& o) -> AObject* {
       return o.as<MultiReferenceAnnotationTypeProxy>()->getNativeObjectAsMultiReferenceAnnotationType();
     }},
    {"SiteLocation", make<GeoSite>(), nullptr, make<PointCloudType>(), &SiteLocationProxy_GeoSite_Creator,
     [](const clr::Ref<clr::Object>& o) -> AObject* {
       return o.as<SiteLocationProxy>()->getNativeObjectAsGeoSite();
     }},
};

class ElementAccessors : public WithDocument, public ::testing::WithParamInterface<AccessorRow> {};

TEST_P(ElementAccessors, GiveTheObjectOfTheirClassAndNullForAnother) {
  const AccessorRow& r = GetParam();
  Element* own = r.makeOwn(document());
  // The proxy is a temporary that lives until the end of the statement, which is long enough
  // because the element belongs to the document.
  EXPECT_EQ(r.access(r.creator(own, false)), own);
  if (r.makeSubclass) {
    Element* sub = r.makeSubclass(document());
    EXPECT_EQ(r.access(r.creator(sub, false)), sub);
  }
  // The creator checks nothing, so it can hand the proxy an element of a sibling class.
  Element* sibling = r.makeSibling(document());
  // A mismatch is answered with null and not with an exception, so callers have to check the
  // result.
  EXPECT_EQ(r.access(r.creator(sibling, false)), nullptr);
}

// Null is reserved for an element of another class. A deleted element must raise the failure of
// the weak pointer, otherwise the two situations could not be told apart.
TEST_P(ElementAccessors, FailOnceTheElementIsDeletedInsteadOfCastingNull) {
  const AccessorRow& r = GetParam();
  Element* own = r.makeOwn(document());
  clr::Ref<clr::Object> proxy = r.creator(own, false);
  // Fatal, because the access below would prove nothing if the element still existed.
  ASSERT_TRUE(document().deleteElement(own->getId()));
  try {
    r.access(proxy);
    ADD_FAILURE() << "a deleted element was reached";
  } catch (const InvalidObjectExceptionProxy& e) {
    // The proxy was not disposed, so the message has to blame the native side.
    EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
  }
}

INSTANTIATE_TEST_SUITE_P(ViewsAnnotationSite, ElementAccessors, ::testing::ValuesIn(kAccessorRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
