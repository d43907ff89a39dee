/*
 * Holds the destructors and copy functions of support classes such as type ids, format, import and
 * table cell options, and registers Viewport as an element class. Copies come in two forms, both
 * made by the copy constructor: copy() hands back an Owner, while __cloneForAPIOnly() returns a
 * raw pointer.
 */
#include <corebrixdb/ApiSupport.h>

A_DEFINE_RUNTIME_CLASS(Viewport, Element);

PlexaTypeId::~PlexaTypeId() = default;
// The Owner takes the new object at once, so ownership is explicit in the return type.
Owner<PlexaTypeId> PlexaTypeId::copy() const {
  return Owner<PlexaTypeId>(new PlexaTypeId(*this));
}

FormatOptions::~FormatOptions() = default;
Owner<FormatOptions> FormatOptions::copy() const {
  return Owner<FormatOptions>(new FormatOptions(*this));
}

CopyPasteOptions::~CopyPasteOptions() = default;
ExternalResourceReference::~ExternalResourceReference() = default;
Viewport::~Viewport() = default;

TableCellStyle::~TableCellStyle() = default;
// No Owner here: the receiver of the raw pointer has to release the copy.
TableCellStyle* TableCellStyle::__cloneForAPIOnly() const {
  return new TableCellStyle(*this);
}

TableCellCombinedParameterData::~TableCellCombinedParameterData() = default;
TableCellCombinedParameterData* TableCellCombinedParameterData::__cloneForAPIOnly() const {
  return new TableCellCombinedParameterData(*this);
}

DGNImportOptions::~DGNImportOptions() = default;
DWGImportOptions::~DWGImportOptions() = default;
ImportOptions3DM::~ImportOptions3DM() = default;
OBJImportOptions::~OBJImportOptions() = default;
SATImportOptions::~SATImportOptions() = default;
SKPImportOptions::~SKPImportOptions() = default;
STEPImportOptions::~STEPImportOptions() = default;
STLImportOptions::~STLImportOptions() = default;

ScheduleItem::~ScheduleItem() = default;
LinkLoadResult::~LinkLoadResult() = default;
