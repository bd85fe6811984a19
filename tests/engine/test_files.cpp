/*
 * Checks how names resolve to files under an asset root, and which files may be written or
 * removed. The fixture builds a temporary tree where each asset holds its own relative path as
 * text, so reading a file reveals which one was found, and puts secret.txt next to the root as
 * something that must stay out of reach. Tests configure the shared FileUtils through files(), and
 * the fixture resets it at the end so that no setting reaches the next test.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::LogCapture;

class FileUtilsTest : public ::testing::Test {
 protected:
  FileUtilsTest() {
    // Paths here are joined by plain concatenation, so base and root must both end in a slash.
    base = MakeTempDir("files");
    root = base + "assets/";
    files().setAssetRoot(root);
    for (const char* file : {"hd/UI/btn.png", "UI/btn.png", "UI/only_sd.png", "sound/SE_010.mp3",
                             "title.png", "hd/title.png"}) {
      write(root + file, file);
    }
    write(base + "secret.txt", "outside");
  }
  ~FileUtilsTest() override { FileUtils::reset(); }

  // Makes missing folders first, since ofstream does not create them. The temporary stream closes
  // at the end of the statement, so the text is on disk before any lookup.
  static void write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
  }
  // Asks for the instance each time because some tests call reset() midway, after which a stored
  // reference would be stale.
  FileUtils& files() { return *FileUtils::getInstance(); }

  std::string base;
  std::string root;
};

TEST_F(FileUtilsTest, LookupFollowsSearchPathsThenResolutionFolders) {
  files().setSearchPaths({"UI", "sound"});
  files().setSearchResolutionsOrder({"hd"});

  const struct {
    const char* name;
    const char* found;  // under the root, "" for not found
  } kCases[] = {
      {"btn.png", "UI/btn.png"},  // "hd" is a folder inside each search path, not at the root
      {"only_sd.png", "UI/only_sd.png"}, {"SE_010.mp3", "sound/SE_010.mp3"},
      {"title.png", "title.png"},  // the root itself comes last
      {"UI/btn.png", "UI/btn.png"},      {"missing.png", ""},
  };
  for (const auto& c : kCases) {
    // An entry without a found path expects an empty result, not the root itself, so the root is
    // prefixed only when there is something to append.
    EXPECT_EQ(files().fullPathForFilename(c.name), c.found[0] ? root + c.found : "") << c.name;
  }

  files().setSearchPaths({"hd/UI", "UI"});  // replaces the old list
  EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"hd/UI/", "UI/"}));
  EXPECT_EQ(files().fullPathForFilename("btn.png"), root + "hd/UI/btn.png");
  // The sound folder left the list with the replacement, and the final look in the root does not
  // descend into subfolders.
  EXPECT_EQ(files().fullPathForFilename("SE_010.mp3"), "");
  // Without search paths the resolution folder applies at the root, so title.png now gives
  // hd/title.png. In the table above, with paths set, the same name gave the plain file although
  // the hd one existed.
  files().setSearchPaths({});
  files().setSearchResolutionsOrder({"hd/"});
  EXPECT_EQ(files().fullPathForFilename("title.png"), root + "hd/title.png");
}

TEST_F(FileUtilsTest, NamesOutsideTheAssetRootAreRefusedWithOneLogLine) {
  files().setSearchPaths({"UI"});
  const std::vector<std::string> kRefused{
      "../secret.txt",     "UI/../../secret.txt",  "..",
      base + "secret.txt", root + "../secret.txt", "/etc/passwd"};
  // secret.txt exists, so an empty result for it comes from the refusal and not from a missing
  // file. A new capture for each name keeps the line count at two.
  for (const std::string& name : kRefused) {
    LogCapture capture;
    EXPECT_EQ(files().fullPathForFilename(name), "") << name;
    EXPECT_EQ(files().getStringFromFile(name), "") << name;
    EXPECT_EQ(capture.lines().size(), 2u) << name;  // one per lookup
    EXPECT_TRUE(capture.contains("files: refused a name outside the asset root: " + name));
  }
  // Being absolute is no reason for refusal: a full path under the root comes back unchanged.
  EXPECT_EQ(files().fullPathForFilename(root + "UI/btn.png"), root + "UI/btn.png");
  EXPECT_EQ(files().getStringFromFile("sound/SE_010.mp3"), "sound/SE_010.mp3");
}

TEST_F(FileUtilsTest, SymlinksThatLeadOutOfTheRootAreRefused) {
  fs::create_symlink(base + "secret.txt", root + "UI/evil.png");
  fs::create_directory_symlink(base, root + "linked");
  fs::create_symlink(root + "title.png", root + "UI/alias.png");
  files().setSearchPaths({"UI"});
  // As text these names lie inside the root. Only following the links shows that they lead to
  // secret.txt outside it.
  for (const std::string& name :
       {std::string("evil.png"), std::string("linked/secret.txt"), root + "linked/secret.txt"}) {
    LogCapture capture;
    EXPECT_EQ(files().getStringFromFile(name), "") << name;
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"files: refused a name outside the asset root: " + name});
  }
  // The result keeps the link's own name instead of the title.png it points to.
  EXPECT_EQ(files().fullPathForFilename("alias.png"), root + "UI/alias.png");  // stays inside

  fs::create_directory_symlink(root, base + "root-link");  // a root reached through a link
  // Containment has to compare resolved paths on both sides. With an unresolved root, each file
  // below it would seem to lie elsewhere.
  files().setAssetRoot(base + "root-link");
  EXPECT_EQ(files().getStringFromFile("UI/btn.png"), "UI/btn.png");
}

TEST_F(FileUtilsTest, SearchPathsOutsideTheRootAreDropped) {
  LogCapture capture;
  // Three of the four are dropped, with one log line each: "sound/../../x" steps back to the root
  // and then above it. The absolute path to UI is inside, and is stored relative to the root with
  // a slash added.
  files().setSearchPaths({"../", base, root + "UI", "sound/../../x"});
  EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{"UI/"});
  EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(FileUtilsTest, WritablePathIsCreatedOnFirstUse) {
  // Setting the path just records it; the first getWritablePath() creates both missing levels.
  files().setWritablePath(base + "data/save");
  EXPECT_FALSE(fs::exists(base + "data/save"));
  EXPECT_EQ(files().getWritablePath(), base + "data/save/");
  EXPECT_TRUE(fs::is_directory(base + "data/save"));
}

TEST_F(FileUtilsTest, WritablePathDefaultsToTheDataHome) {
  setenv("XDG_DATA_HOME", (base + "xdg").c_str(), 1);
  // Discards the current instance, so the next getWritablePath() works out its default from the
  // environment just set.
  FileUtils::reset();
  EXPECT_EQ(files().getWritablePath(), base + "xdg/candyshop/");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (base + "home").c_str(), 1);
  FileUtils::reset();
  EXPECT_EQ(files().getWritablePath(), base + "home/.local/share/candyshop/");
}

TEST_F(FileUtilsTest, WithoutHomeTheDefaultComesFromThePasswordDatabase) {
  unsetenv("XDG_DATA_HOME");
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  // Copied into a string at once, because getpwuid returns static storage that a later call may
  // overwrite.
  const std::string expected = std::string(user->pw_dir) + "/.local/share/candyshop/";
  unsetenv("HOME");
  EXPECT_EQ(FileUtils::defaultWritablePath(), expected);
  // An empty HOME counts as unset; used as it is, it would put the folder directly under "/".
  setenv("HOME", "", 1);
  EXPECT_EQ(FileUtils::defaultWritablePath(), expected);
}

TEST_F(FileUtilsTest, RemoveFileStaysInsideTheWritablePath) {
  files().setWritablePath(base + "data");
  const std::string saved = files().getWritablePath() + "shot.png";
  write(saved, "png");
  LogCapture capture;
  EXPECT_FALSE(files().removeFile(base + "secret.txt"));
  // Begins with the writable path but climbs out of it again, so comparing prefixes would not be
  // enough.
  EXPECT_FALSE(files().removeFile(base + "data/../secret.txt"));
  EXPECT_EQ(capture.lines().size(), 2u);
  EXPECT_TRUE(files().removeFile(saved));
  EXPECT_FALSE(fs::exists(saved));
  EXPECT_TRUE(fs::exists(base + "secret.txt"));
}

// The folder part of a path is resolved, the last component is not. So out/victim.txt counts as
// outside, while link.txt is itself an entry of the data folder and may be removed.
TEST_F(FileUtilsTest, RemoveFileDoesNotFollowAFolderLinkOutOfTheWritablePath) {
  files().setWritablePath(base + "data");
  const std::string data = files().getWritablePath();
  write(base + "outside/victim.txt", "keep");
  fs::create_directory_symlink(base + "outside", data + "out");
  fs::create_symlink(base + "outside/victim.txt", data + "link.txt");
  LogCapture capture;
  EXPECT_FALSE(files().removeFile(data + "out/victim.txt"));
  EXPECT_EQ(capture.lines(),
            std::vector<std::string>{"files: refused to remove a file outside the writable path: " +
                                     data + "out/victim.txt"});
  EXPECT_TRUE(files().removeFile(data + "link.txt"));  // the link goes, not its target
  // is_symlink looks at the link itself, whereas exists would follow it to the target.
  EXPECT_FALSE(fs::is_symlink(data + "link.txt"));
  EXPECT_TRUE(fs::exists(base + "outside/victim.txt"));
}

TEST_F(FileUtilsTest, AbsolutePathTest) {
  EXPECT_TRUE(files().isAbsolutePath("/data/x.png"));
  EXPECT_FALSE(files().isAbsolutePath("UI/x.png"));
  EXPECT_FALSE(files().isAbsolutePath(""));
  EXPECT_TRUE(files().isFileExist("UI/btn.png"));
  EXPECT_FALSE(files().isFileExist("UI"));  // a folder is not a file
}

}  // namespace
