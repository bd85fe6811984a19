// Operations of the game's interface that nothing in the game calls yet.
#include <gtest/gtest.h>

#include <memory>

#include "core/CGrandma.h"
#include "core/CTrash.h"
#include "core/CTrashManager.h"
#include "support/draw_script.h"
#include "support/game_layer_fixture.h"

namespace {

// Reports its own destruction through a flag owned by the test, which must outlive it; the
// overridden Update and touch handler do nothing.
class ProbeTrash final : public CTrash {
 public:
  explicit ProbeTrash(bool* destroyed) : destroyed(destroyed) {}
  ~ProbeTrash() override { *destroyed = true; }
  void Update(float) override {}
  void OnTouchBegan(engine::point, CTrashManager*) override {}

 private:
  bool* destroyed;
};

using IdleOperationsTest = GameLayerTest;

TEST_F(IdleOperationsTest, DeleteTrashDestroysThePieceHandedOverAndNothingElse) {
  game().SetStartTime();
  CTrashManager manager(layer);
  DrawScript script(random());
  script.Push({Int(0, 100, 0), Int(0, 2, 1)});  // a web, at place 1
  manager.EntryTrash();
  script.ExpectTaken();
  ASSERT_EQ(manager.GetTrashCount(), 1u);

  bool destroyed = false;
  // The probe was never entered into the manager. Deleting by position or clearing the list would
  // take the web instead, and the checks below would show it.
  manager.DeleteTrash(std::make_unique<ProbeTrash>(&destroyed));

  EXPECT_TRUE(destroyed);
  EXPECT_EQ(manager.GetTrashCount(), 1u);
  EXPECT_TRUE(manager.GetSpiderFlag(1));
}

TEST_F(IdleOperationsTest, GrandmaDrawLeavesHerAsSheIs) {
  engine::SpriteFrameCache::getInstance()->registerFrame("UI_Cha_01_01_baba.png",
                                                         engine::Size(120, 200));
  CGrandma grandma(layer);
  // The constructor has just added her sprite, so it is the layer's last child; a node added in
  // between would be picked up instead.
  auto* sprite = static_cast<engine::Sprite*>(layer->getChildren().back());
  const engine::SpriteFrame* frame = sprite->getSpriteFrame();
  ASSERT_NE(frame, nullptr);

  for (int i = 0; i < 3; ++i) grandma.Draw();

  EXPECT_EQ(sprite->getPosition(), engine::point(190.0f, 591.0f));
  EXPECT_EQ(sprite->getSpriteFrame(), frame);
  EXPECT_EQ(sprite->getOpacity(), 255);
  EXPECT_TRUE(sprite->isVisible());
  // Drawing her must not use up a random number, as that would shift the draws that come after.
  EXPECT_EQ(random().GetDrawCount(), 0u);
}

}  // namespace
