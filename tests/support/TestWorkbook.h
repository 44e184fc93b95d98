#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/workbook/GameConfigLoader.h"
#include "config/workbook/GameConfigLookups.h"

namespace Quondel {

/// The text of the smallest workbook that holds those members.
inline std::string WorkbookWith(const std::string& tables) {
    return R"({"ConfigInfo": {"Version": 1}, )" + tables + "}";
}

inline GameConfigLookups LoadTables(const std::string& tables) {
    auto configs = std::make_shared<GameConfigs>();
    EXPECT_TRUE(GameConfigLoader::LoadFromString(WorkbookWith(tables), *configs)) << configs->LoadingError;
    return GameConfigLookups(configs);
}

}  // namespace Quondel
