#pragma once

#include "base/EnumTable.h"

namespace Quondel::inline NetDatastructure {

/// An ISO 3166-1 country, numbered in the order of the English short names and stored as its two letters. The table
/// lists them all; code names only the first, and NumValues for no country.
enum class CountryISOCode { AF = 0, NumValues = 249 };
void Describe(EnumTable<CountryISOCode>& table);

}  // namespace Quondel::inline NetDatastructure
