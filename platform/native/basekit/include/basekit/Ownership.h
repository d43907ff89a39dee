#pragma once
// Ownership helpers of the base library.

// Thrown by value when an owner is asked to take the object it already holds.
class DualOwnership {};

// A pass-key: only X can make one, so a member taking FriendOf<X> can be called only by X.
template <class X>
class FriendOf {
  friend X;
  FriendOf() noexcept {}

 public:
  FriendOf(const FriendOf&) noexcept = default;
};
