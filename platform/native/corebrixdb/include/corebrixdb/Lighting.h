/*
 * Holds the photometric settings of a light (loss, shape, colour, intensity, distribution) as
 * small objects, each family being a base class that keeps one double and kinds derived from it.
 * The derived kinds declare no data of their own, so code that takes the base reads the number the
 * same way whatever the kind, and the kind itself is carried by the runtime class. Setters store
 * the number as given, with no conversion or range check. The classes for lighting families, types
 * and groups declare no runtime class, and of these only the light group can be added to after
 * construction.
 */
#pragma once
// Photometric settings of lights and the light groups of a document.

#include <cstdint>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>

// How much of a light's output is lost, as a factor.
class LossFactor : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(LossFactor)
  COREBRIX_LIVE_COUNT(LossFactor)
 public:
  LossFactor() = default;
  // Explicit, so a bare number never turns into a loss factor by itself where one is expected.
  explicit LossFactor(double value) noexcept : m_factor(value) {}
  // Declaring the copy constructor means no move constructor is generated: a move copies instead,
  // and the copy raises the live count like any new instance. Copying a derived kind through a
  // LossFactor reference yields a plain LossFactor with the same value; the kind is lost.
  LossFactor(const LossFactor&) = default;
  // Overrides a virtual destructor, so deleting a derived kind through a LossFactor pointer runs
  // the whole chain and lowers the live count once.
  ~LossFactor() override;

  double getLossFactor() const noexcept { return m_factor; }
  void setLossFactor(double value) noexcept { m_factor = value; }

 private:
  double m_factor = 1.0;
};

// Declares no live count of its own, so its instances are counted in LossFactor's. With one
// AdvancedLossFactor and one BasicLossFactor alive and nothing else, liveCount() gives 2 through
// any of the three classes. The derived kinds of the other settings work the same way.
class AdvancedLossFactor : public LossFactor {
  A_DECLARE_RUNTIME_CLASS(AdvancedLossFactor)
 public:
  AdvancedLossFactor() = default;
  using LossFactor::LossFactor;
  ~AdvancedLossFactor() override;
};

class BasicLossFactor : public LossFactor {
  A_DECLARE_RUNTIME_CLASS(BasicLossFactor)
 public:
  BasicLossFactor() = default;
  using LossFactor::LossFactor;
  ~BasicLossFactor() override;
};

// The shape light is emitted from; its size in feet.
class LightShape : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(LightShape)
  COREBRIX_LIVE_COUNT(LightShape)
 public:
  LightShape() = default;
  explicit LightShape(double value) noexcept : m_size(value) {}
  LightShape(const LightShape&) = default;
  ~LightShape() override;

  double getSize() const noexcept { return m_size; }
  void setSize(double value) noexcept { m_size = value; }

 private:
  double m_size = 0.0;
};

class CircleLightShape : public LightShape {
  A_DECLARE_RUNTIME_CLASS(CircleLightShape)
 public:
  CircleLightShape() = default;
  using LightShape::LightShape;
  ~CircleLightShape() override;
};

class LineLightShape : public LightShape {
  A_DECLARE_RUNTIME_CLASS(LineLightShape)
 public:
  LineLightShape() = default;
  using LightShape::LightShape;
  ~LineLightShape() override;
};

class PointLightShape : public LightShape {
  A_DECLARE_RUNTIME_CLASS(PointLightShape)
 public:
  PointLightShape() = default;
  using LightShape::LightShape;
  ~PointLightShape() override;
};

// Has just the one inherited size, like the other shapes; two separate side lengths cannot be
// stored here.
class RectangleLightShape : public LightShape {
  A_DECLARE_RUNTIME_CLASS(RectangleLightShape)
 public:
  RectangleLightShape() = default;
  using LightShape::LightShape;
  ~RectangleLightShape() override;
};

// The colour of a light when it is switched on, as a temperature in kelvin.
class InitialColor : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(InitialColor)
  COREBRIX_LIVE_COUNT(InitialColor)
 public:
  InitialColor() = default;
  explicit InitialColor(double value) noexcept : m_temperature(value) {}
  InitialColor(const InitialColor&) = default;
  ~InitialColor() override;

  double getTemperature() const noexcept { return m_temperature; }
  void setTemperature(double value) noexcept { m_temperature = value; }

 private:
  // In kelvin, so a colour made without a value starts at 3000 K rather than at zero.
  double m_temperature = 3000.0;
};

class CustomInitialColor : public InitialColor {
  A_DECLARE_RUNTIME_CLASS(CustomInitialColor)
 public:
  CustomInitialColor() = default;
  using InitialColor::InitialColor;
  ~CustomInitialColor() override;
};

// Keeps only the temperature; nothing here records which preset it came from.
class PresetInitialColor : public InitialColor {
  A_DECLARE_RUNTIME_CLASS(PresetInitialColor)
 public:
  PresetInitialColor() = default;
  using InitialColor::InitialColor;
  ~PresetInitialColor() override;
};

// The intensity of a light when it is switched on, in the unit of its kind.
class InitialIntensity : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(InitialIntensity)
  COREBRIX_LIVE_COUNT(InitialIntensity)
 public:
  InitialIntensity() = default;
  explicit InitialIntensity(double value) noexcept : m_intensity(value) {}
  InitialIntensity(const InitialIntensity&) = default;
  ~InitialIntensity() override;

  double getIntensity() const noexcept { return m_intensity; }
  void setIntensity(double value) noexcept { m_intensity = value; }

 private:
  // The number carries no unit: the derived class alone tells how to read it. A copy made as a
  // plain InitialIntensity therefore keeps the number but loses its unit.
  double m_intensity = 0.0;
};

