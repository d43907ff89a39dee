#include <zarpodb/DBView.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>

A_DEFINE_RUNTIME_CLASS(Element, AObject);
A_DEFINE_RUNTIME_CLASS(ElementType, Element);
A_DEFINE_RUNTIME_CLASS(DBView, Element);

Element::~Element() = default;
ElementType::~ElementType() = default;
DBView::~DBView() = default;
