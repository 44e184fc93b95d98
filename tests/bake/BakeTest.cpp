/*
 * Feeds small tables and translation rows to the bake and compares the texts that come out, then
 * checks how Publish brings a folder into line with a set of outputs. The bake functions turn
 * named sources in memory into a map from file name to text, so folders are needed just where
 * reading or publishing is tested. Errors are recognised by the file and line at the front of
 * their message.
 */
#include "bake/Translations.h"
#include "bake/Workbook.h"
#include "base/Files.h"

namespace Quondel::Bake {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(BakeWorkbook, JoinsTablesInNameOrderWithoutMarksOrCarriageReturns) {
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() / "Rows.json", "\xEF\xBB\xBF[\r\n1.50\r\n]\r\n");
    ReplaceFile(folder.Path() / "Info.json", "{}");
    ReplaceFile(folder.Path() / "notes.txt", "no table");

    // Info comes before Rows although it was written later. The byte order mark and carriage
    // returns are gone, 1.50 keeps its zero, and notes.txt is left out by its extension.
    EXPECT_EQ(BakeWorkbook(ReadSources(folder.Path(), ".json")).at("gameconfig.json"),
              "{\n\"Info\": {},\n\"Rows\": [\n1.50\n]\n}\n");
    // A missing folder counts as one without tables and still gives a valid, empty object.
    EXPECT_EQ(BakeWorkbook(ReadSources(folder.Path() / "missing", ".json")).at("gameconfig.json"), "{\n\n}\n");
}

TEST(BakeWorkbook, NamesTheLineOfASyntaxError) {
    const std::vector<Source> tables{{"Rows.json", "[\n{},\n{} {}\n]"}};
    EXPECT_THAT([&] { BakeWorkbook(tables); },
                ThrowsMessage<SourceError>(StartsWith("Rows.json: Bad JSON at line 3,")));
}

TEST(BakeTranslations, GivesEachLanguageItsColumn) {
    const Outputs files = BakeTranslations({{"a.tsv", "# note\n\nCommon/Ok\t\"A\"\\nB\\ {0}\t확인\tはい\n"}});

    // The key is lowercased. The written \n stays a line break escape, while the lone backslash is
    // doubled for JSON.
    EXPECT_THAT(files.at("English.json"), HasSubstr(R"(["common/ok", "\"A\"\nB\\ {0}"])"));
    EXPECT_THAT(files.at("Korean.json"), HasSubstr(R"(["common/ok", "확인"])"));
    EXPECT_EQ(files.at("Japanese.json"), R"({"meta": {"version": 1, "language": "Japanese"},
"translations": [
["common/ok", "はい"]
]}
)");
}

TEST(BakeTranslations, RefusesBadRows) {
    const std::pair<std::string, std::string> cases[] = {
        {"other\te\tk", "not 3"},
        {"other\te\tk\tj\tx", "not 5"},
        {"other\te\t\tj", "Korean text is empty"},
        {"\te\tk\tj", "key is empty"},
        {"other\te\b\tk\tj", "control character"},
        {"KEY \te\tk\tj", "already at a.tsv:1"},
    };
    for (const auto& [row, message] : cases) {
        const std::vector<Source> topics{{"a.tsv", "key\te\tk\tj"}, {"b.tsv", "# note\n" + row}};
        EXPECT_THAT([&] { BakeTranslations(topics); },
                    ThrowsMessage<SourceError>(testing::AllOf(StartsWith("b.tsv:2: "), HasSubstr(message))));
    }
}

TEST(Publish, TouchesOnlyWhatChanged) {
    const TemporaryFolder folder;
    const std::filesystem::path same = folder.Path() / "deep/same";
    Publish({{"deep/same", "1"}, {"changed", "1"}, {"deep/dropped", "1"}}, folder.Path());
    // Set back by an hour, so that even a rewrite with the same bytes would show in the time.
    const auto longAgo = std::filesystem::last_write_time(same) - std::chrono::hours(1);
    std::filesystem::last_write_time(same, longAgo);

    Publish({{"deep/same", "1"}, {"changed", "2"}}, folder.Path());

    EXPECT_TRUE(std::filesystem::last_write_time(same) == longAgo);
    EXPECT_EQ(ReadFile(folder.Path() / "changed"), "2");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "deep/dropped"));
}

}  // namespace
}  // namespace Quondel::Bake
