// Every converter of the library, each in exactly the directions it converts: a converter
// that is missing, converts the other way too, or is not the leaf of its native type does not
// compile. Nothing here runs.

#include <string_view>
#include <type_traits>

#include "Source/APIAColorProxyTypeConverter.h"
#include "inc/APIADocumentProxyTypeConverter.h"
#include "Source/APIAStringProxyTypeConverter.h"
#include "Source/APIATimeProxyTypeConverter.h"
#include "inc/APIAdvancedLossFactorProxyTypeConverter.h"
#include "inc/APIAnalyticalAutomationClientManagerProxyTypeConverter.h"
#include "inc/APIAnalyticalToPhysicalAssociationManagerProxyTypeConverter.h"
#include "inc/APIAngularDimProxyTypeConverter.h"
#include "inc/APIAngularDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIArcLengthDimProxyTypeConverter.h"
#include "inc/APIArcLengthDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIAreaBasedLoadBoundaryLineDataAccessorProxyTypeConverter.h"
#include "inc/APIBasePointProxyTypeConverter.h"
#include "inc/APIBasicLossFactorProxyTypeConverter.h"
#include "inc/APIBoundedSpaceProxyTypeConverter.h"
#include "inc/APIBrowserOrganizationProxyTypeConverter.h"
#include "inc/APIBuildingOperatingYearScheduleProxyTypeConverter.h"
#include "inc/APICircleLightShapeProxyTypeConverter.h"
#include "inc/APIColorFillLegendProxyTypeConverter.h"
#include "inc/APIConnectorElemProxyTypeConverter.h"
#include "inc/APIControlledConstDocAccessProxyTypeConverter.h"
#include "inc/APICoordinateSystemDisplayElemProxyTypeConverter.h"
#include "inc/APICopyPasteOptionsProxyTypeConverter.h"
#include "inc/APICurveElemProxyTypeConverter.h"
#include "inc/APICurveLoopProxyTypeConverter.h"
#include "inc/APICustomFieldDataProxyTypeConverter.h"
#include "inc/APICustomFieldGraphicsProxyTypeConverter.h"
#include "inc/APICustomFieldInformationProxyTypeConverter.h"
#include "inc/APICustomFieldNecessaryDataProxyTypeConverter.h"
#include "inc/APICustomFieldOneRowDataProxyTypeConverter.h"
#include "inc/APICustomFieldValueProxyTypeConverter.h"
#include "inc/APICustomInitialColorProxyTypeConverter.h"
#include "inc/APIDBViewProxyTypeConverter.h"
#include "inc/APIDBView3dProxyTypeConverter.h"
#include "inc/APIDBViewAnonDraftingProxyTypeConverter.h"
#include "inc/APIDBViewDraftingProxyTypeConverter.h"
#include "inc/APIDBViewPlanProxyTypeConverter.h"
#include "inc/APIDBViewRenderingProxyTypeConverter.h"
#include "inc/APIDBViewScheduleProxyTypeConverter.h"
#include "inc/APIDBViewSectionProxyTypeConverter.h"
#include "inc/APIDGNImportOptionsProxyTypeConverter.h"
#include "inc/APIDWGImportOptionsProxyTypeConverter.h"
#include "inc/APIDiameterDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIDimensionEqualityLabelFormattingProxyTypeConverter.h"
#include "inc/APIDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIDimensionStyleProxyTypeConverter.h"
#include "inc/APIElementProxyTypeConverter.h"
#include "Source/APIElementIdProxyTypeConverter.h"
#include "inc/APIExternalDataManagerCommandProxyTypeConverter.h"
#include "inc/APIExternalDataManagerCommandIdProxyTypeConverter.h"
#include "inc/APIExternalDataManagerDataItemProxyTypeConverter.h"
#include "inc/APIExternalDataManagerToolProxyTypeConverter.h"
#include "inc/APIExternalResourceReferenceProxyTypeConverter.h"
#include "inc/APIExternalResourceTypeProxyTypeConverter.h"
#include "inc/APIExternalServiceIdProxyTypeConverter.h"
#include "inc/APIFilledRegionProxyTypeConverter.h"
#include "inc/APIFolderItemInfoProxyTypeConverter.h"
#include "inc/APIFormatOptionsProxyTypeConverter.h"
#include "inc/APIGArcProxyTypeConverter.h"
#include "inc/APIGBRepProxyTypeConverter.h"
#include "inc/APIGCurveProxyTypeConverter.h"
#include "inc/APIGEdgeProxyTypeConverter.h"
#include "inc/APIGLineProxyTypeConverter.h"
#include "inc/APIGNodeProxyTypeConverter.h"
#include "inc/APIGRenderSettingsProxyTypeConverter.h"
#include "inc/APIGUIDvalueProxyTypeConverter.h"
#include "inc/APIGeoLocationProxyTypeConverter.h"
#include "inc/APIGeoSiteProxyTypeConverter.h"
#include "inc/APIGridProxyTypeConverter.h"
#include "inc/APIHVACLoadBuildingTypeElemProxyTypeConverter.h"
#include "inc/APIHVACLoadScheduleElemProxyTypeConverter.h"
#include "inc/APIHVACLoadSpaceTypeElemProxyTypeConverter.h"
#include "inc/APIHemisphericalLightDistributionProxyTypeConverter.h"
#include "inc/APIHostOrLinkElementIdProxyTypeConverter.h"
#include "inc/APIIAnalyticalAutomationCallbackProxyTypeConverter.h"
#include "inc/APIICustomFieldPropertiesProxyTypeConverter.h"
#include "inc/APIIExternalDataManagerServerProxyTypeConverter.h"
#include "inc/APIImageInstanceProxyTypeConverter.h"
#include "inc/APIImagePlacementOptionsProxyTypeConverter.h"
#include "inc/APIImageSymbolProxyTypeConverter.h"
#include "inc/APIImageTypeOptionsProxyTypeConverter.h"
#include "inc/APIImportInstanceProxyTypeConverter.h"
#include "inc/APIImportOptions3DMProxyTypeConverter.h"
#include "inc/APIIndependentTagProxyTypeConverter.h"
#include "inc/APIInitialColorProxyTypeConverter.h"
#include "inc/APIInitialFluxIntensityProxyTypeConverter.h"
#include "inc/APIInitialIlluminanceIntensityProxyTypeConverter.h"
#include "inc/APIInitialIntensityProxyTypeConverter.h"
#include "inc/APIInitialLuminousIntensityProxyTypeConverter.h"
#include "inc/APIInitialWattageIntensityProxyTypeConverter.h"
#include "inc/APILeaderProxyTypeConverter.h"
#include "inc/APILevelProxyTypeConverter.h"
#include "inc/APILevelAssociationCellProxyTypeConverter.h"
#include "inc/APILightDistributionProxyTypeConverter.h"
#include "inc/APILightFamilyProxyTypeConverter.h"
#include "inc/APILightGroupManagerProxyTypeConverter.h"
#include "inc/APILightGroupProxyProxyTypeConverter.h"
#include "inc/APILightShapeProxyTypeConverter.h"
#include "inc/APILightTypeProxyTypeConverter.h"
#include "inc/APILineLightShapeProxyTypeConverter.h"
#include "inc/APILinearDimStringProxyTypeConverter.h"
#include "inc/APILinearDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APILinkLoadResultProxyTypeConverter.h"
#include "inc/APILossFactorProxyTypeConverter.h"
#include "inc/APIModelPathProxyTypeConverter.h"
#include "inc/APIMultiReferenceAnnotationProxyTypeConverter.h"
#include "inc/APIMultiReferenceAnnotationOptionsProxyTypeConverter.h"
#include "inc/APIMultiReferenceAnnotationTypeProxyTypeConverter.h"
#include "inc/APIOBJImportOptionsProxyTypeConverter.h"
#include "inc/APIOrdinateDimSettingProxyTypeConverter.h"
#include "inc/APIOutlineProxyTypeConverter.h"
#include "inc/APIPhotometricWebLightDistributionProxyTypeConverter.h"
#include "inc/APIPickProxyTypeConverter.h"
#include "inc/APIPlanViewRangeProxyTypeConverter.h"
#include "inc/APIPlaneProxyTypeConverter.h"
#include "inc/APIPlexaTypeIdProxyTypeConverter.h"
#include "inc/APIPointCloudFilterProxyTypeConverter.h"
#include "inc/APIPointCloudInstanceProxyTypeConverter.h"
#include "inc/APIPointCloudTypeProxyTypeConverter.h"
#include "inc/APIPointCollectionProxyTypeConverter.h"
#include "inc/APIPointLightShapeProxyTypeConverter.h"
#include "inc/APIPointLocationOnCurveProxyTypeConverter.h"
#include "inc/APIPresetInitialColorProxyTypeConverter.h"
#include "inc/APIProjectBrowserTabInfoProxyTypeConverter.h"
#include "inc/APIProjectPositionProxyTypeConverter.h"
#include "inc/APIRadialDimProxyTypeConverter.h"
#include "inc/APIRadialDimensionGeometryOptionsProxyTypeConverter.h"
#include "inc/APIRectangleLightShapeProxyTypeConverter.h"
#include "inc/APIReferencePointProxyTypeConverter.h"
#include "inc/APIRevisionCloudProxyTypeConverter.h"
#include "inc/APISATImportOptionsProxyTypeConverter.h"
#include "inc/APISKPImportOptionsProxyTypeConverter.h"
#include "inc/APISTEPImportOptionsProxyTypeConverter.h"
#include "inc/APISTLImportOptionsProxyTypeConverter.h"
#include "inc/APISchedulableFieldProxyTypeConverter.h"
#include "inc/APIScheduleFieldProxyTypeConverter.h"
#include "Source/APIScheduleFieldIdProxyTypeConverter.h"
#include "inc/APIScheduleFilterProxyTypeConverter.h"
#include "inc/APIScheduleHeightsOnSheetProxyTypeConverter.h"
#include "inc/APIScheduleInstanceProxyTypeConverter.h"
#include "inc/APIScheduleItemProxyTypeConverter.h"
#include "inc/APIScheduleSchemaProxyTypeConverter.h"
#include "inc/APIScheduleSortGroupFieldProxyTypeConverter.h"
#include "inc/APISheetCollectionProxyTypeConverter.h"
#include "inc/APISketchPlaneProxyTypeConverter.h"
#include "inc/APISphericalLightDistributionProxyTypeConverter.h"
#include "inc/APISpotElevationProxyTypeConverter.h"
#include "inc/APISpotElevationStyleProxyTypeConverter.h"
#include "inc/APISpotLightDistributionProxyTypeConverter.h"
#include "inc/APITableCellCombinedParameterDataProxyTypeConverter.h"
#include "inc/APITableCellStyleProxyTypeConverter.h"
#include "inc/APITableDataProxyTypeConverter.h"
#include "inc/APIToleranceParamProxyTypeConverter.h"
#include "inc/APITrfProxyTypeConverter.h"
#include "Source/APIUVProxyTypeConverter.h"
#include "inc/APIViewOrientation3DProxyTypeConverter.h"
#include "inc/APIViewScheduleExportOptionsProxyTypeConverter.h"
#include "inc/APIViewportProxyTypeConverter.h"
#include "Source/APIXYZProxyTypeConverter.h"
#include "inc/APIZpoLinkInstanceProxyTypeConverter.h"

