/*
 * Defines the live count of render settings and its decrement on destruction.
 */
#include <renderkit/RenderKit.h>

std::atomic<int32_t> GRenderSettings::s_live{0};

GRenderSettings::~GRenderSettings() {
  s_live.fetch_sub(1, std::memory_order_relaxed);
}
