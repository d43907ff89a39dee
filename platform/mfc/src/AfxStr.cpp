/*
 * Implements a copy-on-write wide string over malloc'ed blocks. A string points straight at its
 * characters, and the header just before them carries length, capacity, sharer count and manager.
 * Copying only adds a sharer; writers work in place when the block is neither static nor shared,
 * and otherwise move to another block. When a block is replaced, the new one is obtained first, so
 * a failed allocation leaves the string as it was.
 */
#include <mfc/AfxStr.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>
#include <new>

namespace {

constinit std::atomic<int64_t> g_liveBlocks{0};

// Bytes for a block of nAllocLength characters plus the NUL; 0 when it cannot be represented.
size_t blockBytes(int nAllocLength, int nCharSize) noexcept {
  if (nAllocLength < 0 || nCharSize <= 0) return 0;
  // Widened before adding, since INT_MAX + 1 would overflow an int.
  const uint64_t chars = uint64_t(nAllocLength) + 1;
  // Dividing the limit tests the size without performing the multiplication that might wrap.
  if (chars > (std::numeric_limits<size_t>::max() - sizeof(CStringData)) / uint64_t(nCharSize)) return 0;
  return sizeof(CStringData) + size_t(chars * uint64_t(nCharSize));
}

class DefaultStringMgr final : public IAtlStringMgr {
 public:
  constexpr DefaultStringMgr() noexcept = default;

  CStringData* Allocate(int nAllocLength, int nCharSize) noexcept override {
    const size_t bytes = blockBytes(nAllocLength, nCharSize);
    if (bytes == 0) return nullptr;
    void* raw = std::malloc(bytes);
    if (!raw) return nullptr;
    auto* data = ::new (raw) CStringData{this, 0, nAllocLength, 1};
    std::memset(data->data(), 0, size_t(nCharSize));
    g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return data;
  }

  void Free(CStringData* pData) noexcept override {
    pData->~CStringData();
    std::free(pData);
    g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  }

  // The new block is filled before the old one is destroyed, so failure returns null with pData
  // intact. One block replaces another, so g_liveBlocks does not change.
  CStringData* Reallocate(CStringData* pData, int nAllocLength, int nCharSize) noexcept override {
    const size_t bytes = blockBytes(nAllocLength, nCharSize);
    if (bytes == 0) return nullptr;
    void* raw = std::malloc(bytes);
    if (!raw) return nullptr;
    // A smaller capacity cuts the text to fit.
    const int keep = pData->nDataLength < nAllocLength ? pData->nDataLength : nAllocLength;
    auto* data =
        ::new (raw) CStringData{this, keep, nAllocLength, pData->nRefs.load(std::memory_order_relaxed)};
    std::memcpy(data->data(), pData->data(), size_t(keep) * size_t(nCharSize));
    std::memset(static_cast<char*>(data->data()) + size_t(keep) * size_t(nCharSize), 0, size_t(nCharSize));
    pData->~CStringData();
    std::free(pData);
    return data;
  }

  CStringData* GetNilString() noexcept override;
};

// Constant initialization here and for g_nil lets CStringW objects in other translation units be
// constructed during static initialization, whatever the order.
constinit DefaultStringMgr g_stringMgr;

// The empty string every manager-less string starts as; static, never counted or freed.
struct NilBlock {
  // Must come directly before nul: data() returns the address just past the header, and that is
  // where an empty string's terminator has to be.
  CStringData header;
  wchar_t nul[1];
};
constinit NilBlock g_nil{{&g_stringMgr, 0, 0, -1}, {L'\0'}};

CStringData* DefaultStringMgr::GetNilString() noexcept {
  return &g_nil.header;
}

}  // namespace

void CStringData::AddRef() noexcept {
  // Relaxed order is enough because the caller already reaches the block through a live reference,
  // so it cannot be freed meanwhile.
  if (!IsStatic()) nRefs.fetch_add(1, std::memory_order_relaxed);
}

void CStringData::Release() noexcept {
  if (IsStatic()) return;
  // fetch_sub returns the earlier count, so 1 means this was the last sharer. The acquire-release
  // order makes the other sharers' accesses happen before the free.
  if (nRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) pStringMgr->Free(this);
}

IAtlStringMgr* AfxGetStringManager() noexcept {
  return &g_stringMgr;
}

int64_t AfxLiveStringBlocks() noexcept {
  return g_liveBlocks.load(std::memory_order_relaxed);
}

CStringW::CStringW() noexcept {
  Attach(AfxGetStringManager()->GetNilString());
}

CStringW::CStringW(IAtlStringMgr* pStringMgr) noexcept {
  Attach((pStringMgr ? pStringMgr : AfxGetStringManager())->GetNilString());
}

// Delegating first attaches the nil block, whose header the assignment reads to find the manager.
CStringW::CStringW(const wchar_t* psz) : CStringW() {
  *this = psz;
}

CStringW::CStringW(const wchar_t* pch, int nLength) : CStringW() {
  SetString(pch, nLength);
}

CStringW::CStringW(const CStringW& src) noexcept {
  CStringData* data = src.GetData();
  data->AddRef();
  Attach(data);
}

