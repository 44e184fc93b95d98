#include "framework/json/JsonReader.h"

#include <unordered_map>
#include <unordered_set>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/json/KeyPath.h"
#include "framework/json/ValueText.h"

namespace Quondel::PX::JsonIO::JsonReader {
namespace {

constexpr std::string_view NullText = "null";

bool HasText(const Json& node) {
    return !node.Text().empty() && node.Text() != NullText;
}

bool HoldsMember(const Json& node, const EnumInfo& info) {
    if (!node.Text().empty() || info.IsFlags || info.FindByText("")) return true;
    WarnOfUnlistedText(info, "");
    return false;
}

/// Whether the node gives a value of that type. When it does not, the member is left alone.
bool Holds(const Json& node, const ValueType& type) {
    switch (type.Kind) {
        case ValueKind::Text: return HasText(node);
        case ValueKind::Bytes: return !node.Text().empty();
        case ValueKind::Enum: return HoldsMember(node, type.As<EnumType>().Info());
        case ValueKind::List:
        case ValueKind::Map: return !node.Children().empty();
        case ValueKind::Record: return !node.IsNull() && node.Text() != NullText;
        case ValueKind::Nullable: {
            const ValueType& inner = type.As<NullableType>().Inner();
            return (inner.Kind == ValueKind::Record || HasText(node) || !node.Children().empty()) && Holds(node, inner);
        }
        case ValueKind::Color:
        case ValueKind::External: return false;
        default: return true;
    }
}

/// What belongs where a node gives another kind of value; none where it gives its member's kind. A record takes an
/// object, a list an array, null or an object with members, whose values it holds, and a map an object or null. A
/// single value takes anything but an array or an object.
constexpr std::string_view RecordWanted = "a record";

std::optional<std::string_view> KindWanted(const Json& node, const ValueType& type) {
    const JsonKind kind = node.Kind();
    const bool isContainer = kind == JsonKind::Array || kind == JsonKind::Object;
    switch (type.Kind) {
        case ValueKind::Record:
            if (kind != JsonKind::Object) return RecordWanted;
            return std::nullopt;
        case ValueKind::List:
            if ((!isContainer && !node.IsNull()) || (kind == JsonKind::Object && node.Children().empty()))
                return "a list";
            return std::nullopt;
        case ValueKind::Map:
            if (kind != JsonKind::Object && !node.IsNull()) return "a map";
            return std::nullopt;
        case ValueKind::Nullable:
            if (node.IsNull()) return std::nullopt;
            return KindWanted(node, type.As<NullableType>().Inner());
        case ValueKind::Color:
        case ValueKind::External: return std::nullopt;
        default:
            if (isContainer) return "a value";
            return std::nullopt;
    }
}

/// Visits the nodes below one with their paths, and goes into those for which `visit` answers true.
void WalkPaths(const Json& node, const std::string& path, FunctionRef<bool(const Json&, const std::string&)> visit) {
    for (int index = 0; const JsonChild& child : node.Children()) {
        const std::string childPath = node.Kind() == JsonKind::Array ? Format("{0}[{1}]", path, index++)
                                      : path.empty()                 ? child.Key
                                                                     : path + '/' + child.Key;
        if (visit(child.Value, childPath)) WalkPaths(child.Value, childPath, visit);
    }
}

/// One read. It remembers nodes rather than paths, which are worked out only for a report.
class Reader {
public:
    Reader(const Json& root, UnknownKeys* unknownKeys, UnreadValues* unreadValues)
        : root_(root), unknownKeys_(unknownKeys), unreadValues_(unreadValues) {}

    void Read(const ValueType& type, void* target) {
        try {
            Store(type, target);
        } catch (const JsonError& error) {
            const std::string path = PathOf(*current_);
            throw path.empty() ? error : JsonError(Format("At {0}: {1}", path, error.what()));
        }
        if (unknownKeys_) ReportUnknownKeys();
        if (unreadValues_) ReportUnreadValues();
    }

private:
    /// Writes into the target only what has been read whole, so that a failure leaves the part that failed as it
    /// was. A record is filled in place, member by member, each read aside first; any other target is read aside whole.
    /// Below that, values are filled where they lie, since each one was made anew for this read and is dropped with it.
    void Store(const ValueType& type, void* target) {
        if (type.Kind == ValueKind::Record) return StoreRecord(type.As<RecordType>().Declared(target));
        type.WithDefault([&](void* value) {
            Fill(root_, type, value);
            type.Move(value, target);
        });
    }

    /// Each member is read on the heap: a record can be too large for the stack.
    void StoreRecord(RecordView record) {
        ForEachGiven(root_, record, [&](const Field& field, void* owner, const Json& source) {
            const std::shared_ptr<void> read = field.Type->MakeDefault();
            Fill(source, *field.Type, read.get());
            field.Set(owner, [&](void* value) { field.Type->Move(read.get(), value); });
        });
    }

    void Fill(const Json& node, const ValueType& type, void* value) {
        switch (type.Kind) {
            case ValueKind::Record: return FillRecord(node, type.As<RecordType>().Declared(value));
            case ValueKind::List: return FillList(node, type.As<ListType>(), value);
            case ValueKind::Map: return FillMap(node, type.As<MapType>(), value);
            case ValueKind::Nullable: {
                const auto& nullable = type.As<NullableType>();
                return Fill(node, nullable.Inner(), nullable.Emplace(value));
            }
            default: return FillValue(node, type, value);
        }
    }