namespace {

// A name found in two bases is ambiguous, so the probe's own member can be named only when the
// converter has no member of that name.
struct ToNativeProbe {
  // Declared without a body, which is enough because the name is looked up in an unevaluated
  // expression and the linker never asks for it. The signature plays no part in the answer either,
  // since an ambiguity is settled by name before overloads are compared. The spelling does matter:
  // it has to match both the converters' method and the expression in convertsToNative. With
  // another name here, the lookup for a converter without the method would find nothing, the
  // expression would fail, and that converter would count as having the direction.
  static void ManagedToNative();
};
// The same device for the opposite direction, again inherited beside the converter and never
// called. Keeping the name equal to the converters' NativeToManaged is what makes a clash possible
// at all.
struct ToManagedProbe {
  static void NativeToManaged();
};
// Exists for its name lookup, so no object of it is ever created. The two bases are peers, and
// neither can hide a name of the other; a member found in both is ambiguous instead of resolving
// to the nearer one. C has to be complete and not final, or the derivation is a hard error instead
// of an answer. A member that C inherits from a base of its own counts too, because the lookup in
// C includes its bases before the two results are merged.
template <class C>
struct ProbeToNative : C, ToNativeProbe {};
// Merges C with the probe for native to managed, under the same conditions on C. The directions
// have separate probe types, so an ambiguity in one leaves the result of the other unaffected.
template <class C>
struct ProbeToManaged : C, ToManagedProbe {};

// True when C has a member named ManagedToNative, whatever its overloads. Testing
// &C::ManagedToNative directly would not work: the address of an overloaded name without a target
// type is ill-formed too, so a converter with two overloads would look like one with none. Here
// the expression is valid when the probe's function is the one thing found, which means C lacks
// the name; hence the negation. The expression depends on C, so a failed lookup turns the requires
// false instead of stopping the compilation.
template <class C>
constexpr bool convertsToNative = !requires {
  &ProbeToNative<C>::ManagedToNative;
};
// Read independently of the other direction. For a converter that has NativeToManaged alone, this
// lookup finds two functions, the requires is false and the result is true; the lookup of
// ManagedToNative finds just the probe's, so convertsToNative is false. That pair, false and true,
// is what a row such as AngularDim expects. Parameter types are not examined here, so a change of
// signature goes unnoticed as long as the name stays.
template <class C>
constexpr bool convertsToManaged = !requires {
  &ProbeToManaged<C>::NativeToManaged;
};

// The fallback for a native class whose LeafConverter has no isInterface member: it counts as not
// being an interface. The second parameter is there for the specialization below to match on and
// is never passed by a caller, whose default of void has to agree with what std::void_t yields, or
// the specialization would never be chosen.
template <class N, class = void>
struct DeclaredInterface : std::false_type {};
// Chosen when LeafConverter<N>::isInterface names something, and then its value decides, not its
// mere presence. A leaf that declares isInterface as false therefore gives the same answer as one
// that declares nothing. The value is a template argument of std::bool_constant, so it has to be a
// constant expression. Where the name is absent, substitution fails without an error and the
// primary template above answers.
template <class N>
struct DeclaredInterface<N, std::void_t<decltype(corebrix::LeafConverter<N>::isInterface)>>
    : std::bool_constant<corebrix::LeafConverter<N>::isInterface> {};

// The header is the one included above under the converter's name; that its failures name it,
// at the line of their throw, the converter suites check when they run.
template <class N, class C, bool ToNative, bool ToManaged, bool Interface>
constexpr bool checkConverter(std::string_view name) {
  // Both directions are compared for equality with what the row states, so a direction too many
  // fails exactly like one too few. ATime, for example, expects true and false: if its converter
  // gained a NativeToManaged, convertsToManaged would become true, true == false would make the
  // whole conjunction false, and the static_assert of that row would stop the build. The leaf
  // comparison ties the native class to this converter, and kName is matched against the text the
  // macro builds, so a converter cannot carry the name of another. The three kinds of check share
  // one message, which names the converter but not the failing part.
  return std::is_same_v<corebrix::leaf_t<N>, C> && C::kName == name && convertsToNative<C> == ToNative &&
         convertsToManaged<C> == ToManaged && DeclaredInterface<N>::value == Interface;
}

// Native class, folder of the header, managed to native, native to managed, interface converter.
#define CONVERTER(N, FOLDER, TO_NATIVE, TO_MANAGED, INTERFACE)                                     \
  static_assert(checkConverter<::N, API##N##ProxyTypeConverter, TO_NATIVE, TO_MANAGED, INTERFACE>( \
                    "API" #N "ProxyTypeConverter"),                                                \
                "API" #N "ProxyTypeConverter: wrong name, header, leaf, or directions");

// A row gives the bare native name, from which the macro pastes the converter class and stringizes
// the expected kName. LightGroupProxy, for example, becomes the native ::LightGroupProxy, the
// class APILightGroupProxyProxyTypeConverter and the same text in quotes. The leading :: fixes the
// lookup to the global namespace, so a class of that name elsewhere cannot be picked up. The macro
// ends in its own semicolon, which is why rows have none. A converter is covered once it has both
// its include above and a row here, and a change of direction in a converter needs the matching
// change in its row.
CONVERTER(AColor, "Source", true, true, false)
CONVERTER(ADocument, "inc", true, true, false)
CONVERTER(AString, "Source", true, true, false)
CONVERTER(ATime, "Source", true, false, false)
CONVERTER(AdvancedLossFactor, "inc", true, false, false)
CONVERTER(AnalyticalAutomationClientManager, "inc", false, true, false)
CONVERTER(AnalyticalToPhysicalAssociationManager, "inc", false, true, false)
CONVERTER(AngularDim, "inc", false, true, false)
CONVERTER(AngularDimensionGeometryOptions, "inc", false, true, false)
CONVERTER(ArcLengthDim, "inc", false, true, false)
CONVERTER(ArcLengthDimensionGeometryOptions, "inc", false, true, false)
CONVERTER(AreaBasedLoadBoundaryLineDataAccessor, "inc", false, true, false)
CONVERTER(BasePoint, "inc", false, true, false)
CONVERTER(BasicLossFactor, "inc", true, false, false)
CONVERTER(BoundedSpace, "inc", true, true, false)
CONVERTER(BrowserOrganization, "inc", false, true, false)
CONVERTER(BuildingOperatingYearSchedule, "inc", false, true, false)
CONVERTER(CircleLightShape, "inc", true, false, false)
CONVERTER(ColorFillLegend, "inc", false, true, false)
CONVERTER(ConnectorElem, "inc", true, true, false)
CONVERTER(ControlledConstDocAccess, "inc", true, false, false)
CONVERTER(CoordinateSystemDisplayElem, "inc", false, true, false)
CONVERTER(CopyPasteOptions, "inc", true, false, false)
CONVERTER(CurveElem, "inc", true, true, false)
CONVERTER(CurveLoop, "inc", true, true, false)
CONVERTER(CustomFieldData, "inc", false, true, false)
CONVERTER(CustomFieldGraphics, "inc", true, true, false)
CONVERTER(CustomFieldInformation, "inc", true, true, false)
CONVERTER(CustomFieldNecessaryData, "inc", true, true, false)
CONVERTER(CustomFieldOneRowData, "inc", true, true, false)
CONVERTER(CustomFieldValue, "inc", true, true, false)
CONVERTER(CustomInitialColor, "inc", true, false, false)
CONVERTER(DBView, "inc", true, true, false)
CONVERTER(DBView3d, "inc", false, true, false)
CONVERTER(DBViewAnonDrafting, "inc", false, true, false)
CONVERTER(DBViewDrafting, "inc", false, true, false)
CONVERTER(DBViewPlan, "inc", false, true, false)
CONVERTER(DBViewRendering, "inc", false, true, false)
CONVERTER(DBViewSchedule, "inc", false, true, false)
CONVERTER(DBViewSection, "inc", false, true, false)
CONVERTER(DGNImportOptions, "inc", true, false, false)
CONVERTER(DWGImportOptions, "inc", true, false, false)
CONVERTER(DiameterDimensionGeometryOptions, "inc", false, true, false)
CONVERTER(DimensionEqualityLabelFormatting, "inc", true, true, false)
CONVERTER(DimensionGeometryOptions, "inc", true, false, false)
CONVERTER(DimensionStyle, "inc", true, false, false)
CONVERTER(Element, "inc", true, true, false)
CONVERTER(ElementId, "Source", true, true, false)
CONVERTER(ExternalDataManagerCommand, "inc", true, true, false)
CONVERTER(ExternalDataManagerCommandId, "inc", true, true, false)
CONVERTER(ExternalDataManagerDataItem, "inc", true, true, false)
CONVERTER(ExternalDataManagerTool, "inc", true, true, false)
CONVERTER(ExternalResourceReference, "inc", true, false, false)
CONVERTER(ExternalResourceType, "inc", false, true, false)
CONVERTER(ExternalServiceId, "inc", true, false, false)
CONVERTER(FilledRegion, "inc", false, true, false)
CONVERTER(FolderItemInfo, "inc", false, true, false)
CONVERTER(FormatOptions, "inc", true, true, false)
CONVERTER(GArc, "inc", true, false, false)
CONVERTER(GBRep, "inc", true, true, false)
CONVERTER(GCurve, "inc", true, true, false)
CONVERTER(GEdge, "inc", true, false, false)
CONVERTER(GLine, "inc", true, false, false)
CONVERTER(GNode, "inc", true, true, false)
CONVERTER(GRenderSettings, "inc", true, true, false)
CONVERTER(GUIDvalue, "inc", true, true, false)
CONVERTER(GeoLocation, "inc", false, true, false)
CONVERTER(GeoSite, "inc", true, true, false)
CONVERTER(Grid, "inc", true, true, false)
CONVERTER(HVACLoadBuildingTypeElem, "inc", false, true, false)
CONVERTER(HVACLoadScheduleElem, "inc", true, true, false)
CONVERTER(HVACLoadSpaceTypeElem, "inc", false, true, false)
CONVERTER(HemisphericalLightDistribution, "inc", true, false, false)
CONVERTER(HostOrLinkElementId, "inc", false, true, false)
CONVERTER(IAnalyticalAutomationCallback, "inc", true, true, true)
CONVERTER(ICustomFieldProperties, "inc", true, true, true)
CONVERTER(IExternalDataManagerServer, "inc", false, true, true)
CONVERTER(ImageInstance, "inc", false, true, false)
CONVERTER(ImagePlacementOptions, "inc", true, false, false)
CONVERTER(ImageSymbol, "inc", false, true, false)
CONVERTER(ImageTypeOptions, "inc", true, false, false)
CONVERTER(ImportInstance, "inc", false, true, false)
CONVERTER(ImportOptions3DM, "inc", true, false, false)
CONVERTER(IndependentTag, "inc", false, true, false)
CONVERTER(InitialColor, "inc", true, true, false)
CONVERTER(InitialFluxIntensity, "inc", true, false, false)
CONVERTER(InitialIlluminanceIntensity, "inc", true, false, false)
CONVERTER(InitialIntensity, "inc", true, true, false)
CONVERTER(InitialLuminousIntensity, "inc", true, false, false)
CONVERTER(InitialWattageIntensity, "inc", true, false, false)
CONVERTER(Leader, "inc", true, true, false)
CONVERTER(Level, "inc", false, true, false)
CONVERTER(LevelAssociationCell, "inc", false, true, false)
CONVERTER(LightDistribution, "inc", true, true, false)
CONVERTER(LightFamily, "inc", false, true, false)
CONVERTER(LightGroupManager, "inc", false, true, false)
CONVERTER(LightGroupProxy, "inc", false, true, false)
CONVERTER(LightShape, "inc", true, true, false)
CONVERTER(LightType, "inc", false, true, false)
CONVERTER(LineLightShape, "inc", true, false, false)
CONVERTER(LinearDimString, "inc", false, true, false)
CONVERTER(LinearDimensionGeometryOptions, "inc", false, true, false)
CONVERTER(LinkLoadResult, "inc", false, true, false)
CONVERTER(LossFactor, "inc", true, true, false)
CONVERTER(ModelPath, "inc", false, true, false)
CONVERTER(MultiReferenceAnnotation, "inc", false, true, false)
CONVERTER(MultiReferenceAnnotationOptions, "inc", true, true, false)
CONVERTER(MultiReferenceAnnotationType, "inc", true, true, false)
CONVERTER(OBJImportOptions, "inc", true, false, false)
CONVERTER(OrdinateDimSetting, "inc", true, true, false)
CONVERTER(Outline, "inc", false, true, false)
CONVERTER(PhotometricWebLightDistribution, "inc", true, false, false)
CONVERTER(Pick, "inc", true, true, false)
CONVERTER(PlanViewRange, "inc", true, true, false)
CONVERTER(Plane, "inc", true, true, false)
CONVERTER(PlexaTypeId, "inc", true, true, false)
CONVERTER(PointCloudFilter, "inc", true, true, false)
CONVERTER(PointCloudInstance, "inc", false, true, false)
CONVERTER(PointCloudType, "inc", false, true, false)
CONVERTER(PointCollection, "inc", false, true, false)
CONVERTER(PointLightShape, "inc", true, false, false)
CONVERTER(PointLocationOnCurve, "inc", true, false, false)
CONVERTER(PresetInitialColor, "inc", true, false, false)
CONVERTER(ProjectBrowserTabInfo, "inc", false, true, false)
CONVERTER(ProjectPosition, "inc", true, true, false)
CONVERTER(RadialDim, "inc", false, true, false)
CONVERTER(RadialDimensionGeometryOptions, "inc", false, true, false)
CONVERTER(RectangleLightShape, "inc", true, false, false)
CONVERTER(ReferencePoint, "inc", true, false, false)
CONVERTER(RevisionCloud, "inc", false, true, false)
CONVERTER(SATImportOptions, "inc", true, false, false)
CONVERTER(SKPImportOptions, "inc", true, false, false)
CONVERTER(STEPImportOptions, "inc", true, false, false)
CONVERTER(STLImportOptions, "inc", true, false, false)
CONVERTER(SchedulableField, "inc", true, true, false)
CONVERTER(ScheduleField, "inc", true, true, false)
CONVERTER(ScheduleFieldId, "Source", true, true, false)
CONVERTER(ScheduleFilter, "inc", true, true, false)
CONVERTER(ScheduleHeightsOnSheet, "inc", false, true, false)
CONVERTER(ScheduleInstance, "inc", false, true, false)
CONVERTER(ScheduleItem, "inc", false, true, false)
CONVERTER(ScheduleSchema, "inc", false, true, false)
CONVERTER(ScheduleSortGroupField, "inc", true, true, false)
CONVERTER(SheetCollection, "inc", false, true, false)
CONVERTER(SketchPlane, "inc", true, true, false)
CONVERTER(SphericalLightDistribution, "inc", true, false, false)
CONVERTER(SpotElevation, "inc", false, true, false)
CONVERTER(SpotElevationStyle, "inc", true, true, false)
CONVERTER(SpotLightDistribution, "inc", true, false, false)
CONVERTER(TableCellCombinedParameterData, "inc", true, true, false)
CONVERTER(TableCellStyle, "inc", true, true, false)
CONVERTER(TableData, "inc", false, true, false)
CONVERTER(ToleranceParam, "inc", true, true, false)
CONVERTER(Trf, "inc", true, true, false)
CONVERTER(UV, "Source", true, false, false)
CONVERTER(ViewOrientation3D, "inc", true, true, false)
CONVERTER(ViewScheduleExportOptions, "inc", true, false, false)
CONVERTER(Viewport, "inc", true, false, false)
CONVERTER(XYZ, "Source", true, true, false)
CONVERTER(ZpoLinkInstance, "inc", false, true, false)

#undef CONVERTER

// The probe itself: it tells a converter with each direction from one without.
struct BothWays {
  // The int parameter makes this signature differ from the probe's, which takes nothing. The check
  // below thereby also shows that a clash of names is enough and that the functions need not look
  // alike.
  static void ManagedToNative(int);
  // Present together with the other method so that one type exercises both lookups. As with the
  // probes, a declaration suffices.
  static void NativeToManaged(int);
};
// With no members at all, the probe's function is the single match in either lookup. This is the
// case where both expressions are valid and both answers have to be false.
struct NeitherWay {};
// Guards against a probe that has stopped seeing clashes. For BothWays each lookup finds one
// function in the struct and one in the probe, each requires is false, and the negations give true
// twice. Without this check, a probe that always answered false would show up as failures of the
// table rows, pointing at the converters instead of at the probe.
static_assert(convertsToNative<BothWays> && convertsToManaged<BothWays>);
// Guards the opposite case. For NeitherWay the address of the probe's function is well formed, so
// each requires is true and each result false. A misspelled name in an expression would make it
// ill-formed for every type and the answer always true, which this line catches while the one
// above would still pass.
static_assert(!convertsToNative<NeitherWay> && !convertsToManaged<NeitherWay>);

}  // namespace
