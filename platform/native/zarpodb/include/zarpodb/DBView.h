#pragma once
// A view of a document: an element with a name.

#include <utility>

#include <basekit/AString.h>
#include <zarpodb/Element.h>

class DBView : public Element {
  A_DECLARE_RUNTIME_CLASS(DBView)
 public:
  explicit DBView(AString name = AString()) : m_name(std::move(name)) {}
  ~DBView() override;

  const AString& getName() const noexcept { return m_name; }
  void setName(const AString& name) { m_name = name; }

 private:
  AString m_name;
};
