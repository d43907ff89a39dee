/*
 * Registers the annotation classes with the runtime type system and holds their destructors and
 * clone functions. Each registration pairs a class with its direct base, and kind tests walk that
 * chain, so the pairs have to follow the C++ inheritance for a cast after such a test to be sound.
 * The defaulted destructors add no cleanup of their own. The clone functions copy-construct a new
 * heap object and leave the source unchanged.
 */
#include <corebrixdb/Annotation.h>

A_DEFINE_RUNTIME_CLASS(Dimension, Element);
A_DEFINE_RUNTIME_CLASS(AngularDim, Dimension);
// Registered under AngularDim rather than Dimension, so code that tests for an angular dimension
// also gets arc length dimensions and must test for this class first to tell them apart.
A_DEFINE_RUNTIME_CLASS(ArcLengthDim, AngularDim);
A_DEFINE_RUNTIME_CLASS(LinearDimString, Dimension);
A_DEFINE_RUNTIME_CLASS(RadialDim, Dimension);
A_DEFINE_RUNTIME_CLASS(SpotElevation, Dimension);
A_DEFINE_RUNTIME_CLASS(DimensionStyle, ElementType);
A_DEFINE_RUNTIME_CLASS(SpotElevationStyle, DimensionStyle);
A_DEFINE_RUNTIME_CLASS(AngularDimensionGeometryOptions, DimensionGeometryOptions);
A_DEFINE_RUNTIME_CLASS(ArcLengthDimensionGeometryOptions, DimensionGeometryOptions);
A_DEFINE_RUNTIME_CLASS(DiameterDimensionGeometryOptions, DimensionGeometryOptions);
A_DEFINE_RUNTIME_CLASS(LinearDimensionGeometryOptions, DimensionGeometryOptions);
A_DEFINE_RUNTIME_CLASS(RadialDimensionGeometryOptions, DimensionGeometryOptions);
A_DEFINE_RUNTIME_CLASS(ColorFillLegend, Element);
A_DEFINE_RUNTIME_CLASS(FilledRegion, Element);
A_DEFINE_RUNTIME_CLASS(FilledRegionAttributes, LineAndTextAttrSymbol);
A_DEFINE_RUNTIME_CLASS(IndependentTag, Element);
A_DEFINE_RUNTIME_CLASS(MultiReferenceAnnotation, Element);
A_DEFINE_RUNTIME_CLASS(MultiReferenceAnnotationType, ElementType);
A_DEFINE_RUNTIME_CLASS(RevisionCloud, Element);
A_DEFINE_RUNTIME_CLASS(Text3dElem, Element);
A_DEFINE_RUNTIME_CLASS(Text3dAttrSymbol, ElementType);

Dimension::~Dimension() = default;
AngularDim::~AngularDim() = default;
ArcLengthDim::~ArcLengthDim() = default;
LinearDimString::~LinearDimString() = default;
RadialDim::~RadialDim() = default;
SpotElevation::~SpotElevation() = default;
DimensionStyle::~DimensionStyle() = default;
SpotElevationStyle::~SpotElevationStyle() = default;
AngularDimensionGeometryOptions::~AngularDimensionGeometryOptions() = default;
ArcLengthDimensionGeometryOptions::~ArcLengthDimensionGeometryOptions() = default;
DiameterDimensionGeometryOptions::~DiameterDimensionGeometryOptions() = default;
LinearDimensionGeometryOptions::~LinearDimensionGeometryOptions() = default;
RadialDimensionGeometryOptions::~RadialDimensionGeometryOptions() = default;
ColorFillLegend::~ColorFillLegend() = default;
FilledRegion::~FilledRegion() = default;
FilledRegionAttributes::~FilledRegionAttributes() = default;
IndependentTag::~IndependentTag() = default;
MultiReferenceAnnotation::~MultiReferenceAnnotation() = default;
MultiReferenceAnnotationType::~MultiReferenceAnnotationType() = default;
RevisionCloud::~RevisionCloud() = default;
Text3dElem::~Text3dElem() = default;
Text3dAttrSymbol::~Text3dAttrSymbol() = default;

// The common base of the five geometry option classes registered above. It derives from AObject,
// so these options are no elements.
A_DEFINE_RUNTIME_CLASS(DimensionGeometryOptions, AObject);
DimensionGeometryOptions::~DimensionGeometryOptions() = default;
A_DEFINE_RUNTIME_CLASS(DimensionEqualityLabelFormatting, AObject);
DimensionEqualityLabelFormatting::~DimensionEqualityLabelFormatting() = default;
// The result is a raw pointer to a separate object made with new, so whoever receives it has to
// see that it is deleted.
DimensionEqualityLabelFormatting* DimensionEqualityLabelFormatting::__cloneForAPIOnly() const {
  return new DimensionEqualityLabelFormatting(*this);
}
OrdinateDimSetting::~OrdinateDimSetting() = default;
// As with the other clones, the copy is a new heap object that the receiver must release.
OrdinateDimSetting* OrdinateDimSetting::__cloneForAPIOnly() const {
  return new OrdinateDimSetting(*this);
}
MultiReferenceAnnotationOptions::~MultiReferenceAnnotationOptions() = default;
MultiReferenceAnnotationOptions* MultiReferenceAnnotationOptions::__cloneForAPIOnly() const {
  return new MultiReferenceAnnotationOptions(*this);
}
AnnotationMultipleAlignmentHelper::~AnnotationMultipleAlignmentHelper() = default;
