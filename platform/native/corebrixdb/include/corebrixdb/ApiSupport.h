#pragma once
// Value and option classes that the managed libraries hand around: type ids, number formats,
// read-only document access, copy-paste and import options, external resources, viewports,
// table cell styles, schedule items and link load results. Each counts its live instances, so
// the proxies that own one can be checked for releasing it exactly once.

#include <cstdint>
#include <utility>

#include <Owner.h>
#include <basekit/AString.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <zarpodb/Element.h>

class ADocument;

// Identifies a unit, a spec or another typed entity by a versioned text ("zarpo.unit:meters-1.0");
// the empty id names nothing.
class PlexaTypeId {
  COREBRIX_LIVE_COUNT(PlexaTypeId)
 public:
  PlexaTypeId() = default;
  explicit PlexaTypeId(AString typeId) : m_typeId(std::move(typeId)) {}
  PlexaTypeId(const PlexaTypeId&) = default;
  PlexaTypeId& operator=(const PlexaTypeId&) = default;
  ~PlexaTypeId();

  const AString& getTypeId() const noexcept { return m_typeId; }
  bool empty() const noexcept { return m_typeId.empty(); }
  Owner<PlexaTypeId> copy() const;
  friend bool operator==(const PlexaTypeId& a, const PlexaTypeId& b) { return a.m_typeId == b.m_typeId; }

 private:
  AString m_typeId;
};

// How a value of some spec is shown: the document's default, or a unit and a rounding.
class FormatOptions {
  COREBRIX_LIVE_COUNT(FormatOptions)
 public:
  FormatOptions() = default;
  FormatOptions(PlexaTypeId unitTypeId, double accuracy)
      : m_useDefault(false), m_unitTypeId(std::move(unitTypeId)), m_accuracy(accuracy) {}
  FormatOptions(const FormatOptions&) = default;
  FormatOptions& operator=(const FormatOptions&) = default;
  ~FormatOptions();

  bool getUseDefault() const noexcept { return m_useDefault; }
  void setUseDefault(bool useDefault) noexcept { m_useDefault = useDefault; }
  const PlexaTypeId& getUnitTypeId() const noexcept { return m_unitTypeId; }
  void setUnitTypeId(const PlexaTypeId& unitTypeId) { m_unitTypeId = unitTypeId; }
  double getAccuracy() const noexcept { return m_accuracy; }
  void setAccuracy(double accuracy) noexcept { m_accuracy = accuracy; }
  Owner<FormatOptions> copy() const;

 private:
  bool m_useDefault = true;
  PlexaTypeId m_unitTypeId;
  double m_accuracy = 0.01;
};

// Read-only access to a document, for queries that must not change it.
class ControlledConstDocAccess {
 public:
  explicit ControlledConstDocAccess(const ADocument& document) noexcept : m_pDocument(&document) {}

  const ADocument& getDocument() const noexcept { return *m_pDocument; }

 private:
  const ADocument* m_pDocument;
};

// How pasted elements whose types already exist in the target document are treated.
struct DuplicateTypeAction {
  enum Enum : int32_t { Abort = 0, UseDestinationTypes = 1 };
};

class CopyPasteOptions {
  COREBRIX_LIVE_COUNT(CopyPasteOptions)
 public:
  CopyPasteOptions() = default;
  ~CopyPasteOptions();

  DuplicateTypeAction::Enum getDuplicateTypeAction() const noexcept { return m_action; }
  void setDuplicateTypeAction(DuplicateTypeAction::Enum action) noexcept { m_action = action; }

 private:
  DuplicateTypeAction::Enum m_action = DuplicateTypeAction::Abort;
};

// A resource that lives outside the document (a linked file, a keynote table), named by the
// server that provides it and its path there.
class ExternalResourceReference {
  COREBRIX_LIVE_COUNT(ExternalResourceReference)
 public:
  ExternalResourceReference() = default;
  ExternalResourceReference(const GUID& serverId, AString path)
      : m_serverId(serverId), m_path(std::move(path)) {}
  ExternalResourceReference(const ExternalResourceReference&) = default;
  ~ExternalResourceReference();

  const GUID& getServerId() const noexcept { return m_serverId; }
  const AString& getInSessionPath() const noexcept { return m_path; }

 private:
  GUID m_serverId{};
  AString m_path;
};

// A view placed on a sheet.
class Viewport : public Element {
  A_DECLARE_RUNTIME_CLASS(Viewport)
 public:
  Viewport() = default;
  Viewport(ElementId sheetId, ElementId viewId) noexcept : m_sheetId(sheetId), m_viewId(viewId) {}
  ~Viewport() override;

  ElementId getSheetId() const noexcept { return m_sheetId; }
  ElementId getViewId() const noexcept { return m_viewId; }

 private:
  ElementId m_sheetId;
  ElementId m_viewId;
};

