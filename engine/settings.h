// Stored settings: int and bool keys with defaults and an explicit flush. Reads
// see unflushed writes; a flush writes only the changed keys, whole or not at all, and the
// flushes of one save (a SettingsBatch) commit once, together.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using SettingsMap = std::map<std::string, std::int64_t>;
using SettingsChanges = std::vector<std::pair<std::string, std::int64_t>>;

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  virtual SettingsMap load() = 0;                                   // every stored key
  virtual bool write(const SettingsChanges& changes) = 0;           // one atomic batch
  virtual std::string lastError() const { return "write failed"; }  // why write said false
  // Only reads: the store said why when it opened, and writes are not tried.
  virtual bool readOnly() const { return false; }
};

// SQLite file: table settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL), in WAL mode with
// synchronous=NORMAL: a killed process never leaves part of a batch; a power cut may lose the
// latest batches, never mix them. The log folds into the file every few saves, and a batch
// that finds the disk full folds it at once and is tried once more.
// A damaged file (not a database, wrong schema, failed integrity check) is moved aside
// (one log line) and the store starts empty. A file that cannot be written (a read-only
// folder or file) is read as it stands, with one log line, and is neither changed nor
// moved (a writable folder still gets SQLite's empty side files of a read); a log left
// beside it in a read-only folder is read from a private copy.
class SqliteSettings : public SettingsBackend {
 public:
  explicit SqliteSettings(std::string path);
  ~SqliteSettings() override;
  SettingsMap load() override;
  bool write(const SettingsChanges& changes) override;
  std::string lastError() const override { return lastError_; }
  bool readOnly() const override;
  const std::string& path() const { return path_; }

 private:
  bool open();
  std::string path_;
  std::string lastError_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// In-memory store for tests: counts flushes (failed ones too) and records every written key in
// order.
class MemorySettings : public SettingsBackend {
 public:
  SettingsMap load() override { return data_; }
  bool write(const SettingsChanges& changes) override;
  int flushCount() const { return flushes_; }
  const SettingsChanges& writes() const { return writes_; }
  const SettingsMap& data() const { return data_; }
  void setFailWrites(bool fail) { failWrites_ = fail; }

 private:
  SettingsMap data_;
  SettingsChanges writes_;
  int flushes_ = 0;
  bool failWrites_ = false;
};

class UserDefault {
 public:
  static UserDefault*
  getInstance();        // SQLite file "settings.sqlite" in the writable path by default
  static void reset();  // tests: back to no backend loaded

  // Replaces the backend and loads its keys, dropping unflushed writes; a non-owning observer
  // may keep a pointer. Writing a key's current value does not mark it changed.
  void setBackend(std::unique_ptr<SettingsBackend> backend);
  SettingsBackend* getBackend();

  int getIntegerForKey(const char* key, int defaultValue = 0);
  void setIntegerForKey(const char* key, int value);
  bool getBoolForKey(const char* key, bool defaultValue = false);
  void setBoolForKey(const char* key, bool value);
  bool hasKey(const char* key);
  // Writes the changed keys in one batch, in first-write order; on failure they stay pending,
  // with one log line when saving starts to fail and one when it works again. Inside a
  // SettingsBatch the flush waits for the outermost batch's end.
  void flush();
  std::size_t pendingCount() const { return dirty_.size(); }
  std::vector<std::pair<std::string, std::int64_t>> snapshot();  // every key, sorted

 private:
  UserDefault() = default;
  friend class SettingsBatch;
  void beginBatch() { ++batchDepth_; }
  void endBatch();
  void ensureLoaded();
  void commit();
  std::unique_ptr<SettingsBackend> backend_;
  SettingsMap values_;
  void markDirty(const std::string& key);
  std::set<std::string> dirty_;          // keys written since the last successful flush
  std::vector<std::string> dirtyOrder_;  // the same keys, in the order of their first write
  bool loaded_ = false;
  int batchDepth_ = 0;          // open SettingsBatch scopes
  bool flushWaiting_ = false;   // a flush was asked for inside the open batch
  bool writesFailing_ = false;  // the last commit failed; logged once until one succeeds
};

// One save: every flush while a batch lives (nested batches too) is gathered, and the
// outermost batch commits them in one transaction when it ends, so a save lands whole or
// not at all. Writes keep their first-write order.
class SettingsBatch final {
 public:
  SettingsBatch() { UserDefault::getInstance()->beginBatch(); }
  ~SettingsBatch() { UserDefault::getInstance()->endBatch(); }
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;
};

}  // namespace engine
