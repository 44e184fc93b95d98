#include "framework/core/SystemData.h"

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "framework/core/DataAsset.h"

namespace Quondel::PX {
namespace {

/// A Ref that was once set also tells that its object has been destroyed.
EngineLocal<Ref<SystemData>> instance;

bool WasEverMade() {
    return instance->Life().WasEverSet();
}

}  // namespace

void SystemData::Describe(Fields<SystemData>& fields) {
    fields.Add("TranslationsUrl", &SystemData::TranslationsUrl);
    fields.Add("GameDatatableUrl", &SystemData::GameDatatableUrl);
    fields.Add("DefaultFont", &SystemData::DefaultFont);
    fields.Add("NumberFont", &SystemData::numberFont_);
    fields.Add("Translations", &SystemData::translations_);
}

Ref<SystemData> SystemData::Instance() {
    if (!WasEverMade()) Instantiate(SystemResFile);
    return *instance;
}

std::shared_ptr<const SystemData> SystemData::LoadData() {
    return DataAssetOf<SystemData>(Resources::Load<Template>(SystemResFile));
}

std::shared_ptr<TextResource> SystemData::TryGetTranslations(InGameLanguage language) const {
    if (!IsActiveInHierarchy() || language >= InGameLanguage::NumValues) return nullptr;
    const int index = ToNumber(language) - ToNumber(InGameLanguage::English);
    return index >= 0 && index < std::ssize(translations_) ? translations_[index] : nullptr;
}

void SystemData::WhenCreated() {
    if (WasEverMade()) return;
    Log::Info("SystemData is created");
    *instance = this;
    GetNode().Name = "PX.SystemData";
    // Now, not when it starts: it may be made just before a scene replaces the one that it was made in.
    Scenes::KeepAcrossLoads(GetNode());
}

void SystemData::WhenStarted() {
    if (!IsTheInstance()) SetActive(false);
}

void SystemData::WhenDestroyed() {
    if (IsTheInstance()) Log::Info("SystemData is destroyed");
}

bool SystemData::IsTheInstance() const {
    return instance->Get() == this;
}

}  // namespace Quondel::PX
