/*
 * Checks that values built from pointers, int and int64_t convert back unchanged, -1 included, and
 * that zero and nullptr both compare equal to the Zero constant.
 */
#include <clr/IntPtr.h>

#include <gtest/gtest.h>

namespace {

using clr::IntPtr;

TEST(IntPtr, PointerAndNumberFormsAgree) {
  int target = 0;
  const IntPtr p(&target);
  EXPECT_EQ(p.ToPointer(), &target);
  EXPECT_EQ(IntPtr(p.ToInt64()), p);
  EXPECT_EQ(IntPtr(int64_t{-1}).ToInt64(), -1);
  EXPECT_EQ(IntPtr(-1).ToInt64(), -1);
  EXPECT_EQ(IntPtr(int64_t{0x7FFF00001234}).ToPointer(), reinterpret_cast<void*>(0x7FFF00001234));
  EXPECT_NE(p, IntPtr::Zero);
  EXPECT_EQ(IntPtr(nullptr), IntPtr::Zero);
  EXPECT_EQ(IntPtr(0), IntPtr::Zero);
  EXPECT_EQ(IntPtr().ToPointer(), nullptr);
}

}  // namespace
