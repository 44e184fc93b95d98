/*
 * Turns the workbook's text into filled tables in a fixed order: parse, version check, mapping,
 * null check, hash, indexes. A failing step stops the rest, puts its reason in LoadingError and
 * answers false.
 */
#include "config/workbook/GameConfigLoader.h"

#include <stdexcept>

#include "base/Log.h"
#include "config/Const_Values.h"
#include "config/workbook/DocumentCheck.h"
#include "framework/io/Security.h"
#include "framework/json/JsonReader.h"

namespace Quondel::GameConfigLoader {
namespace {

void CheckModelVersion(const Json& root) {
    if (root.IsNull()) throw std::runtime_error("Parsing error!");
    const Json* info = root.Find("ConfigInfo");
    if (!info) throw std::runtime_error("GameConfigLoader: ConfigInfo is Null !! ");

    // A missing Version stays 0 and is then compared like any other number.
    int version = 0;
    if (const Json* node = info->Find("Version")) PX::JsonIO::JsonReader::LoadObject(*node, version);
    if (version != Const_Values::MODEL_VERSION) {
        throw std::runtime_error(Format("GameConfigLoader: model version is not correct! {0}", version));
    }
}

}  // namespace

bool LoadFromString(std::string_view text, GameConfigs& configs) {
    if (text.empty()) {
        configs.LoadingError = "null text!";
        return false;
    }
    Json root;
    try {
        root = ReadingJsonOf(GameConfigFilePath, [&] { return Json::Parse(text); });
    } catch (const JsonError& error) {
        // Logged on one line, with the file that it was read from, as the other readers log a text that does not parse.
        Log::Exception(error, GameConfigFilePath);
        configs.LoadingError = Format("error! {0}", error.what());
        return false;
    }
    try {
        // Runs on the parsed tree, so a workbook of another model version is refused before any
        // table is mapped.
        CheckModelVersion(root);
        PX::JsonIO::JsonReader::LoadObject(root, configs);
        // Must come before OnAfterParsing, so that no index is built over a null row.
        RejectMissingRows(RecordView::Of(configs));
        // The hash covers the text as it was given, so a change of spacing alone gives another
        // one.
        configs.ConfigsHash = PX::Security::GetMd5Hash(text);
        configs.OnAfterParsing();
        return true;
    } catch (const std::exception& error) {
        configs.LoadingError = error.what();
        Log::Error(configs.LoadingError);
        return false;
    }
}

}  // namespace Quondel::GameConfigLoader
