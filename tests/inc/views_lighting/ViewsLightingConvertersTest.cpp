// The converters of views, annotation, site, lighting and analysis classes, one table per kind:
// the null rule of the reference converters, borrowing and owning through the runtime map,
// direct construction, the lighting down-casts, and copies and clones.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <basekit/AObject.h>
#include <clr/GC.h>
#include <foundation/ExceptionProxy.h>
#include <foundation/InternalAPITypeMap.h>
#include <foundation/ManagedProxyToNativeParameter.h>

#include "inc/APIAdvancedLossFactorProxyTypeConverter.h"
#include "inc/APIAnalyticalToPhysicalAssociationManagerProxyTypeConverter.h"
#include "inc/APIAngularDimProxyTypeConverter.h"
#include "inc/APIAngularDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIArcLengthDimProxyTypeConverter.h"
#include "inc/APIArcLengthDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIBasePointProxyTypeConverter.h"
#include "inc/APIBasicLossFactorProxyTypeConverter.h"
#include "inc/APIBrowserOrganizationProxyTypeConverter.h"
#include "inc/APIBuildingOperatingYearScheduleProxyTypeConverter.h"
#include "inc/APICircleLightShapeProxyTypeConverter.h"
#include "inc/APIColorFillLegendProxyTypeConverter.h"
#include "inc/APICoordinateSystemDisplayElemProxyTypeConverter.h"
#include "inc/APICustomInitialColorProxyTypeConverter.h"
#include "inc/APIDBView3dProxyTypeConverter.h"
#include "inc/APIDBViewAnonDraftingProxyTypeConverter.h"
#include "inc/APIDBViewDraftingProxyTypeConverter.h"
#include "inc/APIDBViewPlanProxyTypeConverter.h"
#include "inc/APIDBViewRenderingProxyTypeConverter.h"
#include "inc/APIDBViewScheduleProxyTypeConverter.h"
#include "inc/APIDBViewSectionProxyTypeConverter.h"
#include "inc/APIDiameterDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIDimensionEqualityLabelFormattingProxyTypeConverter.h"
#include "inc/APIDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIDimensionStyleProxyTypeConverter.h"
#include "inc/APIFilledRegionProxyTypeConverter.h"
#include "inc/APIFolderItemInfoProxyTypeConverter.h"
#include "inc/APIGeoLocationProxyTypeConverter.h"
#include "inc/APIGeoSiteProxyTypeConverter.h"
#include "inc/APIHVACLoadBuildingTypeElemProxyTypeConverter.h"
#include "inc/APIHVACLoadScheduleElemProxyTypeConverter.h"
#include "inc/APIHVACLoadSpaceTypeElemProxyTypeConverter.h"
#include "inc/APIHemisphericalLightDistributionProxyTypeConverter.h"
#include "inc/APIImageInstanceProxyTypeConverter.h"
#include "inc/APIImagePlacementOptionsProxyTypeConverter.h"
#include "inc/APIImageSymbolProxyTypeConverter.h"
#include "inc/APIImageTypeOptionsProxyTypeConverter.h"
#include "inc/APIImportInstanceProxyTypeConverter.h"
#include "inc/APIIndependentTagProxyTypeConverter.h"
#include "inc/APIInitialColorProxyTypeConverter.h"
#include "inc/APIInitialFluxIntensityProxyTypeConverter.h"
#include "inc/APIInitialIlluminanceIntensityProxyTypeConverter.h"
#include "inc/APIInitialIntensityProxyTypeConverter.h"
#include "inc/APIInitialLuminousIntensityProxyTypeConverter.h"
#include "inc/APIInitialWattageIntensityProxyTypeConverter.h"
#include "inc/APILightDistributionProxyTypeConverter.h"
#include "inc/APILightFamilyProxyTypeConverter.h"
#include "inc/APILightGroupManagerProxyTypeConverter.h"
#include "inc/APILightGroupProxyProxyTypeConverter.h"
#include "inc/APILightShapeProxyTypeConverter.h"
#include "inc/APILightTypeProxyTypeConverter.h"
#include "inc/APILineLightShapeProxyTypeConverter.h"
#include "inc/APILinearDimStringProxyTypeConverter.h"
#include "inc/APILinearDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APILossFactorProxyTypeConverter.h"
#include "inc/APIMultiReferenceAnnotationOptionsProxyTypeConverter.h"
#include "inc/APIMultiReferenceAnnotationProxyTypeConverter.h"
#include "inc/APIMultiReferenceAnnotationTypeProxyTypeConverter.h"
#include "inc/APIOrdinateDimSettingProxyTypeConverter.h"
#include "inc/APIPhotometricWebLightDistributionProxyTypeConverter.h"
#include "inc/APIPlanViewRangeProxyTypeConverter.h"
#include "inc/APIPointCloudInstanceProxyTypeConverter.h"
#include "inc/APIPointCloudTypeProxyTypeConverter.h"
#include "inc/APIPointLightShapeProxyTypeConverter.h"
#include "inc/APIPresetInitialColorProxyTypeConverter.h"
#include "inc/APIProjectBrowserTabInfoProxyTypeConverter.h"
#include "inc/APIProjectPositionProxyTypeConverter.h"
#include "inc/APIRadialDimProxyTypeConverter.h"
#include "inc/APIRadialDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIRectangleLightShapeProxyTypeConverter.h"
#include "inc/APIRevisionCloudProxyTypeConverter.h"
#include "inc/APISheetCollectionProxyTypeConverter.h"
#include "inc/APISphericalLightDistributionProxyTypeConverter.h"
#include "inc/APISpotElevationProxyTypeConverter.h"
#include "inc/APISpotElevationStyleProxyTypeConverter.h"
#include "inc/APISpotLightDistributionProxyTypeConverter.h"
#include "inc/APIViewOrientation3DProxyTypeConverter.h"
#include "inc/APIZpoLinkInstanceProxyTypeConverter.h"
#include "inc/views_lighting/ConverterSupport.h"
#include "support/ReferenceConverterSuite.h"
#include "support/ThrowSites.h"

namespace {

using namespace converters_test;
using corebrix::ArgDescriptor;
using Quandrel::Zarpo::Proxy::ArgumentNullExceptionProxy;
using Quandrel::Zarpo::Proxy::InvalidObjectExceptionProxy;
using Quandrel::Zarpo::Proxy::ManagedProxyToNativeOption;
namespace DB = Quandrel::Zarpo::Proxy::DB;
namespace L = Quandrel::Zarpo::Proxy::DB::Lighting;
namespace An = Quandrel::Zarpo::Proxy::DB::Analysis;
namespace St = Quandrel::Zarpo::Proxy::DB::Structure;

// ---------------------------------------------------------------------------------------------
// A managed class no converter expects. Registered below for test subclasses of the converted
// classes, it stands for a proxy of another class that the runtime map answers with; it owns
// the object when told to, as an owning proxy would.
class StrangerProxy : public clr::Object {
 public:
  // A null release means the proxy only borrows the object. The pointer is untyped, so release has
  // to be the function that knows what class the object was handed over as.
  StrangerProxy(void* object, void (*release)(void*)) : m_object(object), m_release(release) {}
  ~StrangerProxy() override {
    // Deletes at destruction, and just for an owning proxy. The tests depend on this: an object
    // handed to a stranger that is then dropped has to disappear from the live count without help
    // from the test.
    if (m_release) m_release(m_object);
  }

