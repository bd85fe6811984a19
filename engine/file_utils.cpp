/*
 * Finds asset files by name under one root folder and keeps a separate writable folder. A lookup
 * first refuses names by their text alone, then builds candidate paths from root, search path,
 * resolution folder and name, and accepts the first regular file whose symlink-free path is still
 * under the root. Existence checks and both read methods go through that same lookup. Non-empty
 * folder strings are held with a trailing '/', which both the plain concatenation of candidates
 * and the prefix comparisons depend on.
 */
#include "engine/file_utils.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "candyshop/";
constexpr std::size_t kPasswdBufferBytes = 16384;  // when the system gives no size hint

std::unique_ptr<FileUtils>& instance() {
  static std::unique_ptr<FileUtils> utils;
  return utils;
}

// Compares whole segments, so "a/../b" and ".." match but "a..b" does not. The bound is <= because
// start may equal the size after a trailing '/'; the last segment is then empty and does not
// match.
bool hasParentSegment(const std::string& path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

// An empty string stays empty: turning it into "/" would make a failed resolution look like the
// filesystem root, a prefix of every absolute path.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// Absolute, lexically normalised, with a trailing '/'.
std::string normalisedFolder(const std::string& directory) {
  std::error_code error;
  fs::path path = directory.empty() ? fs::current_path(error) : fs::absolute(directory, error);
  return withSlash(path.lexically_normal().string());
}

// $HOME, else the user's home in the password database; "" when neither names a folder.
std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  // sysconf gives -1 when there is no fixed limit, hence the fallback size.
  const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : kPasswdBufferBytes);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with a null result when the user has no entry, so both have to be tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/') {
    return {};
  }
  // pw_dir points into buffer; the returned string copies it before buffer is freed.
  return found->pw_dir;
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// A text shorter than the prefix compares unequal. With a prefix ending in '/', "/data/assets2/x"
// is not taken for a path in "/data/assets/".
bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// With every symlink followed (as far as the path exists); "" when that fails.
std::string resolved(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(path, error);
  return error ? std::string() : real.string();
}

}  // namespace

// Both sides get a '/' before comparing, so "/srv/game" counts as inside itself while "/srv/game2"
// does not. An empty root has to be ruled out first, since every string starts with it.
bool FileUtils::resolvesInside(const std::string& path, const std::string& folder) {
  const std::string real = resolved(path);
  const std::string root = withSlash(resolved(folder));
  return !real.empty() && !root.empty() && startsWith(withSlash(real), root);
}

FileUtils* FileUtils::getInstance() {
  if (!instance()) instance().reset(new FileUtils());
  return instance().get();
}

// Pointers from getInstance dangle after this. The next getInstance builds a new object with
// default folders and no search paths.
void FileUtils::reset() {
  instance().reset();
}

// The working directory is read once, here; a later change of directory does not move the root.
FileUtils::FileUtils() : assetRoot_(normalisedFolder("")), writablePath_(defaultWritablePath()) {}

std::string FileUtils::defaultWritablePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return withSlash(dataHome) + kAppFolder;
  const std::string home = homeFolder();
  return home.empty() ? std::string() : withSlash(home) + ".local/share/" + kAppFolder;
}

// Search paths and resolution folders are stored relative to the root, so they carry over to the
// new one.
void FileUtils::setAssetRoot(const std::string& directory) {
  assetRoot_ = normalisedFolder(directory);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const std::string& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string relative = path;
  // An absolute path is cut down to its part below the root: with root "/game/assets/",
  // "/game/assets/ui" becomes "ui/". One outside is replaced by "..", so that the check below
  // rejects it together with relative paths that climb.
  if (isAbsolutePath(path)) {
    const std::string full = withSlash(fs::path(path).lexically_normal().string());
    relative = startsWith(full, assetRoot_) ? full.substr(assetRoot_.size()) : "..";
  }
  if (hasParentSegment(relative)) {
    log("files: search path outside the asset root ignored: %s", path.c_str());
    return;
  }
  relative = withSlash(relative);
  searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), relative);
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
  resolutions_.clear();
  for (const std::string& folder : folders) {
    // An empty folder would only repeat the try without a resolution folder that each search path
    // gets anyway.
    if (folder.empty()) continue;
    if (hasParentSegment(folder) || isAbsolutePath(folder)) {
      log("files: resolution folder outside the asset root ignored: %s", folder.c_str());
      continue;
    }
    resolutions_.push_back(withSlash(folder));
  }
}

