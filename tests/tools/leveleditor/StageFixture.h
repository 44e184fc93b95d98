/*
 * Gives each editor test a running game with an empty data folder, a log capture, and helpers that
 * write local files and parse stages from JSON text.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "base/Files.h"
#include "engine/platform/Platform.h"
#include "framework/json/JsonReader.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "tools/leveleditor/stages/FightStageValidation.h"

namespace Quondel {

/// The composed game over the shipped content, with an empty data folder for the editor's local files.
class StageFixture : public testing::Test {
protected:
    // The animation table is cached across tests, so it is cleared before and after each one. A
    // table left over would miss the templates that the next test adds.
    StageFixture() {
        AppContext::FireCheckInit();
        FightStageValidation::ClearMonsterAnimNames();
    }
    ~StageFixture() override { FightStageValidation::ClearMonsterAnimNames(); }

    static std::filesystem::path Local(std::string_view path) { return Platform::Current().DataFolder() / path; }
    static void WriteLocal(std::string_view path, std::string_view text) { ReplaceFile(Local(path), text); }

    // Returns null after a failed parse, with the test failure already recorded, so test the
    // result before dereferencing it.
    static std::shared_ptr<FightCommonStageConfig> Stage(std::string_view json) {
        auto stage = PX::JsonIO::JsonReader::ReadShared<FightCommonStageConfig>(json);
        if (!stage) ADD_FAILURE() << "not a stage: " << json;
        return stage;
    }

    LogCapture log_;
    TestGame game_;
};

}  // namespace Quondel
