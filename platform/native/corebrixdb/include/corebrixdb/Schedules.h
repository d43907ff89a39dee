/*
 * Holds schedule settings and custom field data as small objects that store what their
 * constructors are given, with no checking and no evaluation. Fields are tied to filters and sort
 * entries by ScheduleFieldId rather than by pointer, so these objects can be built and copied
 * independently, and whoever applies them must resolve the ids. Apart from ScheduleInstance, whose
 * schedule id can be replaced, the classes have no setters, so their contents are chosen at
 * construction. Several offer copy(), which puts a duplicate on the heap and hands it to an Owner.
 * Getters that return a reference point into the object and must not outlive it.
 */
#pragma once
#include <cstddef>
// Schedules, their definitions, fields, filters and sort fields, and the data of custom
// fields.

#include <cstdint>
#include <utility>
#include <vector>

#include <Owner.h>
#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <zarpodb/Element.h>

// A schedule placed on a sheet.
class ScheduleInstance : public Element {
  A_DECLARE_RUNTIME_CLASS(ScheduleInstance)
 public:
  ScheduleInstance() = default;
  ~ScheduleInstance() override;

  ElementId getScheduleId() const noexcept { return m_scheduleId; }
  // Stores the id without looking it up, so a caller that follows it later has to handle an id
  // that names no schedule.
  void setScheduleId(ElementId id) noexcept { m_scheduleId = id; }

 private:
  ElementId m_scheduleId;
};

// The rows and columns of a table view, by section.
class TableData : public AObject {
  A_DECLARE_RUNTIME_CLASS(TableData)
 public:
  TableData() = default;
  // The counts are kept as passed, negative ones included. Both are int32_t, so swapped arguments
  // compile silently: rows come first, and TableData(3, 5) has 3 rows and 5 columns.
  TableData(int32_t rowCount, int32_t columnCount) noexcept
      : m_rowCount(rowCount), m_columnCount(columnCount) {}
  ~TableData() override;

  int32_t getNumberOfRows() const noexcept { return m_rowCount; }
  int32_t getNumberOfColumns() const noexcept { return m_columnCount; }

 private:
  int32_t m_rowCount = 0;
  int32_t m_columnCount = 0;
};

// The definition of a schedule: its category and whether it itemises every instance.
class ScheduleSchema : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(ScheduleSchema)
 public:
  ScheduleSchema() = default;
  ScheduleSchema(ElementId categoryId, bool isItemized)
      : m_categoryId(categoryId), m_isItemized(isItemized) {}
  // Declaring the copy constructor and the destructor suppresses the implicit move constructor, so
  // moving from a schema copies it instead.
  ScheduleSchema(const ScheduleSchema&) = default;
  ~ScheduleSchema();
  // Both operators go straight to the global heap, and they must stay a matched pair. Declaring
  // operator new in the class hides the global placement and nothrow forms for plain new
  // expressions on this type; code that needs those has to write ::new.
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  ElementId getCategoryId() const noexcept { return m_categoryId; }
  bool getIsItemized() const noexcept { return m_isItemized; }

 private:
  ElementId m_categoryId;
  // A default schema is itemised; the other constructor has no default argument, so there the
  // caller has to decide.
  bool m_isItemized = true;
};

// One field (column) of a schedule definition.
class ScheduleField : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(ScheduleField)
 public:
  ScheduleField() = default;
  // The heading is taken by value and moved into the member, so a caller that passes a temporary
  // avoids a second copy of the text.
  ScheduleField(ScheduleFieldId fieldId, AString columnHeading)
      : m_fieldId(fieldId), m_columnHeading(std::move(columnHeading)) {}
  ScheduleField(const ScheduleField&) = default;
  ~ScheduleField();
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  ScheduleFieldId getFieldId() const noexcept { return m_fieldId; }
  // The reference is to the member itself; copy the string if it has to survive the field.
  const AString& getColumnHeading() const noexcept { return m_columnHeading; }

 private:
  ScheduleFieldId m_fieldId;
  AString m_columnHeading;
};

// A field that may be added to a schedule: its kind and the parameter it shows.
class SchedulableField {
  COREBRIX_LIVE_COUNT(SchedulableField)
 public:
  SchedulableField() = default;
  SchedulableField(int32_t fieldType, int64_t parameterId)
      : m_fieldType(fieldType), m_parameterId(parameterId) {}
  SchedulableField(const SchedulableField&) = default;
  ~SchedulableField();

  // The copy constructor is public too; this form is for callers that need a separately owned heap
  // object. Changing or deleting either object leaves the other as it was.
  Owner<SchedulableField> copy() const { return Owner<SchedulableField>(new SchedulableField(*this)); }

