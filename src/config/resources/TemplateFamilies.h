#pragma once

#include <string>
#include <vector>

#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/workbook/GameConfigLookups.h"

namespace Quondel {

/// A template that a row names, through the function in GameResources that the game opens it by.
struct TemplateRow {
    /// The table and the row's key, such as "HeroCostumeItemConfig, Index 3".
    std::string Label;
    std::string Path;
    /// Children found by name under the node that the root class's SectionsField binds.
    std::vector<std::string> Sections;
    /// A row whose template is not built yet. The game passes it over; once the template exists it is checked.
    bool NotBuiltYet = false;
};

/// The templates of one kind that the workbook's rows name.
struct TemplateFamily {
    std::string Name;
    /// The registered name of the component that the template's root must carry; empty for none.
    std::string RootClass;
    /// A Ref field of the root class under which the rows' Sections lie.
    std::string SectionsField;
    std::vector<TemplateRow> Rows;
};

/// Every template that code opens from a row of the workbook or of the chapter list, by family, for the content
/// check. A path that two rows give is listed once.
std::vector<TemplateFamily> TemplateFamilies(const GameConfigLookups& workbook,
                                             const FightCommonChapterConfigDirector& chapters);

}  // namespace Quondel
