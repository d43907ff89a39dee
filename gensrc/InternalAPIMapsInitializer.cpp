// The library's registrations with the foundation, in their fixed order: for every wrapped native
// class its creator under the class's run-time class record, then its proxy type's entry to that
// record; the four add-in bridge creators register themselves among them. They run once at load,
// after the units outside this one (runtime/LoadTimeRegistration.h).

#include <clr/Type.h>
#include <foundation/InternalAPITypeMap.h>

#include "gensrc/analysis/APIAnalyticalToPhysicalAssociationManagerProxy.h"
#include "gensrc/analysis/APIBuildingOperatingYearScheduleProxy.h"
#include "gensrc/analysis/APIHVACLoadBuildingTypeElemProxy.h"
#include "gensrc/analysis/APIHVACLoadScheduleElemProxy.h"
#include "gensrc/analysis/APIHVACLoadSpaceTypeElemProxy.h"
#include "gensrc/analysis/APIHVACLoadTypeElemProxy.h"
#include "gensrc/annotation/APIAngularDimProxy.h"
#include "gensrc/annotation/APIAngularDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIArcLengthDimProxy.h"
#include "gensrc/annotation/APIArcLengthDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIColorFillLegendProxy.h"
#include "gensrc/annotation/APIDiameterDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIDimensionEqualityLabelFormattingProxy.h"
#include "gensrc/annotation/APIDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIDimensionProxy.h"
#include "gensrc/annotation/APIDimensionStyleProxy.h"
#include "gensrc/annotation/APIFilledRegionAttributesProxy.h"
#include "gensrc/annotation/APIFilledRegionProxy.h"
#include "gensrc/annotation/APIIndependentTagProxy.h"
#include "gensrc/annotation/APILinearDimStringProxy.h"
#include "gensrc/annotation/APILinearDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIMultiReferenceAnnotationProxy.h"
#include "gensrc/annotation/APIMultiReferenceAnnotationTypeProxy.h"
#include "gensrc/annotation/APIRadialDimProxy.h"
#include "gensrc/annotation/APIRadialDimensionGeometryOptionsProxy.h"
#include "gensrc/annotation/APIRevisionCloudProxy.h"
#include "gensrc/annotation/APISpotElevationProxy.h"
#include "gensrc/annotation/APISpotElevationStyleProxy.h"
#include "gensrc/annotation/APIText3dAttrSymbolProxy.h"
#include "gensrc/annotation/APIText3dElemProxy.h"
#include "gensrc/bridges/APIExternalDataManagerChangedEventArgsProxy.h"
#include "gensrc/elements/APIBlendElemProxy.h"
#include "gensrc/elements/APIBuiltInCorebrixElementFiltersProxy.h"
#include "gensrc/elements/APIConnectorElemProxy.h"
#include "gensrc/elements/APICurveElemProxy.h"
#include "gensrc/elements/APIDatumPlaneProxy.h"
#include "gensrc/elements/APIElementIntersectsFilterProxy.h"
#include "gensrc/elements/APIExtrusionElemProxy.h"
#include "gensrc/elements/APIFaceSplitterProxy.h"
#include "gensrc/elements/APIFamilyGeomCombinationProxy.h"
#include "gensrc/elements/APIGenSweepProxy.h"
#include "gensrc/elements/APIGridAttributesProxy.h"
#include "gensrc/elements/APIGridChainProxy.h"
#include "gensrc/elements/APIGridProxy.h"
#include "gensrc/elements/APIInsertableObjProxy.h"
#include "gensrc/elements/APILeaderProxy.h"
#include "gensrc/elements/APILevelAssociationCellProxy.h"
#include "gensrc/elements/APILevelAttributesProxy.h"
#include "gensrc/elements/APILevelProxy.h"
#include "gensrc/elements/APILineAndTextAttrSymbolProxy.h"
#include "gensrc/elements/APIPath3dProxy.h"
#include "gensrc/elements/APIPointLocationOnCurveProxy.h"
#include "gensrc/elements/APIProjectInfoProxy.h"
#include "gensrc/elements/APIReferencePlaneProxy.h"
#include "gensrc/elements/APIReferencePointProxy.h"
#include "gensrc/elements/APIRevolutionElemProxy.h"
#include "gensrc/elements/APIRoomCalculationPointProxy.h"
#include "gensrc/elements/APISketchEditScopeProxy.h"
#include "gensrc/elements/APISketchPlaneProxy.h"
#include "gensrc/elements/APISketchProxy.h"
#include "gensrc/elements/APISweepElemProxy.h"
#include "gensrc/elements/APISweptBlendElemProxy.h"
#include "gensrc/lighting/APIAdvancedLossFactorProxy.h"
#include "gensrc/lighting/APIBasicLossFactorProxy.h"
#include "gensrc/lighting/APICircleLightShapeProxy.h"
#include "gensrc/lighting/APICustomInitialColorProxy.h"
#include "gensrc/lighting/APIHemisphericalLightDistributionProxy.h"
#include "gensrc/lighting/APIInitialColorProxy.h"
#include "gensrc/lighting/APIInitialFluxIntensityProxy.h"
#include "gensrc/lighting/APIInitialIlluminanceIntensityProxy.h"
#include "gensrc/lighting/APIInitialIntensityProxy.h"
#include "gensrc/lighting/APIInitialLuminousIntensityProxy.h"
#include "gensrc/lighting/APIInitialWattageIntensityProxy.h"
#include "gensrc/lighting/APILightDistributionProxy.h"
#include "gensrc/lighting/APILightShapeProxy.h"
#include "gensrc/lighting/APILineLightShapeProxy.h"
#include "gensrc/lighting/APILossFactorProxy.h"
#include "gensrc/lighting/APIPhotometricWebLightDistributionProxy.h"
#include "gensrc/lighting/APIPointLightShapeProxy.h"
#include "gensrc/lighting/APIPresetInitialColorProxy.h"
#include "gensrc/lighting/APIRectangleLightShapeProxy.h"
#include "gensrc/lighting/APISphericalLightDistributionProxy.h"
#include "gensrc/lighting/APISpotLightDistributionProxy.h"
#include "gensrc/schedules/APIDBViewScheduleProxy.h"
#include "gensrc/schedules/APIScheduleInstanceProxy.h"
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
#include "gensrc/site/APISceneryZarpoExporterOptionsProxy.h"
#include "gensrc/site/APIZpoLinkInstanceProxy.h"
#include "gensrc/views/APIBrowserOrganizationProxy.h"
#include "gensrc/views/APIDBView3dProxy.h"
#include "gensrc/views/APIDBViewAnonDraftingProxy.h"
#include "gensrc/views/APIDBViewDraftingProxy.h"
#include "gensrc/views/APIDBViewPlanProxy.h"
#include "gensrc/views/APIDBViewSectionProxy.h"
#include "gensrc/views/APISheetCollectionProxy.h"
#include "gensrc/bridges/APIIAnalyticalAutomationCallbackProxy.h"
#include "gensrc/bridges/APIICustomFieldPropertiesProxy.h"
#include "gensrc/bridges/APIICustomFieldServerProxy.h"
#include "gensrc/bridges/APIIExternalDataManagerServerProxy.h"
#include "runtime/HeaderConstants.h"
#include "runtime/LoadTimeRegistration.h"

