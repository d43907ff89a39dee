#include <zarpodb/ZarpoApplication.h>

#include <algorithm>
#include <stdexcept>

std::atomic<ZarpoApplication*> ZarpoApplication::s_pApplication{nullptr};

ZarpoApplication::ZarpoApplication(int32_t hospiceCapacity) : m_hospice(hospiceCapacity) {}

std::unique_ptr<ZarpoApplication> ZarpoApplication::create(int32_t hospiceCapacity) {
  std::unique_ptr<ZarpoApplication> app(new ZarpoApplication(hospiceCapacity));
  ZarpoApplication* expected = nullptr;
  if (!s_pApplication.compare_exchange_strong(expected, app.get(), std::memory_order_acq_rel))
    throw std::logic_error("ZarpoApplication::create: an application already exists");
  return app;
}

ZarpoApplication::~ZarpoApplication() {
  // Only the registered application unregisters: a refused create() destroys an unregistered one.
  ZarpoApplication* self = this;
  s_pApplication.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
  while (!m_documents.empty()) {
    std::unique_ptr<ADocument> closing = std::move(m_documents.back());
    m_documents.pop_back();
  }
}

ADocument* ZarpoApplication::newDocument(const AString& title) {
  m_documents.push_back(std::make_unique<ADocument>(title));
  return m_documents.back().get();
}

bool ZarpoApplication::closeDocument(ADocument* document) {
  auto it = std::find_if(m_documents.begin(), m_documents.end(),
                         [document](const std::unique_ptr<ADocument>& d) { return d.get() == document; });
  if (it == m_documents.end()) return false;
  std::unique_ptr<ADocument> closing = std::move(*it);
  m_documents.erase(it);
  return true;
}

ADocument* ZarpoApplication::getDocument(int32_t index) const noexcept {
  if (index < 0 || index >= getDocumentCount()) return nullptr;
  return m_documents[static_cast<std::size_t>(index)].get();
}
