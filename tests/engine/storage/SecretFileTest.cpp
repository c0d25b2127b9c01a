/*
 * Writes a secret, then swaps its file for things that must not be believed and checks that each
 * reads as no value. It also covers file and folder modes, the size limit, and writing again after
 * a loss. The steps share one path, so their order matters.
 */
#include "engine/storage/SecretFile.h"
#include "tests/engine/services/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using hf::SecretFile;

TEST(SecretFile, KeepsASecretOnlyTheUserCanReadAndTrustsNoFileOthersCouldHaveWritten) {
    hf::test::TempDir dir;
    const SecretFile secret(dir.path() / "new folder" / "token");
    std::string error;
    ASSERT_TRUE(secret.Write("first", error)) << error;
    ASSERT_TRUE(secret.Write("second", error)) << error;
    EXPECT_EQ(secret.Read(), "second");
    struct stat st {};
    ASSERT_EQ(stat(secret.path().c_str(), &st), 0);
    // The mask drops the file type bits that stat returns along with the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(secret.path().parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const std::string real = dir.File("real");
    {
        std::ofstream(real) << "planted";
    }
    // The planted file has the right mode itself, so being reached through a link is the one
    // reason to refuse it.
    chmod(real.c_str(), 0600);
    // Each case starts from what the last one left: the link replaces the file, the folder
    // replaces the link, and rmdir then leaves nothing.
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } untrusted[] = {
        {"readable by others", [](const std::string& p) { chmod(p.c_str(), 0644); }},
        {"a link to another file", [&](const std::string& p) { unlink(p.c_str()), symlink(real.c_str(), p.c_str()); }},
        {"a folder", [](const std::string& p) { unlink(p.c_str()), mkdir(p.c_str(), 0700); }},
        {"missing", [](const std::string& p) { rmdir(p.c_str()); }},
    };
    for (const auto& c : untrusted) {
        c.make(secret.path().string());
        EXPECT_EQ(secret.Read(), std::nullopt) << c.what;
    }
    EXPECT_FALSE(secret.Write(std::string(SecretFile::MaxBytes + 1, 'x'), error));
    ASSERT_TRUE(secret.Write("third", error)) << error;
    EXPECT_EQ(secret.Read(), "third");
    secret.Erase();
    EXPECT_EQ(secret.Read(), std::nullopt);
}
