/*
 * Creates, registers and destroys the one application and manages the documents it owns. create()
 * claims the slot and then publishes the pointer. Destruction withdraws the pointer, waits for the
 * hand-offs in flight, frees the slot and only then closes the documents, newest first.
 */
#include <zarpodb/ZarpoApplication.h>

#include <algorithm>
#include <stdexcept>

std::atomic<ZarpoApplication*> ZarpoApplication::s_pApplication{nullptr};
std::atomic<uint32_t> ZarpoApplication::s_handOffs{0};
std::atomic<bool> ZarpoApplication::s_slotTaken{false};

ZarpoApplication::ZarpoApplication(int32_t hospiceCapacity) : m_hospice(hospiceCapacity) {}

std::unique_ptr<ZarpoApplication> ZarpoApplication::create(int32_t hospiceCapacity) {
  // Built before the slot is claimed, so a constructor that throws, as for a negative capacity,
  // leaves the slot free.
  std::unique_ptr<ZarpoApplication> app(new ZarpoApplication(hospiceCapacity));
  if (s_slotTaken.exchange(true, std::memory_order_acq_rel))
    throw std::logic_error("ZarpoApplication::create: an application already exists");
  s_pApplication.store(app.get(), std::memory_order_seq_cst);
  return app;
}

void ZarpoApplication::leave() noexcept {
  // fetch_sub gives the count before the subtraction: 1 means the last hand-off has ended and the
  // waiting destructor must be woken.
  if (s_handOffs.fetch_sub(1, std::memory_order_seq_cst) == 1) s_handOffs.notify_all();
}

ZarpoApplication::~ZarpoApplication() {
  // Only the registered application unregisters: a refused create() destroys an unregistered one.
  ZarpoApplication* self = this;
  if (s_pApplication.compare_exchange_strong(self, nullptr, std::memory_order_seq_cst)) {
    // wait() may return with the count changed but still above zero, so it is loaded afresh each
    // round.
    for (uint32_t inFlight; (inFlight = s_handOffs.load(std::memory_order_seq_cst)) != 0;)
      s_handOffs.wait(inFlight, std::memory_order_seq_cst);
    s_slotTaken.store(false, std::memory_order_release);
  }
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
  // Compares addresses without reading through document, so null simply gives false.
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
