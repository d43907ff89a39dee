#pragma once
// The application object: at most one exists at a time, and getApplication_() answers it (or
// null) on any thread. It owns the discarded-objects hospice and the open documents.
//
// Destroy it only when no finalizer is between reading getApplication_() and handing an object
// to its hospice (tests call clr::GC::WaitForPendingFinalizers() first): that hand-over reads
// the application without a lock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <basekit/AString.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DiscardedObjectsHospice.h>

class ZarpoApplication {
 public:
  static ZarpoApplication* getApplication_() noexcept {
    return s_pApplication.load(std::memory_order_acquire);
  }
  // Throws std::logic_error while another application exists.
  static std::unique_ptr<ZarpoApplication> create(
      int32_t hospiceCapacity = DiscardedObjectsHospice::kDefaultCapacity);

  ZarpoApplication(const ZarpoApplication&) = delete;
  ZarpoApplication& operator=(const ZarpoApplication&) = delete;
  // getApplication_() is null from the start of this; then the documents close and the hospice
  // destroys what it still holds.
  ~ZarpoApplication();

  DiscardedObjectsHospice& getDiscardedObjectsHospice() noexcept { return m_hospice; }

  // A new open document owned by the application.
  ADocument* newDocument(const AString& title = AString());
  // Closes (destroys) one of the application's documents; false for any other pointer.
  bool closeDocument(ADocument* document);
  int32_t getDocumentCount() const noexcept { return static_cast<int32_t>(m_documents.size()); }
  // Null outside 0 .. getDocumentCount() - 1.
  ADocument* getDocument(int32_t index) const noexcept;

 private:
  explicit ZarpoApplication(int32_t hospiceCapacity);

  DiscardedObjectsHospice m_hospice;  // declared first: destroyed after the documents
  std::vector<std::unique_ptr<ADocument>> m_documents;

  static std::atomic<ZarpoApplication*> s_pApplication;
};
