/*
 * Watches a start of the game through two inputs, the log and the beginning of each frame. The
 * first frame that sees the title's offer, or that is past the time limit, asks the engine to
 * quit, and Failure then sums up.
 */
#include "main/StartCheck.h"

#include "base/Format.h"
#include "engine/Engine.h"
#include "engine/EngineTime.h"
#include "engine/scene/Scenes.h"
#include "lobby/title/StartSceneLogic.h"

namespace Quondel {
namespace {

bool TitleOffersToPlay() {
    const std::vector<Ref<StartSceneLogic>> titles = Scenes::FindAll<StartSceneLogic>();
    return std::ranges::any_of(titles,
                               [](const Ref<StartSceneLogic>& title) { return title && title->OffersToPlay(); });
}

}  // namespace

StartCheck::StartCheck(Engine& engine)
    : engine_(engine), sink_([this](Log::Level level, std::string_view) { errors_ += level == Log::Level::Error; }) {
    engine_.FrameBegins.Add({this, &StartCheck::OnFrameBegins});
}

// A frame begins after the last one was drawn, so an offer seen here has been shown.
void StartCheck::OnFrameBegins() {
    // The first verdict stands, and quitting is requested once.
    if (drawn_ || timedOut_) return;
    drawn_ = TitleOffersToPlay();
    timedOut_ = !drawn_ && EngineTime::UnscaledNow() > TimeLimit;
    if (drawn_ || timedOut_) engine_.RequestQuit();
}

std::string StartCheck::Failure() const {
    // Errors come first, so a start that showed the title but logged one error still fails.
    if (errors_ == 1) return "an error was logged";
    if (errors_ > 1) return Format("{0} errors were logged", errors_);
    if (timedOut_) return Format("the title did not offer to play within {0} seconds", TimeLimit);
    if (!drawn_) return "the game stopped before the title offered to play";
    return "";
}

}  // namespace Quondel
