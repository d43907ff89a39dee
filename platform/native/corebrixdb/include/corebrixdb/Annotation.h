/*
 * Declares data holders whose accessors read or store a field inline; destructors and clone
 * methods are declared without a body. Links to views, styles, types and elements are held as
 * ElementId values, so none of these objects owns the element it names, and an id has to be
 * resolved by whoever uses it. Setters store what they are given without checking it or telling
 * anyone. Dimension kinds share the style id kept in their base class, and the options classes
 * likewise share the view and style ids of theirs.
 */
#pragma once
#include <cstddef>
// Dimensions, their styles and geometry options, tags, filled regions, revision clouds,
// model text and the annotation value classes.

#include <cstdint>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/Datums.h>
#include <corebrixdb/LiveCount.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>

// A dimension: a value measured between references, shown with a style.
class Dimension : public Element {
  A_DECLARE_RUNTIME_CLASS(Dimension)
 public:
  Dimension() = default;
  ~Dimension() override;

  ElementId getStyleId() const noexcept { return m_styleId; }
  // Accepts an id of any kind; nothing here verifies that it names a DimensionStyle, so the caller
  // must.
  void setStyleId(ElementId id) noexcept { m_styleId = id; }

 private:
  // Private, so the derived dimension kinds also have to go through the getter and setter.
  ElementId m_styleId;
};

class AngularDim : public Dimension {
  A_DECLARE_RUNTIME_CLASS(AngularDim)
 public:
  AngularDim() = default;
  ~AngularDim() override;
};

// An arc length dimension is also an AngularDim: a dynamic_cast to AngularDim succeeds for both,
// so code that tells them apart must test for ArcLengthDim first.
class ArcLengthDim : public AngularDim {
  A_DECLARE_RUNTIME_CLASS(ArcLengthDim)
 public:
  ArcLengthDim() = default;
  ~ArcLengthDim() override;
};

class LinearDimString : public Dimension {
  A_DECLARE_RUNTIME_CLASS(LinearDimString)
 public:
  LinearDimString() = default;
  ~LinearDimString() override;
};

class RadialDim : public Dimension {
  A_DECLARE_RUNTIME_CLASS(RadialDim)
 public:
  RadialDim() = default;
  ~RadialDim() override;
};

class SpotElevation : public Dimension {
  A_DECLARE_RUNTIME_CLASS(SpotElevation)
 public:
  SpotElevation() = default;
  ~SpotElevation() override;
};

class DimensionStyle : public ElementType {
  A_DECLARE_RUNTIME_CLASS(DimensionStyle)
 public:
  DimensionStyle() = default;
  ~DimensionStyle() override;
};

// Being a DimensionStyle, it also passes wherever a plain dimension style is accepted.
class SpotElevationStyle : public DimensionStyle {
  A_DECLARE_RUNTIME_CLASS(SpotElevationStyle)
 public:
  SpotElevationStyle() = default;
  ~SpotElevationStyle() override;
};

// What a new dimension is made of: the view it goes in and the style it takes. Each kind of
// dimension has its own kind of options.
class DimensionGeometryOptions : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(DimensionGeometryOptions)
  COREBRIX_LIVE_COUNT(DimensionGeometryOptions)
 public:
  DimensionGeometryOptions() = default;
  // The view is given here and has no setter, whereas the style can still be replaced afterwards
  // through setStyleId.
  DimensionGeometryOptions(ElementId viewId, ElementId styleId) noexcept
      : m_viewId(viewId), m_styleId(styleId) {}
  DimensionGeometryOptions(const DimensionGeometryOptions&) = default;
  ~DimensionGeometryOptions() override;

  ElementId getViewId() const noexcept { return m_viewId; }
  ElementId getStyleId() const noexcept { return m_styleId; }
  void setStyleId(ElementId id) noexcept { m_styleId = id; }

 private:
  ElementId m_viewId;
  ElementId m_styleId;
};

// Constructors are not inherited, so this kind and its siblings below start from the base's
// default constructor, with both ids default-constructed.
class AngularDimensionGeometryOptions : public DimensionGeometryOptions {
  A_DECLARE_RUNTIME_CLASS(AngularDimensionGeometryOptions)
 public:
  AngularDimensionGeometryOptions() = default;
  ~AngularDimensionGeometryOptions() override;
};

