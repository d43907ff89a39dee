#pragma once
// A database document: it owns its elements and hands out their ids, increasing from the
// document's first id and never reused, so a stale id never finds a newer element. Objects that
// may outlive it watch it through a DocumentLink.

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <zarpodb/Element.h>

class ADocument : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(ADocument)
 public:
  using ElementMap = std::map<int64_t, std::unique_ptr<Element>>;

  // Iterates the elements in ascending id order, yielding Element*.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Element*;
    using difference_type = std::ptrdiff_t;
    using pointer = Element* const*;
    using reference = Element*;

    const_iterator() = default;
    Element* operator*() const { return m_it->second.get(); }
    const_iterator& operator++() {
      ++m_it;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++m_it;
      return old;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    friend class ADocument;
    explicit const_iterator(ElementMap::const_iterator it) : m_it(it) {}
    ElementMap::const_iterator m_it;
  };

  explicit ADocument(AString title = AString(), int64_t firstElementId = 1);
  ADocument(const ADocument&) = delete;
  ADocument& operator=(const ADocument&) = delete;
  // Deletes the elements, the most recent first.
  ~ADocument() override;

  const AString& getTitle() const noexcept { return m_title; }
  // The family a family document defines; a project document, as every one here, has none.
  ElementId getOwnerFamilyId() const noexcept { return ElementId(); }
  void setTitle(const AString& title) { m_title = title; }

  // Null for an id the document does not hold.
  Element* getElement(ElementId id) const;
  // Takes the element and gives it the next id, which it returns. Throws std::invalid_argument
  // for a null element.
  ElementId addElement(std::unique_ptr<Element> element);
  template <class T, class... Args>
  T* create(Args&&... args) {
    auto element = std::make_unique<T>(std::forward<Args>(args)...);
    T* p = element.get();
    addElement(std::move(element));
    return p;
  }
  // Destroys the element; false when the document does not hold the id. The element is out of
  // the document before its destructor runs.
  bool deleteElement(ElementId id);

  int32_t getElementCount() const noexcept { return static_cast<int32_t>(m_elements.size()); }
  std::vector<ElementId> getElementIds() const;
  const_iterator begin() const { return const_iterator(m_elements.begin()); }
  const_iterator end() const { return const_iterator(m_elements.end()); }

 private:
  AString m_title;
  int64_t m_nextElementId;
  ElementMap m_elements;
};

// A watch on a document: null once the document is gone (or when made without one).
class DocumentLink {
 public:
  DocumentLink() noexcept = default;
  explicit DocumentLink(ADocument* document)
      : m_link(document ? document->asReferenceableClass() : nullptr) {}

  ADocument* get() const noexcept { return static_cast<ADocument*>(m_link.ptr()); }

 private:
  ProxyLink m_link;
};
