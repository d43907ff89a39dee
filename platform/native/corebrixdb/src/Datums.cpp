#include <corebrixdb/Datums.h>

A_DEFINE_RUNTIME_CLASS(DatumPlane, Element);
A_DEFINE_RUNTIME_CLASS(Level, DatumPlane);
A_DEFINE_RUNTIME_CLASS(Grid, DatumPlane);
A_DEFINE_RUNTIME_CLASS(RefPlane, DatumPlane);
A_DEFINE_RUNTIME_CLASS(GridChain, Element);
A_DEFINE_RUNTIME_CLASS(LineAndTextAttrSymbol, ElementType);
A_DEFINE_RUNTIME_CLASS(GridAttributes, LineAndTextAttrSymbol);
A_DEFINE_RUNTIME_CLASS(LevelAttributes, LineAndTextAttrSymbol);

DatumPlane::~DatumPlane() = default;
Level::~Level() = default;
Grid::~Grid() = default;
RefPlane::~RefPlane() = default;
GridChain::~GridChain() = default;
LineAndTextAttrSymbol::~LineAndTextAttrSymbol() = default;
GridAttributes::~GridAttributes() = default;
LevelAttributes::~LevelAttributes() = default;

A_DEFINE_RUNTIME_CLASS(LevelAssociationCell, AObject);
A_DEFINE_RUNTIME_CLASS(Leader, AObject);
LevelAssociationCell::~LevelAssociationCell() = default;
Leader::~Leader() = default;
