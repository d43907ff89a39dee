/*
 * Defines the runtime classes of the analysis elements, each tied to its direct base, and gives
 * their destructors out-of-line bodies that add no cleanup beyond that of members and bases.
 */
#include <corebrixdb/Analysis.h>

A_DEFINE_RUNTIME_CLASS(AnalyticalToPhysicalAssociationManager, Element);
A_DEFINE_RUNTIME_CLASS(HVACLoadScheduleElem, Element);
A_DEFINE_RUNTIME_CLASS(BuildingOperatingYearSchedule, Element);
A_DEFINE_RUNTIME_CLASS(HVACLoadTypeElem, Element);
// Building and space load types hang under HVACLoadTypeElem, so a kind test for that class accepts
// both.
A_DEFINE_RUNTIME_CLASS(HVACLoadBuildingTypeElem, HVACLoadTypeElem);
A_DEFINE_RUNTIME_CLASS(HVACLoadSpaceTypeElem, HVACLoadTypeElem);

AnalyticalToPhysicalAssociationManager::~AnalyticalToPhysicalAssociationManager() = default;
HVACLoadScheduleElem::~HVACLoadScheduleElem() = default;
BuildingOperatingYearSchedule::~BuildingOperatingYearSchedule() = default;
HVACLoadTypeElem::~HVACLoadTypeElem() = default;
HVACLoadBuildingTypeElem::~HVACLoadBuildingTypeElem() = default;
HVACLoadSpaceTypeElem::~HVACLoadSpaceTypeElem() = default;
