/*
 * Runs the file layer against a private folder under /tmp, so no real save or bundle is touched.
 * The fixture points the bundle variable and the documents override into that folder before it
 * calls InitFileSystem. The tests then place files on disk directly and compare them with what the
 * read, write and cleanup functions report. The resource tests also watch a running count of disk
 * reads, which tells a cached answer from a fresh one. The cache, the override and the environment
 * belong to the whole process, so the fixture resets them after each test.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object, then restores it.
class CScopedEnv {
public:
    // A null value removes the variable, which is a different case from setting it to an empty
    // string. The old value is copied into a string first, because setenv may invalidate the
    // pointer getenv returned.
    CScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) mOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty mOld means the variable did not exist, so it is removed again instead of being set
    // to "". Nested objects for one name must end in reverse order of creation, or an inner value
    // would be put back last.
    ~CScopedEnv() {
        if (mOld)
            setenv(mName.c_str(), mOld->c_str(), 1);
        else
            unsetenv(mName.c_str());
    }

private:
    std::string mName;
    std::optional<std::string> mOld;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces any existing file. The unnamed stream is destroyed at the end of the statement, which
// flushes and closes it, so the bytes are there for the next read.
void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Takes the length explicitly, so zero bytes inside the data survive the conversion.
std::string AsString(const uint8_t* bytes, uint32_t length) {
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

// A private temporary folder holding a bundle; the module reads it through the
// bundle setting.
class FilesTest : public testing::Test {
protected:
    // mkdtemp rewrites the X characters in place, so the pattern has to be a writable array and
    // not a literal. InitFileSystem comes last because the folders it works with must be chosen by
    // then.
    void SetUp() override {
        char pattern[] = "/tmp/lumbrevale-files-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mRoot = pattern;
        mBundle = std::make_unique<CScopedEnv>("LUMBREVALE_BUNDLE", (mRoot / "bundle").c_str());
        fs::create_directories(mRoot / "bundle");
        SetDocumentsDirectoryOverride((mRoot / "docs").string());
        InitFileSystem();
    }
    // The cache is keyed by resource index, not by path, so bytes left in it would answer the next
    // test that uses the same index in another bundle. Permissions are restored on the root alone;
    // a test that locks a subfolder has to unlock it before it ends.
    void TearDown() override {
        ClearResourceCache();
        SetDocumentsDirectoryOverride("");
        mBundle.reset();
        fs::permissions(mRoot, fs::perms::owner_all);
        fs::remove_all(mRoot);
    }
    // Changes the disk and leaves the cache alone, so a resource that is already cached keeps its
    // old bytes until a purge.
    void PutResource(int index, const std::string& bytes) { Put(mRoot / "bundle" / GetResourceName(index), bytes); }
    // Directory iteration has no defined order, so the names are sorted before tests compare them
    // with a fixed list. Subfolders are listed but not entered.
    std::vector<std::string> FolderNames(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path mRoot;
    std::unique_ptr<CScopedEnv> mBundle;
};

}  // namespace

TEST_F(FilesTest, UserFoldersFollowXdgWithEmptyMeaningUnset) {
    const std::string home = (mRoot / "home").string();
    const std::string data = (mRoot / "xdg-data").string();
    const std::string cache = (mRoot / "xdg-cache").string();
    struct Case {
        const char* dataHome;
        const char* cacheHome;
        std::string documents;
        std::string caches;
    };
    // Set variables get the game's folder name appended. Empty and absent ones must both lead to
    // the defaults under HOME.
    const Case cases[] = {
        {data.c_str(), cache.c_str(), data + "/lumbrevale", cache + "/lumbrevale"},
        {"", "", home + "/.local/share/lumbrevale", home + "/.cache/lumbrevale"},
        {nullptr, nullptr, home + "/.local/share/lumbrevale", home + "/.cache/lumbrevale"},
    };
    // The fixture's override would otherwise decide the documents folder and hide the XDG rules.
    SetDocumentsDirectoryOverride("");
    CScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        CScopedEnv dataEnv("XDG_DATA_HOME", c.dataHome);
        CScopedEnv cacheEnv("XDG_CACHE_HOME", c.cacheHome);
        // Run again for each case, after the variables have changed, so that the folders are
        // worked out from the new values.
        InitFileSystem();
        EXPECT_EQ(c.documents, GetDocumentsDirectory());
        EXPECT_EQ(c.caches, GetCachesDirectory());
        struct stat info;
        ASSERT_EQ(0, stat(c.documents.c_str(), &info));
        // The folders must exist by now and be open to their owner alone.
        EXPECT_EQ(0700u, info.st_mode & 0777);
        ASSERT_EQ(0, stat(c.caches.c_str(), &info));
        EXPECT_EQ(0700u, info.st_mode & 0777);
    }

    const std::string chosen = (mRoot / "chosen").string();
    SetDocumentsDirectoryOverride(chosen);
    InitFileSystem();
    // An override is used exactly as given, with no game folder appended.
    EXPECT_EQ(chosen, GetDocumentsDirectory());
    const uint8_t bytes[] = {'s', 'a', 'v', 'e'};
    ASSERT_EQ(1, WriteDocumentFile("save.dat", bytes, 4));
    EXPECT_EQ("save", Slurp(fs::path(chosen) / "save.dat"));
}

TEST_F(FilesTest, BundleSettingComesFirstAndEmptyCountsAsUnset) {
    EXPECT_EQ((mRoot / "bundle" / "Sounds/bgm.mp3").string(), GetBundleFilePath("Sounds/bgm.mp3"));
    // Hides the fixture's value until the test ends. The next call sees the change without another
    // InitFileSystem.
    CScopedEnv empty("LUMBREVALE_BUNDLE", "");
    const std::string fallback = GetBundleFilePath("x");
    // Without the setting the result depends on where the test program runs, so both no path and
    // some other bundle folder are accepted. It must not point into this test's folder.
    EXPECT_TRUE(fallback.empty() || fallback.ends_with("/bundle/x")) << fallback;
    EXPECT_EQ(std::string::npos, fallback.find(mRoot.string()));
}

TEST_F(FilesTest, ReadFileGivesWholeFilesAndNullForEmptyOrMissing) {
    // The explicit length of 5 keeps the zero byte; a plain literal would stop after "ab". A
    // reader that treated the data as text would fail here.
    Put(mRoot / "data.bin", std::string("ab\0cd", 5));
    Put(mRoot / "empty.bin", "");
    uint32_t length = 99;
    std::unique_ptr<uint8_t[]> bytes(ReadFile((mRoot / "data.bin").c_str(), &length));
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(std::string("ab\0cd", 5), AsString(bytes.get(), length));

    // The last entry is a folder, which has to count as unreadable just like a missing file.
    const fs::path nothing[] = {mRoot / "empty.bin", mRoot / "missing.bin", mRoot};
    for (const fs::path& path : nothing) {
        // Reset for each path, so a zero afterwards proves that the failing call stored it.
        length = 99;
        EXPECT_EQ(nullptr, ReadFile(path.c_str(), &length)) << path;
        EXPECT_EQ(0u, length) << path;
    }
}

TEST_F(FilesTest, WriteReplacesTheFileAndReadsBack) {
    const std::string text = "first contents";
    ASSERT_EQ(1, WriteDocumentFile("save.dat", reinterpret_cast<const uint8_t*>(text.data()),
                                   static_cast<uint32_t>(text.size())));
    // Shorter than the first text on purpose: writing over the old bytes without truncating would
    // leave "2ndst contents".
    const std::string shorter = "2nd";
    ASSERT_EQ(1, WriteDocumentFile("save.dat", reinterpret_cast<const uint8_t*>(shorter.data()),
                                   static_cast<uint32_t>(shorter.size())));
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> bytes(ReadDocumentFile("save.dat", &length));
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(shorter, AsString(bytes.get(), length));
    for (const std::string& name : FolderNames(mRoot / "docs"))
        EXPECT_EQ(std::string::npos, name.find(".tmp")) << "left behind: " << name;
    EXPECT_EQ(nullptr, ReadDocumentFile("acct.bin", &length));

    EXPECT_EQ(0, WriteDocumentFile(std::string(2100, 'n').c_str(), bytes.get(), length));  // path too long
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileWhole) {
    const fs::path docs = mRoot / "writes";
    const fs::path target = docs / "save.dat";
    Put(target, "old save");
    const std::vector<uint8_t> big(64 * 1024, 'N');

    // A full disk: the file-size limit makes the write fail part way.
    {
        // Going over the file-size limit raises SIGXFSZ, whose default action ends the process.
        // With the signal ignored, the write call returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // Lowers just the soft limit, which an ordinary process may raise again. The 64 KiB buffer
        // is sixteen times this size, so the write cannot complete.
        small.rlim_cur = 4096;
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
        // The result is kept and checked after the limit and the signal are restored, so the limit
        // cannot cut short a test log that goes to a file.
        const int result = WriteFile(target.c_str(), big.data(), static_cast<uint32_t>(big.size()));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_EQ(0, result);
        EXPECT_EQ("old save", Slurp(target));
        // One name in the folder means the partly written temporary file was removed too.
        EXPECT_EQ(std::vector<std::string>{"save.dat"}, FolderNames(docs));
    }

    // The target is a folder: the final rename fails and the temporary file goes.
    fs::create_directories(docs / "folder");
    EXPECT_EQ(0, WriteFile((docs / "folder").c_str(), big.data(), 10));
    EXPECT_EQ((std::vector<std::string>{"folder", "save.dat"}), FolderNames(docs));

    // No folder at all.
    EXPECT_EQ(0, WriteFile((mRoot / "none" / "save.dat").c_str(), big.data(), 10));

    // A read-only folder (root may write anyway).
    if (geteuid() != 0) {
        // The old file itself stays writable, so opening it in place would succeed. A result of 0
        // shows that the write needs to create a new file in the folder.
        fs::permissions(docs, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(0, WriteFile(target.c_str(), big.data(), 10));
        // Must be undone here, since the cleanup in TearDown cannot delete entries from a
        // read-only folder.
        fs::permissions(docs, fs::perms::owner_all);
        EXPECT_EQ("old save", Slurp(target));
    }
}

// What a game killed mid-write leaves behind goes at the next start; every other file stays.
TEST_F(FilesTest, StrayTemporaryFilesAreRemoved) {
    const fs::path docs = mRoot / "killed";
    for (const char* name :
         {"save.dat", "save.dat.tmpAb12Cd", "acct.bin.tmpzz9900", "notes.tmp", "save.dat.tmp", "photo.tmp1234567"}) {
        Put(docs / name, "x");
    }
    // The name has the same shape as the two files that go, .tmp plus six characters, but it is a
    // folder and so stays. The files that stay have nothing or seven characters after .tmp.
    fs::create_directories(docs / "cache.tmpFolder");
    EXPECT_EQ(2, RemoveStrayTemporaryFiles(docs.string()));
    EXPECT_EQ(
        (std::vector<std::string>{"cache.tmpFolder", "notes.tmp", "photo.tmp1234567", "save.dat", "save.dat.tmp"}),
        FolderNames(docs));
    EXPECT_EQ(0, RemoveStrayTemporaryFiles((mRoot / "none").string()));
}

TEST_F(FilesTest, WholeResourceIsReadFromDiskOnceUntilPurged) {
    PutResource(15, "language bytes");
    // The counter runs on across tests, so differences from this value are compared and not
    // absolute counts.
    const uint32_t before = GetResourceDiskReads();
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> first(ReadResource(15, &length));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("language bytes", AsString(first.get(), length));
    // Damages the caller's copy; the second read must still give the original bytes, so the cache
    // cannot be sharing its buffer.
    first[0] = 'X';
    std::unique_ptr<uint8_t[]> second(ReadResource(15, &length));
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ("language bytes", AsString(second.get(), length));
    EXPECT_EQ(before + 1, GetResourceDiskReads());

    PurgeResourceCache();
    PutResource(15, "changed");
    std::unique_ptr<uint8_t[]> third(ReadResource(15, &length));
    EXPECT_EQ("changed", AsString(third.get(), length));
    EXPECT_EQ(before + 2, GetResourceDiskReads());
}

TEST_F(FilesTest, ResourcesWithoutAFileGiveNull) {
    // Starts nonzero so that the first failing read has to store the 0 itself.
    uint32_t length = 7;
    const int indices[] = {-1, 0, 12, 14, 24, 300};
    for (int index : indices) {
        EXPECT_EQ(nullptr, ReadResource(index, &length)) << index;
        EXPECT_EQ(0u, length);
        EXPECT_EQ(nullptr, ReadResourceRange(index, 0, 4)) << index;
    }
    EXPECT_EQ(nullptr, GetBundlePath(nullptr));
    EXPECT_STREQ("Data/lang/korean.bin", GetResourceName(23));
}

TEST_F(FilesTest, RangeReadsAreCachedOnlyWhenWhole) {
    PutResource(10, "0123456789");
    const uint32_t before = GetResourceDiskReads();

    EXPECT_EQ(nullptr, ReadResourceRange(10, 0, 0));
    EXPECT_EQ(before, GetResourceDiskReads()) << "a zero-length read touches no disk";

    // Offset 3 and length 4 cover bytes 3 to 6. The same request repeated below adds no disk read,
    // so the pair costs one.
    std::unique_ptr<uint8_t[]> range(ReadResourceRange(10, 3, 4));
    ASSERT_NE(nullptr, range);
    EXPECT_EQ("3456", AsString(range.get(), 4));
    range.reset(ReadResourceRange(10, 3, 4));
    EXPECT_EQ("3456", AsString(range.get(), 4));
    EXPECT_EQ(before + 1, GetResourceDiskReads());

    range.reset(ReadResourceRange(10, 6, 4));  // ends exactly at the end of the file
    ASSERT_NE(nullptr, range);
    EXPECT_EQ("6789", AsString(range.get(), 4));

    const uint32_t beforePastEnd = GetResourceDiskReads();
    // 7 + 4 = 11 runs one byte past the ten-byte file, and no shortened result is given. Asking
    // twice shows that the failure is not remembered: each attempt goes to disk.
    EXPECT_EQ(nullptr, ReadResourceRange(10, 7, 4));
    EXPECT_EQ(nullptr, ReadResourceRange(10, 7, 4));
    // Offset plus length does not fit in 32 bits here, while the length is still the largest a
    // range key accepts.
    EXPECT_EQ(nullptr, ReadResourceRange(10, 0xFFFFFFF0u, 0xFFFFFFu));
    EXPECT_EQ(beforePastEnd + 3, GetResourceDiskReads()) << "a failed range is never cached";
}

// A cache key holds the index in its top byte and the range length in the 24 bits below. A length
// of 2^24 would carry into the index and turn 15 into 16, giving the key of resource 16's whole
// file.
TEST_F(FilesTest, LongRangeDoesNotAliasTheNextResource) {
    PutResource(16, "next file");
    {
        std::ofstream big(mRoot / "bundle" / GetResourceName(15), std::ios::binary);
        big << "head";
    }
    // Sixteen bytes longer than the range, so the read lies fully inside the file and cannot fail
    // for running past its end.
    fs::resize_file(mRoot / "bundle" / GetResourceName(15), (1u << 24) + 16);  // sparse

    uint32_t length = 0;
    // Puts resource 16 in the cache first; with a shared key, the long range would be answered
    // with these bytes.
    std::unique_ptr<uint8_t[]> next(ReadResource(16, &length));
    ASSERT_NE(nullptr, next);
    std::unique_ptr<uint8_t[]> range(ReadResourceRange(15, 0, 1u << 24));
    ASSERT_NE(nullptr, range);
    EXPECT_EQ("head", AsString(range.get(), 4));
    range.reset();
    next.reset(ReadResource(16, &length));
    EXPECT_EQ("next file", AsString(next.get(), length));
}
