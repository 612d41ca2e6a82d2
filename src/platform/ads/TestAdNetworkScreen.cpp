#include "platform/ads/TestAdNetworkScreen.h"

#include <algorithm>

#include "platform/ads/TestAdNetworkOverlay.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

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
// The stack's address holds the pause; a World made after a test advert
// went up gets the hold from the next Present.
void HoldPause(bool hold) {
  if (World::HasCurrent()) World::Current().HoldApplicationPause(&Stack(), hold);
}
}  // namespace

void TestAdNetworkScreen::Present(TestAdNetworkCreative* creative) {
  std::erase(Stack(), creative);
  Stack().push_back(creative);
  TestAdNetworkOverlay::Ensure();
  Input::SetBackKeyTaker(&TestAdNetworkScreen::PressBack);
  HoldPause(true);
}

void TestAdNetworkScreen::Dismiss(TestAdNetworkCreative* creative) {
  std::erase(Stack(), creative);
  if (Stack().empty()) HoldPause(false);
}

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

bool TestAdNetworkScreen::PressBack() { return PressClose(); }

}  // namespace engine::ads
