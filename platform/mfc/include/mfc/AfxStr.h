#pragma once
// The class library's wide string: one pointer to NUL-terminated characters preceded by a
// CStringData header. Copies share the block (copy-on-write, atomic reference count), so a
// string may be copied on one thread while another copy is released on another. Memory comes
// from an IAtlStringMgr; the process's manager is AfxGetStringManager().

#include <atomic>
#include <cstdint>

class IAtlStringMgr;

struct CStringData {
  IAtlStringMgr* pStringMgr;  // the manager that allocated this block
  int nDataLength;            // characters, without the terminating NUL
  int nAllocLength;           // room for characters, without the terminating NUL
  std::atomic<long> nRefs;    // sharers; negative for the manager's static nil block

  void* data() noexcept { return this + 1; }
  const void* data() const noexcept { return this + 1; }
  bool IsShared() const noexcept { return nRefs.load(std::memory_order_acquire) > 1; }
  bool IsStatic() const noexcept { return nRefs.load(std::memory_order_relaxed) < 0; }
  void AddRef() noexcept;
  // Drops one sharer; the last one returns the block to its manager.
  void Release() noexcept;
};

class IAtlStringMgr {
 public:
  // A block with room for nAllocLength characters of nCharSize bytes plus a NUL, nRefs 1,
  // nDataLength 0; null when memory is exhausted.
  virtual CStringData* Allocate(int nAllocLength, int nCharSize) noexcept = 0;
  virtual void Free(CStringData* pData) noexcept = 0;
  // Grows an unshared block, keeping its characters; null (block untouched) on failure.
  virtual CStringData* Reallocate(CStringData* pData, int nAllocLength, int nCharSize) noexcept = 0;
  // The empty string's static block, never freed.
  virtual CStringData* GetNilString() noexcept = 0;

 protected:
  ~IAtlStringMgr() = default;
};

IAtlStringMgr* AfxGetStringManager() noexcept;

// Blocks the process's manager has handed out and not yet freed, for leak checks in tests.
int64_t AfxLiveStringBlocks() noexcept;

class CStringW {
 public:
  CStringW() noexcept;
  explicit CStringW(IAtlStringMgr* pStringMgr) noexcept;
  CStringW(const wchar_t* psz);
  CStringW(const wchar_t* pch, int nLength);
  CStringW(const CStringW& src) noexcept;
  // Leaves the source as the empty string.
  CStringW(CStringW&& src) noexcept;
  ~CStringW();

  CStringW& operator=(const CStringW& src) noexcept;
  CStringW& operator=(CStringW&& src) noexcept;
  // Assigns the characters up to the first NUL; a null pointer empties the string.
  CStringW& operator=(const wchar_t* psz);

  const wchar_t* GetString() const noexcept { return m_pszData; }
  int GetLength() const noexcept { return GetData()->nDataLength; }
  bool IsEmpty() const noexcept { return GetLength() == 0; }
  void Empty() noexcept;
  // Replaces the contents with nLength characters (embedded NULs kept).
  void SetString(const wchar_t* pch, int nLength);
  // An unshared buffer with room for at least nMinBufferLength characters, keeping the
  // current ones; ReleaseBuffer sets the length (-1: up to the first NUL).
  wchar_t* GetBuffer(int nMinBufferLength);
  void ReleaseBuffer(int nNewLength = -1) noexcept;
  IAtlStringMgr* GetManager() const noexcept { return GetData()->pStringMgr; }

 private:
  CStringData* GetData() const noexcept { return reinterpret_cast<CStringData*>(m_pszData) - 1; }
  void Attach(CStringData* pData) noexcept { m_pszData = static_cast<wchar_t*>(pData->data()); }
  // Makes the block unshared with room for nLength characters; may keep the characters.
  wchar_t* PrepareWrite(int nLength, bool keep);

  wchar_t* m_pszData;
};
