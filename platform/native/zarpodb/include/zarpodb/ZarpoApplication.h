#pragma once
// The application object: at most one exists at a time, and getApplication_() answers it (or
// null) on any thread. It owns the discarded-objects hospice and the open documents.
//
// Finalizers hand objects to its hospice inside a HandOff, which its destruction waits for, so
// destroying it while finalizers run is safe: a hand-off that starts once destruction has begun
// finds no application and takes the no-application path. Waiting for pending finalizers
// before destroying it (clr::GC::WaitForPendingFinalizers()) only makes the outcome
// deterministic: what was dropped before then reaches this hospice.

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
  // getApplication_() is null from the start of this; it then waits for the hand-offs in
  // flight, the documents close and the hospice destroys what it still holds.
  ~ZarpoApplication();

  DiscardedObjectsHospice& getDiscardedObjectsHospice() noexcept { return m_hospice; }

  // Keeps the application it answers from being destroyed until it ends. application() is
  // null when there is none, or when its destruction has begun. No lock: two atomic updates of
  // one counter and two loads of the application pointer.
  class HandOff {
   public:
    HandOff() noexcept : m_app(enter()) {}
    ~HandOff() {
      if (m_app) leave();
    }
    HandOff(const HandOff&) = delete;
    HandOff& operator=(const HandOff&) = delete;
    ZarpoApplication* application() const noexcept { return m_app; }

   private:
    ZarpoApplication* m_app;
  };

  // A new open document owned by the application.
  ADocument* newDocument(const AString& title = AString());
  // Closes (destroys) one of the application's documents; false for any other pointer.
  bool closeDocument(ADocument* document);
  int32_t getDocumentCount() const noexcept { return static_cast<int32_t>(m_documents.size()); }
  // Null outside 0 .. getDocumentCount() - 1.
  ADocument* getDocument(int32_t index) const noexcept;

 private:
  explicit ZarpoApplication(int32_t hospiceCapacity);

  // Counted before the application is read again: destruction clears the pointer and then
  // waits for the count to fall to zero, so either the hand-off sees null or destruction sees
  // it counted (both sides sequentially consistent). A thread that read the pointer before it
  // was cleared may still count once, and leaves again at once; nothing new counts after, so
  // the wait ends.
  static ZarpoApplication* enter() noexcept {
    if (!s_pApplication.load(std::memory_order_acquire)) return nullptr;
    s_handOffs.fetch_add(1, std::memory_order_seq_cst);
    if (ZarpoApplication* app = s_pApplication.load(std::memory_order_seq_cst)) return app;
    leave();
    return nullptr;
  }
  static void leave() noexcept;

  DiscardedObjectsHospice m_hospice;  // declared first: destroyed after the documents
  std::vector<std::unique_ptr<ADocument>> m_documents;

  static std::atomic<ZarpoApplication*> s_pApplication;
  // Hand-offs in flight, to whichever application.
  static std::atomic<uint32_t> s_handOffs;
  // True from a successful create() until its application's destruction has waited for the
  // hand-offs in flight: no second application exists meanwhile, so that wait cannot be
  // prolonged by hand-offs to a successor.
  static std::atomic<bool> s_slotTaken;
};
