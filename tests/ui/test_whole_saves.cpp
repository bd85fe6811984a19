// A purchase and a level-up reach the store whole, by the autosave and by a stay in the
// background: whatever commit a kill follows, and whichever commit of a save a full disk
// refuses, the money spent and what it bought are stored together or not at all.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameApplication.h"
#include "ui_scene.h"

namespace {

constexpr int kSettleFrames = 20;    // every window has slid in by then
constexpr int kAutosaveFrames = 61;  // one autosave at most and at least
constexpr int kCommitsPerSave = 4;   // the shop's, the webs', the options' and the game's

// The store after every commit, as a killed process would find it; from the commit
// numbered fullFrom on (counted from the last reset), every write is refused.
class CommitLog final : public engine::SettingsBackend {
 public:
  engine::SettingsMap load() override { return data; }
  bool write(const engine::SettingsChanges& changes) override {
    ++commits;
    if (fullFrom > 0 && commits >= fullFrom) return false;
    for (const auto& [key, value] : changes) data[key] = value;
    states.push_back(data);
    return true;
  }
  void startCounting(int full) {
    commits = 0;
    fullFrom = full;
  }

  engine::SettingsMap data;
  std::vector<engine::SettingsMap> states;
  int commits = 0;
  int fullFrom = 0;  // 0: never full
};

struct Deal {
  const char* name;
  ShopStart start;
  engine::point icon;
  engine::point button;
  int moneyAfter;
  const char* key;  // what the money bought, stored as this key's value
  int value;
  const char* alsoKey;  // a second key the deal changes, or null
  int alsoValue;
};

struct WholeCase {
  Deal deal;
  int fullFrom;
};

void PrintTo(const WholeCase& c, std::ostream* out) {
  *out << c.deal.name << " full from commit " << c.fullFrom;
}

long long Value(const engine::SettingsMap& state, const char* key) {
  const auto it = state.find(key);
  return it == state.end() ? -1 : it->second;
}

class WholeSaveTest : public UiSceneTest, public ::testing::WithParamInterface<WholeCase> {
 protected:
  WholeSaveTest() {
    auto backend = std::make_unique<CommitLog>();
    log = backend.get();
    engine::UserDefault::getInstance()->setBackend(std::move(backend));
  }

  // Presses the deal's button (which saves at once, in one commit) and moves the finger: the
  // deal is done.
  void MakeTheDeal() {
    const Deal& deal = GetParam().deal;
    StartGame(deal.start);
    Tap(deal.icon);
    engine().runFrames(kSettleFrames);
    log->startCounting(0);
    engine().touchBegan(deal.button);
    EXPECT_EQ(log->commits, 1) << "the press saves in one commit";
    engine().touchMoved({deal.button.x + 5.0f, deal.button.y});
    engine().touchEnded({deal.button.x + 5.0f, deal.button.y});
  }

  // Money spent without all it bought, or the other way round.
  static bool Torn(const engine::SettingsMap& state, const Deal& deal) {
    const bool spent = Value(state, "money") == deal.moneyAfter;
    const bool bought = Value(state, deal.key) == deal.value;
    const bool alsoBought = deal.alsoKey ? Value(state, deal.alsoKey) == deal.alsoValue : bought;
    return spent != bought || spent != alsoBought;
  }

  void ExpectEveryStateWhole() {
    const Deal& deal = GetParam().deal;
    ASSERT_FALSE(log->states.empty());
    for (std::size_t i = 0; i < log->states.size(); ++i) {
      EXPECT_FALSE(Torn(log->states[i], deal)) << "after commit " << i + 1;
    }
    EXPECT_EQ(Value(log->data, "money"), deal.moneyAfter);
    EXPECT_EQ(Value(log->data, deal.key), deal.value);
  }

  CommitLog* log = nullptr;  // owned by the store
};

TEST_P(WholeSaveTest, EveryStoredStateHasTheDealWholeOrNotAtAll) {
  MakeTheDeal();
  log->startCounting(GetParam().fullFrom);
  engine().runFrames(kAutosaveFrames);
  if (GetParam().fullFrom == 0) {
    EXPECT_EQ(log->commits, 1) << "one save, one commit";
  }

  log->startCounting(0);  // the disk has room again
  engine().runFrames(kAutosaveFrames);
  ExpectEveryStateWhole();
}

// The player leaves within the second after the deal, before the next autosave.
TEST_P(WholeSaveTest, AStayInTheBackgroundRightAfterTheDealStoresItWholeOrNotAtAll) {
  MakeTheDeal();
  GameApplication app;
  log->startCounting(GetParam().fullFrom);
  app.applicationDidEnterBackground();
  if (GetParam().fullFrom == 0) {
    EXPECT_EQ(log->commits, 1) << "the background stamp and the whole save, one commit";
  }

  log->startCounting(0);
  app.applicationWillEnterForeground();
  engine().runFrames(kAutosaveFrames);
  ExpectEveryStateWhole();
}

const Deal kPurchase{"purchase", {450, 1, 1, 1}, {60, 170}, {453, 460}, 50, "siireType",
                     4,          "isSiire",      1};
const Deal kLevelUp{"levelUp", {1000, 1, 1, 1}, {190, 170}, {350, 470}, 0, "okashiLV",
                    2,         nullptr,         0};

std::vector<WholeCase> Cases() {
  std::vector<WholeCase> cases;
  for (const Deal& deal : {kPurchase, kLevelUp}) {
    for (int fullFrom = 0; fullFrom <= kCommitsPerSave; ++fullFrom)
      cases.push_back({deal, fullFrom});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Deals, WholeSaveTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<WholeCase>& info) {
                           return std::string(info.param.deal.name) + "FullFrom" +
                                  std::to_string(info.param.fullFrom);
                         });

}  // namespace