class InitialFluxIntensity : public InitialIntensity {
  A_DECLARE_RUNTIME_CLASS(InitialFluxIntensity)
 public:
  InitialFluxIntensity() = default;
  using InitialIntensity::InitialIntensity;
  ~InitialFluxIntensity() override;
};

class InitialIlluminanceIntensity : public InitialIntensity {
  A_DECLARE_RUNTIME_CLASS(InitialIlluminanceIntensity)
 public:
  InitialIlluminanceIntensity() = default;
  using InitialIntensity::InitialIntensity;
  ~InitialIlluminanceIntensity() override;
};

class InitialLuminousIntensity : public InitialIntensity {
  A_DECLARE_RUNTIME_CLASS(InitialLuminousIntensity)
 public:
  InitialLuminousIntensity() = default;
  using InitialIntensity::InitialIntensity;
  ~InitialLuminousIntensity() override;
};

// An InitialWattageIntensity made with 60 returns 60 from getIntensity(), also through the base
// class; nothing converts it to another kind's unit.
class InitialWattageIntensity : public InitialIntensity {
  A_DECLARE_RUNTIME_CLASS(InitialWattageIntensity)
 public:
  InitialWattageIntensity() = default;
  using InitialIntensity::InitialIntensity;
  ~InitialWattageIntensity() override;
};

// How a light spreads its output; the tilt of its axis in radians.
class LightDistribution : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(LightDistribution)
  COREBRIX_LIVE_COUNT(LightDistribution)
 public:
  LightDistribution() = default;
  explicit LightDistribution(double value) noexcept : m_tiltAngle(value) {}
  LightDistribution(const LightDistribution&) = default;
  ~LightDistribution() override;

  double getTiltAngle() const noexcept { return m_tiltAngle; }
  // Takes radians and neither converts nor wraps: a right angle is about 1.5708, while passing 90
  // stores 90 radians.
  void setTiltAngle(double value) noexcept { m_tiltAngle = value; }

 private:
  double m_tiltAngle = 0.0;
};

class HemisphericalLightDistribution : public LightDistribution {
  A_DECLARE_RUNTIME_CLASS(HemisphericalLightDistribution)
 public:
  HemisphericalLightDistribution() = default;
  using LightDistribution::LightDistribution;
  ~HemisphericalLightDistribution() override;
};

// Stores only the inherited tilt angle; no web data is held here.
class PhotometricWebLightDistribution : public LightDistribution {
  A_DECLARE_RUNTIME_CLASS(PhotometricWebLightDistribution)
 public:
  PhotometricWebLightDistribution() = default;
  using LightDistribution::LightDistribution;
  ~PhotometricWebLightDistribution() override;
};

class SphericalLightDistribution : public LightDistribution {
  A_DECLARE_RUNTIME_CLASS(SphericalLightDistribution)
 public:
  SphericalLightDistribution() = default;
  using LightDistribution::LightDistribution;
  ~SphericalLightDistribution() override;
};

class SpotLightDistribution : public LightDistribution {
  A_DECLARE_RUNTIME_CLASS(SpotLightDistribution)
 public:
  SpotLightDistribution() = default;
  using LightDistribution::LightDistribution;
  ~SpotLightDistribution() override;
};

// The light types of a lighting family.
class LightFamily : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(LightFamily)
 public:
  LightFamily() = default;
  // The count is taken as given and has no setter; no LightType objects are held or created to
  // match it.
  explicit LightFamily(int32_t typeCount) noexcept : m_typeCount(typeCount) {}
  LightFamily(const LightFamily&) = default;
  ~LightFamily();

  int32_t getTypeCount() const noexcept { return m_typeCount; }

 private:
  int32_t m_typeCount = 0;
};

// One type of a lighting family: its photometric settings' owner.
class LightType : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(LightType)
 public:
  LightType() = default;
  // The index is not checked against any LightFamily's type count, and the type keeps no link to
  // its family.
  explicit LightType(int32_t typeIndex) noexcept : m_typeIndex(typeIndex) {}
  LightType(const LightType&) = default;
  ~LightType();

  int32_t getTypeIndex() const noexcept { return m_typeIndex; }

 private:
  int32_t m_typeIndex = 0;
};

// The light groups of a document.
class LightGroupManager : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(LightGroupManager)
 public:
  LightGroupManager() = default;
  // Holds just the number of groups, not the LightGroupProxy objects; adding a light to a group
  // does not touch it.
  explicit LightGroupManager(int32_t groupCount) noexcept : m_groupCount(groupCount) {}
  LightGroupManager(const LightGroupManager&) = default;
  ~LightGroupManager();

  int32_t getGroupCount() const noexcept { return m_groupCount; }

 private:
  int32_t m_groupCount = 0;
};

// One light group: its name and the lights in it. The class bears the name the managed light
// group proxy has.
class LightGroupProxy : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(LightGroupProxy)
 public:
  LightGroupProxy() = default;
  // Takes the name by value and moves it into place, so a caller passing a temporary avoids a
  // second copy. The group starts with no lights.
  explicit LightGroupProxy(AString name) : m_name(std::move(name)) {}
  // The copy gets its own list of ids, so lights added to one group afterwards do not appear in
  // the other.
  LightGroupProxy(const LightGroupProxy&) = default;
  ~LightGroupProxy();

  const AString& getName() const noexcept { return m_name; }
  // Refers to the group's own list, so it must not outlive the group, and a later addLight may
  // invalidate iterators into it.
  const std::vector<ElementId>& getLightIds() const noexcept { return m_lightIds; }
  // Appends without looking for the id first: adding the same light twice lists it twice, and the
  // order of adding is kept.
  void addLight(ElementId id) { m_lightIds.push_back(id); }

 private:
  AString m_name;
  std::vector<ElementId> m_lightIds;
};
