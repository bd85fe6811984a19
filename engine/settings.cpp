#include "engine/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr const char* kSettingsFile = "settings.sqlite";
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kCheckpointPragma = "PRAGMA wal_autocheckpoint=64";  // pages of 4 KiB

// The two errors lead to different handling: kDamaged gets the file renamed and replaced, kFailed
// leaves it where it is. A locked or unopenable file must therefore never be reported as kDamaged,
// or good settings would be set aside.
enum class OpenStatus { kOk, kDamaged, kFailed };

// SQLite puts the primary code in the low byte and details above it, so the mask also catches
// extended codes: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool sameType(const char* actual, const char* expected) {
  return actual && sqlite3_stricmp(actual, expected) == 0;
}

// The error_code overload keeps a file system error from throwing; such a path counts as absent.
bool pathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::unique_ptr<UserDefault>& instance() {
  static std::unique_ptr<UserDefault> settings;
  return settings;
}

}  // namespace

struct SqliteSettings::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* selectAll = nullptr;
  bool failed = false;    // the file could not be opened at all; no retries
  bool readOnly = false;  // opened for reading only: the folder or the file refuses writes
  std::string refusal;    // why the file could not be opened for writing
  std::string copyDir;    // a private copy of a read-only file and its log, or empty

  ~Impl() { close(); }

  void close() {
    for (sqlite3_stmt** statement : {&begin, &commit, &rollback, &upsert, &selectAll}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
    if (!copyDir.empty()) {
      std::error_code error;
      std::filesystem::remove_all(copyDir, error);
      copyDir.clear();
    }
  }

  const char* lastError() const {
    if (!refusal.empty()) return refusal.c_str();
    return db ? sqlite3_errmsg(db) : "out of memory";
  }

  // Runs a statement that returns at most one row of interest; its first column goes to *text.
  int run(const char* sql, std::string* text = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(statement);
      if (rc == SQLITE_ROW && text) {
        // The text belongs to the statement and dies with the finalize below, so it is copied
        // here. A NULL column becomes an empty string; with no row *text stays as it was.
        const unsigned char* value = sqlite3_column_text(statement, 0);
        *text = value ? reinterpret_cast<const char*>(value) : "";
      }
      // A row and a plain finish both count as success, so callers only compare with SQLITE_OK.
      if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
  }

  // Exactly key TEXT PRIMARY KEY, value INTEGER NOT NULL; an empty database gets the table,
  // or reads as empty when it cannot be written.
  OpenStatus checkSchema() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &statement, nullptr);
    int columns = 0;
    bool matches = rc == SQLITE_OK;
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      const char* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
      const bool notNull = sqlite3_column_int(statement, 3) != 0;
      const bool primaryKey = sqlite3_column_int(statement, 5) != 0;
      const bool keyColumn =
          columns == 0 && sameType(name, "key") && sameType(type, "TEXT") && primaryKey;
      const bool valueColumn = columns == 1 && sameType(name, "value") &&
                               sameType(type, "INTEGER") && notNull && !primaryKey;
      matches = matches && (keyColumn || valueColumn);
      ++columns;
      rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (isDamage(rc)) return OpenStatus::kDamaged;
    if (rc != SQLITE_DONE) return OpenStatus::kFailed;
    if (columns == 2 && matches) return OpenStatus::kOk;
    if (columns != 0) return OpenStatus::kDamaged;

    std::string tables;
    rc = run("SELECT count(*) FROM sqlite_master", &tables);
    if (rc != SQLITE_OK) return isDamage(rc) ? OpenStatus::kDamaged : OpenStatus::kFailed;
    if (tables != "0") return OpenStatus::kDamaged;
    if (readOnly) return OpenStatus::kOk;
    rc = run("CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    return rc == SQLITE_OK ? OpenStatus::kOk : OpenStatus::kFailed;
  }

  OpenStatus open(const std::string& path) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return isDamage(rc) ? OpenStatus::kDamaged : OpenStatus::kFailed;
    if (sqlite3_db_readonly(db, "main") == 1) {
      refusal = "the file is read-only";
      return OpenStatus::kFailed;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // WAL with synchronous=NORMAL: a commit is atomic against a killed process without an
    // fsync per flush; only a power cut may drop the latest batches, never mix them.
    std::string mode;
    rc = run("PRAGMA journal_mode=WAL", &mode);
    if (rc == SQLITE_OK) rc = run("PRAGMA synchronous=NORMAL");
    // The log folds into the file every few saves: it stays small, and the file has all its
    // pages early, before a filling disk leaves no room to fold it.
    if (rc == SQLITE_OK) rc = run(kCheckpointPragma);
    std::string integrity;
    if (rc == SQLITE_OK) rc = run("PRAGMA integrity_check", &integrity);
    if (isDamage(rc) || (rc == SQLITE_OK && integrity != "ok")) return OpenStatus::kDamaged;
    if (rc != SQLITE_OK) return OpenStatus::kFailed;
    const OpenStatus schema = checkSchema();
    if (schema != OpenStatus::kOk) return schema;

    const struct {
      sqlite3_stmt** statement;
      const char* sql;
    } kStatements[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&upsert,
         "INSERT INTO settings(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&selectAll, "SELECT key, value FROM settings"},
    };
    for (const auto& entry : kStatements) {
      rc = sqlite3_prepare_v3(db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement,
                              nullptr);
      if (rc != SQLITE_OK) return isDamage(rc) ? OpenStatus::kDamaged : OpenStatus::kFailed;
    }
    return OpenStatus::kOk;
  }

  // For a file that cannot be written: its keys as they stand, with nothing created beside it.
  OpenStatus openReadOnly(const std::string& path) {
    readOnly = true;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string integrity;
    if (rc == SQLITE_OK) rc = run("PRAGMA integrity_check", &integrity);
    if (rc != SQLITE_OK && !isDamage(rc)) {
      // A folder that cannot hold the shared-memory file of a read. With no log beside it,
      // nothing but the file itself holds the keys, so it is read as unchanging; a log left by
      // a killed game holds the latest saves, so both are read from a private copy.
      close();
      if (hasWriteAheadLog(path)) {
        rc = copyWithLog(path) ? sqlite3_open_v2((copyDir + kSettingsFile).c_str(), &db,
                                                 SQLITE_OPEN_READONLY, nullptr)
                               : SQLITE_CANTOPEN;
      } else {
        rc = sqlite3_open_v2(immutableUri(path).c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      }
      if (rc == SQLITE_OK) rc = run("PRAGMA integrity_check", &integrity);
    }
    if (isDamage(rc) || (rc == SQLITE_OK && integrity != "ok")) return OpenStatus::kDamaged;
    if (rc != SQLITE_OK) return OpenStatus::kFailed;
    const OpenStatus schema = checkSchema();
    if (schema != OpenStatus::kOk) return schema;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &selectAll, nullptr);
    // No table: a database that never held a key.
    if (rc != SQLITE_OK && !isDamage(rc)) return OpenStatus::kOk;
    return rc == SQLITE_OK ? OpenStatus::kOk : OpenStatus::kDamaged;
  }

  // The file and its log into a fresh temporary folder, removed when the store closes.
  bool copyWithLog(const std::string& path) {
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "settings-XXXXXX").string();
    if (error || !mkdtemp(pattern.data())) return false;
    copyDir = pattern + "/";
    for (const char* suffix : {"", "-wal"}) {
      std::filesystem::copy_file(path + suffix, copyDir + kSettingsFile + suffix, error);
      if (error) return false;
    }
    return true;
  }

  static bool hasWriteAheadLog(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path + "-wal", error);
    return !error && size > 0;
  }

  // file: URI of the path with immutable=1; the characters a URI gives a meaning are escaped.
  static std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
      if (c == '%' || c == '?' || c == '#') {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
        uri += escaped;
      } else {
        uri += c;
      }
    }
    return uri + "?immutable=1";
  }

  // One transaction; on failure it is rolled back and error says why.
  int writeBatch(const SettingsChanges& changes, std::string& error) {
    int rc = step(begin);
    for (auto it = changes.begin(); rc == SQLITE_DONE && it != changes.end(); ++it) {
      sqlite3_bind_text(upsert, 1, it->first.c_str(), static_cast<int>(it->first.size()),
                        SQLITE_TRANSIENT);
      sqlite3_bind_int64(upsert, 2, it->second);
      rc = step(upsert);
    }
    if (rc == SQLITE_DONE) rc = step(commit);
    if (rc == SQLITE_DONE) return rc;
    error = lastError();
    if (!sqlite3_get_autocommit(db)) step(rollback);
    return rc;
  }

  // Resets at once so the statement can be bound and run again; the step's own result is returned,
  // SQLITE_DONE for a statement without rows that succeeded.
  int step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
  }
};

