/*
 * Builds node trees from markup and checks what comes out: expanded kit elements, resolved
 * references, error messages, resource paths and rectangles. The fixture registers the component
 * types and adds a kit with a value, a style and a defined element, which the tests then use by
 * name. Types describe their fields and methods by name, and that is how attributes in the markup
 * reach them. Faulty input yields an empty reference and a logged error, so those tests read the
 * captured log as well as the result.
 */
#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Not a component itself, so a reference to it tests lookup by an interface that a component also
// implements.
struct IChime {
    virtual ~IChime() = default;
};

struct Bell : IChime, Component {
    int Pitch = 0;
    Color Tint;
    MethodCall OnRing;

    static void Describe(Fields<Bell>& fields) {
        fields.Add("Pitch", &Bell::Pitch);
        fields.Add("Tint", &Bell::Tint);
        fields.Add("OnRing", &Bell::OnRing);
    }
};

// Adds nothing and uses the description it inherits, so it can stand in for a Bell and take the
// same attributes.
struct DoorBell : Bell {};

struct Tower : Component {
    // A plain struct with its own description: each Floors element inside a Tower adds one entry
    // to the list.
    struct Floor {
        Ref<Node> Room;
        static void Describe(Fields<Floor>& fields) { fields.Add("Room", &Floor::Room); }
    };

    // Required: a Tower without it fails to build.
    Ref<IChime> Main;
    std::vector<Ref<Bell>> Bells;
    std::vector<Floor> Floors;
    int Wakings = 0;

    void Wake() { ++Wakings; }

    static void Describe(Fields<Tower>& fields) {
        fields.Add("Main", &Tower::Main);
        fields.Add("Bells", &Tower::Bells);
        fields.Add("Floors", &Tower::Floors);
        // Lets markup name the method, as OnRing="Wake" does.
        fields.Method("Wake", &Tower::Wake);
    }
};

struct Templates : testing::Test {
    Templates() {
        Game->Components.Add<Bell, DoorBell, Tower>();
        // The pitch is 3 unless an element passes another. Children given to a Belfry land in the
        // slot, ahead of Roof, and the node named by the flag is left out when no flag is passed.
        Game.AddContent("Kit/Test.kit", R"(<Kit>
            <Value name="brass" is="#FF0000"/>
            <Style name="shrill" Pitch="9" Tint="@brass/0.5"/>
            <Define name="Belfry" pitch="3" flag="">
                <Node size="10,20">
                    <Bell Pitch="$pitch"/>
                    <Node name="Inside"><Slot/><Node name="Roof"/></Node>
                    <Node name="$flag" if="$flag"/>
                </Node>
            </Define></Kit>)");
    }

    LogCapture Logged;
    TestEngine Game;
};

TEST_F(Templates, ExpandKitElementsWithParametersStylesSlotsAndEdits) {
    Game.AddContent("Base.xml", R"(<Node><Belfry name="A" flag="Flag"><Node name="Bat"/></Belfry>
                                         <Belfry name="B" style="shrill" size="5"><DoorBell/></Belfry></Node>)");
    const Ref<Node> root = Game.Build(R"(<Use template="base"><Edit path="A" Pitch="4"/></Use>)");

    // The kit gives 3, and the edit made where the template is used has the last word.
    EXPECT_EQ(root->At<Bell>("A").Pitch, 4);
    EXPECT_EQ(root->At("A/Inside/Bat").SiblingIndex(), 0);
    EXPECT_TRUE(root->Find("A/Flag"));
    // B passes no flag and so has just Inside. Its DoorBell is a component, not a child, and takes
    // the place of the kit's Bell instead of joining it, so one bell is found below.
    EXPECT_EQ(root->At("B").ChildCount(), 1);
    EXPECT_EQ(root->At("B").Size(), Vec2(5));
    EXPECT_EQ(root->At("B").GetAll<Bell>().size(), 1u);
    EXPECT_EQ(root->At<DoorBell>("B").Pitch, 9);
    // The style refers to the red value "brass" and gives it an alpha of 0.5.
    EXPECT_EQ(root->At<DoorBell>("B").Tint, (Color{1, 0, 0, 0.5f}));
}

