/*
 * Fixes the stored spelling of the motion enums and lists their members' names for the editor. The
 * spellings in the Describe tables are part of the saved data and in places differ from the C++
 * names, so changing one changes how existing motions are read.
 */
#include "config/motion/TransformTweenEnums.h"

namespace Quondel::inline Datastructure {
namespace {

template <class E>
std::vector<std::string> MemberNames() {
    std::vector<std::string> names;
    // The names follow the order of EnumValues, on which the match between list position and
    // member value rests.
    for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
    return names;
}

}  // namespace

void Describe(EnumTable<TransformTweenType>& table) {
    using enum TransformTweenType;
    table.Add<None>().AddNamed<MovePos, Jump, Scale>();
}

void Describe(EnumTable<TransformTweenLoopType>& table) {
    using enum TransformTweenLoopType;
    table.AddNamed<Restart, Yoyo>().Add<None>("none");
}

void Describe(EnumTable<TweenMotionActionType>& table) {
    using enum TweenMotionActionType;
    table.Add<OnBegin>("Begin").Add<OnStep>("Step").Add<OnEnd>("End").Add<None>();
}

void Describe(EnumTable<TransformTweenCurveEase>& table) {
    using enum TransformTweenCurveEase;
    // OutSine and InOutSine are missing here on purpose, as they get other spellings below. A
    // stored OutSine therefore means InOutSine, and OutSine itself is stored as Normal.
    table.AddNamed<Unset, Linear, InSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
                   InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
                   InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
                   Flash, InFlash, OutFlash, InOutFlash>();
    // Stored stages rely on these two spellings.
    table.Add<OutSine>("Normal").Add<InOutSine>("OutSine");
}

std::vector<std::string> TransformTweenExtensions::TweenCurveEaseString() {
    return MemberNames<TransformTweenCurveEase>();
}

std::vector<std::string> TransformTweenExtensions::TweenLoopTypeString() {
    return MemberNames<TransformTweenLoopType>();
}

}  // namespace Quondel::inline Datastructure