// The look of a table cell. Proxies receive clones, never the table's own style.
class TableCellStyle {
  COREBRIX_LIVE_COUNT(TableCellStyle)
 public:
  TableCellStyle() = default;
  TableCellStyle(const TableCellStyle&) = default;
  TableCellStyle& operator=(const TableCellStyle&) = default;
  ~TableCellStyle();

  const AString& getFontName() const noexcept { return m_fontName; }
  void setFontName(const AString& fontName) { m_fontName = fontName; }
  double getTextSize() const noexcept { return m_textSize; }
  void setTextSize(double textSize) noexcept { m_textSize = textSize; }
  AColor getTextColor() const noexcept { return m_textColor; }
  void setTextColor(AColor color) noexcept { m_textColor = color; }
  // A new style equal to this one; the caller owns it.
  TableCellStyle* __cloneForAPIOnly() const;

 private:
  AString m_fontName;
  double m_textSize = 0.0078125;
  AColor m_textColor;
};

// One parameter of a cell that combines several: the parameter, its prefix, suffix and separator.
class TableCellCombinedParameterData {
  COREBRIX_LIVE_COUNT(TableCellCombinedParameterData)
 public:
  TableCellCombinedParameterData() = default;
  TableCellCombinedParameterData(const TableCellCombinedParameterData&) = default;
  TableCellCombinedParameterData& operator=(const TableCellCombinedParameterData&) = default;
  ~TableCellCombinedParameterData();

  ElementId getParamId() const noexcept { return m_paramId; }
  void setParamId(ElementId paramId) noexcept { m_paramId = paramId; }
  const AString& getPrefix() const noexcept { return m_prefix; }
  void setPrefix(const AString& prefix) { m_prefix = prefix; }
  const AString& getSuffix() const noexcept { return m_suffix; }
  void setSuffix(const AString& suffix) { m_suffix = suffix; }
  const AString& getSeparator() const noexcept { return m_separator; }
  void setSeparator(const AString& separator) { m_separator = separator; }
  // A new object equal to this one; the caller owns it.
  TableCellCombinedParameterData* __cloneForAPIOnly() const;

 private:
  ElementId m_paramId;
  AString m_prefix;
  AString m_suffix;
  AString m_separator;
};

// What every import of a foreign file format shares: where the import is placed and whether
// it lands in the current view only.
class ImportOptionsBase {
 public:
  double getScale() const noexcept { return m_scale; }
  void setScale(double scale) noexcept { m_scale = scale; }
  bool getThisViewOnly() const noexcept { return m_thisViewOnly; }
  void setThisViewOnly(bool thisViewOnly) noexcept { m_thisViewOnly = thisViewOnly; }

 protected:
  ImportOptionsBase() = default;
  ~ImportOptionsBase() = default;

 private:
  double m_scale = 1.0;
  bool m_thisViewOnly = false;
};

#define COREBRIX_IMPORT_OPTIONS(Cls)     \
  class Cls : public ImportOptionsBase { \
    COREBRIX_LIVE_COUNT(Cls)             \
   public:                               \
    Cls() = default;                     \
    ~Cls();                              \
  };
COREBRIX_IMPORT_OPTIONS(DGNImportOptions)
COREBRIX_IMPORT_OPTIONS(DWGImportOptions)
COREBRIX_IMPORT_OPTIONS(ImportOptions3DM)
COREBRIX_IMPORT_OPTIONS(OBJImportOptions)
COREBRIX_IMPORT_OPTIONS(SATImportOptions)
COREBRIX_IMPORT_OPTIONS(SKPImportOptions)
COREBRIX_IMPORT_OPTIONS(STEPImportOptions)
COREBRIX_IMPORT_OPTIONS(STLImportOptions)
#undef COREBRIX_IMPORT_OPTIONS

// One item of a schedule: the element it lists and its row.
class ScheduleItem {
  COREBRIX_LIVE_COUNT(ScheduleItem)
 public:
  ScheduleItem() = default;
  ScheduleItem(ElementId elementId, int32_t row) noexcept : m_elementId(elementId), m_row(row) {}
  ~ScheduleItem();

  ElementId getElementId() const noexcept { return m_elementId; }
  int32_t getRow() const noexcept { return m_row; }

 private:
  ElementId m_elementId;
  int32_t m_row = -1;
};

// The outcome of loading a link: the link type it loaded into and a result code (0: loaded).
class LinkLoadResult {
  COREBRIX_LIVE_COUNT(LinkLoadResult)
 public:
  LinkLoadResult() = default;
  LinkLoadResult(ElementId linkTypeId, int32_t resultCode) noexcept
      : m_linkTypeId(linkTypeId), m_resultCode(resultCode) {}
  ~LinkLoadResult();

  ElementId getLinkTypeId() const noexcept { return m_linkTypeId; }
  int32_t getResultCode() const noexcept { return m_resultCode; }

 private:
  ElementId m_linkTypeId;
  int32_t m_resultCode = 0;
};