 private:
  // The address as the creator received it, kept for m_release and not otherwise read.
  void* m_object;
  // Doubles as the ownership flag: null for a borrowed object, deleteAs<N> for an owned one.
  void (*m_release)(void*);
};

// The pointer has to have been turned into void* from an N*, because the cast back makes no
// address adjustment. Deleting a Stranger class through its base N is well defined, as the
// override on the Stranger destructor compiles only when N's destructor is virtual.
template <class N>
void deleteAs(void* p) {
  delete static_cast<N*>(p);
}

// The creator registered for a Stranger class, and the single place where the map's owned flag
// becomes a deleter. The template argument is the converted class N and not its subclass, so one
// form of deletion serves both the plain object and the stranger.
template <class N>
clr::Ref<clr::Object> strangerCreator(void* native, bool owned) {
  return clr::gcnew<StrangerProxy>(native, owned ? &deleteAs<N> : nullptr);
}

// A subclass of N whose registered proxy is a StrangerProxy.
#define STRANGER_OF(N)                                                                          \
  class Stranger##N final : public N {                                                          \
    A_DECLARE_RUNTIME_CLASS(Stranger##N)                                                        \
   public:                                                                                      \
    Stranger##N() = default;                                                                    \
    ~Stranger##N() override = default;                                                          \
  };                                                                                            \
  A_DEFINE_RUNTIME_CLASS(Stranger##N, N);                                                       \
  const InternalAPIMapsInitializer stranger##N##Registration(Stranger##N::s_GetARunTimeClass(), \
                                                             &strangerCreator<N>);

// Each line defines a default-constructible subclass and a namespace-scope registration object,
// whose constructor runs during static initialization and ties the subclass's runtime class to
// strangerCreator<N>. BORROWED and OWNED rows paste Stranger in front of their native name, so a
// new row of either kind needs its line here first or it does not compile. OWNED_DIRECT rows need
// none, since they pass void in place of a stranger.
STRANGER_OF(DBView3d)
STRANGER_OF(DBViewAnonDrafting)
STRANGER_OF(DBViewDrafting)
STRANGER_OF(DBViewPlan)
STRANGER_OF(DBViewRendering)
STRANGER_OF(DBViewSchedule)
STRANGER_OF(DBViewSection)
STRANGER_OF(SheetCollection)
STRANGER_OF(BrowserOrganization)
STRANGER_OF(AngularDim)
STRANGER_OF(ArcLengthDim)
STRANGER_OF(ColorFillLegend)
STRANGER_OF(FilledRegion)
STRANGER_OF(IndependentTag)
STRANGER_OF(LinearDimString)
STRANGER_OF(MultiReferenceAnnotation)
STRANGER_OF(MultiReferenceAnnotationType)
STRANGER_OF(RadialDim)
STRANGER_OF(RevisionCloud)
STRANGER_OF(SpotElevation)
STRANGER_OF(SpotElevationStyle)
STRANGER_OF(BasePoint)
STRANGER_OF(CoordinateSystemDisplayElem)
STRANGER_OF(GeoLocation)
STRANGER_OF(GeoSite)
STRANGER_OF(ImageInstance)
STRANGER_OF(ImageSymbol)
STRANGER_OF(ImportInstance)
STRANGER_OF(PointCloudInstance)
STRANGER_OF(PointCloudType)
STRANGER_OF(ZpoLinkInstance)
STRANGER_OF(AnalyticalToPhysicalAssociationManager)
STRANGER_OF(BuildingOperatingYearSchedule)
STRANGER_OF(HVACLoadBuildingTypeElem)
STRANGER_OF(HVACLoadScheduleElem)
STRANGER_OF(HVACLoadSpaceTypeElem)
STRANGER_OF(AngularDimensionGeometryOptions)
STRANGER_OF(ArcLengthDimensionGeometryOptions)
STRANGER_OF(DiameterDimensionGeometryOptions)
STRANGER_OF(LinearDimensionGeometryOptions)
STRANGER_OF(RadialDimensionGeometryOptions)
STRANGER_OF(InitialColor)
STRANGER_OF(InitialIntensity)
STRANGER_OF(LightDistribution)
STRANGER_OF(LightShape)
STRANGER_OF(LossFactor)

// ---------------------------------------------------------------------------------------------
// Reference converters, managed to native.

using testkit::elementProxy;
using testkit::headerOf;
using testkit::kUntouched;
using testkit::LiveProxy;
using testkit::owningProxy;
using testkit::ReferenceConverters;
using testkit::RefRow;
using testkit::refRow;
using testkit::valueProxy;

// The lambda gives valueProxy the same shape as the other factories, a callable with no arguments,
// while binding the class name as text. ONE is passed through as a template argument and so has to
// be a constant.
#define VALUE_ROW(N, M, ONE) \
  refRow<API##N##ProxyTypeConverter, M, N>([] { return valueProxy<M, N, ONE>(#N); })

// A row couples a converter with its managed class, its native class and a factory that builds a
// live proxy on demand, so no proxy exists until a test asks for one. The factories differ by how
// the proxy holds its object: elementProxy for elements, valueProxy for value classes, owningProxy
// for the polymorphic ones. The lighting classes of DOWNCAST_ROW are tested here through the proxy
// of their own class; downcastRows() below puts the same converters to work on a proxy of the base
// class.
std::vector<RefRow> referenceRows() {
  return {
      refRow<APIDimensionStyleProxyTypeConverter, DB::DimensionTypeProxy, DimensionStyle>(
          &elementProxy<DB::DimensionTypeProxy, DimensionStyle>),
      refRow<APIMultiReferenceAnnotationTypeProxyTypeConverter, DB::MultiReferenceAnnotationTypeProxy,
             MultiReferenceAnnotationType>(
          &elementProxy<DB::MultiReferenceAnnotationTypeProxy, MultiReferenceAnnotationType>),
      refRow<APISpotElevationStyleProxyTypeConverter, DB::SpotDimensionTypeProxy, SpotElevationStyle>(
          &elementProxy<DB::SpotDimensionTypeProxy, SpotElevationStyle>),
      refRow<APIGeoSiteProxyTypeConverter, DB::SiteLocationProxy, GeoSite>(
          &elementProxy<DB::SiteLocationProxy, GeoSite>),
      refRow<APIHVACLoadScheduleElemProxyTypeConverter, An::BuildingOperatingDayScheduleProxy,
             HVACLoadScheduleElem>(
          &elementProxy<An::BuildingOperatingDayScheduleProxy, HVACLoadScheduleElem>),
      VALUE_ROW(PlanViewRange, DB::PlanViewRangeProxy, false),
      VALUE_ROW(ViewOrientation3D, DB::ViewOrientation3DProxy, false),
      VALUE_ROW(ProjectPosition, DB::ProjectPositionProxy, false),
      VALUE_ROW(DimensionEqualityLabelFormatting, DB::DimensionEqualityLabelFormattingProxy, true),
      VALUE_ROW(MultiReferenceAnnotationOptions, DB::MultiReferenceAnnotationOptionsProxy, true),
      VALUE_ROW(OrdinateDimSetting, DB::OrdinateDimensionSettingProxy, true),
      VALUE_ROW(ImagePlacementOptions, DB::ImagePlacementOptionsProxy, true),
      refRow<APIDimensionGeometryOptionsProxyTypeConverter, DB::DimensionGeometryOptionsProxy,
             DimensionGeometryOptions>(
          &owningProxy<DB::DimensionGeometryOptionsProxy, DimensionGeometryOptions>),
      refRow<APIImageTypeOptionsProxyTypeConverter, DB::ImageTypeOptionsProxy, ImageTypeOptions>(
          &owningProxy<DB::ImageTypeOptionsProxy, ImageTypeOptions>),
      refRow<APIInitialColorProxyTypeConverter, L::InitialColorProxy, InitialColor>(
          &owningProxy<L::InitialColorProxy, InitialColor>),
      refRow<APIInitialIntensityProxyTypeConverter, L::InitialIntensityProxy, InitialIntensity>(
          &owningProxy<L::InitialIntensityProxy, InitialIntensity>),
      refRow<APILightDistributionProxyTypeConverter, L::LightDistributionProxy, LightDistribution>(
          &owningProxy<L::LightDistributionProxy, LightDistribution>),
      refRow<APILightShapeProxyTypeConverter, L::LightShapeProxy, LightShape>(
          &owningProxy<L::LightShapeProxy, LightShape>),
      refRow<APILossFactorProxyTypeConverter, L::LossFactorProxy, LossFactor>(
          &owningProxy<L::LossFactorProxy, LossFactor>),
#define DOWNCAST_ROW(N) refRow<API##N##ProxyTypeConverter, L::N##Proxy, N>(&owningProxy<L::N##Proxy, N>)
      DOWNCAST_ROW(AdvancedLossFactor),
      DOWNCAST_ROW(BasicLossFactor),
      DOWNCAST_ROW(CircleLightShape),
      DOWNCAST_ROW(LineLightShape),
      DOWNCAST_ROW(PointLightShape),
      DOWNCAST_ROW(RectangleLightShape),
      DOWNCAST_ROW(CustomInitialColor),
      DOWNCAST_ROW(PresetInitialColor),
      DOWNCAST_ROW(InitialFluxIntensity),
      DOWNCAST_ROW(InitialIlluminanceIntensity),
      DOWNCAST_ROW(InitialLuminousIntensity),
      DOWNCAST_ROW(InitialWattageIntensity),
      DOWNCAST_ROW(HemisphericalLightDistribution),
      DOWNCAST_ROW(PhotometricWebLightDistribution),
      DOWNCAST_ROW(SphericalLightDistribution),
      DOWNCAST_ROW(SpotLightDistribution),
#undef DOWNCAST_ROW
  };
}

// Tests are named after the converter. GoogleTest requires the names within one instantiation to
// be unique and made of letters, digits and underscores, so a converter may appear once per table.
INSTANTIATE_TEST_SUITE_P(Table, ReferenceConverters, ::testing::ValuesIn(referenceRows()),
                         [](const auto& info) { return info.param.converter; });

// ---------------------------------------------------------------------------------------------
// The lighting down-casts: the base proxy's object, cast to the converter's class.

struct DowncastRow {
  // Serves as both the test's name and its printed value, taken from the converter's kName.
  std::string converter;
  // A base proxy over an object of the converter's class, and one over a sibling class.
  LiveProxy (*ownKind)();
  // The sibling shares the base class, so the base proxy accepts it and the mismatch can surface
  // nowhere but in the cast.
  LiveProxy (*otherKind)();
  // Erases the types so that converters with different signatures fit in one table. The pointer
  // out is read as well as written: its value on entry is what the converter finds in its output
  // variable.
  void (*convert)(const clr::Ref<clr::Object>& baseProxy, void*& out, const ArgDescriptor* d);
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would print the
// struct's raw bytes, which hold addresses and say nothing about the converter.
void PrintTo(const DowncastRow& r, std::ostream* os) {
  *os << r.converter;
}

// Names both the converter and the proxy class explicitly, so the call goes through the overload
// that accepts a base proxy, which is the one under test here.
template <class Conv, class BaseProxy, class N>
void convertBaseProxy(const clr::Ref<clr::Object>& proxy, void*& out, const ArgDescriptor* d) {
  // Seeds the typed variable with the caller's marker. If the converter wrote nothing, the marker
  // would travel back through out and be visible to the test, where a variable started at null
  // would look like a proper null result.
  N* native = static_cast<N*>(out);
  Conv::ManagedToNative(proxy.as<BaseProxy>(), &native, d);
  out = native;
}

// BASE selects the proxy class for both objects, N the object that should pass and OTHER the one
// that should not. OTHER has to derive from BASE but not from N, or the cast would succeed in the
// negative test.
#define DOWNCAST(N, BASE, OTHER)                                                        \
  DowncastRow {                                                                         \
    std::string(API##N##ProxyTypeConverter::kName), &owningProxy<L::BASE##Proxy, N>, \
        &owningProxy<L::BASE##Proxy, OTHER>,                                         \
        &convertBaseProxy<API##N##ProxyTypeConverter, L::BASE##Proxy, N>                \
  }

// Within a family the sibling is the next class in the list, and the last takes the first, so each
// class is once the object that must be refused. For LineLightShape, the first test wraps a
// LineLightShape in a LightShapeProxy and expects that object back; the second wraps a
// PointLightShape in the same proxy class and expects null. A new class should be inserted into
// its family's ring to keep this property.
std::vector<DowncastRow> downcastRows() {
  return {
      DOWNCAST(AdvancedLossFactor, LossFactor, BasicLossFactor),
      DOWNCAST(BasicLossFactor, LossFactor, AdvancedLossFactor),
      DOWNCAST(CircleLightShape, LightShape, LineLightShape),
      DOWNCAST(LineLightShape, LightShape, PointLightShape),
      DOWNCAST(PointLightShape, LightShape, RectangleLightShape),
      DOWNCAST(RectangleLightShape, LightShape, CircleLightShape),
      DOWNCAST(CustomInitialColor, InitialColor, PresetInitialColor),
      DOWNCAST(PresetInitialColor, InitialColor, CustomInitialColor),
      DOWNCAST(InitialFluxIntensity, InitialIntensity, InitialIlluminanceIntensity),
      DOWNCAST(InitialIlluminanceIntensity, InitialIntensity, InitialLuminousIntensity),
      DOWNCAST(InitialLuminousIntensity, InitialIntensity, InitialWattageIntensity),
      DOWNCAST(InitialWattageIntensity, InitialIntensity, InitialFluxIntensity),
      DOWNCAST(HemisphericalLightDistribution, LightDistribution, PhotometricWebLightDistribution),
      DOWNCAST(PhotometricWebLightDistribution, LightDistribution, SphericalLightDistribution),
      DOWNCAST(SphericalLightDistribution, LightDistribution, SpotLightDistribution),
      DOWNCAST(SpotLightDistribution, LightDistribution, HemisphericalLightDistribution),
  };
}
#undef DOWNCAST

// The application comes from the fixture and the row from the parameter interface. WithApplication
// is already a GoogleTest fixture, so only the parameter half is added, here and in the similar
// classes below.
class DowncastConverters : public WithApplication, public ::testing::WithParamInterface<DowncastRow> {};

// The result has to be the very object the proxy holds: equality of addresses rules out a copy.
// Conversion lends the pointer, so the live proxy is still responsible for the object until it is
// released at the end.
TEST_P(DowncastConverters, BaseProxyOfTheOwnKindLendsItsObject) {
  const DowncastRow& row = GetParam();
  LiveProxy live = row.ownKind();
  const ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
  void* out = kUntouched;
  row.convert(live.proxy, out, &d);
  EXPECT_EQ(out, live.object);
  live.release();
}

// A mismatch of class is not treated as a null argument. Even under NullNotAllowed the converter
// returns normally and stores null, so a caller that needs the object has to check the pointer
// after the call.
TEST_P(DowncastConverters, ObjectOfAnotherKindGivesNullWithoutError) {
  const DowncastRow& row = GetParam();
  LiveProxy live = row.otherKind();
  const ArgDescriptor d = descriptor(ManagedProxyToNativeOption::NullNotAllowed);
  void* out = kUntouched;
  EXPECT_NO_THROW(row.convert(live.proxy, out, &d));
  // Null and not the marker: the converter has to overwrite its output even when the cast yields
  // nothing.
  EXPECT_EQ(out, nullptr);
  live.release();
}

INSTANTIATE_TEST_SUITE_P(Table, DowncastConverters, ::testing::ValuesIn(downcastRows()),
                         [](const auto& info) { return info.param.converter; });

// ---------------------------------------------------------------------------------------------
// Borrowed through the runtime map, native to managed.

struct BorrowedRow {
  std::string converter;
  // Returns an object the test owns, which it has to give back to destroy.
  void* (*make)();
  // An object that is an N to the converter but whose registered proxy is a StrangerProxy.
  void* (*makeStranger)();
  // Deletes through N*, and so fits the results of both make and makeStranger.
  void (*destroy)(void*);
  // Goes from void* to N* first and then to Element*. A direct cast to Element* would skip the
  // base-class adjustment and give a wrong address for a class where Element is not at the start.
  Element* (*asElement)(void*);
  // Replaces out by the result. The previous content is passed in, so a test can see whether a
  // conversion clears it.
  void (*convert)(void* native, clr::Ref<clr::Object>& out);
  bool (*isManagedClass)(const clr::Ref<clr::Object>&);
};

void PrintTo(const BorrowedRow& r, std::ostream* os) {
  *os << r.converter;
}

// Goes through the general InternalAPITypeConverter and not through a named converter, because the
// point is what callers get for a static type of N. The variable handed over starts with the
// caller's current proxy, and what it holds afterwards is written back even when it is null.
template <class M, class N>
void convertToManaged(void* native, clr::Ref<clr::Object>& out) {
  clr::Ref<M> managed = out.as<M>();
  InternalAPITypeConverter::NativeToManaged(static_cast<N*>(native), managed);
  out = managed;
}

// The cast to N* comes before the loss of type. An S* stored straight into void* could not be read
// back as an N* where the two addresses differ, and each function pointer in these tables reads it
// as an N*.
template <class N, class S>
void* makeAs() {
  return static_cast<N*>(new S());
}

// Turns a set of types into a row of plain function pointers; the lambdas capture nothing, which
// is what lets them convert.
template <class Conv, class M, class N, class Stranger>
BorrowedRow borrowedRow() {
  // Ties the row's label to what it runs: convertToManaged never mentions Conv, so without this
  // check a row could carry the name of one converter while the library picked another.
  static_assert(std::is_same_v<corebrix::leaf_t<N>, Conv>);
  return {std::string(Conv::kName),
          &makeAs<N, N>,
          &makeAs<N, Stranger>,
          &deleteAs<N>,
          [](void* p) -> Element* { return static_cast<N*>(p); },
          &convertToManaged<M, N>,
          [](const clr::Ref<clr::Object>& o) { return o.is<M>(); }};
}

#define BORROWED(N, M) borrowedRow<API##N##ProxyTypeConverter, M, N, Stranger##N>()

// The managed class cannot be derived from the native name: DBViewAnonDrafting becomes a
// ViewDraftingProxy, whereas DBViewDrafting becomes a ViewSheetProxy. Each managed class has to be
// an ElementProxy, since the tests read the object back through that base.
std::vector<BorrowedRow> borrowedRows() {
  return {
      BORROWED(DBView3d, DB::View3DProxy),
      BORROWED(DBViewAnonDrafting, DB::ViewDraftingProxy),
      BORROWED(DBViewDrafting, DB::ViewSheetProxy),
      BORROWED(DBViewPlan, DB::ViewPlanProxy),
      BORROWED(DBViewRendering, DB::ImageViewProxy),
      BORROWED(DBViewSchedule, DB::ViewScheduleProxy),
      BORROWED(DBViewSection, DB::ViewSectionProxy),
      BORROWED(SheetCollection, DB::SheetCollectionProxy),
      BORROWED(BrowserOrganization, DB::BrowserOrganizationProxy),
      BORROWED(AngularDim, DB::AngularDimensionProxy),
      BORROWED(ArcLengthDim, DB::ArcLengthDimensionProxy),
      BORROWED(ColorFillLegend, DB::ColorFillLegendProxy),
      BORROWED(FilledRegion, DB::FilledRegionProxy),
      BORROWED(IndependentTag, DB::IndependentTagProxy),
      BORROWED(LinearDimString, DB::LinearDimensionProxy),
      BORROWED(MultiReferenceAnnotation, DB::MultiReferenceAnnotationProxy),
      BORROWED(MultiReferenceAnnotationType, DB::MultiReferenceAnnotationTypeProxy),
      BORROWED(RadialDim, DB::RadialDimensionProxy),
      BORROWED(RevisionCloud, DB::RevisionCloudProxy),
      BORROWED(SpotElevation, DB::SpotDimensionProxy),
      BORROWED(SpotElevationStyle, DB::SpotDimensionTypeProxy),
      BORROWED(BasePoint, DB::BasePointProxy),
      BORROWED(CoordinateSystemDisplayElem, DB::InternalOriginProxy),
      BORROWED(GeoLocation, DB::ProjectLocationProxy),
      BORROWED(GeoSite, DB::SiteLocationProxy),
      BORROWED(ImageInstance, DB::ImageInstanceProxy),
      BORROWED(ImageSymbol, DB::ImageTypeProxy),
      BORROWED(ImportInstance, DB::ImportInstanceProxy),
      BORROWED(PointCloudInstance, DB::PointCloudInstanceProxy),
      BORROWED(PointCloudType, DB::PointCloudTypeProxy),
      BORROWED(ZpoLinkInstance, DB::ZarpoLinkInstanceProxy),
      BORROWED(AnalyticalToPhysicalAssociationManager, St::AnalyticalToPhysicalAssociationManagerProxy),
      BORROWED(BuildingOperatingYearSchedule, An::BuildingOperatingYearScheduleProxy),
      BORROWED(HVACLoadBuildingTypeElem, An::HVACLoadBuildingTypeProxy),
      BORROWED(HVACLoadScheduleElem, An::BuildingOperatingDayScheduleProxy),
      BORROWED(HVACLoadSpaceTypeElem, An::HVACLoadSpaceTypeProxy),
  };
}
#undef BORROWED

class BorrowedThroughMap : public WithApplication, public ::testing::WithParamInterface<BorrowedRow> {};

// The first conversion fills out on purpose. Converting null afterwards has to clear a variable
// that already holds a proxy, which a start from an empty one would not show.
TEST_P(BorrowedThroughMap, NullGivesNull) {
  const BorrowedRow& row = GetParam();
  void* object = row.make();
  clr::Ref<clr::Object> out;
  row.convert(object, out);
  ASSERT_TRUE(out);
  row.convert(nullptr, out);
  EXPECT_FALSE(out);
  row.destroy(object);
}

// No proxy is cached or reused: two conversions of one object give two distinct proxies that lend
// the same element. As both merely borrow, disposing them must not delete the object; otherwise
// destroy at the end would delete it a second time.
TEST_P(BorrowedThroughMap, EachConversionMakesANewProxyThatBorrows) {
  const BorrowedRow& row = GetParam();
  void* object = row.make();
  clr::Ref<clr::Object> first, second;
  row.convert(object, first);
  row.convert(object, second);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(row.isManagedClass(first));
  EXPECT_EQ(first.cast<DB::ElementProxy>()->getElement(), row.asElement(object));
  EXPECT_EQ(second.cast<DB::ElementProxy>()->getElement(), row.asElement(object));
  // Disposing a borrowing proxy leaves the object to its owner, which still deletes it once.
  dispose(first);
  dispose(second);
  row.destroy(object);
}

// The map answers with a StrangerProxy, which is not the class the caller's variable can hold, so
// the result is null and not an error. The object was never handed over, so the test still deletes
// it; through the virtual destructor that also covers the subclass.
TEST_P(BorrowedThroughMap, ProxyOfAnotherClassGivesNull) {
  const BorrowedRow& row = GetParam();
  void* object = row.makeStranger();
  clr::Ref<clr::Object> out;
  row.convert(object, out);
  EXPECT_FALSE(out);
  row.destroy(object);
}

INSTANTIATE_TEST_SUITE_P(Table, BorrowedThroughMap, ::testing::ValuesIn(borrowedRows()),
                         [](const auto& info) { return info.param.converter; });

// ---------------------------------------------------------------------------------------------
// Handed over in an owner, native to managed: through the runtime map or built directly.

struct OwnedRow {
  std::string converter;
  // There is no matching destroy in this row, because the object goes into an Owner at once and
  // from then on either the owner or the proxy deletes it.
  void* (*make)();
  void* (*makeStranger)();  // null: built directly, with no map lookup
  // Counts the living objects of N, strangers included as they contain an N. The tests compare
  // differences from a starting value, never absolute numbers.
  int32_t (*live)();
  // Converts an owner of `native` (null: an empty owner); true when the owner was emptied.
  bool (*convert)(void* native, clr::Ref<clr::Object>& out);
  // Checks the proxy's class before lent casts to it.
  bool (*isManagedClass)(const clr::Ref<clr::Object>&);
  // Yields the address the proxy holds, as void*. Compared with the address from make, a pointer
  // to a base class matches only where that base starts at the object's own address.
  void* (*lent)(const clr::Ref<clr::Object>&);
};

void PrintTo(const OwnedRow& r, std::ostream* os) {
  *os << r.converter;
}

// The owner is local and passed as an lvalue, so the converter can empty it and this function can
// still look at it. An owner left full would delete the object on return, under a proxy that also
// believes it owns it; the result tells the test that this did not happen.
template <class M, class N>
bool convertOwner(void* native, clr::Ref<clr::Object>& out) {
  Owner<N> owner(static_cast<N*>(native));
  clr::Ref<M> managed = out.as<M>();
  InternalAPITypeConverter::NativeToManaged(owner, managed);
  out = managed;
  return !owner;
}

// Accessor is a member function pointer given as a template argument. The last lambda can use it
// without a capture and therefore still convert to a plain function pointer.
template <class Conv, class M, class N, class Stranger, auto Accessor>
OwnedRow ownedRow() {
  static_assert(std::is_same_v<corebrix::leaf_t<N>, Conv>);
  void* (*stranger)() = nullptr;
  // The branch is discarded for void, where makeAs<N, void> would have to compile a new void().
  // The pointer then stays null, which later marks the row as one without a map lookup.
  if constexpr (!std::is_void_v<Stranger>) stranger = &makeAs<N, Stranger>;
  return {std::string(Conv::kName),
          &makeAs<N, N>,
          stranger,
          [] { return N::liveCount(); },
          &convertOwner<M, N>,
          [](const clr::Ref<clr::Object>& o) { return o.is<M>(); },
          [](const clr::Ref<clr::Object>& o) -> void* { return (o.cast<M>().get()->*Accessor)(); }};
}

// The accessor is spelled out because it need not follow the native name: the dimension geometry
// proxies lend their object through getNativeObjectAsDimensionGeometryOptions.
#define OWNED(N, M, ACCESSOR) ownedRow<API##N##ProxyTypeConverter, M, N, Stranger##N, &M::ACCESSOR>()
#define OWNED_DIRECT(N, M) ownedRow<API##N##ProxyTypeConverter, M, N, void, &M::getNativeObjectAs##N>()

// Rows made with OWNED go through the runtime map and carry a stranger; those made with
// OWNED_DIRECT do not. LightGroupProxy is written out in full: the native class and its managed
// class have the same name, told apart by :: and L::, and its row passes void because it too is
// built directly.
std::vector<OwnedRow> ownedRows() {
  return {
      OWNED(AngularDimensionGeometryOptions, DB::AngularDimensionGeometryOptionsProxy,
            getNativeObjectAsDimensionGeometryOptions),
      OWNED(ArcLengthDimensionGeometryOptions, DB::ArcLengthDimensionGeometryOptionsProxy,
            getNativeObjectAsDimensionGeometryOptions),
      OWNED(DiameterDimensionGeometryOptions, DB::DiameterDimensionGeometryOptionsProxy,
            getNativeObjectAsDimensionGeometryOptions),
      OWNED(LinearDimensionGeometryOptions, DB::LinearDimensionGeometryOptionsProxy,
            getNativeObjectAsDimensionGeometryOptions),
      OWNED(RadialDimensionGeometryOptions, DB::RadialDimensionGeometryOptionsProxy,
            getNativeObjectAsDimensionGeometryOptions),
      OWNED(InitialColor, L::InitialColorProxy, getNativeObjectAsInitialColor),
      OWNED(InitialIntensity, L::InitialIntensityProxy, getNativeObjectAsInitialIntensity),
      OWNED(LightDistribution, L::LightDistributionProxy, getNativeObjectAsLightDistribution),
      OWNED(LightShape, L::LightShapeProxy, getNativeObjectAsLightShape),
      OWNED(LossFactor, L::LossFactorProxy, getNativeObjectAsLossFactor),
      OWNED_DIRECT(LightFamily, L::LightFamilyProxy),
      OWNED_DIRECT(LightGroupManager, L::LightGroupManagerProxy),
      OWNED_DIRECT(LightType, L::LightTypeProxy),
      ownedRow<APILightGroupProxyProxyTypeConverter, L::LightGroupProxy, ::LightGroupProxy, void,
               &L::LightGroupProxy::getNativeObjectAsLightGroupProxy>(),
  };
}
#undef OWNED
#undef OWNED_DIRECT

class OwnedConverters : public WithApplication, public ::testing::WithParamInterface<OwnedRow> {};

// The returned flag is ignored, as an owner that starts empty tells nothing by being empty
// afterwards. What counts is that no proxy around a null object is made.
TEST_P(OwnedConverters, EmptyOwnerGivesNull) {
  const OwnedRow& row = GetParam();
  clr::Ref<clr::Object> out;
  row.convert(nullptr, out);
  EXPECT_FALSE(out);
}

// Follows the count through one object's life: make raises it to before + 1, the conversion leaves
// it there, which shows that the object moved and was not copied, and dispose brings it back to
// before. The second dispose and the drop of the last reference must find nothing left to release,
// or the count would fall below before.
TEST_P(OwnedConverters, ProxyTakesTheObjectAndReleasesItOnce) {
  const OwnedRow& row = GetParam();
  const int32_t before = row.live();
  void* object = row.make();
  clr::Ref<clr::Object> out;
  EXPECT_TRUE(row.convert(object, out));
  ASSERT_TRUE(out);
  EXPECT_TRUE(row.isManagedClass(out));
  EXPECT_EQ(row.lent(out), object);
  EXPECT_EQ(row.live(), before + 1);
  dispose(out);
  EXPECT_EQ(row.live(), before);
  dispose(out);
  out = nullptr;
  EXPECT_EQ(row.live(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, OwnedConverters, ::testing::ValuesIn(ownedRows()),
                         [](const auto& info) { return info.param.converter; });

// Only the runtime-map kind can meet a proxy of another class.
std::vector<OwnedRow> ownedThroughMapRows() {
  std::vector<OwnedRow> rows;
  // The filter reads the null set by ownedRow for directly built classes. The temporary vector
  // lives as long as the loop, so its rows are copied into the result.
  for (OwnedRow& row : ownedRows())
    if (row.makeStranger) rows.push_back(row);
  return rows;
}

class OwnedThroughMap : public WithApplication, public ::testing::WithParamInterface<OwnedRow> {};

// Ownership has to survive a failed class match. The object leaves the owner, the map builds a
// StrangerProxy that owns it, and the result is null as that class does not fit. Nobody outside
// can reach the object any more, so the dropped stranger has to delete it; the count is read
// straight after the call and is already back at before.
TEST_P(OwnedThroughMap, DroppedProxyOfAnotherClassReleasesTheObjectOnce) {
  const OwnedRow& row = GetParam();
  const int32_t before = row.live();
  clr::Ref<clr::Object> out;
  EXPECT_TRUE(row.convert(row.makeStranger(), out));
  EXPECT_FALSE(out);
  EXPECT_EQ(row.live(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, OwnedThroughMap, ::testing::ValuesIn(ownedThroughMapRows()),
                         [](const auto& info) { return info.param.converter; });

// An owning proxy that is dropped undisposed hands its object to the hospice, which deletes it.
TEST_F(WithApplication, DroppedOwningProxyReleasesItsObjectThroughTheHospice) {
  const int32_t before = LossFactor::liveCount();
  {
    // Held through an owner of the base class on purpose: the proxy's class follows the object's
    // runtime class, so an AdvancedLossFactor in an Owner<LossFactor> gives an
    // AdvancedLossFactorProxy.
    Owner<LossFactor> owner(new AdvancedLossFactor(0.5));
    clr::Ref<L::LossFactorProxy> proxy;
    InternalAPITypeConverter::NativeToManaged(owner, proxy);
    ASSERT_TRUE(proxy.is<L::AdvancedLossFactorProxy>());
  }
  // The order matters here. The block above has dropped the last reference, so first the finalizer
  // has to finish handing the object over, and then resetting the application lets its hospice go.
  // Resetting first could end the application before the object had arrived, and reading the count
  // before the reset would prove nothing about the hospice.
  clr::GC::WaitForPendingFinalizers();
  m_app.reset();
  EXPECT_EQ(LossFactor::liveCount(), before);
}

// ---------------------------------------------------------------------------------------------
// Borrowed by direct construction: the project-browser tab info.

TEST_F(WithApplication, TabInfoProxyWatchesTheObjectItIsBuiltOn) {
  using Conv = APIProjectBrowserTabInfoProxyTypeConverter;
  static_assert(std::is_same_v<corebrix::leaf_t<ProjectBrowserTabInfo>, Conv>);
  clr::Ref<DB::ProjectBrowserTabInfoProxy> out;
  // The cast gives the null a type. A bare nullptr would leave the converter no native class to
  // select an overload by.
  InternalAPITypeConverter::NativeToManaged(static_cast<ProjectBrowserTabInfo*>(nullptr), out);
  EXPECT_FALSE(out);

  const int32_t before = ProjectBrowserTabInfo::liveCount();
  auto* tab = new ProjectBrowserTabInfo(2, AString(L"Sheets"));
  clr::Ref<DB::ProjectBrowserTabInfoProxy> first, second;
  InternalAPITypeConverter::NativeToManaged(tab, first);
  InternalAPITypeConverter::NativeToManaged(tab, second);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->getNativeObjectAsProjectBrowserTabInfo(), tab);
  // Disposing one of the two proxies must leave the object alone, so the count stays at before + 1
  // until the test itself deletes the tab.
  dispose(first);
  EXPECT_EQ(ProjectBrowserTabInfo::liveCount(), before + 1);
  // Deleted while second still refers to it. A borrowing proxy of this class has to notice that
  // its object is gone and throw when asked for it, instead of lending a dangling pointer. Any
  // other exception type is not caught below and fails the test as well.
  delete tab;
  EXPECT_EQ(ProjectBrowserTabInfo::liveCount(), before);
  try {
    second->getNativeObjectAsProjectBrowserTabInfo();
    ADD_FAILURE() << "a deleted tab info was reachable";
  } catch (const InvalidObjectExceptionProxy& e) {
    EXPECT_EQ(utf8(e.get_Message()), kNativeObjectFailure);
  }
}

// ---------------------------------------------------------------------------------------------
// Copied and cloned, native to managed: the proxy owns a private object.

struct CopyRow {
  std::string converter;
  // Called twice in one test, so it has to return equal but separate objects each time.
  void* (*make)();
  void (*destroy)(void*);
  // The source is const here: a copy or clone may not take anything out of it.
  void (*convert)(const void* native, clr::Ref<clr::Object>& out);
  // Lends the proxy's private object, still owned by the proxy; the caller must not delete it.
  void* (*held)(const clr::Ref<clr::Object>&);
  // True when two objects hold the same values.
  bool (*sameValues)(const void*, const void*);
  // Changes the object; null for a class without setters.
  void (*change)(void*);
  int32_t (*live)();  // null: the class keeps no count (AddressSanitizer checks it)
};

void PrintTo(const CopyRow& r, std::ostream* os) {
  *os << r.converter;
}

// The const N* selects the overload for read-only sources, which is what distinguishes this helper
// from convertToManaged above.
template <class M, class N>
void convertConst(const void* native, clr::Ref<clr::Object>& out) {
  clr::Ref<M> managed = out.as<M>();
  InternalAPITypeConverter::NativeToManaged(static_cast<const N*>(native), managed);
  out = managed;
}

template <class Conv, class M, class N, auto Accessor>
CopyRow copyRow(void* (*make)(), bool (*same)(const N&, const N&), void (*change)(N&), int32_t (*live)()) {
  static_assert(std::is_same_v<corebrix::leaf_t<N>, Conv>);
  // A lambda that becomes a plain function pointer cannot capture, so the typed functions are
  // parked in statics. They are set on the first call of each instantiation and keep that value.
  // Two rows with the same converter, classes and accessor would therefore share the first row's
  // functions; the table has one row per class, so this does not arise.
  static bool (*s_same)(const N&, const N&) = same;
  static void (*s_change)(N&) = change;
  // Whether a row can change its object is decided by the parameter itself: a null stays null in
  // the row instead of becoming a lambda that calls it. The unary plus turns the lambda into a
  // function pointer, giving both arms of the conditional the same type.
  return {std::string(Conv::kName),
          make,
          &deleteAs<N>,
          &convertConst<M, N>,
          [](const clr::Ref<clr::Object>& o) -> void* { return (o.cast<M>().get()->*Accessor)(); },
          [](const void* a, const void* b) {
            return s_same(*static_cast<const N*>(a), *static_cast<const N*>(b));
          },
          change ? +[](void* p) { s_change(*static_cast<N*>(p)); } : static_cast<void (*)(void*)>(nullptr),
          live};
}

// The arguments are lambdas inside a macro call, so a comma in them is harmless only within
// parentheses. A declaration of two variables or a template argument list with a comma would be
// split into two macro arguments. The factories state void* as their return type because
// conversion to the function pointer requires exactly that.
#define COPY_ROW(N, M, MAKE, SAME, CHANGE, LIVE) \
  copyRow<API##N##ProxyTypeConverter, M, N, &M::getNativeObjectAs##N>(MAKE, SAME, CHANGE, LIVE)

// Fields are compared exactly, doubles included, as a copy has to reproduce them bit for bit and
// nothing is computed in between. A row with a change function proves independence by altering the
// copy; one without it relies on the copy still being intact after the source is deleted.
std::vector<CopyRow> copyRows() {
  return {
      COPY_ROW(
          PlanViewRange, DB::PlanViewRangeProxy,
          []() -> void* { return new PlanViewRange(ElementId(12), 3.5, 9.0, -1.0); },
          [](const PlanViewRange& a, const PlanViewRange& b) {
            return a.getLevelId() == b.getLevelId() && a.getCutOffset() == b.getCutOffset() &&
                   a.getTopOffset() == b.getTopOffset() && a.getBottomOffset() == b.getBottomOffset();
          },
          [](PlanViewRange& r) { r.setCutOffset(r.getCutOffset() + 1.0); }, &PlanViewRange::liveCount),
      COPY_ROW(
          ViewOrientation3D, DB::ViewOrientation3DProxy,
          []() -> void* { return new ViewOrientation3D(XYZ(1, 2, 3), XYZ(0, 0, 1), XYZ(1, 0, 0)); },
          [](const ViewOrientation3D& a, const ViewOrientation3D& b) {
            return a.getEyePosition() == b.getEyePosition() && a.getUpDirection() == b.getUpDirection() &&
                   a.getForwardDirection() == b.getForwardDirection();
          },
          nullptr, nullptr),
      COPY_ROW(
          ProjectPosition, DB::ProjectPositionProxy,
          []() -> void* { return new ProjectPosition(10.0, 20.0, 3.0, 0.25); },
          [](const ProjectPosition& a, const ProjectPosition& b) {
            return a.getEastWest() == b.getEastWest() && a.getNorthSouth() == b.getNorthSouth() &&
                   a.getElevation() == b.getElevation() && a.getAngle() == b.getAngle();
          },
          nullptr, nullptr),
      COPY_ROW(
          FolderItemInfo, DB::FolderItemInfoProxy,
          []() -> void* { return new FolderItemInfo(AString(L"Level 1"), ElementId(31)); },
          [](const FolderItemInfo& a, const FolderItemInfo& b) {
            return a.getName() == b.getName() && a.getElementId() == b.getElementId();
          },
          nullptr, &FolderItemInfo::liveCount),
      COPY_ROW(
          DimensionEqualityLabelFormatting, DB::DimensionEqualityLabelFormattingProxy,
          []() -> void* { return new DimensionEqualityLabelFormatting(7, AString(L"EQ "), AString(L" mm")); },
          [](const DimensionEqualityLabelFormatting& a, const DimensionEqualityLabelFormatting& b) {
            return a.getParameterId() == b.getParameterId() && a.getPrefix() == b.getPrefix() &&
                   a.getSuffix() == b.getSuffix();
          },
          nullptr, &DimensionEqualityLabelFormatting::liveCount),
      COPY_ROW(
          MultiReferenceAnnotationOptions, DB::MultiReferenceAnnotationOptionsProxy,
          []() -> void* {
            auto* o = new MultiReferenceAnnotationOptions(ElementId(5));
            // One entry is added so that the list has content to copy. The change function later
            // adds 99 to the proxy's object, whose list must then be 6 and 99 while the source
            // still has 6 alone; a list shared between the two would grow in both.
            o->addElementToDimension(ElementId(6));
            return o;
          },
          [](const MultiReferenceAnnotationOptions& a, const MultiReferenceAnnotationOptions& b) {
            return a.getTypeId() == b.getTypeId() && a.getElementsToDimension() == b.getElementsToDimension();
          },
          [](MultiReferenceAnnotationOptions& o) { o.addElementToDimension(ElementId(99)); },
          &MultiReferenceAnnotationOptions::liveCount),
      COPY_ROW(
          OrdinateDimSetting, DB::OrdinateDimensionSettingProxy,
          []() -> void* { return new OrdinateDimSetting(false, 3); },
          [](const OrdinateDimSetting& a, const OrdinateDimSetting& b) {
            return a.getShowOrigin() == b.getShowOrigin() && a.getDirection() == b.getDirection();
          },
          nullptr, &OrdinateDimSetting::liveCount),
  };
}
#undef COPY_ROW

class CopiedAndCloned : public WithApplication, public ::testing::WithParamInterface<CopyRow> {};

// As with the borrowed proxies, out is filled first so that the null conversion has something to
// clear. The proxy dropped by it owned its copy, so source is still the test's to delete.
TEST_P(CopiedAndCloned, NullGivesNull) {
  const CopyRow& row = GetParam();
  void* source = row.make();
  clr::Ref<clr::Object> out;
  row.convert(source, out);
  ASSERT_TRUE(out);
  row.convert(nullptr, out);
  EXPECT_FALSE(out);
  row.destroy(source);
}

// Three objects are alive after the conversion: source, reference and the proxy's own, hence
// before + 3. Deleting source leaves two, disposing the proxy one, and deleting reference brings
// the count back to before. A borrowing proxy would already miss the third object, and a proxy
// that failed to release its copy would leave one over at the end.
TEST_P(CopiedAndCloned, ProxyOwnsAPrivateObjectAndReleasesItOnce) {
  const CopyRow& row = GetParam();
  // The zero is never compared with anything: for a class without a count, both checks below are
  // skipped.
  const int32_t before = row.live ? row.live() : 0;
  void* source = row.make();
  // A second object with equal values, kept because source is deleted before the last comparison
  // and could no longer be read then.
  void* reference = row.make();
  clr::Ref<clr::Object> out;
  row.convert(source, out);
  ASSERT_TRUE(out);
  void* held = row.held(out);
  EXPECT_NE(held, source);
  EXPECT_TRUE(row.sameValues(held, source));
  if (row.live) {
    EXPECT_EQ(row.live(), before + 3);
  }
  if (row.change) {
    // For PlanViewRange this raises the cut offset of the proxy's object from 3.5 to 4.5. The
    // first check shows that the change took effect, the second that it did not reach source,
    // whose offset still equals the reference's 3.5.
    row.change(held);
    EXPECT_FALSE(row.sameValues(held, source));
    EXPECT_TRUE(row.sameValues(source, reference));
  }
  // The source goes; the proxy's object stays whole.
  row.destroy(source);
  // An object changed above no longer equals the reference, so this check is for the unchanged
  // rows. The object is fetched again through the proxy, which also shows that the proxy still
  // lends it once the source is gone.
  if (!row.change) {
    EXPECT_TRUE(row.sameValues(row.held(out), reference));
  }
  dispose(out);
  row.destroy(reference);
  if (row.live) {
    EXPECT_EQ(row.live(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CopiedAndCloned, ::testing::ValuesIn(copyRows()),
                         [](const auto& info) { return info.param.converter; });

// The pointer-by-reference form reads the caller's variable and leaves it as it was.
TEST_F(WithApplication, PointerByReferenceFormLeavesThePointerUnchanged) {
  // Calls the converter by name with a pointer variable, not a temporary, so that the form taking
  // a reference to the pointer is used. Ownership does not move: item is deleted by the test
  // further down, and the proxy has to hold an object of its own.
  auto* item = new FolderItemInfo(AString(L"Sheet A"), ElementId(4));
  FolderItemInfo* itemVar = item;
  clr::Ref<DB::FolderItemInfoProxy> itemProxy;
  APIFolderItemInfoProxyTypeConverter::NativeToManaged(itemVar, itemProxy);
  EXPECT_EQ(itemVar, item);
  ASSERT_TRUE(itemProxy);
  EXPECT_NE(itemProxy->getNativeObjectAsFolderItemInfo(), item);
  // The null has to be in a variable too, since this form binds to one. itemProxy still holds the
  // earlier result, so the test also sees that it is cleared.
  FolderItemInfo* nullItem = nullptr;
  APIFolderItemInfoProxyTypeConverter::NativeToManaged(nullItem, itemProxy);
  EXPECT_FALSE(itemProxy);
  delete item;

  // The same expectations for a second class: the variable still points to the original, the proxy
  // holds a different object, and the original stays with the test to delete.
  auto* formatting = new DimensionEqualityLabelFormatting(3, AString(L"<"), AString(L">"));
  DimensionEqualityLabelFormatting* formattingVar = formatting;
  clr::Ref<DB::DimensionEqualityLabelFormattingProxy> formattingProxy;
  APIDimensionEqualityLabelFormattingProxyTypeConverter::NativeToManaged(formattingVar, formattingProxy);
  EXPECT_EQ(formattingVar, formatting);
  ASSERT_TRUE(formattingProxy);
  EXPECT_NE(formattingProxy->getNativeObjectAsDimensionEqualityLabelFormatting(), formatting);
  delete formatting;
}

}  // namespace
