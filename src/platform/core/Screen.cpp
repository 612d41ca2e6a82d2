/*
 * Keeps the drawable size, scale and sleep value in file-wide variables, whose defaults hold until
 * a setter runs.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = 1280, g_height = 720, g_sleep = -2;
float g_dpi = 1.0f;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpiScale() { return g_dpi; }
void Screen::SetSize(int width, int height, float dpiScale) {
  // Never below one pixel: 0 x 0 becomes 1 x 1.
  g_width = std::max(1, width);
  g_height = std::max(1, height);
  g_dpi = dpiScale > 0 ? dpiScale : 1.0f;
}
int Screen::sleepTimeout() { return g_sleep; }
void Screen::SetSleepTimeout(int value) { g_sleep = value; }

}  // namespace engine
