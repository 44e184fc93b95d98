#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Image;

/// A weapon that a draw brought: its grade's background, its icon twice (the picture and its shine), and a glow in
/// the grade's colour. An empty cell hides, so that the prizes of a short draw stand together.
class LotteryItemCell : public Component {
public:
    static void Describe(Fields<LotteryItemCell>& fields);

    /// -1, or a weapon that the workbook lacks, empties it.
    void Set(int itemId);

private:
    Ref<Image> bg_;
    Ref<Image> icon_;
    Ref<Image> shine_;
    Ref<Image> glow_;
    /// By grade, from the lowest.
    std::vector<Color> gradeColors_;
};

/// A ghost that a draw brought, or its covered face: the grade's frame and, uncovered, the ghost. An empty cell
/// hides, as a weapon's does.
class LotteryGhostCell : public Component {
public:
    static void Describe(Fields<LotteryGhostCell>& fields);

    /// -1, or a ghost that the workbook lacks, empties it.
    void Set(int ghost);

private:
    Ref<Image> frame_;
    Ref<Image> icon_;
};

}  // namespace Quondel
