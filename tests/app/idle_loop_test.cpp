// The window loop while nothing needs a frame, with a fake video backend on
// a simulated clock: it sleeps until the next due time or an event instead
// of stepping, a key press wakes it at once, and timers and advert
// countdowns land on the same game time as in a loop that runs every frame.
// A browser's host, which cannot sleep inside a frame, rests between frames
// for as long as the loop says, with the same outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "LoopTestDevices.h"
#include "app/FrameLoop.h"
#include "platform/ads/AdEventQueue.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

constexpr double kFrame = VideoBackend::kFixedStep;
// A real display's period, a hair under the fixed step kept as a float.
constexpr double kDisplayPeriod = 1.0 / 60;

// A screen on a simulated clock: frames take 1/60 s, a wait ends at its
// deadline or at the next scripted event, and the script's events are
// pumped once their time has come.
class SimulatedVideo final : public WindowlessVideo {
 public:
  struct Timed {
    double at;
    InputEvent event;
  };
  bool canWait = true;
  std::vector<Timed> script;
  double closeAt = 1e9;  // the player closes the window
  std::vector<std::optional<double>> waits;  // what each WaitForEvent asked for

  float WaitFrame() override {
    lastFrame_ = now_ += kFrame;
    return static_cast<float>(kFrame);
  }
  [[nodiscard]] bool CanWaitForEvents() const override { return canWait; }
  double WaitForEvent(std::optional<double> seconds) override {
    if (!canWait) {  // a page's: its host rested already
      const double gap = now_ - lastFrame_;
      lastFrame_ = now_;
      return gap;
    }
    waits.push_back(seconds);
    now_ = WakeTime(seconds);
    const double gap = now_ - lastFrame_;
    lastFrame_ = now_;
    return gap;
  }
  // A page's host resting between frames: no frame runs until the wake-up.
  void Rest(std::optional<double> seconds) {
    waits.push_back(seconds);
    now_ = WakeTime(seconds);
  }
  [[nodiscard]] PlatformEvents PumpEvents() override {
    PlatformEvents events;
    for (const Timed& t : script)
      if (t.at > pumped_ && t.at <= now_) events.input.push_back(t.event);
    pumped_ = now_;
    events.quit = now_ >= closeAt;
    return events;
  }

 private:
  // The deadline or the next scripted event, never sooner than the display's next frame.
  [[nodiscard]] double WakeTime(std::optional<double> seconds) const {
    double wake = seconds ? lastFrame_ + *seconds : closeAt;
    for (const Timed& t : script)
      if (t.at > now_) wake = std::min(wake, t.at);
    return std::max(wake, lastFrame_ + kDisplayPeriod);
  }

  double now_ = 0, lastFrame_ = 0, pumped_ = 0;
};

// A level-timer-like tick every game second, an advert-like countdown on
// the unscaled clock, and the largest frame time any frame showed.
class Clockwork : public Behaviour {
 public:
  Clockwork() { OnMessage("Tick", &Clockwork::Tick); }
  bool timers = true;
  double backKeyAt = -1;
  std::vector<double> ticks, adverts;
  int backKeys = 0, frames = 0;
  float longestFrame = 0;
  void Start() override {
    if (!timers) return;
    InvokeRepeating("Tick", 1, 1);
    ads::AdEventQueue::Post(this, [this] { adverts.push_back(Time::unscaledTime()); }, 2.5f);
  }
  void Tick() { ticks.push_back(Time::time()); }
  void Update() override {
    ++frames;
    longestFrame = std::max(longestFrame, Time::unscaledDeltaTime());
    if (!Input::GetKeyDown(Key::Escape)) return;
    backKeys++;
    backKeyAt = Time::unscaledTime();
  }
  [[nodiscard]] NextStep NextUpdateDue() const override { return NextStep::UntilEvent(); }
};

struct LoopRun {
  std::vector<double> ticks, adverts;
  int frames = 0, backKeys = 0, presented = 0;
  double backKeyAt = -1;
  float longestFrame = 0;
  double audio = 0, clock = 0;
  std::vector<std::optional<double>> waits;
  bool audioWentBack = false;
};

// Who calls the frames: a loop that may sleep inside them, one that ticks
// every frame, or a browser's host that rests between them.
enum class Host { Sleeping, Ticking, Page };

// Frames as a browser's host calls them: after each one, a rest for as long as the loop allows.
LoopEnd RunPageFrames(World& world, SimulatedVideo& video, AudioDevice& audio, const FrameLoopSettings& settings) {
  FrameLoop loop(world, video, audio, settings);
  for (;;) {
    if (const std::optional<LoopEnd> end = loop.Frame()) return *end;
    if (const std::optional<FrameRest> rest = loop.Rest()) video.Rest(rest->seconds);
  }
}

