// The headless demo that scripts/play shows a newcomer: it must play the game's main loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/candyshop_run.h"

namespace fs = std::filesystem;

namespace {

// The sum of every key of a family in a dump ("gakiTypeNumNow1" to "gakiTypeNumNow12").
long long dumpedSum(const std::string& out, const std::string& family, int count) {
  long long sum = 0;
  for (int i = 1; i <= count; ++i) sum += std::max(0LL, dumped(out, family + std::to_string(i)));
  return sum;
}

TEST_F(HeadlessHost, DemoEndsWithAPeriodRunningChildrenPresentAndMoneyEarned) {
  const RunResult result = run(readFile(fs::path(CANDYSHOP_SCRIPTS_DIR) / "demo.txt"));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(dumped(result.out, "isSiire"), 1) << "a purchase period runs at the end";
  EXPECT_EQ(dumped(result.out, "siireType"), 3) << "the one-hour plan was bought";
  EXPECT_GT(dumpedSum(result.out, "gakiTypeNumNow", 12), 0) << "children are present";
  // A fresh shop owns 500 coins and the one-hour plan costs 200: anything above 300 was paid
  // by tapped children.
  EXPECT_GT(dumped(result.out, "money"), 300);
  EXPECT_GT(dumped(result.out, "collectionCount"), 0) << "a tapped child is collected";

  std::vector<std::string> shots;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".png") shots.push_back(entry.path().filename().string());
  std::sort(shots.begin(), shots.end());
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots.front(), "01-title.png");
  for (std::size_t i = 0; i < shots.size(); ++i)
    EXPECT_EQ(std::stoi(shots[i].substr(0, 2)), static_cast<int>(i + 1)) << shots[i];
}

}  // namespace