  int32_t getFieldType() const noexcept { return m_fieldType; }
  int64_t getParameterId() const noexcept { return m_parameterId; }
  // Two fields are equal when both kind and parameter match: (1, 7) equals (1, 7) but not (2, 7).
  // Two default-constructed fields compare equal, since both hold kind 0 and parameter -1. A
  // member added to the class has to be compared here as well if it is part of the field's
  // identity.
  friend bool operator==(const SchedulableField& a, const SchedulableField& b) noexcept {
    return a.m_fieldType == b.m_fieldType && a.m_parameterId == b.m_parameterId;
  }

 private:
  int32_t m_fieldType = 0;
  // Starts at -1 rather than 0, so an object whose parameter was never given differs from one
  // built with parameter id 0.
  int64_t m_parameterId = -1;
};

// A filter of a schedule: the field, the test and the value compared with.
class ScheduleFilter {
  COREBRIX_LIVE_COUNT(ScheduleFilter)
 public:
  ScheduleFilter() = default;
  // The filter only records the test. The filter type is a plain integer stored unchecked, and the
  // comparison value is numeric, so code applying the filter must interpret both.
  ScheduleFilter(ScheduleFieldId fieldId, int32_t filterType, double value)
      : m_fieldId(fieldId), m_filterType(filterType), m_value(value) {}
  ScheduleFilter(const ScheduleFilter&) = default;
  ~ScheduleFilter();
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  // The new expression is inside the class, so it uses the class's own operator new, and deleting
  // the result as a ScheduleFilter uses the matching operator delete.
  Owner<ScheduleFilter> copy() const { return Owner<ScheduleFilter>(new ScheduleFilter(*this)); }

  ScheduleFieldId getFieldId() const noexcept { return m_fieldId; }
  int32_t getFilterType() const noexcept { return m_filterType; }
  double getValue() const noexcept { return m_value; }

 private:
  ScheduleFieldId m_fieldId;
  int32_t m_filterType = 0;
  double m_value = 0.0;
};

// A field a schedule sorts or groups by, and the order.
class ScheduleSortGroupField {
  COREBRIX_LIVE_COUNT(ScheduleSortGroupField)
 public:
  ScheduleSortGroupField() = default;
  // The direction belongs to this entry alone, so entries for different fields can sort in
  // opposite directions.
  ScheduleSortGroupField(ScheduleFieldId fieldId, bool ascending)
      : m_fieldId(fieldId), m_ascending(ascending) {}
  ScheduleSortGroupField(const ScheduleSortGroupField&) = default;
  ~ScheduleSortGroupField();
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  Owner<ScheduleSortGroupField> copy() const {
    return Owner<ScheduleSortGroupField>(new ScheduleSortGroupField(*this));
  }

  ScheduleFieldId getFieldId() const noexcept { return m_fieldId; }
  bool getAscending() const noexcept { return m_ascending; }

 private:
  ScheduleFieldId m_fieldId;
  bool m_ascending = true;
};

// The heights of a schedule's title, header and body rows where it is placed on a sheet.
class ScheduleHeightsOnSheet : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(ScheduleHeightsOnSheet)
 public:
  ScheduleHeightsOnSheet() = default;
  // Title height comes first, then the height of a body row. Both are doubles, so the compiler
  // cannot catch a swap.
  ScheduleHeightsOnSheet(double titleHeight, double bodyRowHeight)
      : m_titleHeight(titleHeight), m_bodyRowHeight(bodyRowHeight) {}
  ScheduleHeightsOnSheet(const ScheduleHeightsOnSheet&) = default;
  ~ScheduleHeightsOnSheet();

  double getTitleHeight() const noexcept { return m_titleHeight; }
  double getBodyRowHeight() const noexcept { return m_bodyRowHeight; }

 private:
  double m_titleHeight = 0.0;
  double m_bodyRowHeight = 0.0;
};

// How a schedule is exported as text: field and text delimiters.
class ViewScheduleExportOptions {
  COREBRIX_LIVE_COUNT(ViewScheduleExportOptions)
 public:
  ViewScheduleExportOptions() = default;
  // Both arguments have the same type, so order matters: the delimiter between fields first, then
  // the text qualifier. Neither string is checked for length or for being different from the
  // other.
  ViewScheduleExportOptions(AString fieldDelimiter, AString textQualifier)
      : m_fieldDelimiter(std::move(fieldDelimiter)), m_textQualifier(std::move(textQualifier)) {}
  ViewScheduleExportOptions(const ViewScheduleExportOptions&) = default;
  ~ViewScheduleExportOptions();

  const AString& getFieldDelimiter() const noexcept { return m_fieldDelimiter; }
  const AString& getTextQualifier() const noexcept { return m_textQualifier; }

