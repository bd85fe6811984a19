// One autosave: every stored key written again, a few of them changed, then a flush.
// The SQLite store beside a baseline that rewrites one whole file per flush.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings.h"

namespace {

// Together with kBoolKeys this sets how much one autosave carries, while kChangedKeys sets how
// little of it is new.
constexpr int kIntKeys = 200;
constexpr int kBoolKeys = 58;  // 258 keys in all
constexpr int kChangedKeys = 4;

// Writes the whole map to a temporary file, fsyncs it and renames it over the old one.
class RewriteFileSettings final : public engine::SettingsBackend {
 public:
  explicit RewriteFileSettings(std::string path) : path_(std::move(path)) {}
  // Answers from the map in memory; the file on disk is not read back.
  engine::SettingsMap load() override { return data_; }
  bool write(const engine::SettingsChanges& changes) override {
    // Changes are merged into data_, which holds every key written so far, so even a single change
    // rewrites the whole text, one line such as int_7=7 per key.
    for (const auto& change : changes) data_[change.first] = change.second;
    std::string text;
    for (const auto& [key, value] : data_) text += key + "=" + std::to_string(value) + "\n";
    const std::string temporary = path_ + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure. The data has to be synced before the rename, or a crash
    // could leave the final name on an incomplete file.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    // After a failed write the rename is skipped, so the previous file stays in place.
    return written && std::rename(temporary.c_str(), path_.c_str()) == 0;
  }

 private:
  std::string path_;
  engine::SettingsMap data_;
};

struct Keys {
  std::vector<std::string> ints;
  std::vector<std::string> bools;
  Keys() {
    for (int i = 0; i < kIntKeys; ++i) ints.push_back("int_" + std::to_string(i));
    for (int i = 0; i < kBoolKeys; ++i) bools.push_back("bool_" + std::to_string(i));
  }
};

// Going from round 6 to 7, int_0 to int_3 change from 6 to 7, while int_5 stays 5 and the booleans
// keep their alternating pattern.
void autosave(engine::UserDefault& settings, const Keys& keys, int round) {
  for (int i = 0; i < kIntKeys; ++i) {
    settings.setIntegerForKey(keys.ints[i].c_str(), i < kChangedKeys ? round : i);
  }
  for (int i = 0; i < kBoolKeys; ++i) settings.setBoolForKey(keys.bools[i].c_str(), i % 2 == 0);
  settings.flush();
}

void runAutosaves(benchmark::State& state, std::unique_ptr<engine::SettingsBackend> backend) {
  engine::UserDefault& settings = *engine::UserDefault::getInstance();
  settings.setBackend(std::move(backend));
  const Keys keys;
  int round = 0;
  autosave(settings, keys, round);  // every key stored once before timing
  // The round grows before each save; with a fixed value the first four keys would stop changing.
  for (auto _ : state) autosave(settings, keys, ++round);
  engine::UserDefault::reset();
}

std::string freshPath(const char* name) {
  const std::string dir = std::string(BENCH_DATA_DIR) + "/bench-data/";
  std::filesystem::create_directories(dir);
  // SQLite can leave -wal and -shm files beside its database, and .tmp belongs to
  // RewriteFileSettings.
  for (const char* suffix : {"", "-wal", "-shm", ".tmp"})
    std::remove((dir + name + suffix).c_str());
  return dir + name;
}

void BM_SqliteAutosave(benchmark::State& state) {
  runAutosaves(state, std::make_unique<engine::SqliteSettings>(freshPath("settings.sqlite")));
}

void BM_RewriteFileAutosave(benchmark::State& state) {
  runAutosaves(state, std::make_unique<RewriteFileSettings>(freshPath("settings.txt")));
}

BENCHMARK(BM_SqliteAutosave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RewriteFileAutosave)->Unit(benchmark::kMicrosecond);

}  // namespace