std::string FileUtils::insideRoot(const std::string& path) const {
  const std::string full = fs::path(path).lexically_normal().string();
  // The size test excludes the root itself, which is a folder and not a file name.
  return startsWith(full, assetRoot_) && full.size() > assetRoot_.size() ? full : std::string();
}

bool FileUtils::isAssetFile(const std::string& path, const std::string& filename) const {
  // Missing candidates are normal during a search and stay silent; the log line is kept for files
  // that exist but resolve outside the root.
  if (!isRegularFile(path)) return false;
  if (resolvesInside(path, assetRoot_)) return true;
  log("files: refused a name outside the asset root: %s", filename.c_str());
  return false;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return {};
  // Refused before the disk is touched, and even when the ".." would stay inside the root, as in
  // "a/../b.png".
  if (hasParentSegment(filename) || (isAbsolutePath(filename) && insideRoot(filename).empty())) {
    log("files: refused a name outside the asset root: %s", filename.c_str());
    return {};
  }
  if (isAbsolutePath(filename)) return isAssetFile(filename, filename) ? filename : std::string();

  // One empty search path makes the loop below run once on the root, so resolution folders are
  // still tried when no search path is set.
  static const std::vector<std::string> kRootOnly{""};
  const std::vector<std::string>& paths = searchPaths_.empty() ? kRootOnly : searchPaths_;
  // With search path "ui/", resolution "hd/" and name "a.png", the order is ui/hd/a.png, ui/a.png
  // and finally a.png, all under the root. A candidate refused for its symlink does not end the
  // search.
  for (const std::string& searchPath : paths) {
    for (const std::string& resolution : resolutions_) {
      const std::string candidate = assetRoot_ + searchPath + resolution + filename;
      if (isAssetFile(candidate, filename)) return candidate;
    }
    const std::string candidate = assetRoot_ + searchPath + filename;
    if (isAssetFile(candidate, filename)) return candidate;
  }
  const std::string candidate = assetRoot_ + filename;
  return isAssetFile(candidate, filename) ? candidate : std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const {
  return !fullPathForFilename(filename).empty();
}

bool FileUtils::isAbsolutePath(const std::string& path) const {
  return !path.empty() && path[0] == '/';
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  const std::vector<unsigned char> data = getDataFromFile(filename);
  return std::string(data.begin(), data.end());
}

// A missing, unreadable or zero-length file gives the same empty vector; callers that must tell
// them apart need isFileExist as well.
std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
  const std::string path = fullPathForFilename(filename);
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
}

std::string FileUtils::getWritablePath() const {
  if (writablePath_.empty()) return {};
  std::error_code error;
  // Runs on each call, so a folder deleted in the meantime is made again; an existing one is not
  // an error. The path is returned even when creation fails.
  fs::create_directories(writablePath_, error);
  if (error) {
    log("files: cannot create the writable path %s: %s", writablePath_.c_str(),
        error.message().c_str());
  }
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& directory) {
  writablePath_ = directory.empty() ? defaultWritablePath() : normalisedFolder(directory);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
  // The text check needs the normalised path, and the size test keeps the writable folder itself
  // from being removed. The symlink check takes the parent folder, because resolving the full path
  // would follow a final link to its target.
  const std::string full = fs::path(fullPath).lexically_normal().string();
  // The file itself may be a symlink (removing it removes only the link), but no folder on
  // the way may lead out of the writable path.
  if (hasParentSegment(fullPath) || !startsWith(full, writablePath_) ||
      full.size() <= writablePath_.size() ||
      !resolvesInside(fs::path(full).parent_path().string(), writablePath_)) {
    log("files: refused to remove a file outside the writable path: %s", fullPath.c_str());
    return false;
  }
  std::error_code error;
  // False also when nothing exists at that path.
  return fs::remove(full, error);
}

}  // namespace engine
