#pragma once
// Building analysis: analytical associations, operating schedules and load types.

#include <basekit/AObject.h>
#include <zarpodb/Element.h>

// Which analytical elements stand for which physical ones.
class AnalyticalToPhysicalAssociationManager : public Element {
  A_DECLARE_RUNTIME_CLASS(AnalyticalToPhysicalAssociationManager)
 public:
  AnalyticalToPhysicalAssociationManager() = default;
  ~AnalyticalToPhysicalAssociationManager() override;
};

// A building's operating schedule for one day.
class HVACLoadScheduleElem : public Element {
  A_DECLARE_RUNTIME_CLASS(HVACLoadScheduleElem)
 public:
  HVACLoadScheduleElem() = default;
  ~HVACLoadScheduleElem() override;
};

class BuildingOperatingYearSchedule : public Element {
  A_DECLARE_RUNTIME_CLASS(BuildingOperatingYearSchedule)
 public:
  BuildingOperatingYearSchedule() = default;
  ~BuildingOperatingYearSchedule() override;
};

// The heating and cooling load data of a kind of building or space.
class HVACLoadTypeElem : public Element {
  A_DECLARE_RUNTIME_CLASS(HVACLoadTypeElem)
 public:
  HVACLoadTypeElem() = default;
  ~HVACLoadTypeElem() override;

  double getLightingLoadDensity() const noexcept { return m_lightingLoadDensity; }
  void setLightingLoadDensity(double density) noexcept { m_lightingLoadDensity = density; }

 private:
  double m_lightingLoadDensity = 0.0;
};

class HVACLoadBuildingTypeElem : public HVACLoadTypeElem {
  A_DECLARE_RUNTIME_CLASS(HVACLoadBuildingTypeElem)
 public:
  HVACLoadBuildingTypeElem() = default;
  ~HVACLoadBuildingTypeElem() override;
};

class HVACLoadSpaceTypeElem : public HVACLoadTypeElem {
  A_DECLARE_RUNTIME_CLASS(HVACLoadSpaceTypeElem)
 public:
  HVACLoadSpaceTypeElem() = default;
  ~HVACLoadSpaceTypeElem() override;
};
