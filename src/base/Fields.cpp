#include "base/Fields.h"

#include <algorithm>
#include <stdexcept>

namespace Quondel {

void FieldTable::ForEach(void* record, Visitor visit) const {
    Walk(record, false, visit);
    Walk(record, true, visit);
}

void FieldTable::Walk(void* record, bool properties, Visitor visit) const {
    for (const Field& field : fields_) {
        if (field.IsProperty() == properties) visit(field, record);
    }
    if (base_) base_->Walk(toBase_(record), properties, visit);
}

bool FieldTable::Visit(void* record, std::string_view key, Visitor visit) const {
    const auto field = std::ranges::find(fields_, key, &Field::Key);
    if (field == fields_.end()) return base_ && base_->Visit(toBase_(record), key, visit);
    visit(*field, record);
    return true;
}

bool FieldTable::HasMethod(std::string_view name) const {
    return std::ranges::find(methods_, name, &Method::Name) != methods_.end() || (base_ && base_->HasMethod(name));
}

bool FieldTable::Call(void* record, std::string_view name) const {
    const auto method = std::ranges::find(methods_, name, &Method::Name);
    if (method == methods_.end()) return base_ && base_->Call(toBase_(record), name);
    method->Call(record);
    return true;
}

void Detail::ThrowNotCopyable(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " cannot be copied");
}

}  // namespace Quondel