    /// What does not read is left as it was made when it is reported: a saved game plays on without it.
    void FillValue(const Json& node, const ValueType& type, void* value) {
        bool isRead = false;
        try {
            isRead = ReadValueText(node.Text(), type, value);
        } catch (const JsonError&) {
            if (!unreadValues_) throw;
        }
        if (!isRead && unreadValues_) unread_.push_back({current_, node.Text(), type.Kind == ValueKind::Enum});
    }

    /// Reports a node of another kind, when unread values are asked for, and then takes it for one that holds nothing.
    /// An element where a record belongs is not reported: it is an empty entry, as null is, and the list's reader
    /// says what follows.
    bool IsOfItsKind(const Json& node, const ValueType& type, bool isElement = false) {
        if (!unreadValues_) return true;
        const std::optional<std::string_view> wanted = KindWanted(node, type);
        if (!wanted) return true;
        readWhole_.insert(&node);
        if (!isElement || *wanted != RecordWanted) unread_.push_back({&node, node.Print(), false, *wanted});
        return false;
    }

    void FillRecord(const Json& node, RecordView record) {
        ForEachGiven(node, record, [&](const Field& field, void* owner, const Json& source) {
            field.Set(owner, [&](void* value) {
                if (field.Type->Kind == ValueKind::Record) field.Type->As<RecordType>().Reset(value);
                Fill(source, *field.Type, value);
            });
        });
    }

    /// Visits the members for which the record's node gives a value, with the node that gives it.
    template <class Visit>
    void ForEachGiven(const Json& node, RecordView record, Visit visit) {
        record.ForEach([&](const Field& field, void* owner) {
            const Json* source = field.Key.empty() ? &node : Get(node, field.Key);
            if (source && IsOfItsKind(*source, *field.Type) && Holds(*source, *field.Type))
                visit(field, owner, *source);
        });
    }

    void FillList(const Json& node, const ListType& type, void* list) {
        const ValueType& elementType = type.Element();
        type.Reset(list, node.Children().size());
        for (std::size_t index = 0; const JsonChild& child : node.Children()) {
            void* element = type.At(list, index++);
            if (!IsOfItsKind(Enter(child.Value), elementType, true)) continue;
            if (Holds(child.Value, elementType)) {
                Fill(child.Value, elementType, element);
            } else if (elementType.Kind == ValueKind::Enum) {
                throw JsonError(
                    Format("A list of {0} cannot hold an empty entry", elementType.As<EnumType>().Info().Name));
            }
        }
    }

    void FillMap(const Json& node, const MapType& type, void* map) {
        type.Clear(map);
        for (const JsonChild& child : node.Children()) {
            Enter(child.Value);
            void* value = AddEntry(child.Key, type, map);
            if (IsOfItsKind(child.Value, type.Value()) && Holds(child.Value, type.Value()))
                Fill(child.Value, type.Value(), value);
        }
    }

    void* AddEntry(const std::string& keyText, const MapType& type, void* map) {
        const Json keyNode = Json::String(keyText);
        if (!Holds(keyNode, type.Key())) throw JsonError(Format("'{0}' cannot be a key", Excerpt(keyText)));
        void* value = nullptr;
        type.Key().WithDefault([&](void* key) {
            Fill(keyNode, type.Key(), key);
            value = type.Add(map, key);
        });
        if (!value) throw JsonError(Format("The key '{0}' is taken", Excerpt(keyText)));
        return value;
    }

    const Json* Get(const Json& record, std::string_view path) {
        const Json* node = &record;
        while (const auto parent = PopParentKey(path)) {
            if (!(node = node->Find(*parent))) return nullptr;
            Enter(*node);
        }
        node = node->Find(path);
        return node ? &Enter(*node) : nullptr;
    }

    const Json& Enter(const Json& node) {
        current_ = &node;
        if (unknownKeys_) entered_.insert(&node);
        return node;
    }

    std::string PathOf(const Json& wanted) const {
        std::string found;
        WalkPaths(root_, "", [&](const Json& node, const std::string& path) {
            if (&node == &wanted) found = path;
            return found.empty();
        });
        return found;
    }

    /// A map's key is reported at the place of its value.
    void ReportUnreadValues() {
        if (unread_.empty()) return;
        std::unordered_map<const Json*, std::string> paths;
        for (const Unread& value : unread_) paths.emplace(value.Node, "");
        WalkPaths(root_, "", [&](const Json& node, const std::string& path) {
            if (const auto found = paths.find(&node); found != paths.end()) found->second = path;
            return true;
        });
        for (Unread& value : unread_)
            unreadValues_->push_back({paths[value.Node], std::move(value.Text), value.NamesNoMember, value.KindWanted});
    }

    /// A node of another kind is reported whole, not key by key.
    void ReportUnknownKeys() {
        WalkPaths(root_, "", [this](const Json& node, const std::string& path) {
            const bool known = entered_.contains(&node);
            if (!known) unknownKeys_->push_back(path);
            return known && !readWhole_.contains(&node);
        });
    }

    const Json& root_;
    const Json* current_ = &root_;
    UnknownKeys* unknownKeys_;
    UnreadValues* unreadValues_;
    std::unordered_set<const Json*> entered_;
    std::unordered_set<const Json*> readWhole_;
    struct Unread {
        const Json* Node;
        std::string Text;
        bool NamesNoMember;
        std::string_view KindWanted;
    };
    std::vector<Unread> unread_;
};

}  // namespace

bool Load(const Json& node, const ValueType& type, void* target, UnknownKeys* unknownKeys, UnreadValues* unreadValues) {
    if (!Holds(node, type)) return false;
    Reader(node, unknownKeys, unreadValues).Read(type, target);
    return true;
}

}  // namespace Quondel::PX::JsonIO::JsonReader
