/*
 * Describes a few small types to the field and enum tables and checks what can be walked, set,
 * called and looked up through them. Weapon inherits Item's description, and Bow, which has none
 * of its own, is used through Weapon's, so the tests cover members reached over two levels of
 * inheritance.
 */
#include <gmock/gmock.h>

#include "base/Fields.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

// None is -1, which is the largest value when read as unsigned and so comes last in EnumValues.
enum class Grade { None = -1, C, C_PLUS };

void Describe(EnumTable<Grade>& table) {
    using enum Grade;
    table.AddNamed<None, C>().Add<C_PLUS>("C+", "CPlus");
}

struct Item {
    int Count = 0;
    int Doubled() const { return Count * 2; }
    void SetDoubled(int value) { Count = value / 2; }
    void Use() { --Count; }

    static void Describe(Fields<Item>& fields) {
        // Added before the plain field on purpose of the order check: properties are walked after
        // fields whatever the order here.
        fields.Add("doubled", &Item::Doubled, &Item::SetDoubled);
        fields.Add("count", &Item::Count);
        fields.Method("Use", &Item::Use);
    }
};

// Takes up the front of Weapon, so Item lies at an offset and a pointer passed on without
// adjustment would hit the wrong memory.
struct Padding {
    double Unused = 0;
};

struct Weapon : Padding, Item {
    Grade Rank = Grade::C;
    std::vector<std::shared_ptr<Weapon>> Parts;
    OrderedMap<Grade, std::optional<std::string>> Names;

    static void Describe(Fields<Weapon>& fields) {
        fields.Inherit<Item>();
        fields.Add("rank", &Weapon::Rank);
        fields.Add("parts", &Weapon::Parts);
        fields.Add("names", &Weapon::Names);
    }
};

struct Bow : Weapon {};

TEST(Fields, WalksOwnMembersThenInheritedOnesThenProperties) {
    Bow bow;
    std::vector<std::string_view> keys;
    RecordView::Of(bow).ForEach([&](const Field& field, void*) { keys.push_back(field.Key); });
    EXPECT_THAT(keys, ElementsAre("rank", "parts", "names", "count", "doubled"));
    EXPECT_EQ(TypeOf<Weapon>().Name(), "Weapon");
}

TEST(Fields, ReachesPropertiesAndMethodsOfABaseAtAnOffset) {
    Bow bow;
    FieldsOf<Bow>().Visit(&bow, "doubled", [](const Field& field, void* owner) {
        // Setting doubled to 10 makes Count 5, and Use then takes one off: 4.
        field.Set(owner, [](void* value) { *static_cast<int*>(value) = 10; });
    });
    EXPECT_TRUE(FieldsOf<Bow>().Call(&bow, "Use"));
    EXPECT_FALSE(FieldsOf<Bow>().Call(&bow, "Eat"));
    EXPECT_EQ(bow.Count, 4);
}

TEST(EnumTable, KnowsNamesAndTextsInUnsignedOrder) {
    EXPECT_THAT(EnumValues<Grade>(), ElementsAre(Grade::C, Grade::C_PLUS, Grade::None));
    EXPECT_EQ(EnumName(Grade::C_PLUS), "C_PLUS");
    // A value without a name is printed as its number.
    EXPECT_EQ(EnumName(Grade{9}), "9");
    // Looking up by text ignores case, while looking up by name does not.
    EXPECT_EQ(EnumInfoOf<Grade>().FindByText("cplus")->Name, "C_PLUS");
    EXPECT_EQ(EnumFromName<Grade>("c_plus"), std::nullopt);
}

}  // namespace
}  // namespace Quondel
