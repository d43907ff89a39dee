#pragma once
// OwnerArr<T>: an array of Owner<T> slots; destroying it deletes every object still held.

#include <Arr.h>
#include <Owner.h>

template <class T>
class OwnerArr : public Arr<Owner<T>> {
 public:
  OwnerArr() noexcept = default;
};
