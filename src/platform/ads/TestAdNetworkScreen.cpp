#include "platform/ads/TestAdNetworkScreen.h"

#include <algorithm>

#include "platform/ads/TestAdNetworkOverlay.h"

namespace engine::ads {
namespace {
// Never freed: test adverts held in statics leave the screen while the
// program exits, after function statics would have gone.
std::vector<TestAdNetworkCreative*>& Stack() {
  static auto* stack = new std::vector<TestAdNetworkCreative*>;
  return *stack;
}
std::vector<TestAdNetworkCreative*>& Banners() {
  static auto* banners = new std::vector<TestAdNetworkCreative*>;
  return *banners;
}
}  // namespace

void TestAdNetworkScreen::Present(TestAdNetworkCreative* creative) {
  Dismiss(creative);
  Stack().push_back(creative);
  TestAdNetworkOverlay::Ensure();
}

void TestAdNetworkScreen::Dismiss(TestAdNetworkCreative* creative) { std::erase(Stack(), creative); }

TestAdNetworkCreative* TestAdNetworkScreen::Top() { return Stack().empty() ? nullptr : Stack().back(); }

const std::vector<TestAdNetworkCreative*>& TestAdNetworkScreen::Presented() { return Stack(); }

void TestAdNetworkScreen::SetBanner(TestAdNetworkCreative* banner, bool visible) {
  std::erase(Banners(), banner);
  if (visible) {
    Banners().push_back(banner);
    TestAdNetworkOverlay::Ensure();
  }
}

TestAdNetworkCreative* TestAdNetworkScreen::Banner() { return Banners().empty() ? nullptr : Banners().back(); }

bool TestAdNetworkScreen::PressSkip() {
  TestAdNetworkCreative* top = Top();
  if (top) top->PressSkip();
  return top != nullptr;
}

bool TestAdNetworkScreen::PressClose() {
  TestAdNetworkCreative* top = Top();
  if (top) top->PressClose();
  return top != nullptr;
}

bool TestAdNetworkScreen::PressAd() {
  TestAdNetworkCreative* top = Top();
  if (top) top->PressAd();
  return top != nullptr;
}

}  // namespace engine::ads