namespace {

// settings.sqlite -> settings.sqlite.damaged (then .damaged-2, ...), with its WAL.
std::string moveAside(const std::string& path) {
  std::string target = path + ".damaged";
  for (int n = 2; pathExists(target); ++n) target = path + ".damaged-" + std::to_string(n);
  std::error_code error;
  std::filesystem::rename(path, target, error);
  if (error) return {};
  // SQLite finds a log by the database's name, so the log takes the new name too:
  // settings.sqlite.damaged-wal. Left behind, it would sit beside the fresh file. The -shm file is
  // only an index that SQLite rebuilds from the log.
  if (pathExists(path + "-wal")) std::filesystem::rename(path + "-wal", target + "-wal", error);
  std::filesystem::remove(path + "-shm", error);
  return target;
}

}  // namespace

SqliteSettings::SqliteSettings(std::string path)
    : path_(std::move(path)), impl_(std::make_unique<Impl>()) {}

SqliteSettings::~SqliteSettings() = default;

bool SqliteSettings::open() {
  if (impl_->db) return true;
  if (impl_->failed) return false;
  OpenStatus status = impl_->open(path_);
  if (status == OpenStatus::kFailed && pathExists(path_)) {
    // A read-only mount or a locked-down folder: the stored game is still the player's.
    const std::string why = impl_->lastError();
    impl_->close();
    status = impl_->openReadOnly(path_);
    if (status == OpenStatus::kOk) {
      log("settings: cannot write to %s (%s); playing the stored game, but progress will not "
          "be saved",
          path_.c_str(), why.c_str());
      return true;
    }
    if (status == OpenStatus::kDamaged) {
      log("settings: %s is damaged and cannot be written (%s); playing a new game, but "
          "progress will not be saved",
          path_.c_str(), why.c_str());
      impl_->close();
      impl_->failed = true;
      return false;
    }
    impl_->readOnly = false;
    impl_->refusal = why;
  }
  if (status == OpenStatus::kDamaged) {
    impl_->close();
    const std::string target = moveAside(path_);
    if (target.empty()) {
      log("settings: damaged file %s could not be moved aside", path_.c_str());
      status = OpenStatus::kFailed;
    } else {
      log("settings: damaged file moved aside to %s", target.c_str());
      status = impl_->open(path_);
    }
  }
  if (status != OpenStatus::kOk) {
    if (status == OpenStatus::kFailed) {
      log("settings: cannot open %s: %s; playing a new game, but progress will not be saved",
          path_.c_str(), impl_->lastError());
    }
    impl_->close();
    impl_->failed = true;
    return false;
  }
  return true;
}

