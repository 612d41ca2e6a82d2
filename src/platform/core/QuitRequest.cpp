/*
 * Holds one exit code that stays set from the first request until it is cleared.
 */
#include "platform/core/QuitRequest.h"

namespace engine {
namespace {
std::optional<int> g_code;
}  // namespace

void QuitRequest::Request(int exitCode) {
  if (!g_code) g_code = exitCode;
}
std::optional<int> QuitRequest::Pending() { return g_code; }
void QuitRequest::Clear() { g_code.reset(); }

}  // namespace engine