namespace {

namespace DB = Quandrel::Zarpo::Proxy::DB;
namespace Analysis = Quandrel::Zarpo::Proxy::DB::Analysis;
namespace Lighting = Quandrel::Zarpo::Proxy::DB::Lighting;
namespace Structure = Quandrel::Zarpo::Proxy::DB::Structure;
namespace UI = Quandrel::Zarpo::Proxy::UI;
namespace Events = Quandrel::Zarpo::Proxy::UI::Events;

// Constructing one makes the creator of its bridge class, which registers itself.
struct BridgeCreatorRegistration {
  // Calls create while the constant is being initialised and keeps neither the pointer nor a
  // result, so the object matters only for the moment its constructor runs. The parameter type
  // fixes what a bridge's create must look like: callable without an object, taking nothing and
  // returning void.
  explicit BridgeCreatorRegistration(void (*create)()) { create(); }
};

#define COREBRIX_INIT_RUNTIME_MAP(Native, Namespace, Creator)                              \
  COREBRIX_REGISTER_GENERATED const InternalAPIMapsInitializer init_runtime_map_##Creator( \
      Native::s_GetARunTimeClass(), &Namespace::Creator)

#define COREBRIX_INIT_TYPE_MAP(Namespace, Proxy, Native)                                         \
  COREBRIX_REGISTER_GENERATED const InternalAPIMapsInitializer init_type_map_##Proxy##_##Native( \
      APITypeBox(clr::typeOf<Namespace::Proxy>()), Native::s_GetARunTimeClass())