SettingsMap SqliteSettings::load() {
  SettingsMap values;
  // A read-only file without the table has no statement to read with: no keys.
  if (!open() || !impl_->selectAll) return values;
  sqlite3_stmt* statement = impl_->selectAll;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(statement, 0);
    if (key) values[reinterpret_cast<const char*>(key)] = sqlite3_column_int64(statement, 1);
  }
  sqlite3_reset(statement);
  return values;
}

bool SqliteSettings::readOnly() const {
  return impl_->readOnly || impl_->failed;  // either way it said so when it opened
}

bool SqliteSettings::write(const SettingsChanges& changes) {
  if (changes.empty()) return true;
  if (impl_->readOnly) {
    lastError_ = "the file cannot be written";
    return false;
  }
  if (!open()) {
    lastError_ = "the file could not be opened";
    return false;
  }
  int rc = impl_->writeBatch(changes, lastError_);
  // A full disk: once the log's saves are in the file, the log starts again from its
  // beginning, and the batch takes no more room than the log already has.
  if ((rc & 0xff) == SQLITE_FULL &&
      sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) ==
          SQLITE_OK) {
    rc = impl_->writeBatch(changes, lastError_);
  }
  return rc == SQLITE_DONE;
}

bool MemorySettings::write(const SettingsChanges& changes) {
  ++flushes_;
  if (failWrites_) return false;
  for (const auto& change : changes) {
    data_[change.first] = change.second;
    writes_.push_back(change);
  }
  return true;
}