 private:
  AString m_fieldDelimiter;
  AString m_textQualifier;
};

// The data an add-in's custom field holds for a schedule.
class CustomFieldData : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(CustomFieldData)
 public:
  CustomFieldData() = default;
  // The row count is whatever the caller states; no rows are stored here to check it against.
  CustomFieldData(int32_t rowCount, AString serverName)
      : m_rowCount(rowCount), m_serverName(std::move(serverName)) {}
  CustomFieldData(const CustomFieldData&) = default;
  ~CustomFieldData();
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }

  int32_t getRowCount() const noexcept { return m_rowCount; }
  const AString& getServerName() const noexcept { return m_serverName; }

 private:
  int32_t m_rowCount = 0;
  AString m_serverName;
};

// What a custom field is: its name and description.
class CustomFieldInformation {
  COREBRIX_LIVE_COUNT(CustomFieldInformation)
 public:
  CustomFieldInformation() = default;
  CustomFieldInformation(AString name, AString description)
      : m_name(std::move(name)), m_description(std::move(description)) {}
  CustomFieldInformation(const CustomFieldInformation&) = default;
  ~CustomFieldInformation();

  Owner<CustomFieldInformation> copy() const {
    return Owner<CustomFieldInformation>(new CustomFieldInformation(*this));
  }

  const AString& getName() const noexcept { return m_name; }
  const AString& getDescription() const noexcept { return m_description; }

 private:
  AString m_name;
  AString m_description;
};

// What a custom field needs of each row: the parameters it reads.
class CustomFieldNecessaryData {
  COREBRIX_LIVE_COUNT(CustomFieldNecessaryData)
 public:
  CustomFieldNecessaryData() = default;
  // Explicit, so a bare vector of ids is not silently accepted where this type is expected. Order
  // and duplicates are kept as passed.
  explicit CustomFieldNecessaryData(std::vector<int64_t> parameterIds)
      : m_parameterIds(std::move(parameterIds)) {}
  CustomFieldNecessaryData(const CustomFieldNecessaryData&) = default;
  ~CustomFieldNecessaryData();

  Owner<CustomFieldNecessaryData> copy() const {
    return Owner<CustomFieldNecessaryData>(new CustomFieldNecessaryData(*this));
  }

  const std::vector<int64_t>& getParameterIds() const noexcept { return m_parameterIds; }

 private:
  std::vector<int64_t> m_parameterIds;
};

// One value of a custom field.
class CustomFieldValue {
  COREBRIX_LIVE_COUNT(CustomFieldValue)
 public:
  CustomFieldValue() = default;
  // Text and number are stored independently and neither is derived from the other. A caller that
  // changes how the number is formatted must supply matching text itself.
  CustomFieldValue(AString text, double number) : m_text(std::move(text)), m_number(number) {}
  CustomFieldValue(const CustomFieldValue&) = default;
  ~CustomFieldValue();

  Owner<CustomFieldValue> copy() const { return Owner<CustomFieldValue>(new CustomFieldValue(*this)); }

  const AString& getText() const noexcept { return m_text; }
  double getNumber() const noexcept { return m_number; }

 private:
  AString m_text;
  double m_number = 0.0;
};

// How a custom field's cell is drawn: its colour.
class CustomFieldGraphics {
  COREBRIX_LIVE_COUNT(CustomFieldGraphics)
 public:
  CustomFieldGraphics() = default;
  // Explicit, so a colour does not convert to a graphics object by accident.
  explicit CustomFieldGraphics(AColor color) : m_color(color) {}
  CustomFieldGraphics(const CustomFieldGraphics&) = default;
  ~CustomFieldGraphics();

  Owner<CustomFieldGraphics> copy() const {
    return Owner<CustomFieldGraphics>(new CustomFieldGraphics(*this));
  }

  AColor getColor() const noexcept { return m_color; }

 private:
  AColor m_color;
};

// The data of one row that a custom field computes its value from.
class CustomFieldOneRowData : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(CustomFieldOneRowData)
 public:
  CustomFieldOneRowData() = default;
  CustomFieldOneRowData(ElementId elementId, int32_t rowIndex)
      : m_elementId(elementId), m_rowIndex(rowIndex) {}
  CustomFieldOneRowData(const CustomFieldOneRowData&) = default;
  ~CustomFieldOneRowData();

  ElementId getElementId() const noexcept { return m_elementId; }
  int32_t getRowIndex() const noexcept { return m_rowIndex; }

 private:
  ElementId m_elementId;
  // Starts at -1 so that a default object is not mistaken for one describing row 0.
  int32_t m_rowIndex = -1;
};
