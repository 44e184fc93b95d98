#include <stdexcept>
#include <string>

#include "Allocations.h"
#include "app/AppContext.h"
#include "base/Json.h"
#include "base/Log.h"
#include "config/hero/HeroCostumeConfigs.h"
#include "config/workbook/GameConfigLoader.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "framework/dialogs/DialogUISystem.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/pages/hero/MainPageHeroView.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/Workbook.h"
#include "support/TestGame.h"

namespace Quondel {
namespace {

constexpr int WeaponCount = 200;
constexpr int CostumeCount = 20;
/// Copied rows take ids this far apart, so that they meet no shipped id.
constexpr int CopyStride = 10000;

Json Number(int value) {
    return Json::Parse(std::to_string(value));
}

int NumberOf(const Json& row, std::string_view key) {
    const Json* value = row.Find(key);
    return value ? std::stoi(value->Text()) : 0;
}

Json& Table(Json& workbook, std::string_view name) {
    Json* table = workbook.Find(name);
    if (!table) throw std::runtime_error("The workbook has no " + std::string(name));
    return *table;
}

/// Copies of the shipped weapons with ids of their own, as many as make `WeaponCount`; a copy composes into the copy
/// of its target.
void AddWeaponRows(Json& workbook) {
    Json& weapons = Table(workbook, "EquipItemInfoBaseConfig");
    Json& fights = Table(workbook, "EquipItemFightConfig");
    const std::vector<JsonChild> shippedWeapons = weapons.Children();
    const std::vector<JsonChild> shippedFights = fights.Children();
    int count = static_cast<int>(shippedWeapons.size());
    for (int offset = CopyStride; count < WeaponCount; offset += CopyStride) {
        for (std::size_t i = 0; i < shippedWeapons.size() && count < WeaponCount; ++i, ++count) {
            Json weapon = shippedWeapons[i].Value;
            weapon.Set("Id", Number(NumberOf(weapon, "Id") + offset));
            if (const int target = NumberOf(weapon, "UpgradeItemId"); target > 0) {
                weapon.Set("UpgradeItemId", Number(target + offset));
            }
            weapons.Append(std::move(weapon));
            Json fight = shippedFights.at(i).Value;
            fight.Set("Id", Number(NumberOf(fight, "Id") + offset));
            fights.Append(std::move(fight));
        }
    }
}

/// Copies of the shipped costumes, with their unlock rows, up to `CostumeCount`; none is a default one. Answers the
/// index of the shipped costume that each index copies, 0 for a shipped one.
std::vector<int> AddCostumeRows(Json& workbook) {
    Json& costumes = Table(workbook, "HeroCostumeItemConfig");
    Json& unlocks = Table(workbook, "HeroCostumeUnlockConfig");
    const std::vector<JsonChild> shipped = costumes.Children();
    const std::vector<JsonChild> shippedUnlocks = unlocks.Children();
    std::vector<int> sources(shipped.size() + 1);
    for (int index = static_cast<int>(shipped.size()) + 1; index <= CostumeCount; ++index) {
        Json costume = shipped[(index - 1) % shipped.size()].Value;
        const int source = NumberOf(costume, "Index");
        sources.push_back(source);
        costume.Set("Index", Number(index));
        costume.Set("Default", Json::Parse("false"));
        costumes.Append(std::move(costume));
        for (const JsonChild& unlock : shippedUnlocks) {
            if (NumberOf(unlock.Value, "Index") != source) continue;
            Json copy = unlock.Value;
            copy.Set("Index", Number(index));
            unlocks.Append(std::move(copy));
        }
    }
    return sources;
}

/// Each copied costume is named as the one that it copies.
void AddCostumeNames(Json& translations, const std::vector<int>& sources) {
    Json& rows = Table(translations, "translations");
    const std::vector<JsonChild> shipped = rows.Children();
    const auto textOf = [&](const std::string& key) {
        for (const JsonChild& row : shipped) {
            if (row.Value.Children().at(0).Value.Text() == key) return row.Value.Children().at(1).Value.Text();
        }
        return key;
    };
    for (int index = 1; index < std::ssize(sources); ++index) {
        if (sources[index] == 0) continue;
        Json row = Json::Array();
        row.Append(Json::String(HeroCostumeItemConfig::NameKey(index)));
        row.Append(Json::String(textOf(HeroCostumeItemConfig::NameKey(sources[index]))));
        rows.Append(std::move(row));
    }
}

/// A player of hero level 50, all five slots worn, who owns 200 weapons of one to four copies each and has
/// unlocked 20 costumes, in the lobby. The workbook ships fewer of either, so the rest are copies of its rows.
class CrowdedLobby : public TestGame {
public:
    CrowdedLobby() {
        CrowdContent();
        AppContext::FireCheckInit();
        bool isStarted = false;
        Logic().OnExecuteNewbiStart([&](bool ok) { isStarted = ok; });
        if (!isStarted) throw std::runtime_error("No new player could be started");
        FillSave();
        LoadLobby();
    }