UserDefault* UserDefault::getInstance() {
  if (!instance()) instance().reset(new UserDefault());
  return instance().get();
}

// Unflushed writes are dropped with the object, and pointers from getInstance() are invalid
// afterwards; the next call builds a new store.
void UserDefault::reset() {
  instance().reset();
}

void UserDefault::setBackend(std::unique_ptr<SettingsBackend> backend) {
  backend_ = std::move(backend);
  values_.clear();
  dirty_.clear();
  dirtyOrder_.clear();
  loaded_ = false;
  // With a null backend nothing loads now; the next access creates the default SQLite one.
  if (backend_) ensureLoaded();
}

SettingsBackend* UserDefault::getBackend() {
  ensureLoaded();
  return backend_.get();
}

void UserDefault::ensureLoaded() {
  if (loaded_) return;
  if (!backend_) {
    // The two strings are joined as they are, so the writable path has to end in a separator.
    backend_ = std::make_unique<SqliteSettings>(FileUtils::getInstance()->getWritablePath() +
                                                kSettingsFile);
  }
  values_ = backend_->load();
  loaded_ = true;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
  ensureLoaded();
  if (!key || !key[0]) {
    log("settings: read of an empty key");
    return defaultValue;
  }
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Stored values are 64-bit and are clamped, not truncated: 3000000000 reads as 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(it->second, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void UserDefault::setIntegerForKey(const char* key, int value) {
  ensureLoaded();
  if (!key || !key[0]) {
    log("settings: write of an empty key ignored");
    return;
  }
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  markDirty(key);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
  return getIntegerForKey(key, defaultValue ? 1 : 0) != 0;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
  setIntegerForKey(key, value ? 1 : 0);
}

bool UserDefault::hasKey(const char* key) {
  ensureLoaded();
  return key && values_.count(key) > 0;
}

// Writing a, b, then a again queues a, b; commit looks the values up later, so a goes out with its
// latest one.
void UserDefault::markDirty(const std::string& key) {
  if (dirty_.insert(key).second) dirtyOrder_.push_back(key);
}

void UserDefault::flush() {
  ensureLoaded();
  if (batchDepth_ > 0) {
    flushWaiting_ = true;
    return;
  }
  commit();
}

void UserDefault::endBatch() {
  if (batchDepth_ == 0) return;  // the store was reset while the batch was open
  // With two nested batches the inner end takes the depth from 2 to 1 and returns; the outer one
  // reaches 0 and commits, but only if a flush was asked for meanwhile.
  if (--batchDepth_ > 0 || !flushWaiting_) return;
  flushWaiting_ = false;
  commit();
}

void UserDefault::commit() {
  // A store that cannot be written said so when it opened; the changes wait, unlogged.
  if (backend_->readOnly()) return;
  SettingsChanges changes;
  changes.reserve(dirtyOrder_.size());
  for (const std::string& key : dirtyOrder_) changes.emplace_back(key, values_[key]);
  if (!backend_->write(changes)) {
    // A full disk fails every second; the player's changes wait for the next good flush.
    if (!writesFailing_) {
      log("settings: saving failed (%s); unsaved changes are kept for the next save",
          backend_->lastError().c_str());
    }
    writesFailing_ = true;
    return;
  }
  if (writesFailing_) log("settings: saving works again");
  writesFailing_ = false;
  dirty_.clear();
  dirtyOrder_.clear();
}

std::vector<std::pair<std::string, std::int64_t>> UserDefault::snapshot() {
  ensureLoaded();
  return {values_.begin(), values_.end()};
}

}  // namespace engine
