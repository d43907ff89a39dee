#pragma once
// Instance tracking for the template tests: every object gets an identity when constructed, and
// destroying an identity that is not alive (or never destroying one) is a failure.

#include <cstdint>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include <basekit/Allor.h>

class Tracker {
 public:
  static int64_t born();
  static void died(int64_t id);
  static int64_t live() { return static_cast<int64_t>(ids().size()); }
  // The next `n` copies succeed, the one after throws (negative: never).
  static void failCopyAfter(int n) { s_copiesBeforeFailure = n; }
  static void copying();

 private:
  static std::set<int64_t>& ids();
  static inline int64_t s_next = 0;
  static inline int s_copiesBeforeFailure = -1;
};

struct CopyFailure : std::runtime_error {
  CopyFailure() : std::runtime_error("copy failed") {}
};

// A class element: copy constructor and destructor of its own, relocatable bitwise.
class Counted {
 public:
  Counted() : Counted(0) {}
  explicit Counted(int value) : m_value(value), m_id(Tracker::born()) {}
  Counted(const Counted& other) : m_value(other.m_value), m_id((Tracker::copying(), Tracker::born())) {}
  Counted& operator=(const Counted& other) {
    m_value = other.m_value;
    return *this;
  }
  ~Counted() { Tracker::died(m_id); }

  int value() const { return m_value; }
  friend bool operator<(const Counted& a, const Counted& b) { return a.m_value < b.m_value; }

 private:
  int m_value;
  int64_t m_id;
};

// A heap object for owners.
class Tracked {
 public:
  explicit Tracked(int value = 0) : m_value(value), m_id(Tracker::born()) {}
  Tracked(const Tracked&) = delete;
  virtual ~Tracked() { Tracker::died(m_id); }
  int value() const { return m_value; }

 private:
  int m_value;
  int64_t m_id;
};

// Every test leaves no tracked object, no general allocation and no tree node behind.
class TemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_objects = Tracker::live();
    m_allocations = Allor::liveNativeAllocations();
    m_nodes = TreeNodeAllocator::liveNodes();
  }
  void TearDown() override {
    Tracker::failCopyAfter(-1);
    EXPECT_EQ(Tracker::live(), m_objects) << "tracked objects leaked";
    EXPECT_EQ(Allor::liveNativeAllocations(), m_allocations) << "general allocations leaked";
    EXPECT_EQ(TreeNodeAllocator::liveNodes(), m_nodes) << "tree nodes leaked";
  }

  int64_t m_objects = 0;
  int64_t m_allocations = 0;
  int64_t m_nodes = 0;
};
