/*
 * Checks the encrypted data files against the openssl command line tool, and covers damaged files
 * and removal. The tool must be on the path, as one test has each side read what the other wrote.
 * Log output is captured, because part of the behaviour is which failures are reported and which
 * stay silent.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/BuildSettings.h"
#include "base/Files.h"
#include "framework/io/DataFileManager.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel::PX::IO {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DataFileManagerTest : public testing::Test {
protected:
    // Builds the key from the first 24 characters of the pass phrase as 48 hex digits, and the
    // initial vector from the first 16 of those, that is 8 bytes. Both must match what
    // DataFileManager uses. Returns 0 on success.
    static int RunOpenSsl(std::string_view direction, std::string_view from, std::string_view to) {
        std::string key;
        for (const int byte : BuildSettings::PassPhrase.substr(0, 24)) key += ToString(byte, "x2");
        return std::system(Format("openssl enc {0} -des-ede3-cbc -K {1} -iv {2} -in '{3}' -out '{4}'", direction, key,
                                  key.substr(0, 16), AppDataFilePath(from).native(), AppDataFilePath(to).native())
                               .c_str());
    }

    TestEngine engine;
    LogCapture log;
};

TEST_F(DataFileManagerTest, AgreesWithOpenSslBothWays) {
    // Padding always adds at least one byte, so the empty text fills one 8-byte block and the
    // 8-byte text needs two; the last text covers several blocks and multi-byte characters.
    for (const std::string_view text : {"", "8 bytes!", "유령 and more than one block"}) {
        DataFileManager::WriteFile("ours", text);
        ASSERT_EQ(RunOpenSsl("-d", "ours", "plain"), 0);
        EXPECT_EQ(ReadTextFile("plain"), text);
        ASSERT_EQ(RunOpenSsl("-e", "plain", "theirs"), 0);
        EXPECT_EQ(DataFileManager::ReadFile("theirs"), text);
    }
}

TEST_F(DataFileManagerTest, LogsOnlyADamagedFileThatWasAskedForByName) {
    EXPECT_EQ(DataFileManager::ReadJsonFile<int>("save"), std::nullopt);
    DataFileManager::WriteJsonFile("save", 12);
    EXPECT_EQ(DataFileManager::ReadJsonFile<int>("save"), 12);

    // Neither length can come from a complete write: 7 is not a multiple of the 8-byte block, and
    // even an empty text takes one block.
    for (const int size : {7, 0}) {
        std::filesystem::resize_file(AppDataFilePath("save"), size);
        EXPECT_EQ(DataFileManager::ReadFile("save"), std::nullopt);
        EXPECT_EQ(DataFileManager::ReadFilePath(AppDataFilePath("save")), std::nullopt);
        // Exactly one error for the two reads: ReadFile reports the damage and ReadFilePath only
        // returns nullopt. In the first round this also shows that the missing file above logged
        // no error.
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(AllOf(StartsWith("ReadFile failed! "), HasSubstr(AppDataFilePath("save").native()))));
    }
}

TEST_F(DataFileManagerTest, RemovesByNameOrByPatternOfTheWholeFileName) {
    for (const char* name : {"DbSet", "log[1]", "log1"}) DataFileManager::WriteFile(name, "");
    DataFileManager::RemoveFile("DbSet");
    // Removing a file that is already gone is allowed and does nothing.
    DataFileManager::RemoveFile("DbSet");
    // Brackets stand for themselves and only ? and * are wildcards. Read as a character set, [1]
    // would match log1 as well, which has to remain.
    DataFileManager::RemoveFile("l?g[1]*");
    DataFileManager::RemoveFile("*1");

    EXPECT_FALSE(DataFileManager::HasFile("DbSet"));
    EXPECT_FALSE(DataFileManager::HasFile("log[1]"));
    EXPECT_TRUE(DataFileManager::HasFile("log1"));
    EXPECT_THAT(log.All(), HasSubstr("Delete File " + AppDataFilePath("DbSet").native()));
}

}  // namespace
}  // namespace Quondel::PX::IO
