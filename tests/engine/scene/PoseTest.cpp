#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

/// Three nodes, turned, scaled and anchored off-centre, so that every part of a pose counts.
struct Tree {
    Ref<Node> Top = Node::Create("Top");
    Ref<Node> Middle = Node::Create("Middle", Top);
    Ref<Node> Bottom = Node::Create("Bottom", Middle);

    Tree() {
        Top->SetLocalPosition(Vec2(1, 2));
        Top->SetLocalRotation(30);
        Top->SetLocalScale(Vec3(2, 1.5f, 1));
        Top->SetSize({4, 3});
        Middle->SetAnchors({{0, 0.25f}, {0.5f, 1}});
        Middle->SetPivot({0.25f, 0.75f});
        Middle->SetLocalRotation(-15);
        Bottom->SetLocalPosition(Vec2(0.5f, -1));
    }

    void ReadPoses() const {
        for (const Ref<Node>& node : {Top, Middle, Bottom}) node->ToWorld();
    }
};

struct Move {
    const char* Name;
    void (*Apply)(Tree&);
};

const Move Moves[] = {
    {"world position", [](Tree& tree) { tree.Middle->SetPosition(Vec2(3, -1)); }},
    {"anchored position",
     [](Tree& tree) {
         tree.Middle->SetAnchoredPosition({0.7f, 0.2f});
     }},
    {"local position", [](Tree& tree) { tree.Middle->SetLocalPosition(Vec2(-2, 0.5f)); }},
    {"two moves",
     [](Tree& tree) {
         tree.Middle->SetPosition(Vec2(3, -1));
         tree.ReadPoses();
         tree.Middle->SetPosition(Vec2(-1, 4));
     }},
};

// Poses are worked out when they are read. A node that was read before it moved must end where a node that was never
// read ends, and so must all below it, to the last bit: positions are compared exactly elsewhere.
TEST(Pose, AMoveAfterAReadEndsWhereAMoveBeforeAnyReadEnds) {
    TestEngine game;
    for (const Move& move : Moves) {
        for (const bool isParentChanged : {false, true}) {
            SCOPED_TRACE(std::string(move.Name) + (isParentChanged ? " under a turned parent" : ""));
            Tree read;
            read.ReadPoses();
            if (isParentChanged) read.Top->SetLocalRotation(45);
            move.Apply(read);

            Tree unread;
            if (isParentChanged) unread.Top->SetLocalRotation(45);
            move.Apply(unread);

            EXPECT_EQ(read.Middle->ToWorld(), unread.Middle->ToWorld());
            EXPECT_EQ(read.Bottom->ToWorld(), unread.Bottom->ToWorld());
            EXPECT_NE(read.Middle->Position(), Tree().Middle->Position());

            // And the parent's later changes still reach the node that has moved.
            read.Top->SetLocalPosition(Vec2(-3, 1));
            unread.Top->SetLocalPosition(Vec2(-3, 1));
            EXPECT_EQ(read.Bottom->ToWorld(), unread.Bottom->ToWorld());
        }
    }
}

}  // namespace
}  // namespace Quondel
