// The money counter's amount trails the money owned as coins land, and never passes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CShop.h"
#include "support/game_layer_fixture.h"

namespace {

struct CoinCase {
  const char* name;
  int money;               // owned and shown at the start
  int paid;                // credited at the tap
  std::vector<int> shown;  // the shown money after each coin of 10 lands
};

class DisplayedMoneyTest : public GameLayerTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(DisplayedMoneyTest, CatchesUpCoinByCoinUpToTheMoneyOwned) {
  const CoinCase& c = GetParam();
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setIntegerForKey("save", 1);
  store->setIntegerForKey("money", c.money);
  auto shop = std::make_unique<CShop>(layer);
  ASSERT_EQ(shop->GetDummyMoney(), c.money);

  shop->AddMoney(c.paid);
  for (std::size_t coin = 0; coin < c.shown.size(); ++coin) {
    shop->AddDummyMoney(10);
    EXPECT_EQ(shop->GetDummyMoney(), c.shown[coin]) << coin;
  }
  EXPECT_EQ(shop->GetDummyMoney(), shop->GetMyMoney());
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayedMoneyTest,
                         ::testing::Values(CoinCase{"BelowTheCap", 500, 30, {510, 520, 530}},
                                           // The owned money saturates at 999999 on the tap.
                                           CoinCase{
                                               "NearTheCap", 999985, 30, {999995, 999999, 999999}},
                                           CoinCase{"AtTheCap", 999999, 10, {999999}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
