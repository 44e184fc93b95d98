#pragma once

#include <string>
#include <string_view>

#include "base/Fields.h"
#include "base/Json.h"
#include "framework/io/AppData.h"

/// Writes what JsonReader reads.
///
/// Every scalar becomes a string, an empty list or map becomes null, and a member without a value is left out. Dates
/// lose their seconds; floats keep 7 digits. JsonError is raised for an enumeration value that has no name.
namespace Quondel::PX::JsonIO::JsonWriter {

Json ToJson(const ValueType& type, const void* value);

template <class T>
Json ToJson(const T& value) {
    return ToJson(TypeOf<T>(), &value);
}

template <class T>
std::string WriteToString(const T& value) {
    return ToJson(value).Print();
}

/// To an app-data file, not encrypted.
template <class T>
void WriteToFile(std::string_view name, const T& value) {
    IO::WriteTextFile(name, WriteToString(value));
}

}  // namespace Quondel::PX::JsonIO::JsonWriter
