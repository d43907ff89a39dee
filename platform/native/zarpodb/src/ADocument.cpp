/*
 * Keeps a document's elements in a map keyed by id, which owns them. Adding an element takes the
 * next id from a counter and writes that id and the document into the element. Lookups and
 * addElement() itself leave ownership here, so a pointer from getElement() is good only until its
 * element is deleted.
 */
#include <zarpodb/ADocument.h>

#include <stdexcept>

#include <zarpodb/FaultInjection.h>

A_DEFINE_RUNTIME_CLASS(ADocument, AObject);

ADocument::ADocument(AString title, int64_t firstElementId)
    : m_title(std::move(title)), m_nextElementId(firstElementId) {}

ADocument::~ADocument() {
  // One at a time, out of the map first: an element's destructor may still look the others up.
  while (!m_elements.empty()) {
    auto last = std::prev(m_elements.end());
    std::unique_ptr<Element> element = std::move(last->second);
    m_elements.erase(last);
  }
}

Element* ADocument::getElement(ElementId id) const {
  FaultInjector::consult("ADocument::getElement");
  auto it = m_elements.find(id.asInt64());
  return it == m_elements.end() ? nullptr : it->second.get();
}

ElementId ADocument::addElement(std::unique_ptr<Element> element) {
  FaultInjector::consult("ADocument::addElement");
  if (!element) throw std::invalid_argument("ADocument::addElement: null element");
  const ElementId id(m_nextElementId);
  Element* p = element.get();
  m_elements.emplace(id.asInt64(), std::move(element));
  // Moved on only after the insert has succeeded, so a throw there uses up no id. From 100, two
  // adds give 100 and 101.
  ++m_nextElementId;
  p->m_id = id;
  p->m_pDocument = this;
  return id;
}

bool ADocument::deleteElement(ElementId id) {
  FaultInjector::consult("ADocument::deleteElement");
  auto it = m_elements.find(id.asInt64());
  if (it == m_elements.end()) return false;
  std::unique_ptr<Element> element = std::move(it->second);
  // Erased before the element dies on return, so its destructor cannot find itself by id.
  m_elements.erase(it);
  return true;
}

std::vector<ElementId> ADocument::getElementIds() const {
  std::vector<ElementId> ids;
  ids.reserve(m_elements.size());
  for (const auto& [id, element] : m_elements) ids.push_back(ElementId(id));
  return ids;
}