    void LoadLobby() {
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current());
        while (!Scenes::IsLoaded(MainSceneLogic::SceneUniqName)) Step();
        Run(2);
        // The day's news opens over the lobby.
        for (int i = 0; i < 5 && PX::UI::DialogUISystem::Instance()->CurrentDialog(); ++i) {
            PX::UI::DialogUISystem::Instance()->CurrentDialog()->CloseDialog();
            Run(0.6f);
        }
        pages_ = Scenes::FindAll<MainPagesView>().at(0);
        page_ = Scenes::FindAll<MainPageHeroView>().at(0);
    }

    void Go(PageView view) { pages_->OnFireGoPageView(view); }
    MainPageHeroView& Page() { return *page_; }
    /// Errors logged since the last call.
    int TakeErrors() { return std::exchange(errors_, 0); }

private:
    static NetClientLogic& Logic() { return *AppContext::NetLogic(); }

    static std::string Read(std::string_view path) {
        const ResourceFile* file = Resources::Find(path, TextResource::Extensions);
        if (!file) throw std::runtime_error("Missing " + std::string(path));
        return file->Read();
    }

    void CrowdContent() {
        Json workbook = Json::Parse(Read(GameConfigLoader::GameConfigFilePath));
        AddWeaponRows(workbook);
        const std::vector<int> sources = AddCostumeRows(workbook);
        AddContent(std::string(GameConfigLoader::GameConfigFilePath) + ".json", workbook.Print());

        Json english = Json::Parse(Read("translations/English"));
        AddCostumeNames(english, sources);
        AddContent("translations/English.json", english.Print());

        // Each copied costume gets the icon of the one that it copies.
        for (int index = 1; index < std::ssize(sources); ++index) {
            if (sources[index] == 0) continue;
            const ResourceFile* icon =
                Resources::Find(Format("Sprite/Icon/Costume/{0}", sources[index]), Sprite::Extensions);
            if (icon) AddContent(Format("Sprite/Icon/Costume/{0}{1}", index, icon->Extension), icon->Read());
        }
    }

    void FillSave() {
        UserGameDbAccessor& db = Logic().Accessor();
        const int hero = Logic().ActiveHeroNumber();
        db.OnUpdateHeroChar(hero, 50);
        const auto& weapons = Workbook().GameItemDirector().EquipItemInfoBaseConfigs;
        if (std::ssize(weapons) != WeaponCount) throw std::runtime_error("The workbook lacks weapons");
        int copies = 0;
        for (const auto& weapon : weapons) db.OnExecuteAddUserEquipItem(weapon->Id, ++copies % 4 + 1);
        for (int slot = 0; slot < 5; ++slot) {
            db.OnExecuteEquipUserEquipItem(hero, db.FindEquipItemByUniqueId(weapons[slot * 9]->Id)->Id, slot);
        }
        const auto& costumes = Workbook().GameItemDirector().HeroCostumeItemConfigs;
        if (std::ssize(costumes) != CostumeCount) throw std::runtime_error("The workbook lacks costumes");
        for (const auto& costume : costumes) db.OnExeucteActiveHeroCostume(costume->Index);
        db.AddUserPossessionOf(PossessionType::Gold, 5'000'000, false);
        db.AddUserPossessionOf(PossessionType::Hammer, 50'000, false);
    }

    int errors_ = 0;
    Log::Sink sink_{[this](Log::Level level, std::string_view) { errors_ += level == Log::Level::Error; }};
    Ref<MainPagesView> pages_;
    Ref<MainPageHeroView> page_;
};

/// From the fight page to the hero page: its opening with its first refresh, and the frame that lays it out. The first
/// opening in a lobby also makes the cells. With "weapons", the page opens on the view of the weapons, as the main
/// scene's command does.
void OpenHeroPage(benchmark::State& state) {
    const bool isAgain = state.range(0) != 0;
    const bool isWeapons = state.range(1) != 0;
    CrowdedLobby lobby;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        if (isAgain) {
            lobby.Go(PageView::FightNormalView);
            lobby.Run(1);
        } else {
            lobby.LoadLobby();
        }
        state.ResumeTiming();
        lobby.Go(PageView::HeroView);
        if (isWeapons) lobby.Page().OnFireCommand(IngameCommandVal::OpenHeroWeaponView);
        lobby.Step();
    }
    state.counters["errors"] = lobby.TakeErrors();
}
BENCHMARK(OpenHeroPage)->ArgNames({"again", "weapons"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

/// A refresh of the same hero with nothing changed, and the frame after it, in the view of the weapons.
void RefreshHeroPage(benchmark::State& state) {
    CrowdedLobby lobby;
    lobby.Go(PageView::HeroView);
    lobby.Page().OnOpenEquipItemView();
    lobby.Run(1);
    const int hero = lobby.Page().CurrentHeroNumber();
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        lobby.Page().OnUpdateView(hero);
        lobby.Step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["errors"] = lobby.TakeErrors();
}
BENCHMARK(RefreshHeroPage)->Unit(benchmark::kMicrosecond);

/// A frame of the open page in the view of the weapons when nothing happens, which the refresh's figure includes.
void HeroPageFrame(benchmark::State& state) {
    CrowdedLobby lobby;
    lobby.Go(PageView::HeroView);
    lobby.Page().OnOpenEquipItemView();
    lobby.Run(1);
    SettleFrames([&] { lobby.Step(); });
    MeasureFrames(state, [&] { lobby.Step(); });
}
BENCHMARK(HeroPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quondel