// Derives straight from the base options, unlike ArcLengthDim, which derives from AngularDim; a
// cast to AngularDimensionGeometryOptions therefore fails for it.
class ArcLengthDimensionGeometryOptions : public DimensionGeometryOptions {
  A_DECLARE_RUNTIME_CLASS(ArcLengthDimensionGeometryOptions)
 public:
  ArcLengthDimensionGeometryOptions() = default;
  ~ArcLengthDimensionGeometryOptions() override;
};

class DiameterDimensionGeometryOptions : public DimensionGeometryOptions {
  A_DECLARE_RUNTIME_CLASS(DiameterDimensionGeometryOptions)
 public:
  DiameterDimensionGeometryOptions() = default;
  ~DiameterDimensionGeometryOptions() override;
};

class LinearDimensionGeometryOptions : public DimensionGeometryOptions {
  A_DECLARE_RUNTIME_CLASS(LinearDimensionGeometryOptions)
 public:
  LinearDimensionGeometryOptions() = default;
  ~LinearDimensionGeometryOptions() override;
};

class RadialDimensionGeometryOptions : public DimensionGeometryOptions {
  A_DECLARE_RUNTIME_CLASS(RadialDimensionGeometryOptions)
 public:
  RadialDimensionGeometryOptions() = default;
  ~RadialDimensionGeometryOptions() override;
};

// How the label of an equality dimension is formatted: the parameter shown, its prefix and
// suffix. Always copied out to whoever asks, never looked up by class.
class DimensionEqualityLabelFormatting final : public AObject {
  A_DECLARE_RUNTIME_CLASS(DimensionEqualityLabelFormatting)
  COREBRIX_LIVE_COUNT(DimensionEqualityLabelFormatting)
 public:
  DimensionEqualityLabelFormatting() = default;
  // Strings are taken by value and moved into place, so a temporary is not copied, while a named
  // string costs one copy.
  DimensionEqualityLabelFormatting(int64_t parameterId, AString prefix, AString suffix)
      : m_parameterId(parameterId), m_prefix(std::move(prefix)), m_suffix(std::move(suffix)) {}
  // Declaring the copy constructor and destructor suppresses the implicit move constructor, so
  // std::move on an object of this class still copies both strings.
  DimensionEqualityLabelFormatting(const DimensionEqualityLabelFormatting&) = default;
  ~DimensionEqualityLabelFormatting() override;
  // This pair hides any allocation functions inherited from AObject, so new and delete on this
  // class use the global heap. It also hides the placement and nothrow forms, which callers must
  // write as ::new. Keep the two together, so that memory is released by the counterpart of what
  // allocated it.
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  // Returns a bare pointer rather than an Owner, so nothing in the type releases the result.
  DimensionEqualityLabelFormatting* __cloneForAPIOnly() const;

  int64_t getParameterId() const noexcept { return m_parameterId; }
  // Refers to the member itself, so copy the string if it must outlive this object.
  const AString& getPrefix() const noexcept { return m_prefix; }
  const AString& getSuffix() const noexcept { return m_suffix; }

 private:
  int64_t m_parameterId = -1;
  AString m_prefix;
  AString m_suffix;
};

// The settings of an ordinate dimension: its origin mark and the direction it measures in.
class OrdinateDimSetting {
  COREBRIX_LIVE_COUNT(OrdinateDimSetting)
 public:
  OrdinateDimSetting() = default;
  // The direction is stored unchecked: (false, 7) yields a hidden origin and a direction of 7.
  OrdinateDimSetting(bool showOrigin, int32_t direction) noexcept
      : m_showOrigin(showOrigin), m_direction(direction) {}
  OrdinateDimSetting(const OrdinateDimSetting&) = default;
  // Not virtual, so deleting a derived object through a pointer to this class would be undefined.
  ~OrdinateDimSetting();
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  OrdinateDimSetting* __cloneForAPIOnly() const;

  bool getShowOrigin() const noexcept { return m_showOrigin; }
  int32_t getDirection() const noexcept { return m_direction; }

 private:
  bool m_showOrigin = true;
  int32_t m_direction = 0;
};

