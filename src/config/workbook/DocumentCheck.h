#pragma once

#include "base/Fields.h"

namespace Quondel {

/// The mapper reads a null in a list as a missing row, which no user of a table expects. This raises for the first
/// one in a record or anything it holds, naming the table.
void RejectMissingRows(const RecordView& document);

}  // namespace Quondel
