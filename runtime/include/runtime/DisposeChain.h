#pragma once
// The try/finally of a disposal chain, in a header of its own so that a derived proxy's header
// needs nothing of the hospice.

namespace corebrix {

// Runs `own` and then `next`, also when `own` throws: the try/finally of a disposal chain (a
// class's own body, then its base's Dispose(bool) or the root's finalization). As with a
// finally block, a failure of `next` replaces the one of `own`.
template <class Own, class Next>
void disposeChain(Own&& own, Next&& next) {
  try {
    own();
  } catch (...) {
    next();
    throw;
  }
  next();
}

}  // namespace corebrix