CStringW::CStringW(CStringW&& src) noexcept {
  CStringData* data = src.GetData();
  Attach(data);
  // The reference moves with the pointer, so no count changes, and the source keeps its manager.
  src.Attach(data->pStringMgr->GetNilString());
}

CStringW::~CStringW() {
  GetData()->Release();
}

CStringW& CStringW::operator=(const CStringW& src) noexcept {
  CStringData* newData = src.GetData();
  CStringData* oldData = GetData();
  // Strings that already share a block need nothing, which covers self-assignment as well.
  if (newData != oldData) {
    newData->AddRef();
    Attach(newData);
    oldData->Release();
  }
  return *this;
}

CStringW& CStringW::operator=(CStringW&& src) noexcept {
  if (this != &src) {
    CStringData* oldData = GetData();
    CStringData* newData = src.GetData();
    Attach(newData);
    src.Attach(newData->pStringMgr->GetNilString());
    oldData->Release();
  }
  return *this;
}

CStringW& CStringW::operator=(const wchar_t* psz) {
  if (!psz) {
    Empty();
    return *this;
  }
  const size_t length = std::wcslen(psz);
  if (length > size_t(std::numeric_limits<int>::max())) throw std::bad_alloc();
  SetString(psz, int(length));
  return *this;
}

void CStringW::Empty() noexcept {
  CStringData* oldData = GetData();
  if (oldData->IsStatic()) return;
  Attach(oldData->pStringMgr->GetNilString());
  oldData->Release();
}

void CStringW::SetString(const wchar_t* pch, int nLength) {
  if (nLength <= 0 || !pch) {
    Empty();
    return;
  }
  CStringData* oldData = GetData();
  // Another sharer would see an in-place write, so only a private block with enough room is
  // reused.
  if (!oldData->IsStatic() && !oldData->IsShared() && oldData->nAllocLength >= nLength) {
    // pch may point into this very buffer.
    std::memmove(m_pszData, pch, size_t(nLength) * sizeof(wchar_t));
    m_pszData[nLength] = L'\0';
    oldData->nDataLength = nLength;
    return;
  }
  CStringData* newData = oldData->pStringMgr->Allocate(nLength, sizeof(wchar_t));
  if (!newData) throw std::bad_alloc();
  auto* chars = static_cast<wchar_t*>(newData->data());
  std::memcpy(chars, pch, size_t(nLength) * sizeof(wchar_t));
  chars[nLength] = L'\0';
  newData->nDataLength = nLength;
  Attach(newData);
  // Released only after the copy, since pch may point into the old block.
  oldData->Release();
}

wchar_t* CStringW::PrepareWrite(int nLength, bool keep) {
  CStringData* oldData = GetData();
  const int length = oldData->nDataLength;
  // When the text is kept, a smaller request is raised to the current length so that it still
  // fits.
  if (nLength < length && keep) nLength = length;
  if (!oldData->IsStatic() && !oldData->IsShared()) {
    if (oldData->nAllocLength >= nLength) return m_pszData;
    // Grow by half at least, so a string built piece by piece reallocates rarely.
    int64_t grown = int64_t(oldData->nAllocLength) + oldData->nAllocLength / 2;
    // Capacity 10 asked for 11 grows to 15; asked for 40 it grows to 40.
    if (grown < nLength) grown = nLength;
    // The 64-bit sum can exceed int for very large strings; the exact request is used then.
    if (grown > std::numeric_limits<int>::max() - 1) grown = nLength;
    CStringData* newData = oldData->pStringMgr->Reallocate(oldData, int(grown), sizeof(wchar_t));
    if (!newData) throw std::bad_alloc();
    Attach(newData);
    return m_pszData;
  }
  CStringData* newData = oldData->pStringMgr->Allocate(nLength, sizeof(wchar_t));
  if (!newData) throw std::bad_alloc();
  auto* chars = static_cast<wchar_t*>(newData->data());
  if (keep) {
    // Length + 1 brings the terminator along, also when the source is the nil block.
    std::memcpy(chars, m_pszData, size_t(length + 1) * sizeof(wchar_t));
    newData->nDataLength = length;
  }
  Attach(newData);
  oldData->Release();
  return m_pszData;
}

wchar_t* CStringW::GetBuffer(int nMinBufferLength) {
  // Even a request for 0 on a nil string allocates a private block, because the caller may write
  // to the result and the nil block is shared by empty strings.
  return PrepareWrite(nMinBufferLength < 0 ? 0 : nMinBufferLength, true);
}

void CStringW::ReleaseBuffer(int nNewLength) noexcept {
  CStringData* data = GetData();
  // Writing a terminator or length here would alter the shared nil block.
  if (data->IsStatic()) return;
  if (nNewLength < 0) {
    nNewLength = 0;
    while (nNewLength < data->nAllocLength && m_pszData[nNewLength] != L'\0') ++nNewLength;
  }
  // Index nAllocLength is still valid for the terminator, as blocks have room for one character
  // beyond their capacity.
  if (nNewLength > data->nAllocLength) nNewLength = data->nAllocLength;
  data->nDataLength = nNewLength;
  m_pszData[nNewLength] = L'\0';
}
