#include "base/EnumTable.h"

#include <algorithm>

#include "base/Text.h"

namespace Quondel {

const EnumMember* EnumInfo::Find(std::int64_t value) const {
    const auto found = std::ranges::find(Members, value, &EnumMember::Value);
    return found == Members.end() ? nullptr : &*found;
}

const EnumMember* EnumInfo::FindByName(std::string_view name) const {
    const auto found = std::ranges::find(Members, name, &EnumMember::Name);
    return found == Members.end() ? nullptr : &*found;
}

const EnumMember* EnumInfo::FindByText(std::string_view text) const {
    for (const EnumMember& member : Members) {
        for (const std::string_view spelling : member.Texts) {
            if (EqualsIgnoreCase(spelling, text)) return &member;
        }
    }
    return nullptr;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    const EnumMember* member = Find(value);
    return member ? std::string(member->Name) : std::to_string(value);
}

void EnumInfo::Add(std::int64_t value, std::string_view name, std::initializer_list<std::string_view> texts) {
    const auto asUnsigned = [](const EnumMember& member) { return static_cast<std::uint64_t>(member.Value); };
    const auto place = std::ranges::upper_bound(Members, static_cast<std::uint64_t>(value), {}, asUnsigned);
    Members.insert(place, {value, name, texts});
}

// Both compilers print "... Member = Scope::Name", followed by ';' or ']'.
std::string_view Detail::EnumMemberName(std::string_view signature) {
    signature.remove_prefix(signature.find("Member = "));
    signature = signature.substr(0, signature.find_first_of(";]"));
    return signature.substr(signature.find_last_of(": ") + 1);
}

}  // namespace Quondel