// A plain creator <Proxy>_<Native>_Creator, then the type map entry.
#define COREBRIX_REGISTER(Namespace, Proxy, Native)                         \
  COREBRIX_INIT_RUNTIME_MAP(Native, Namespace, Proxy##_##Native##_Creator); \
  COREBRIX_INIT_TYPE_MAP(Namespace, Proxy, Native)

#define COREBRIX_INIT_BRIDGE_CREATOR(Namespace, Service)                                     \
  COREBRIX_REGISTER_GENERATED const BridgeCreatorRegistration init_bridge_creator_##Service( \
      &Namespace::Service##BridgeCreator::create)

// Traced through the macros, this defines
// init_runtime_map_AdvancedLossFactorProxy_AdvancedLossFactor_Creator, which pairs the record of
// AdvancedLossFactor with the creator of that name in Lighting, and then
// init_type_map_AdvancedLossFactorProxy_AdvancedLossFactor for the proxy type. Constants of one
// unit are initialised from top to bottom, so moving a line moves its registration.
COREBRIX_REGISTER(Lighting, AdvancedLossFactorProxy, AdvancedLossFactor);
// The alias in the first argument applies to the proxy and its creator only. The native class is
// used without a qualifier, so its name must be visible from this unnamed namespace.
COREBRIX_REGISTER(Structure, AnalyticalToPhysicalAssociationManagerProxy,
                  AnalyticalToPhysicalAssociationManager);
// Proxy and native names can differ, here AngularDimensionProxy for AngularDim. Both go into the
// creator's name, AngularDimensionProxy_AngularDim_Creator, so the pair must be spelled as in the
// proxy's header or the name is not found.
COREBRIX_REGISTER(DB, AngularDimensionProxy, AngularDim);
COREBRIX_REGISTER(DB, AngularDimensionGeometryOptionsProxy, AngularDimensionGeometryOptions);
// ArcLengthDimensionProxy derives from AngularDimensionProxy and still has its own entry, because
// an entry names exactly one proxy type and one native class.
COREBRIX_REGISTER(DB, ArcLengthDimensionProxy, ArcLengthDim);
COREBRIX_REGISTER(DB, ArcLengthDimensionGeometryOptionsProxy, ArcLengthDimensionGeometryOptions);
COREBRIX_REGISTER(DB, BasePointProxy, BasePoint);
COREBRIX_REGISTER(Lighting, BasicLossFactorProxy, BasicLossFactor);
COREBRIX_REGISTER(DB, BlendProxy, BlendElem);
COREBRIX_REGISTER(DB, BrowserOrganizationProxy, BrowserOrganization);
COREBRIX_REGISTER(Analysis, BuildingOperatingYearScheduleProxy, BuildingOperatingYearSchedule);
COREBRIX_REGISTER(Lighting, CircleLightShapeProxy, CircleLightShape);
COREBRIX_REGISTER(DB, ColorFillLegendProxy, ColorFillLegend);
COREBRIX_REGISTER(DB, ConnectorElementProxy, ConnectorElem);
// The managed name gives no hint of the native one: CoordinateSystemDisplayElem is wrapped as
// InternalOriginProxy. Look entries up by native name, since the list runs roughly in that order.
COREBRIX_REGISTER(DB, InternalOriginProxy, CoordinateSystemDisplayElem);
// The two halves are written out because this creator's name does not fit the pattern:
// COREBRIX_REGISTER would paste CurveElementProxy_CurveElem_Creator, while CurveElem is to be
// built by CurveElem_CurveElement_CustomCreator.
COREBRIX_INIT_RUNTIME_MAP(CurveElem, DB, CurveElem_CurveElement_CustomCreator);
// The type half needs no special form and defines the same constant that COREBRIX_REGISTER would.
// Without it, nothing in this list would link CurveElementProxy to the record of CurveElem.
COREBRIX_INIT_TYPE_MAP(DB, CurveElementProxy, CurveElem);
COREBRIX_REGISTER(DB, CurveElementFilterProxy, CurveElementFilter);
COREBRIX_REGISTER(Lighting, CustomInitialColorProxy, CustomInitialColor);
COREBRIX_REGISTER(DB, View3DProxy, DBView3d);
// The names run crosswise here and on the next line: DBViewAnonDrafting goes with
// ViewDraftingProxy, while DBViewDrafting goes with ViewSheetProxy. Pairing the names that sound
// alike would paste ViewDraftingProxy_DBViewDrafting_Creator, a different creator name.
COREBRIX_REGISTER(DB, ViewDraftingProxy, DBViewAnonDrafting);
COREBRIX_REGISTER(DB, ViewSheetProxy, DBViewDrafting);
COREBRIX_REGISTER(DB, ViewPlanProxy, DBViewPlan);
COREBRIX_REGISTER(DB, ImageViewProxy, DBViewRendering);
COREBRIX_REGISTER(DB, ViewScheduleProxy, DBViewSchedule);
COREBRIX_REGISTER(DB, ViewSectionProxy, DBViewSection);
COREBRIX_REGISTER(DB, SceneryZarpoExporterOptionsProxy, SceneryZarpoExporterOptions);
COREBRIX_REGISTER(DB, DatumPlaneProxy, DatumPlane);
COREBRIX_REGISTER(DB, DiameterDimensionGeometryOptionsProxy, DiameterDimensionGeometryOptions);
// Makes only the type entry, so the proxy type leads to the native record but this list gives that
// record no creator. COREBRIX_REGISTER in its place would also require a creator named after the
// pair.
COREBRIX_INIT_TYPE_MAP(DB, DimensionEqualityLabelFormattingProxy, DimensionEqualityLabelFormatting);
// A base may follow its derived classes: AngularDimensionGeometryOptions, whose proxy derives from
// DimensionGeometryOptionsProxy, is registered further up. An entry does not name its base, so the
// order need not follow inheritance.
COREBRIX_REGISTER(DB, DimensionGeometryOptionsProxy, DimensionGeometryOptions);
COREBRIX_REGISTER(DB, DimensionProxy, Dimension);
COREBRIX_REGISTER(DB, DimensionTypeProxy, DimensionStyle);
COREBRIX_REGISTER(DB, ElementIntersectsElementFilterProxy, ElementIntersectsElementFilter);
COREBRIX_REGISTER(DB, ElementIntersectsFilterProxy, ElementIntersectsFilter);
COREBRIX_REGISTER(DB, ElementIntersectsSolidFilterProxy, ElementIntersectsSolidFilter);
// The only entry that uses the Events alias, which stands for the Events namespace inside UI; the
// proxy and its creator are looked up there.
COREBRIX_REGISTER(Events, ExternalDataManagerChangedEventArgsProxy, ExternalDataManagerChangedEventArgs);
COREBRIX_REGISTER(DB, ExtrusionProxy, ExtrusionElem);
COREBRIX_REGISTER(DB, FaceSplitterProxy, FaceSplitter);
COREBRIX_REGISTER(DB, GeomCombinationProxy, FamilyGeomCombination);
// Several managed names say Type where the native ones say Attributes, Style or Symbol:
// FilledRegionAttributes here, DimensionStyle above, ImageSymbol below. This is no firm rule, as
// LineAndTextAttrSymbol keeps its name in LineAndTextAttrSymbolProxy.
COREBRIX_REGISTER(DB, FilledRegionTypeProxy, FilledRegionAttributes);
COREBRIX_REGISTER(DB, FilledRegionProxy, FilledRegion);
// GenSweep goes with GenericFormProxy and not with SweepProxy, which belongs to SweepElem further
// down.
COREBRIX_REGISTER(DB, GenericFormProxy, GenSweep);
// Both this proxy name and the next contain Location, so tell them apart by the first word:
// ProjectLocationProxy wraps GeoLocation, SiteLocationProxy wraps GeoSite.
COREBRIX_REGISTER(DB, ProjectLocationProxy, GeoLocation);
COREBRIX_REGISTER(DB, SiteLocationProxy, GeoSite);
COREBRIX_REGISTER(DB, GridTypeProxy, GridAttributes);
COREBRIX_REGISTER(DB, MultiSegmentGridProxy, GridChain);
COREBRIX_REGISTER(DB, GridProxy, Grid);
// HVACLoadBuildingTypeProxy derives from HVACLoadTypeProxy, whose own entry follows a few lines
// below. The space type is in the same position, and each of the three native classes is
// registered for itself.
COREBRIX_REGISTER(Analysis, HVACLoadBuildingTypeProxy, HVACLoadBuildingTypeElem);
// The day schedule proxy wraps HVACLoadScheduleElem, whereas the year schedule proxy further up
// wraps a native class that shares its name, BuildingOperatingYearSchedule.
COREBRIX_REGISTER(Analysis, BuildingOperatingDayScheduleProxy, HVACLoadScheduleElem);
COREBRIX_REGISTER(Analysis, HVACLoadSpaceTypeProxy, HVACLoadSpaceTypeElem);
COREBRIX_REGISTER(Analysis, HVACLoadTypeProxy, HVACLoadTypeElem);
COREBRIX_REGISTER(Lighting, HemisphericalLightDistributionProxy, HemisphericalLightDistribution);
// These bridge lines pass no class record, proxy type or native creator. Each constant runs its
// bridge's create as it is initialised, so the bridges register after
// HemisphericalLightDistribution and before ImageInstance. The namespace argument must be the one
// that holds the BridgeCreator class: Structure, DB or UI.
COREBRIX_INIT_BRIDGE_CREATOR(Structure, IAnalyticalAutomationCallback);
COREBRIX_INIT_BRIDGE_CREATOR(DB, ICustomFieldProperties);
COREBRIX_INIT_BRIDGE_CREATOR(DB, ICustomFieldServer);
COREBRIX_INIT_BRIDGE_CREATOR(UI, IExternalDataManagerServer);
COREBRIX_REGISTER(DB, ImageInstanceProxy, ImageInstance);
COREBRIX_REGISTER(DB, ImageTypeProxy, ImageSymbol);
COREBRIX_REGISTER(DB, ImportInstanceProxy, ImportInstance);
COREBRIX_REGISTER(DB, IndependentTagProxy, IndependentTag);
COREBRIX_REGISTER(Lighting, InitialColorProxy, InitialColor);
COREBRIX_REGISTER(Lighting, InitialFluxIntensityProxy, InitialFluxIntensity);
COREBRIX_REGISTER(Lighting, InitialIlluminanceIntensityProxy, InitialIlluminanceIntensity);
COREBRIX_REGISTER(Lighting, InitialIntensityProxy, InitialIntensity);
COREBRIX_REGISTER(Lighting, InitialLuminousIntensityProxy, InitialLuminousIntensity);
COREBRIX_REGISTER(Lighting, InitialWattageIntensityProxy, InitialWattageIntensity);
COREBRIX_REGISTER(DB, InsertableObjectProxy, InsertableObj);
COREBRIX_REGISTER(DB, InstanceProxy, Instance);
COREBRIX_REGISTER(DB, LeaderProxy, Leader);
COREBRIX_REGISTER(DB, LevelAssociationDataProxy, LevelAssociationCell);
COREBRIX_REGISTER(DB, LevelTypeProxy, LevelAttributes);
COREBRIX_REGISTER(DB, LevelProxy, Level);
COREBRIX_REGISTER(Lighting, LightDistributionProxy, LightDistribution);
COREBRIX_REGISTER(Lighting, LightShapeProxy, LightShape);
COREBRIX_REGISTER(DB, LineAndTextAttrSymbolProxy, LineAndTextAttrSymbol);
COREBRIX_REGISTER(Lighting, LineLightShapeProxy, LineLightShape);
// The native side of LinearDimensionProxy is LinearDimString, so the creator is
// LinearDimensionProxy_LinearDimString_Creator. The geometry options on the next line are a
// separate native class with an entry of their own.
COREBRIX_REGISTER(DB, LinearDimensionProxy, LinearDimString);
COREBRIX_REGISTER(DB, LinearDimensionGeometryOptionsProxy, LinearDimensionGeometryOptions);
COREBRIX_REGISTER(Lighting, LossFactorProxy, LossFactor);
COREBRIX_REGISTER(DB, MultiReferenceAnnotationProxy, MultiReferenceAnnotation);
COREBRIX_REGISTER(DB, MultiReferenceAnnotationTypeProxy, MultiReferenceAnnotationType);
COREBRIX_REGISTER(DB, Path3dProxy, Path3d);
COREBRIX_REGISTER(Lighting, PhotometricWebLightDistributionProxy, PhotometricWebLightDistribution);
COREBRIX_REGISTER(DB, PointCloudInstanceProxy, PointCloudInstance);
COREBRIX_REGISTER(DB, PointCloudTypeProxy, PointCloudType);
COREBRIX_REGISTER(Lighting, PointLightShapeProxy, PointLightShape);
COREBRIX_REGISTER(DB, PointLocationOnCurveProxy, PointLocationOnCurve);
COREBRIX_REGISTER(Lighting, PresetInitialColorProxy, PresetInitialColor);
COREBRIX_REGISTER(DB, ProjectInfoProxy, ProjectInfo);
COREBRIX_REGISTER(DB, RadialDimensionProxy, RadialDim);
COREBRIX_REGISTER(DB, RadialDimensionGeometryOptionsProxy, RadialDimensionGeometryOptions);
COREBRIX_REGISTER(Lighting, RectangleLightShapeProxy, RectangleLightShape);
// The native class has the shortened name RefPlane, which makes the creator
// ReferencePlaneProxy_RefPlane_Creator, while ReferencePoint on the next line is spelled out on
// both sides.
COREBRIX_REGISTER(DB, ReferencePlaneProxy, RefPlane);
COREBRIX_REGISTER(DB, ReferencePointProxy, ReferencePoint);
COREBRIX_REGISTER(DB, RevisionCloudProxy, RevisionCloud);
COREBRIX_REGISTER(DB, RevolutionProxy, RevolutionElem);
// The list is not strictly alphabetical: this entry stands between RevolutionElem and
// ScheduleInstance, and re-sorting the lines would change the order of registration.
COREBRIX_REGISTER(DB, ZarpoLinkInstanceProxy, ZpoLinkInstance);
COREBRIX_REGISTER(DB, ScheduleSheetInstanceProxy, ScheduleInstance);
COREBRIX_REGISTER(DB, SheetCollectionProxy, SheetCollection);
COREBRIX_REGISTER(DB, SketchEditScopeProxy, SketchEditScope);
COREBRIX_REGISTER(DB, SketchPlaneProxy, SketchPlane);
COREBRIX_REGISTER(DB, SketchProxy, Sketch);
COREBRIX_REGISTER(DB, SpatialElementCalculationLocationProxy, SpatialElementCalculationLocation);
COREBRIX_REGISTER(DB, SpatialElementCalculationPointProxy, SpatialElementCalculationPoint);
COREBRIX_REGISTER(DB, SpatialElementFromToCalculationPointsProxy, SpatialElementFromToCalculationPoints);
COREBRIX_REGISTER(Lighting, SphericalLightDistributionProxy, SphericalLightDistribution);
// SpotElevation and SpotElevationStyle become SpotDimensionProxy and SpotDimensionTypeProxy. The
// SpotLightDistribution entry after them shares only the prefix and belongs to Lighting.
COREBRIX_REGISTER(DB, SpotDimensionProxy, SpotElevation);
COREBRIX_REGISTER(DB, SpotDimensionTypeProxy, SpotElevationStyle);
COREBRIX_REGISTER(Lighting, SpotLightDistributionProxy, SpotLightDistribution);
COREBRIX_REGISTER(DB, SweepProxy, SweepElem);
COREBRIX_REGISTER(DB, SweptBlendProxy, SweptBlendElem);
// Text3dAttrSymbol goes with the type proxy and Text3dElem, on the next line, with ModelTextProxy.
COREBRIX_REGISTER(DB, ModelTextTypeProxy, Text3dAttrSymbol);
// The last registration. New entries have to stand above the #undef lines, because the macros do
// not exist below them.
COREBRIX_REGISTER(DB, ModelTextProxy, Text3dElem);
#undef COREBRIX_INIT_BRIDGE_CREATOR
#undef COREBRIX_REGISTER
#undef COREBRIX_INIT_TYPE_MAP
#undef COREBRIX_INIT_RUNTIME_MAP

}  // namespace
