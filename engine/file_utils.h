// File lookup through search paths under one asset root, plus the writable path.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();
  static void reset();  // tests

  // Lookups never leave the asset root: names with ".." segments, absolute names outside it
  // and files whose resolved path (symlinks followed) lies outside it are refused (one log
  // line, empty result). Default: the working directory.
  void setAssetRoot(const std::string& directory);
  const std::string& getAssetRoot() const { return assetRoot_; }
  // Search paths are folders under the root (absolute ones must lie inside it); an empty
  // list means the root itself. Paths that would leave the root are dropped with a log line.
  void setSearchPaths(const std::vector<std::string>& paths);  // replaces the old list
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  void addSearchPath(const std::string& path, bool front = false);
  void setSearchResolutionsOrder(const std::vector<std::string>& folders);
  const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutions_; }

  // First hit of root/searchPath/resolution/name (each search path tries every resolution
  // folder, then none), then root/name; "" when not found. A full path inside the root
  // is returned as it is when the file exists.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const;  // name or full path
  bool isAbsolutePath(const std::string& path) const;
  std::string getStringFromFile(const std::string& filename) const;  // "" when missing
  std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

  // Writable folder, with a trailing '/'; created on first use. Default:
  // defaultWritablePath(); "" when that is "" too.
  std::string getWritablePath() const;
  // $XDG_DATA_HOME/candyshop/, else ~/.local/share/candyshop/ with ~ from $HOME or else the
  // password database; "" when the user has no home folder.
  static std::string defaultWritablePath();
  void setWritablePath(const std::string& directory);
  // Only inside the writable path, checked with the folders' symlinks followed; a symlink
  // itself is removed, not what it points to.
  bool removeFile(const std::string& fullPath) const;
  // Whether path is folder or lies below it, with the symlinks of both followed (as far as
  // they exist); false when either cannot be resolved.
  static bool resolvesInside(const std::string& path, const std::string& folder);

 private:
  FileUtils();
  std::string insideRoot(const std::string& path) const;  // normalised full path, "" outside
  // path is a regular file inside the asset root once resolved; logs filename otherwise.
  bool isAssetFile(const std::string& path, const std::string& filename) const;
  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  std::vector<std::string> resolutions_;
  std::string writablePath_;
};

}  // namespace engine
