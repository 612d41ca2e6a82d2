/*
 * Logs elapsed milliseconds from one shared start point, which Begin resets and Mark only reads,
 * so the figures are cumulative.
 */
#include "app/StartupTrace.h"

#include <chrono>
#include <cstdio>

#include "platform/core/Log.h"

namespace engine {
namespace {
// Set during static initialisation, so Mark has an origin before Begin.
std::chrono::steady_clock::time_point g_begin = std::chrono::steady_clock::now();
}  // namespace

void StartupTrace::Begin() { g_begin = std::chrono::steady_clock::now(); }

void StartupTrace::Mark(const std::string& step) {
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - g_begin;
  char ms[32];
  std::snprintf(ms, sizeof ms, "%.1f", elapsed.count());
  Debug::Log("Startup: " + step + " after " + ms + " ms");
}

}  // namespace engine