TEST_F(Templates, ACloneKeepsOuterReferencesAndRedirectsInnerOnes) {
    const Ref<Node> root = Game.Build(R"(<Node><Belfry id="Far"/><Node name="T">
        <Tower Main="#Near" Bells="#Far Near"><Floors Room="#Near/Inside"/><Floors Room="."/></Tower>
        <Belfry id="Near" OnRing="Wake"/></Node></Node>)");
    // Far lies outside the cloned node, so the copy shares it. Near, its room and "." lie inside
    // and must point into the copy.
    const Ref<Node> copy = root->At("T").Clone(root);
    const Ref<Tower> tower = copy->Get<Tower>();

    EXPECT_EQ(tower->Main, copy->Find<IChime>("Near"));
    EXPECT_THAT(tower->Bells, ElementsAre(root->Find<Bell>("Far"), copy->Find<Bell>("Near")));
    EXPECT_EQ(tower->Floors.at(0).Room, copy->Find("Near/Inside"));
    EXPECT_EQ(tower->Floors.at(1).Room, copy);
    // The method call is redirected as well: ringing the copied bell wakes the copied tower and
    // leaves the original's count at 0.
    copy->At<Bell>("Near").OnRing();
    EXPECT_EQ(tower->Wakings, 1);
    EXPECT_EQ(root->At<Tower>("T").Wakings, 0);
}

TEST_F(Templates, EveryFaultIsOneErrorWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Steeple/>", "unknown element Steeple"},
        {"<Node colour='red'/>", "has no colour"},
        {"<Bell Volume='1'/>", "Bell has no field Volume"},
        {"<Belfry Volume='1'/>", "has the field Volume"},
        {"<Bell Pitch='high'/>", "Pitch cannot be \"high\""},
        {"<Belfry style='dull'/>", "unknown style dull"},
        {"<Bell Tint='@tin'/>", "unknown value tin"},
        {"<Tower/>", "Tower needs Main"},
        {"<Tower Main='#Nobody'/>", "no node \"#Nobody\""},
        {"<Tower Main='.'/>", "no IChime"},
        {"<Bell OnRing='Sleep'/>", "no method \"Sleep\""},
        {"<Node id='A'/><Node id='A'/>", "the id A is taken"},
        {"<Use template='../Kit/Test'/>", "no template"},
        {"<Define name='Loop'><Loop/></Define><Loop/>", "contains itself"},
        {"<Node size=1/>", "attribute"},
    };
    for (const auto& [markup, message] : cases) {
        EXPECT_FALSE(Game.Build(Format("<Node>\n{0}\n</Node>", markup))) << markup;
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(AllOf(HasSubstr(".xml:2: "), HasSubstr(message))));
    }
}

TEST_F(Templates, OnlyIndexedPathsExist) {
    Game.AddContent("Data/Note.txt", "hello");
    // Case is ignored and the extension left off. The paths below fail although each resembles a
    // way to the same file, and the error quotes the path as it was given.
    EXPECT_EQ(Resources::Load<TextResource>("data/NOTE")->Text, "hello");
    for (const char* path : {"/Data/Note", "Data/../Data/Note", "../content/Data/Note", "Data/Note.txt"}) {
        EXPECT_FALSE(Resources::Load<TextResource>(path));
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(Templates, RectanglesFollowTheirAnchors) {
    const Ref<Node> root = Game.Build(R"(<Node size="200,100" scale="2">
        <Node name="Bar" anchor="fill-top" size="0,20" inset="10,0,30,0"><Node name="End" anchor="right" size="8"/></Node>
        </Node>)");
    // The root spans -100 to 100 across. Insets of 10 and 30 leave -90 to 70, and the top 20 units
    // are 30 to 50. The scale of 2 doubles all of these.
    EXPECT_EQ(root->At("Bar").WorldBounds(), (Rect{{-180, 60}, {140, 100}}));
    root->SetSize({400, 100});
    // At a width of 400 the bar's right edge is 200 - 30 = 170, and its middle height is 40.
    // Doubled, that gives 340 and 80.
    EXPECT_EQ(root->At("Bar/End").Position(), Vec3(340, 80, 0));

    const Ref<Node> end = root->Find("Bar/End");
    // Out of the tree there is no parent to scale it, so the node must take on the scale of 2
    // itself to look the same.
    end->SetParent(nullptr, Node::Keep::WorldPose);
    EXPECT_EQ(end->Position(), Vec3(340, 80, 0));
    EXPECT_EQ(end->LocalScale(), Vec3(2, 2, 1));
}

}  // namespace
}  // namespace Quondel
