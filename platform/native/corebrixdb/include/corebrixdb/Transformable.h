#pragma once
// Elements that the transform utilities can move, copy, mirror and rotate: each says how a
// transform changes it and how it is copied. Elements of other classes stay where they are.

#include <memory>

#include <geomkit/Pick.h>
#include <zarpodb/Element.h>

class TransformableElement {
 public:
  // Applies the transform to the element's placement.
  virtual void transformBy(const Trf& transform) = 0;
  // A new element of the same class and placement, in no document; what ties the element to
  // others (links, being primary) is not copied.
  virtual std::unique_ptr<Element> copyForTransform() const = 0;

 protected:
  TransformableElement() noexcept = default;
  TransformableElement(const TransformableElement&) noexcept = default;
  TransformableElement& operator=(const TransformableElement&) noexcept = default;
  ~TransformableElement() = default;
};

// outer after inner: a point goes through inner first.
Trf composeTransforms(const Trf& outer, const Trf& inner) noexcept;
