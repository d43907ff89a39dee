/*
 * Gives the schedule and table classes their run-time class definitions and their destructors;
 * there is no other behaviour here.
 */
#include <corebrixdb/Schedules.h>

A_DEFINE_RUNTIME_CLASS(ScheduleInstance, Element);
A_DEFINE_RUNTIME_CLASS(TableData, AObject);

ScheduleInstance::~ScheduleInstance() = default;
TableData::~TableData() = default;

// The classes from here down get a destructor but no run-time class definition in this group,
// unlike ScheduleInstance and TableData above.
ScheduleSchema::~ScheduleSchema() = default;
ScheduleField::~ScheduleField() = default;
SchedulableField::~SchedulableField() = default;
ScheduleFilter::~ScheduleFilter() = default;
ScheduleSortGroupField::~ScheduleSortGroupField() = default;
ScheduleHeightsOnSheet::~ScheduleHeightsOnSheet() = default;
ViewScheduleExportOptions::~ViewScheduleExportOptions() = default;
CustomFieldData::~CustomFieldData() = default;
CustomFieldInformation::~CustomFieldInformation() = default;
CustomFieldNecessaryData::~CustomFieldNecessaryData() = default;
CustomFieldValue::~CustomFieldValue() = default;
CustomFieldGraphics::~CustomFieldGraphics() = default;
CustomFieldOneRowData::~CustomFieldOneRowData() = default;
