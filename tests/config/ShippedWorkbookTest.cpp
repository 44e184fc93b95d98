/*
 * Loads the shipped workbook through the real loader and expects no warnings, then maps the same
 * text a second time to collect the keys that no field takes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/workbook/GameConfigLoader.h"
#include "framework/json/JsonReader.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using testing::IsEmpty;

TEST(ShippedWorkbook, FillsEveryTableAndLoadsWithoutComplaint) {
    const TestEngine engine;
    LogCapture log;
    const std::string text = Require(Resources::Load<TextResource>(GameConfigLoader::GameConfigFilePath)).Text;

    GameConfigs configs;
    EXPECT_TRUE(GameConfigLoader::LoadFromString(text, configs)) << configs.LoadingError;
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());

    const Json document = Json::Parse(text);
    GameConfigs mapped;
    PX::JsonIO::JsonReader::UnknownKeys unknownKeys;
    PX::JsonIO::JsonReader::LoadObject(document, mapped, &unknownKeys);
    EXPECT_THAT(unknownKeys, IsEmpty());
    // The number of tables is pinned, so adding or dropping one in the workbook means changing it
    // here too. An empty table counts as a fault.
    EXPECT_EQ(document.Children().size(), 66u);
    for (const auto& [key, table] : document.Children()) EXPECT_FALSE(table.Children().empty()) << key;
}

}  // namespace
}  // namespace Quondel
