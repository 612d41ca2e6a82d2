// The live list the engine's per-kind systems step: one system per world,
// and a pass that survives items leaving and joining while it runs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/core/WorldUpdatedList.h"

using namespace engine;

namespace {

struct Stepped {
  int steps = 0;
  Stepped* removeOnStep = nullptr;  // taken out of the list by this one's step
  Stepped* addOnStep = nullptr;     // put into the list by this one's step
};

WorldUpdatedList<Stepped>& List() {
  static WorldUpdatedList<Stepped> list;
  return list;
}

void Pass() {
  List().ForEach([](Stepped* s) {
    ++s->steps;
    if (s->removeOnStep) List().Remove(s->removeOnStep);
    if (s->addOnStep) List().Add(s->addOnStep, Phase::AfterUpdate, &Pass);
    s->removeOnStep = s->addOnStep = nullptr;
  });
}

class WorldUpdatedListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& s : made_) List().Remove(s.get());
  }
  Stepped* Make() { return made_.emplace_back(std::make_unique<Stepped>()).get(); }

 private:
  std::vector<std::unique_ptr<Stepped>> made_;
};

TEST_F(WorldUpdatedListTest, EachWorldGetsOneSystemWithItsFirstItem) {
  Stepped* first = Make();
  Stepped* second = Make();
  {
    World world;
    List().Add(first, Phase::AfterUpdate, &Pass);
    List().Add(second, Phase::AfterUpdate, &Pass);
    world.Step(1 / 60.0f);
    EXPECT_EQ(first->steps, 1);  // a second system would have stepped it twice
    EXPECT_EQ(second->steps, 1);
    List().Remove(first);
    List().Remove(second);
  }
  World next;
  Stepped* third = Make();
  List().Add(third, Phase::AfterUpdate, &Pass);
  next.Step(1 / 60.0f);
  EXPECT_EQ(third->steps, 1);  // the first world's system died with it
}

TEST_F(WorldUpdatedListTest, APassSkipsWhatLeavesAndDefersWhatJoins) {
  World world;
  Stepped* a = Make();
  Stepped* b = Make();
  Stepped* c = Make();
  Stepped* joiner = Make();
  List().Add(a, Phase::AfterUpdate, &Pass);
  List().Add(b, Phase::AfterUpdate, &Pass);
  List().Add(c, Phase::AfterUpdate, &Pass);
  a->removeOnStep = b;
  a->addOnStep = joiner;
  world.Step(1 / 60.0f);
  EXPECT_EQ(b->steps, 0);
  EXPECT_EQ(c->steps, 1);  // the slot left by b does not shift c out of the pass
  EXPECT_EQ(joiner->steps, 0);
  world.Step(1 / 60.0f);
  EXPECT_EQ(a->steps, 2);
  EXPECT_EQ(b->steps, 0);
  EXPECT_EQ(joiner->steps, 1);
}

}  // namespace
