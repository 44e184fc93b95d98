#include "base/Files.h"
#include "main/content/ContentCheck.h"
#include "main/content/Findings.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST_F(ContentCheck, EveryKeyThatCodeNamesIsInEveryLanguage) {
    const std::vector<SourceName> keys = KeyLiterals(SourceFolder());
    EXPECT_GT(keys.size(), 80u) << "the scan looks at the wrong folder";
    Report(MissingTexts(keys, ShippedTexts()));
}

/// A source folder written by the test.
class SourceFixture : public testing::Test {
protected:
    std::filesystem::path Sources() const { return folder_.Path() / "src"; }

    void Write(const std::string& name, std::string_view text) { ReplaceFile(Sources() / name, text); }

private:
    TemporaryFolder folder_;
};

TEST_F(SourceFixture, AKeyThatALanguageLacksIsFoundWithItsFileAndLine) {
    Write("lobby/Shop.cpp", "void Buy() {\n    Toast(\"shop/msg/sold\"_key);\n    Tell(\"shop/msg/sould\"_key);\n}\n");
    Write("lobby/Shop.txt", "Toast(\"not/code\"_key);\n");
    const TextTables tables{{"English", {"shop/msg/sold", "shop/msg/thanks"}}, {"Korean", {"shop/msg/sold"}}};

    EXPECT_THAT(MissingTexts(KeyLiterals(Sources()), tables),
                ElementsAre(FieldsAre("src/lobby/Shop.cpp:3", "shop/msg/sould", "English has no text"),
                            FieldsAre("src/lobby/Shop.cpp:3", "shop/msg/sould", "Korean has no text")));
}

}  // namespace
}  // namespace Quondel
