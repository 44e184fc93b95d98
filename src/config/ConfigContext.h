#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Format.h"
#include "config/TextKey.h"
#include "framework/localization/KoreanParticles.h"

namespace Quondel {

class GameConfigLookups;

/// The draws made since one guarantee rule last fired. It is a row of the saved game.
struct GuaranteeCounter {
    int Id = 0;
    int Count = 0;

    void AddCount(int count);
    void Clear() { Count = 0; }
};

/// How far the player has come in the normal mode.
struct NormalProgress {
    int Chapter = 0;
    int Stage = 0;
};

/// What draws and look-ups need to know of the player and the clock. As it stands it answers for a game without a
/// player; the running game installs one that reads the saved game.
class ConfigContext {
public:
    virtual ~ConfigContext() = default;

    static ConfigContext& Current();

    /// Makes a context the current one for as long as this lives.
    class Use {
    public:
        explicit Use(ConfigContext& context);
        Use(const Use&) = delete;
        ~Use();

    private:
        ConfigContext* previous_;
    };

    /// The game's local time, corrected by the web time.
    virtual DateTime Now() const;

    /// The workbook in use; null before one is loaded.
    virtual const GameConfigLookups* GameData() const;

    virtual int HighestHeroLevel() const { return 1; }
    virtual std::optional<int> ActiveHeroLevel() const { return std::nullopt; }
    virtual std::optional<NormalProgress> NormalModeProgress() const { return std::nullopt; }
    virtual bool IsInstantBuffPaid(int /*buffId*/) const { return false; }
    virtual bool IsCostumeActivated(int /*costumeId*/) const { return false; }

    /// The live counter of a rule, added to the saved game at 0 when it is new; null without a player.
    virtual std::shared_ptr<GuaranteeCounter> EquipItemGuarantee(int /*ruleId*/) { return nullptr; }
    virtual std::shared_ptr<GuaranteeCounter> GhostGuarantee(int /*ruleId*/) { return nullptr; }
};

/// The text of a key in the current language; the key itself while no language is loaded.
std::string Translate(TextKey key);
/// The same, with a text to stand in for the key.
std::string Translate(TextKey key, std::string_view fallback);

/// The text of a key, used as a composite format; a Korean particle pair after a place suits what fills it.
template <class... Args>
std::string TranslateFormat(TextKey key, const Args&... args) {
    return PX::FormatTranslated(Translate(key), args...);
}

}  // namespace Quondel
