// A wall clock set back during a purchase period does not bring sold goods back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/COkashiCollection.h"
#include "core/CShop.h"
#include "support/game_layer_fixture.h"

namespace {

class ShelfClockTest : public GameLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShelfClockTest, SoldGoodsStaySoldWhenTheClockStepsBack) {
  game().SetStartTime();
  CShop shop(layer);  // a first run: sweets level 1, a stock of 3
  game().SetSiireType(GameManager::SIIRE_15MIN);
  game().OnSiireFlag();
  game().ResetSireTime();
  engine().clock().advanceSeconds(700);  // one item every 300 s: two are sold
  const std::size_t first = layer->getChildrenCount();
  COkashiCollection shelf(layer, &shop, nullptr);
  const auto shown = [&] {
    std::string mask;
    for (std::size_t i = first; i < first + 3; ++i) {
      mask += layer->getChildren()[i]->isVisible() ? '1' : '0';
    }
    return mask;
  };
  shelf.Draw();
  ASSERT_EQ(shown(), "001");

  engine().clock().advanceSeconds(-GetParam());
  shelf.Draw();
  EXPECT_EQ(shown(), "001");
  EXPECT_EQ(layer->getChildren()[first + 2]->getOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(SecondsBack, ShelfClockTest, ::testing::Values(1, 200),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Back" + std::to_string(info.param) + "s";
                         });

}  // namespace
