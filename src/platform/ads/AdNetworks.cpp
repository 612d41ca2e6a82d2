/*
 * Holds the two networks in shared globals that are filled on first use, so both getters return a
 * usable network even before Install or after Uninstall.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdNetworkVideo.h"
#include "platform/core/Log.h"

namespace engine::ads {
namespace {
std::shared_ptr<PrimaryAdNetwork> g_primary;
std::shared_ptr<VideoAdNetwork> g_video;

void EnsureInstalled() {
  if (g_primary && g_video) return;
  Debug::Log("Ads: no ad network installed; using the local test network (fill)");
  // Each slot is filled separately, so a network installed beside a null one is kept and just the
  // gap gets a test network.
  if (!g_primary) g_primary = std::make_shared<TestAdNetwork>(TestAdMode::Fill);
  if (!g_video) g_video = std::make_shared<TestAdNetworkVideo>(TestAdMode::Fill);
}
}  // namespace

void AdNetworks::Install(std::shared_ptr<PrimaryAdNetwork> primary, std::shared_ptr<VideoAdNetwork> video) {
  g_primary = std::move(primary);
  g_video = std::move(video);
}

void AdNetworks::InstallTestNetworks(TestAdMode mode) {
  Install(std::make_shared<TestAdNetwork>(mode), std::make_shared<TestAdNetworkVideo>(mode));
}

void AdNetworks::Uninstall() {
  // Callers that still hold a pointer from Primary or Video keep their network alive; this drops
  // just the reference held here.
  g_primary.reset();
  g_video.reset();
}

std::shared_ptr<PrimaryAdNetwork> AdNetworks::Primary() {
  EnsureInstalled();
  return g_primary;
}

std::shared_ptr<VideoAdNetwork> AdNetworks::Video() {
  EnsureInstalled();
  return g_video;
}

}  // namespace engine::ads
