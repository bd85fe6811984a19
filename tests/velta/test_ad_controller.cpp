/*
 * Drives an ad controller with fake adaptors that write their calls into one shared log, so the
 * tests can compare which adaptor was called and in what order. The controller's name picks the
 * settings key: "bottom" keeps its index under "bottom_idx". Each test builds a controller, calls
 * prepare before show or next, and then checks the log, the index in memory and the value that
 * reached the settings backend.
 */
#include "velta/ads/AdController.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "host_fixture.h"

namespace {

using Log = std::vector<std::string>;

class FakeAdaptor final : public velta::AdBaseAdaptor {
 public:
  // The log is borrowed, and the destructor writes to it too, so it must outlive the adaptor.
  FakeAdaptor(std::string id, Log* log) : AdBaseAdaptor("fake"), id(std::move(id)), log(log) {}
  ~FakeAdaptor() override { log->push_back(id + ".deleted"); }
  void prepare() override { log->push_back(id + ".prepare"); }
  void show() override { log->push_back(id + ".show"); }
  void hide() override { log->push_back(id + ".hide"); }

 private:
  std::string id;
  Log* log;
};

class AdControllerTest : public HostTest {
 protected:
  // Adaptors are passed as raw pointers that the controller deletes. They are named a, b, c in the
  // order they are added.
  std::unique_ptr<velta::AdController> makeController(int adaptors) {
    auto controller = std::make_unique<velta::AdController>("bottom");
    for (int i = 0; i < adaptors; ++i)
      controller->addAdAdaptor(new FakeAdaptor(std::string(1, static_cast<char>('a' + i)), &log));
    return controller;
  }
  Log log;
};

TEST_F(AdControllerTest, FirstPrepareSelectsAdaptorZeroAndShowShowsOnlyIt) {
  auto controller = makeController(3);
  // Taken before prepare, so the comparison below shows that prepare itself flushed.
  const int flushes = testEngine.settings().flushCount();
  controller->prepare();
  // Each adaptor is hidden straight after its own prepare, so none stays visible before show.
  EXPECT_EQ(log, (Log{"a.prepare", "a.hide", "b.prepare", "b.hide", "c.prepare", "c.hide"}));
  EXPECT_EQ(controller->getIndex(), 0);
  EXPECT_EQ(testEngine.settings().data().at("bottom_idx"), 0);  // flushed
  EXPECT_GT(testEngine.settings().flushCount(), flushes);
  log.clear();
  controller->show();
  EXPECT_EQ(log, (Log{"a.show", "b.hide", "c.hide"}));
  log.clear();
  controller->hide();
  EXPECT_EQ(log, (Log{"a.hide", "b.hide", "c.hide"}));
}

TEST_F(AdControllerTest, EachPrepareMovesTheStoredIndexOnAndWraps) {
  // No stored value means a first run and gives 0. A stored index in range moves on by one, so 1
  // of 3 gives 2 and 2 wraps to 0; out of range also gives 0.
  const struct {
    std::optional<int> storedBefore;
    int adaptors;
    int expected;
  } cases[] = {{std::nullopt, 3, 0},
               {0, 3, 1},
               {1, 3, 2},
               {2, 3, 0},
               {-2, 3, 0},
               {7, 3, 0},
               {-1, 3, 0},
               {0, 1, 0},
               {4, 0, 0},
               {std::nullopt, 0, 0},
               {std::numeric_limits<int>::max(), 3, 0}};  // a damaged store must not overflow
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.storedBefore.value_or(-1000) << ", "
                                      << c.adaptors << " adaptors");
    // A new backend per case keeps an earlier index from leaking in.
    auto owned = std::make_unique<engine::MemorySettings>();
    const engine::MemorySettings* store = owned.get();
    engine::UserDefault::getInstance()->setBackend(std::move(owned));
    if (c.storedBefore)
      engine::UserDefault::getInstance()->setIntegerForKey("bottom_idx", *c.storedBefore);
    auto controller = makeController(c.adaptors);
    controller->prepare();
    EXPECT_EQ(controller->getIndex(), c.expected);
    EXPECT_EQ(store->data(), (engine::SettingsMap{{"bottom_idx", c.expected}}));  // flushed
    log.clear();
    controller->show();
    Log shown;
    for (int i = 0; i < c.adaptors; ++i)
      shown.push_back(std::string(1, static_cast<char>('a' + i)) +
                      (i == c.expected ? ".show" : ".hide"));
    EXPECT_EQ(log, shown);
  }
}

TEST_F(AdControllerTest, NextStoresEveryStepAndEmptyControllersDoNothing) {
  auto controller = makeController(2);
  controller->prepare();
  const auto& flushed = testEngine.settings().data();
  controller->next();
  EXPECT_EQ(flushed.at("bottom_idx"), 1);
  controller->next();
  EXPECT_EQ(flushed.at("bottom_idx"), 0);

  log.clear();
  auto empty = std::make_unique<velta::AdController>("empty");
  empty->prepare();
  // The default of -99 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("empty_idx", -99), 0);
  empty->show();
  empty->hide();
  EXPECT_TRUE(log.empty());
}

TEST_F(AdControllerTest, DestructionDeletesTheAdaptorsInOrder) {
  auto controller = makeController(2);
  // The null entry must neither break the destruction nor add to the log.
  controller->addAdAdaptor(nullptr);
  controller.reset();
  EXPECT_EQ(log, (Log{"a.deleted", "b.deleted"}));
}

}  // namespace
