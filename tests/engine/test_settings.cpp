/*
 * Checks that settings changes stay in memory until a flush, reach the store together, and survive
 * failures of the store or its disk. The tests put a backend into the UserDefault singleton, set
 * keys, flush, and then inspect the backend or reopen the SQLite file with a second store. Since
 * the singleton outlives a test, it is reset afterwards, which also closes the file; this has to
 * happen before a mount under the file is removed. Later tests use Linux mounts for read-only and
 * full disks, and skip where the machine refuses them. The last one kills a saving child process
 * again and again and reopens its file.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/log.h"
#include "engine/settings.h"
#include "support/temp_dir.h"

namespace {

using engine::LogCapture;
using engine::MemorySettings;
using engine::SettingsChanges;
using engine::SqliteSettings;
using engine::UserDefault;

// Callers append file names directly, so the path has to end in a separator.
std::string freshDir() {
  return MakeTempDir("settings");
}

// Runs SQL over a connection of its own, making the file if it is absent. A failed ASSERT leaves
// only this helper, and the calling test goes on.
void execSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Gives the first column of each row as text. A failed open or prepare yields an empty result, not
// a test failure, so callers compare against rows they expect. The selected column must not hold
// NULL.
std::vector<std::string> queryColumn(const std::string& path, const char* sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

class MemorySettingsTest : public ::testing::Test {
 protected:
  MemorySettingsTest() {
    auto backend = std::make_unique<MemorySettings>();
    // Taken before the move: UserDefault owns the backend from then on, and this pointer is good
    // only until the backend is replaced or reset.
    memory = backend.get();
    UserDefault::getInstance()->setBackend(std::move(backend));
  }
  ~MemorySettingsTest() override { UserDefault::reset(); }
  UserDefault& settings() { return *UserDefault::getInstance(); }
  MemorySettings* memory = nullptr;
};

TEST_F(MemorySettingsTest, MissingKeysGiveTheirDefaults) {
  EXPECT_EQ(settings().getIntegerForKey("money", 150), 150);
  EXPECT_TRUE(settings().getBoolForKey("onBGM", true));
  // Asking with a default does not store that default.
  EXPECT_FALSE(settings().hasKey("money"));
}

TEST_F(MemorySettingsTest, ReadsSeeUnflushedWrites) {
  settings().setIntegerForKey("money", 320);
  settings().setBoolForKey("onSE", false);

  EXPECT_EQ(settings().getIntegerForKey("money", 0), 320);
  EXPECT_FALSE(settings().getBoolForKey("onSE", true));
  // The reads above were answered from pending changes; the backend has received nothing yet.
  EXPECT_TRUE(memory->data().empty());
  settings().flush();
  EXPECT_EQ(memory->data().at("money"), 320);
  // Booleans are stored as the integers 0 and 1.
  EXPECT_EQ(memory->data().at("onSE"), 0);
}

// The keys go in as b, a, c, so a backend fed in sorted order would fail the comparison.
TEST_F(MemorySettingsTest, FlushWritesOnlyChangedKeysInFirstWriteOrder) {
  settings().setIntegerForKey("b", 1);
  settings().setBoolForKey("a", true);
  settings().setIntegerForKey("c", 3);
  settings().flush();
  EXPECT_EQ(memory->writes(), (SettingsChanges{{"b", 1}, {"a", 1}, {"c", 3}}));

  settings().setIntegerForKey("b", 1);  // unchanged
  settings().setBoolForKey("a", true);  // unchanged
  settings().setIntegerForKey("c", 4);
  EXPECT_EQ(settings().pendingCount(), 1u);
  settings().flush();
  settings().flush();  // nothing changed: an empty batch

  // The empty flush still reaches the backend and counts, but adds no entry to its writes.
  EXPECT_EQ(memory->flushCount(), 3);
  EXPECT_EQ(memory->writes(), (SettingsChanges{{"b", 1}, {"a", 1}, {"c", 3}, {"c", 4}}));
}

// A refused write must not clear the pending keys, or the change would be lost to the next flush.
TEST_F(MemorySettingsTest, FailedFlushKeepsKeysPending) {
  memory->setFailWrites(true);
  settings().setIntegerForKey("money", 5);
  settings().flush();
  EXPECT_EQ(settings().pendingCount(), 1u);

  memory->setFailWrites(false);
  settings().flush();
  EXPECT_EQ(settings().pendingCount(), 0u);
  EXPECT_EQ(memory->writes(), (SettingsChanges{{"money", 5}}));
}

// Inside a batch a flush is only remembered. The end of the inner batch commits nothing either;
// the outermost end makes the one write.
TEST_F(MemorySettingsTest, FlushesInsideABatchCommitOnceAtTheOutermostEnd) {
  {
    engine::SettingsBatch save;
    settings().setIntegerForKey("money", 400);
    settings().flush();
    {
      engine::SettingsBatch inner;
      settings().setBoolForKey("onSE", true);
      settings().flush();
    }
    EXPECT_EQ(memory->flushCount(), 0);
    settings().setIntegerForKey("save", 1);
    settings().setIntegerForKey("money", 380);  // a later value of a pending key
    settings().flush();
    EXPECT_EQ(memory->flushCount(), 0);
  }
  EXPECT_EQ(memory->flushCount(), 1);
  // money keeps the place of its first write but carries its last value, 380 and not 400.
  EXPECT_EQ(memory->writes(), (SettingsChanges{{"money", 380}, {"onSE", 1}, {"save", 1}}));

  {
    engine::SettingsBatch noFlush;
    settings().setIntegerForKey("money", 1);
  }
  EXPECT_EQ(memory->flushCount(), 1);  // a batch without a flush commits nothing
  EXPECT_EQ(settings().pendingCount(), 1u);
}

// The two flushes become one attempt when the batch ends. It fails as a whole, so both keys stay
// pending, and a later plain flush carries them together.
TEST_F(MemorySettingsTest, AFailedBatchStoresNoneOfItsKeysAndKeepsThemAll) {
  memory->setFailWrites(true);
  {
    engine::SettingsBatch save;
    settings().setIntegerForKey("money", 400);
    settings().flush();
    settings().setBoolForKey("isSiire", true);
    settings().flush();
  }
  EXPECT_EQ(memory->flushCount(), 1);
  EXPECT_TRUE(memory->data().empty());
  EXPECT_EQ(settings().pendingCount(), 2u);
  memory->setFailWrites(false);
  settings().flush();
  EXPECT_EQ(memory->writes(), (SettingsChanges{{"money", 400}, {"isSiire", 1}}));
}

// Four failing flushes give one line, and of the two good flushes after them only the first
// reports recovery. The one stored value is 103, the last of 100 to 103, because each new value
// replaced the pending one.
TEST_F(MemorySettingsTest, FailingSavesAreLoggedOnceAndTheRecoveryOnce) {
  LogCapture capture;
  memory->setFailWrites(true);
  for (int second = 0; second < 4; ++second) {
    settings().setIntegerForKey("money", 100 + second);
    settings().flush();
  }
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0],
            "settings: saving failed (write failed); unsaved changes are kept for the next save");

  memory->setFailWrites(false);
  settings().flush();
  settings().flush();
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[1], "settings: saving works again");
  EXPECT_EQ(memory->writes(), (SettingsChanges{{"money", 103}}));

  memory->setFailWrites(true);  // a new spell of failures is reported again
  settings().setIntegerForKey("money", 7);
  settings().flush();
  EXPECT_EQ(capture.lines().size(), 3u);
}

class SqliteSettingsTest : public ::testing::Test {
 protected:
  ~SqliteSettingsTest() override { UserDefault::reset(); }
  // Called by the test and not by the constructor, so that a test can first prepare or damage the
  // file.
  void useStore() {
    UserDefault::getInstance()->setBackend(std::make_unique<SqliteSettings>(path));
  }
  UserDefault& settings() { return *UserDefault::getInstance(); }
  // Declared before path, whose initializer reads it; members are initialized in declaration
  // order.
  const std::string dir = freshDir();
  const std::string path = dir + "settings.sqlite";
};

TEST_F(SqliteSettingsTest, FlushedKeysSurviveAReopenAndUnflushedOnesDoNot) {
  useStore();
  settings().setIntegerForKey("money", 1200);
  settings().setBoolForKey("isNotice", true);
  settings().flush();
  settings().setIntegerForKey("money", 1300);
  EXPECT_EQ(settings().getIntegerForKey("money"), 1300);

  // A second store opens the file while the first is still open, so it sees only what was
  // committed: 1200, not the pending 1300.
  EXPECT_EQ(SqliteSettings(path).load(), (engine::SettingsMap{{"isNotice", 1}, {"money", 1200}}));
}

TEST_F(SqliteSettingsTest, FlushWritesOnlyChangedRows) {
  // The table is made beforehand with the columns the store accepts, plus triggers that note the
  // key of each row inserted or updated. The file itself thus tells which rows a flush touched.
  execSql(path,
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
          "CREATE TABLE written(key TEXT);"
          "CREATE TRIGGER inserted AFTER INSERT ON settings "
          "BEGIN INSERT INTO written VALUES(new.key); END;"
          "CREATE TRIGGER updated AFTER UPDATE ON settings "
          "BEGIN INSERT INTO written VALUES(new.key); END;");
  useStore();
  settings().setIntegerForKey("a", 1);
  settings().setIntegerForKey("b", 2);
  settings().setBoolForKey("c", true);
  settings().flush();
  // Forgets the three first inserts, so that only the second flush is judged.
  execSql(path, "DELETE FROM written");

  settings().setIntegerForKey("a", 1);
  settings().setIntegerForKey("b", 5);
  settings().setBoolForKey("c", true);
  settings().flush();

  EXPECT_EQ(queryColumn(path, "SELECT key FROM written"), std::vector<std::string>{"b"});
}

TEST_F(SqliteSettingsTest, AFileThatRefusesWritesIsLoggedOnceAndCatchesUpAfter) {
  // The store opens normally, as the table is sound, but the trigger aborts each insert. Its
  // message is the reason quoted in the log line.
  execSql(path,
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
          "CREATE TRIGGER full BEFORE INSERT ON settings "
          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");
  useStore();
  LogCapture capture;
  for (int second = 0; second < 4; ++second) {
    settings().setIntegerForKey("money", 100 + second);
    settings().flush();
  }
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0],
            "settings: saving failed (database or disk is full); unsaved changes are kept for "
            "the next save");
  EXPECT_EQ(settings().pendingCount(), 1u);

  // Removed through another connection while the store stays open: the store has to recover
  // without being reopened.
  execSql(path, "DROP TRIGGER full");
  settings().flush();
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[1], "settings: saving works again");
  EXPECT_EQ(SqliteSettings(path).load(), (engine::SettingsMap{{"money", 103}}));
}

// One way to spoil a settings file; damage receives the path and leaves the bad file there before
// any store opens it.
struct DamageCase {
  const char* name;
  void (*damage)(const std::string& path);
};
// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

void writeText(const std::string& path) {
  std::ofstream(path) << "money=1200\nthis is not a database file at all, only text\n";
}

// A valid database whose settings table has other columns.
void wrongSchema(const std::string& path) {
  execSql(path,
          "CREATE TABLE settings(name TEXT, amount REAL); INSERT INTO settings VALUES('a', 1);");
}

// A valid database with no settings table but somebody else's: it is to be moved aside, not
// extended.
void foreignTables(const std::string& path) {
  execSql(path, "CREATE TABLE scores(value INTEGER);");
}

// Enough rows for several b-tree pages, then a page in the middle overwritten.
void corruptPage(const std::string& path) {
  execSql(path,
          "PRAGMA page_size=1024;"
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
          "INSERT INTO settings SELECT printf('key_with_a_long_name_%04d', i), i FROM n;");
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // With pages of 1024 bytes, offset 4096 is the start of the fifth page. The 512 bytes written
  // there cover its first half, including the page's own header, while the first page stays whole,
  // so the file still looks like a database when opened.
  file.seekp(1024 * 4);
  const std::string garbage(512, '\x5a');
  file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

class DamagedSettingsTest : public SqliteSettingsTest,
                            public ::testing::WithParamInterface<DamageCase> {};

// The store is loaded as soon as it is set, so the line is expected before any key is read. The
// old bytes are kept under another name, and a fresh file takes their place.
TEST_P(DamagedSettingsTest, IsMovedAsideAndDefaultsApply) {
  GetParam().damage(path);
  LogCapture capture;
  useStore();

  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], "settings: damaged file moved aside to " + path + ".damaged");
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
  EXPECT_EQ(settings().getIntegerForKey("money", 150), 150);
  EXPECT_TRUE(settings().snapshot().empty());

  settings().setIntegerForKey("money", 90);
  settings().flush();
  EXPECT_EQ(SqliteSettings(path).load(), (engine::SettingsMap{{"money", 90}}));
  // Saving to the new file and reopening it must not report damage again.
  EXPECT_EQ(capture.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSettingsTest,
                         ::testing::Values(DamageCase{"NotADatabase", writeText},
                                           DamageCase{"WrongSchema", wrongSchema},
                                           DamageCase{"ForeignTables", foreignTables},
                                           DamageCase{"CorruptPage", corruptPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// A store that can only be read, as a read-only folder's file opens.
class ReadOnlyStore final : public engine::SettingsBackend {
 public:
  engine::SettingsMap load() override { return {{"money", 1200}}; }
  // Would fail if called, so an attempted save shows both in the count and as a logged failure.
  bool write(const SettingsChanges&) override {
    ++writes;
    return false;
  }
  bool readOnly() const override { return true; }
  int writes = 0;
};

TEST(ReadOnlyStoreTest, ChangesAreKeptForReadsAndNeitherWrittenNorLogged) {
  auto backend = std::make_unique<ReadOnlyStore>();
  ReadOnlyStore* store = backend.get();
  UserDefault& settings = *UserDefault::getInstance();
  settings.setBackend(std::move(backend));
  LogCapture capture;
  for (int second = 0; second < 3; ++second) {
    settings.setIntegerForKey("money", 1300 + second);
    settings.flush();
  }
  EXPECT_EQ(settings.getIntegerForKey("money"), 1302);
  EXPECT_EQ(store->writes, 0);
  // Three changes to one key leave a single pending entry, which holds the last value.
  EXPECT_EQ(settings.pendingCount(), 1u);
  EXPECT_TRUE(capture.lines().empty());
  UserDefault::reset();
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> folderContents(const std::string& dir) {
  // Keyed by name, so two snapshots compare equal whatever order the folder is listed in. Files
  // that SQLite keeps beside the database are included.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

// A mount namespace of this test process's own (tests run one to a process), so that the
// test's mounts touch nothing else; false where the machine refuses it.
bool ownMountNamespace(std::string& why) {
  static bool ownNamespace = false;
  if (!ownNamespace) {
    // The new namespace starts with copies of the existing mounts, which may still pass changes on
    // to the outside. Marking the whole tree private stops that. Both calls need privileges, and
    // errno tells about the one that failed.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      why = std::string("no mount namespace: ") + std::strerror(errno);
      return false;
    }
    ownNamespace = true;
  }
  return true;
}

// Mounts a folder (or one file) over itself, read-only or writable.
bool bindMount(const std::string& path, bool readOnly, std::string& why) {
  if (!ownMountNamespace(why)) return false;
  // Two steps are needed because Linux ignores the read-only flag on the first bind; only the
  // remount applies it.
  if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0),
            nullptr) != 0) {
    why = std::string("bind mount refused: ") + std::strerror(errno);
    return false;
  }
  return true;
}

// A store that can never be written says so once, as it opens; the saves that follow keep
// their changes for reads and add no line that promises a later save.
void ExpectOnlyTheOpeningLine(UserDefault& settings, const LogCapture& capture,
                              const std::string& line) {
  // The capture has to start before the store is opened, or the single line expected below would
  // be missed. Three failing saves would otherwise add at least one line more.
  for (int second = 0; second < 3; ++second) {
    settings.setIntegerForKey("money", 1300 + second);
    settings.flush();
  }
  EXPECT_EQ(settings.getIntegerForKey("money"), 1302);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], line);
}

struct ReadOnlyCase {
  const char* name;
  bool fileWritable;  // only the folder refuses writes
  // The reason expected in brackets in the log line.
  const char* why;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadOnlyFolderTest : public SqliteSettingsTest,
                           public ::testing::WithParamInterface<ReadOnlyCase> {
 protected:
  ~ReadOnlyFolderTest() override {
    // The file has to be closed first, as a mount in use cannot be unmounted. The order is
    // reversed because the file's mount lies inside the folder's.
    UserDefault::reset();
    for (auto it = mounts.rbegin(); it != mounts.rend(); ++it) umount(it->c_str());
  }
  void mountReadOnly() {
    std::string why;
    // GTEST_SKIP returns from this helper only, so the test must look at IsSkipped after the call.
    if (!bindMount(dir, true, why)) GTEST_SKIP() << why;
    mounts.push_back(dir);
    if (GetParam().fileWritable) {
      // Mounting the file over itself makes it alone writable again, while the folder still takes
      // no new files beside it.
      if (!bindMount(path, false, why)) GTEST_SKIP() << why;
      mounts.push_back(path);
    }
  }
  std::vector<std::string> mounts;
};

TEST_P(ReadOnlyFolderTest, TheStoredGameIsPlayedAndNothingIsWrittenOrMoved) {
  useStore();
  settings().setIntegerForKey("money", 1200);
  settings().setBoolForKey("isNotice", true);
  settings().flush();
  UserDefault::reset();  // closes the file: its log is folded in
  const auto before = folderContents(dir);
  mountReadOnly();
  if (IsSkipped()) return;

  LogCapture capture;
  useStore();
  EXPECT_EQ(settings().getIntegerForKey("money"), 1200);
  EXPECT_TRUE(settings().getBoolForKey("isNotice"));
  ExpectOnlyTheOpeningLine(settings(), capture,
                           "settings: cannot write to " + path + " (" + GetParam().why +
                               "); playing the stored game, but progress will not be saved");

  // Closing comes before the comparison, so that anything done to the folder on close would show
  // too.
  UserDefault::reset();
  EXPECT_EQ(folderContents(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyFolderTest,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFolder", false,
                                                        "the file is read-only"},
                                           ReadOnlyCase{"WritableFileInAReadOnlyFolder", true,
                                                        "unable to open database file"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsTest, AFileThatCannotBeMadeSaysOnceThatProgressWillNotBeSaved) {
  // The folder "missing" is never made, and SQLite creates files but not folders.
  const std::string nowhere = dir + "missing/settings.sqlite";
  LogCapture capture;
  UserDefault::getInstance()->setBackend(std::make_unique<SqliteSettings>(nowhere));
  ExpectOnlyTheOpeningLine(settings(), capture,
                           "settings: cannot open " + nowhere +
                               ": unable to open database file; playing a new game, but "
                               "progress will not be saved");
}

TEST_F(SqliteSettingsTest, ADamagedFileInAReadOnlyFolderSaysOnceThatProgressWillNotBeSaved) {
  // A file of plain x bytes is no database. It would normally be moved aside, but the read-only
  // folder does not allow the rename.
  std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
  std::string why;
  if (!bindMount(dir, true, why)) GTEST_SKIP() << why;
  LogCapture capture;
  useStore();
  ExpectOnlyTheOpeningLine(settings(), capture,
                           "settings: " + path +
                               " is damaged and cannot be written (the file is read-only); "
                               "playing a new game, but progress will not be saved");
  UserDefault::reset();
  umount(dir.c_str());
}

// What a killed game leaves, copied without its shared-memory file: the latest saves are only
// in the log, and a read-only folder cannot hold the shared-memory file that reading it needs.
TEST_F(SqliteSettingsTest, ALeftoverLogInAReadOnlyFolderIsReadWithTheLatestSaves) {
  const std::string source = freshDir();
  {
    SqliteSettings store(source + "settings.sqlite");
    ASSERT_TRUE(store.write({{"money", 1200}, {"save", 1}}));
    ASSERT_TRUE(store.write({{"money", 1500}}));
    // Copied while the store is still open, because closing it would fold the log into the main
    // file and leave nothing to test.
    for (const char* suffix : {"", "-wal"}) {
      std::filesystem::copy_file(source + "settings.sqlite" + suffix, path + suffix);
    }
  }
  // Guards the setup: with an empty log the reads below would prove nothing about it.
  ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
  const auto before = folderContents(dir);
  std::string why;
  if (!bindMount(dir, true, why)) GTEST_SKIP() << why;

  LogCapture capture;
  useStore();
  // 1500 comes from the second write, so the log was read to its end and not just up to 1200.
  EXPECT_EQ(settings().getIntegerForKey("money"), 1500);
  EXPECT_EQ(settings().getIntegerForKey("save"), 1);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0], "settings: cannot write to " + path +
                                    " (the file is read-only); playing the stored game, but "
                                    "progress will not be saved");
  settings().setIntegerForKey("money", 1600);
  settings().flush();
  EXPECT_EQ(capture.lines().size(), 1u);

  UserDefault::reset();
  umount(dir.c_str());
  EXPECT_EQ(folderContents(dir), before);
}

constexpr int kSaveKeys = 260;            // about one whole save of the game
constexpr int kFullDiskKiB = 512;         // a small disk of its own
constexpr int kSavesOnTheFullDisk = 120;  // their log would need more than the whole disk
constexpr int kValueBase = 100000;

// Each round changes every key, so each flush writes all 260 rows. Steps of 1000 exceed the
// largest index, 259, so no value repeats; the largest, 100000 + 120 * 1000 + 259 = 220259, still
// has six digits.
void saveEveryKey(UserDefault& settings, int round) {
  for (int i = 0; i < kSaveKeys; ++i) {
    // Values of one width: the file keeps its size, as the game's save does.
    settings.setIntegerForKey(("key" + std::to_string(i)).c_str(), kValueBase + round * 1000 + i);
  }
  settings.flush();
}

// Fills a folder's disk with one file, then gives back the room asked for.
void fillLeaving(const std::string& file, std::size_t freeBytes) {
  {
    // Writes until the disk refuses a block. The inner scope then closes the stream, so the size
    // is measured on a finished file.
    std::ofstream filler(file, std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // For example, a filler of 300 KiB with 128 KiB asked for is cut to 172 KiB; one smaller than
  // the room asked for is emptied.
  std::filesystem::resize_file(file, size > freeBytes ? size - freeBytes : 0, error);
}

struct FullDiskCase {
  const char* name;
  int freeKiBLeft;  // after a first save and a close; 0: the saves start on an empty disk
};
void PrintTo(const FullDiskCase& c, std::ostream* out) {
  *out << c.name;
}

class FullDiskTest : public SqliteSettingsTest,
                     public ::testing::WithParamInterface<FullDiskCase> {};

// A disk with room for the saves but not for a log that grows: the log folds into the file
// before it needs more room than the disk has, and again when the disk fills up later.
TEST_P(FullDiskTest, SavesKeepLandingWhenTheLogCannotGrow) {
  std::string why;
  if (!ownMountNamespace(why)) GTEST_SKIP() << why;
  const std::string size = "size=" + std::to_string(kFullDiskKiB) + "k";
  // The small disk covers the test's folder, so the usual path now lies on it.
  if (mount("tmpfs", dir.c_str(), "tmpfs", 0, size.c_str()) != 0) {
    GTEST_SKIP() << "no small disk: " << std::strerror(errno);
  }
  if (GetParam().freeKiBLeft > 0) {
    useStore();
    saveEveryKey(settings(), 0);
    UserDefault::reset();  // the saves are folded into the file
    // The store is closed by now, so its file has its settled size, and 128 * 1024 = 131072 bytes
    // are freed for the later saves.
    fillLeaving(dir + "filler", GetParam().freeKiBLeft * 1024);
  }

  LogCapture capture;
  useStore();
  for (int round = 1; round <= kSavesOnTheFullDisk; ++round) saveEveryKey(settings(), round);
  EXPECT_EQ(settings().pendingCount(), 0u);
  // A save that failed on the way would have logged a line even if a later one caught up, so
  // silence means that all 120 rounds landed.
  EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0];
  UserDefault::reset();
  // Expects 100000 + 120 * 1000 + 7 = 220007, the value of the last round. The temporary store
  // closes with the statement, before the unmount.
  EXPECT_EQ(SqliteSettings(path).load().at("key7"), kValueBase + kSavesOnTheFullDisk * 1000 + 7);
  umount(dir.c_str());
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest,
                         ::testing::Values(FullDiskCase{"TheDiskFillsUpLater", 128},
                                           FullDiskCase{"AFirstGameOnANearlyFullDisk", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr int kSnapshotKeys = 40;
constexpr int kKills = 120;
constexpr int kMinKillDelayMicros = 100;
constexpr int kMaxKillDelayMicros = 15000;

std::string snapshotKey(int i) {
  return "key" + std::to_string(i);
}

// Child process: every round stores all keys equal to the round number in one flush.
[[noreturn]] void runSaveLoop(const std::string& path) {
  UserDefault& settings = *UserDefault::getInstance();
  settings.setBackend(std::make_unique<SqliteSettings>(path));
  // Goes on from the stored round, so numbers keep rising across kills. The loop has no exit; the
  // parent's SIGKILL ends it.
  for (int round = settings.getIntegerForKey("key0", 0) + 1;; ++round) {
    for (int i = 0; i < kSnapshotKeys; ++i)
      settings.setIntegerForKey(snapshotKey(i).c_str(), round);
    settings.flush();
  }
}

TEST_F(SqliteSettingsTest, KilledSaveLoopAlwaysReopensToAWholeSnapshot) {
  // A fixed seed repeats the same delays in each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20240601u);
  std::uniform_int_distribution<int> delayMicros(kMinKillDelayMicros, kMaxKillDelayMicros);
  std::int64_t lastRound = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) runSaveLoop(path);
    usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that it no longer holds the file or its locks when
    // the parent opens it.
    waitpid(child, &status, 0);

    LogCapture capture;
    // The temporary store closes at once, so the next fork does not hand an open SQLite connection
    // to the child.
    const engine::SettingsMap stored = SqliteSettings(path).load();
    ASSERT_TRUE(capture.lines().empty()) << capture.lines()[0];
    if (stored.empty()) continue;  // killed before the first flush
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kSnapshotKeys));
    // Any key would do as the reference: a whole snapshot has one value throughout, and a mix
    // would mean a flush was only partly stored.
    const std::int64_t round = stored.begin()->second;
    for (const auto& [key, value] : stored)
      ASSERT_EQ(value, round) << key << " after kill " << kill;
    // Equal rounds are allowed, since a child may die before its first commit, but a committed
    // round must never be lost.
    ASSERT_GE(round, lastRound);
    lastRound = round;
  }
  // At least one child must have saved, or the loop would have checked nothing.
  EXPECT_GT(lastRound, 0);
}

}  // namespace