// Until the stop time, or with none until the window closes at closeAt.
LoopRun RunFor(std::optional<double> seconds, Host host, bool timers = true,
               std::vector<SimulatedVideo::Timed> script = {}, double closeAt = 1e9) {
  Screen::SetSize(1280, 720, 1);
  World world;
  EventSystem::Install(world);
  auto* clockwork = GameObject::Create("Clockwork")->AddComponent<Clockwork>();
  clockwork->timers = timers;
  SimulatedVideo video;
  video.canWait = host == Host::Sleeping;
  video.script = std::move(script);
  video.closeAt = closeAt;
  CountingAudio audio;
  FrameLoopSettings settings;
  settings.stopAt = seconds;
  const LoopEnd end = host == Host::Page ? RunPageFrames(world, video, audio, settings)
                                         : RunFrames(world, video, audio, settings);
  EXPECT_EQ(end, seconds ? LoopEnd::TimeUp : LoopEnd::Quit);
  return {clockwork->ticks, clockwork->adverts, clockwork->frames,       clockwork->backKeys, video.presented,
          clockwork->backKeyAt, clockwork->longestFrame, audio.advanced, Time::unscaledTime(), video.waits,
          audio.wentBack};
}

}  // namespace

TEST(IdleLoop, TimersAndCountdownsLandWhereEveryFrameWouldPutThem) {
  const LoopRun ticking = RunFor(10, Host::Ticking);
  for (const Host host : {Host::Sleeping, Host::Page}) {
    SCOPED_TRACE(host == Host::Page ? "a page's host resting between frames" : "a loop sleeping in its frames");
    const LoopRun idle = RunFor(10, host);
    ASSERT_EQ(idle.ticks.size(), ticking.ticks.size());
  ASSERT_EQ(ticking.ticks.size(), 9u);
  for (size_t i = 0; i < idle.ticks.size(); ++i) EXPECT_NEAR(idle.ticks[i], ticking.ticks[i], kFrame) << "tick " << i;
  ASSERT_EQ(idle.adverts.size(), 1u);
  ASSERT_EQ(ticking.adverts.size(), 1u);
  EXPECT_NEAR(idle.adverts[0], ticking.adverts[0], kFrame);
  EXPECT_NEAR(idle.clock, ticking.clock, kFrame);
  EXPECT_NEAR(idle.audio, idle.clock, 1e-9) << "the sound moves on over the sleep too";

  EXPECT_LT(idle.frames, 30) << "a frame per due time, not 600";
  EXPECT_GT(ticking.frames, 590);
  EXPECT_LE(idle.presented, idle.frames);
  EXPECT_LE(idle.longestFrame, static_cast<float>(kFrame) + 1e-6f) << "no frame sees the sleep as its step";
  }
}

TEST(IdleLoop, SleepsUntilAnEventAndAnswersItAtOnce) {
  for (const Host host : {Host::Sleeping, Host::Page}) {
    SCOPED_TRACE(host == Host::Page ? "a page's host resting between frames" : "a loop sleeping in its frames");
    const LoopRun run = RunFor(std::nullopt, host, false, {{4.5, InputEvent::KeyPress(Key::Escape)}}, 8);
    ASSERT_GE(run.waits.size(), 2u);
    EXPECT_FALSE(run.waits[0].has_value()) << "nothing due: the wait has no deadline";
    EXPECT_EQ(run.backKeys, 1);
    EXPECT_NEAR(run.backKeyAt, 4.5, 1e-9) << "the frame that wakes plays the press";
    EXPECT_LE(run.frames, 4);
    EXPECT_NEAR(run.audio, run.clock, 1e-9) << "the sound moved on with the clock";
  }

  // A second press right after a frame wakes the loop before the fixed step
  // is over: the sleep it reports is then a hair under that step.
  const LoopRun quick = RunFor(std::nullopt, Host::Sleeping, false,
                               {{4.5, InputEvent::KeyPress(Key::Escape)}, {4.501, InputEvent::KeyPress(Key::Escape)}}, 8);
  EXPECT_EQ(quick.backKeys, 2);
  EXPECT_FALSE(quick.audioWentBack) << "a sleep shorter than the fixed step passes no negative time";

  const LoopRun marked = RunFor(6, Host::Sleeping, false);
  ASSERT_FALSE(marked.waits.empty());
  ASSERT_TRUE(marked.waits[0].has_value()) << "the stop time bounds the wait";
  EXPECT_NEAR(marked.clock, 6, kFrame);
}
