/*
 * Keeps the chosen language, the sound flag and the last seen screen layout in one state, while
 * the choices that last go through the platform's Preferences. The language is looked up when
 * asked for, but the stored sound choice reaches the state and the listener only through
 * SettingAudioVolume. OnProcUpdateLogic compares the present screen with the remembered one and
 * fires ScreenChanged on a difference.
 */
#include "framework/core/Application.h"

#include <utility>

#include "base/BuildSettings.h"
#include "base/Event.h"
#include "base/Format.h"
#include "engine/EngineLocal.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "framework/core/PlatformUtils.h"

namespace Quondel {

void Describe(EnumTable<AppEnvironment>& table) {
    table.AddNamed<AppEnvironment::Production, AppEnvironment::Development>();
}

namespace PX::Application {
namespace {

constexpr char LanguageKey[] = "language";
constexpr char MutedKey[] = "audio";

struct State {
    InGameLanguage Language = InGameLanguage::None;
    bool IsSoundOn = false;
    Rect SafeArea;
    Orientation ScreenOrientation = Orientation::AutoRotation;
    Event<> ScreenChanged;
};

EngineLocal<State> state;

Preferences& Stored() {
    return Platform::Current().Preferences;
}

// Changes the flag and the listener's volume together but stores nothing; that is left to
// ToggleVolumeMute.
void SwitchSound(bool on) {
    state->IsSoundOn = on;
    AudioListener::SetVolume(on ? 1 : 0);
}

}  // namespace

void OnFireCheckInit() {
    Platform& platform = Platform::Current();
    platform.FramesPerSecond = 60;
    platform.RunsInBackground = false;
    platform.KeepsScreenAwake = true;
}

std::string ViewVersionToString() {
    return Format("{0} {1}", BuildSettings::Version, BuildSettings::BuildNumber);
}

bool IsSpoken(InGameLanguage language) {
    using enum InGameLanguage;
    return language == English || language == Korean || language == Japanese;
}

InGameLanguage Language() {
    if (IsSpoken(state->Language)) return state->Language;
    const auto stored = static_cast<InGameLanguage>(Stored().GetInt(LanguageKey));
    // A stored choice is not copied into the state, so it is read again on each call until
    // SetLanguage runs.
    if (IsSpoken(stored)) return stored;
    SetLanguage(ToInGameLanguage(Platform::Current().Language));
    return state->Language;
}

void SetLanguage(InGameLanguage language) {
    // Writes only when the language differs from the one in the state.
    if (std::exchange(state->Language, language) != language) Stored().SetInt(LanguageKey, ToNumber(language));
}

bool IsActiveAudioVolume() {
    return state->IsSoundOn;
}

void SetActiveAudioVolume(bool active) {
    state->IsSoundOn = active;
}

void ToggleVolumeMute() {
    // Stored before the switch, so the old flag is the new muted value: with sound on, 1 is
    // written and sound goes off.
    Stored().SetInt(MutedKey, state->IsSoundOn ? 1 : 0);
    SwitchSound(!state->IsSoundOn);
}

void SettingAudioVolume() {
    SwitchSound(Stored().GetInt(MutedKey) == 0);
}

bool IsAudioPause() {
    return AudioListener::IsPaused();
}

void SetAudioPause(bool paused) {
    AudioListener::SetPaused(paused);
}

Orientation ScreenOrientation() {
    // A square screen counts as portrait.
    return ScreenWidth() > ScreenHeight() ? Orientation::Landscape : Orientation::Portrait;
}

int ScreenWidth() {
    return Screen::Width();
}

int ScreenHeight() {
    return Screen::Height();
}

Rect ScreenSafeArea() {
    const Rect& fractions = Platform::Current().SafeArea;
    const Vec2 size(ScreenWidth(), ScreenHeight());
    // The platform gives fractions of the screen: a Max of (1, 0.9) on 1000 by 2000 pixels becomes
    // (1000, 1800).
    return {fractions.Min * size, fractions.Max * size};
}

bool IsAdjustFixScreenSafeArea() {
    return ScreenSafeArea().Size() != Vec2(ScreenWidth(), ScreenHeight());
}

void OnAddUpdateScreenSafeAreaCallback(Action callback) {
    state->ScreenChanged.Add(std::move(callback));
}

void OnRemoveUpdateScreenSafeAreaCallback(const Action& callback) {
    state->ScreenChanged.Remove(callback);
}

void OnProcUpdateLogic() {
    if (ScreenWidth() <= 0 || ScreenHeight() <= 0) return;
    // The remembered orientation begins as AutoRotation, which ScreenOrientation() does not
    // return, so the first call with a real screen size fires.
    if (state->SafeArea == ScreenSafeArea() && state->ScreenOrientation == ScreenOrientation()) return;
    // Remembered before firing, so a callback that gets back here finds no change and does not
    // fire again.
    state->SafeArea = ScreenSafeArea();
    state->ScreenOrientation = ScreenOrientation();
    state->ScreenChanged.Fire();
}

std::string_view TamsoryAppName() {
    return BuildSettings::TamsoryPackage;
}

std::string_view FennickAppName() {
    return BuildSettings::FennickPackage;
}

std::string StoreURL(std::string_view package) {
    return Format("market://details?id={0}", package);
}

std::string AppStoreURL() {
    return StoreURL(BuildSettings::Package);
}

bool HasDevicesApplication(std::string_view package) {
    return PlatformUtils::IsInstallAOSPackage(package);
}

void OpenDevicesApplication(std::string_view package) {
    PlatformUtils::LaunchAOSPackage(package);
}

}  // namespace PX::Application
}  // namespace Quondel