// What a new multi-reference annotation is made of: its type and the elements it refers to.
class MultiReferenceAnnotationOptions {
  COREBRIX_LIVE_COUNT(MultiReferenceAnnotationOptions)
 public:
  MultiReferenceAnnotationOptions() = default;
  // Explicit, so a bare ElementId is not silently turned into options; the element list starts
  // empty.
  explicit MultiReferenceAnnotationOptions(ElementId typeId) : m_typeId(typeId) {}
  MultiReferenceAnnotationOptions(const MultiReferenceAnnotationOptions&) = default;
  ~MultiReferenceAnnotationOptions();

  MultiReferenceAnnotationOptions* __cloneForAPIOnly() const;

  ElementId getTypeId() const noexcept { return m_typeId; }
  // A live view of the list, not a snapshot: elements added later show up through the same
  // reference.
  const std::vector<ElementId>& getElementsToDimension() const noexcept { return m_elementIds; }
  // Keeps insertion order and duplicates: adding ids 5, 7 and 5 leaves three entries. Growth may
  // reallocate, so do not call this while iterating over getElementsToDimension().
  void addElementToDimension(ElementId id) { m_elementIds.push_back(id); }

 private:
  ElementId m_typeId;
  std::vector<ElementId> m_elementIds;
};

// Aligns several annotations of one view with each other.
class AnnotationMultipleAlignmentHelper {
  COREBRIX_LIVE_COUNT(AnnotationMultipleAlignmentHelper)
 public:
  AnnotationMultipleAlignmentHelper() = default;
  explicit AnnotationMultipleAlignmentHelper(ElementId viewId) noexcept : m_viewId(viewId) {}
  // Virtual although the class has no AObject base, so a derived helper can be deleted through a
  // pointer to this class.
  virtual ~AnnotationMultipleAlignmentHelper();

  ElementId getViewId() const noexcept { return m_viewId; }

 private:
  ElementId m_viewId;
};

class ColorFillLegend : public Element {
  A_DECLARE_RUNTIME_CLASS(ColorFillLegend)
 public:
  ColorFillLegend() = default;
  ~ColorFillLegend() override;
};

class FilledRegion : public Element {
  A_DECLARE_RUNTIME_CLASS(FilledRegion)
 public:
  FilledRegion() = default;
  ~FilledRegion() override;
};

// Takes its base from LineAndTextAttrSymbol, whereas MultiReferenceAnnotationType and
// Text3dAttrSymbol derive directly from ElementType.
class FilledRegionAttributes : public LineAndTextAttrSymbol {
  A_DECLARE_RUNTIME_CLASS(FilledRegionAttributes)
 public:
  FilledRegionAttributes() = default;
  ~FilledRegionAttributes() override;
};

class IndependentTag : public Element {
  A_DECLARE_RUNTIME_CLASS(IndependentTag)
 public:
  IndependentTag() = default;
  ~IndependentTag() override;
};

class MultiReferenceAnnotation : public Element {
  A_DECLARE_RUNTIME_CLASS(MultiReferenceAnnotation)
 public:
  MultiReferenceAnnotation() = default;
  ~MultiReferenceAnnotation() override;
};

class MultiReferenceAnnotationType : public ElementType {
  A_DECLARE_RUNTIME_CLASS(MultiReferenceAnnotationType)
 public:
  MultiReferenceAnnotationType() = default;
  ~MultiReferenceAnnotationType() override;
};

class RevisionCloud : public Element {
  A_DECLARE_RUNTIME_CLASS(RevisionCloud)
 public:
  RevisionCloud() = default;
  ~RevisionCloud() override;
};

// Model text.
class Text3dElem : public Element {
  A_DECLARE_RUNTIME_CLASS(Text3dElem)
 public:
  Text3dElem() = default;
  ~Text3dElem() override;

  // The reference follows the element: after setText it reads the new text, so take a copy to keep
  // the old one.
  const AString& getText() const noexcept { return m_text; }
  void setText(const AString& text) { m_text = text; }

 private:
  AString m_text;
};

class Text3dAttrSymbol : public ElementType {
  A_DECLARE_RUNTIME_CLASS(Text3dAttrSymbol)
 public:
  Text3dAttrSymbol() = default;
  ~Text3dAttrSymbol() override;
};
