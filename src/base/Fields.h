#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/FunctionRef.h"
#include "base/ValueType.h"

// A class lists its fields once, in a static function:
//
//     static void Describe(Fields<GhostRecord>& fields) {
//         fields.Inherit<Collectable>();
//         fields.Add("num", &GhostRecord::Number);
//         fields.Add("profile/name", &GhostRecord::Nickname);
//         fields.Add("level", &GhostRecord::Level, &GhostRecord::SetLevel);
//     }
//
// The JSON mapper reads and writes records through that table, and the template loader wires and clones components
// through it. Define Describe in the class's source file, so that its includers do not compile it.

namespace Quondel {

/// One listed member: a data member, a static variable, or a property (a getter and a setter).
class Field {
public:
    std::string_view Key;
    const ValueType* Type = nullptr;
    /// Templates must bind every single reference that is not marked optional.
    bool IsOptional = false;
    /// For an editor that lays out a form over the table: what the field is called there, what a new value starts
    /// at, and the values it accepts. A field without a label is left out of such a form.
    std::string_view LabelText;
    std::string_view DefaultText;
    std::optional<double> Minimum;
    std::optional<double> Maximum;

    bool IsProperty() const { return !address_; }

    /// Lends the member's value.
    void Get(const void* record, FunctionRef<void(const void*)> use) const {
        if (address_) return use(address_(*this, const_cast<void*>(record)));
        get_(record, use);
    }

    /// Lets `assign` write the member. A property is handed a default value, which then goes to its setter.
    void Set(void* record, FunctionRef<void(void*)> assign) const {
        if (address_) return assign(address_(*this, record));
        set_(record, assign);
    }

    Field& Optional() {
        IsOptional = true;
        return *this;
    }
    /// The texts must be string literals.
    Field& Label(std::string_view text) {
        LabelText = text;
        return *this;
    }
    Field& Default(std::string_view text) {
        DefaultText = text;
        return *this;
    }
    Field& Range(double minimum, double maximum) {
        Minimum = minimum;
        Maximum = maximum;
        return *this;
    }
    /// Whether a number may be stored in the field.
    bool Accepts(double value) const { return (!Minimum || value >= *Minimum) && (!Maximum || value <= *Maximum); }

private:
    template <class>
    friend class Fields;

    void* (*address_)(const Field&, void* record) = nullptr;
    char Field::*member_ = nullptr;  // any data member pointer survives a round trip through this type
    void* variable_ = nullptr;
    std::function<void(const void*, FunctionRef<void(const void*)>)> get_;
    std::function<void(void*, FunctionRef<void(void*)>)> set_;
};

/// The table of one class.
class FieldTable {
public:
    using Visitor = FunctionRef<void(const Field& field, void* owner)>;

    /// Visits own data members, inherited ones, own properties, then inherited ones: the order of stored files.
    /// `owner` is the record as the class that lists the field, which is what Field::Get and Set expect.
    void ForEach(void* record, Visitor visit) const;
    /// Visits the field of that key; false when there is none.
    bool Visit(void* record, std::string_view key, Visitor visit) const;

    bool HasMethod(std::string_view name) const;
    /// False when no such method is listed.
    bool Call(void* record, std::string_view name) const;

private:
    template <class>
    friend class Fields;

    struct Method {
        std::string_view Name;
        std::function<void(void*)> Call;
    };

    void Walk(void* record, bool properties, Visitor visit) const;

    std::vector<Field> fields_;
    std::vector<Method> methods_;
    const FieldTable* base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
};

template <class T>
class Fields;

/// A class with a Describe of its own. An inherited one does not count.
template <class T>
concept Described = std::is_class_v<T> && requires(Fields<T>& fields) {
    T::Describe(fields);
};

template <class T>
const FieldTable& FieldsOf();

/// What Describe writes into. Keys and names must be string literals.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : table_(table) {}

    /// Takes over the fields and methods of a base class.
    template <class Base>
    void Inherit() {
        table_.base_ = &FieldsOf<Base>();
        table_.toBase_ = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
    }

    /// The key is a name, a path of names joined by "/", or empty to merge a nested record into this one.
    template <class Member, class Owner>
    Field& Add(std::string_view key, Member Owner::*member) {
        Field& field = Append(key, TypeOf<Member>());
        field.member_ = reinterpret_cast<char Field::*>(member);
        field.address_ = [](const Field& self, void* record) -> void* {
            return &(static_cast<T*>(record)->*reinterpret_cast<Member Owner::*>(self.member_));
        };
        return field;
    }

    template <class Variable>
    Field& Add(std::string_view key, Variable* variable) {
        Field& field = Append(key, TypeOf<Variable>());
        field.variable_ = variable;
        field.address_ = [](const Field& self, void*) { return self.variable_; };
        return field;
    }

    /// The getter and setter are methods, or functions that take the record first.
    template <class Getter, class Setter>
    Field& Add(std::string_view key, Getter getter, Setter setter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        Field& field = Append(key, TypeOf<Value>());
        field.get_ = [getter](const void* record, FunctionRef<void(const void*)> use) {
            const Value& value = std::invoke(getter, *static_cast<const T*>(record));
            use(&value);
        };
        field.set_ = [setter](void* record, FunctionRef<void(void*)> assign) {
            Value value = Value();
            assign(&value);
            std::invoke(setter, *static_cast<T*>(record), std::move(value));
        };
        return field;
    }

    /// A method without arguments that a button or a clip may call by name.
    template <class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)()) {
        table_.methods_.push_back({name, [method](void* record) { (static_cast<T*>(record)->*method)(); }});
    }

private:
    Field& Append(std::string_view key, const ValueType& type) {
        Field& field = table_.fields_.emplace_back();
        field.Key = key;
        field.Type = &type;
        return field;
    }

    FieldTable& table_;
};

namespace Detail {

template <class Owner>
Owner* DescriberOf(void (*)(Fields<Owner>&));

}  // namespace Detail

/// The table of T, or of its nearest base that has one.
template <class T>
const FieldTable& FieldsOf() {
    static const FieldTable table = [] {
        FieldTable made;
        Fields<T> fields(made);
        if constexpr (Described<T>) {
            T::Describe(fields);
        } else {
            fields.template Inherit<std::remove_pointer_t<decltype(Detail::DescriberOf(&T::Describe))>>();
        }
        return made;
    }();
    return table;
}

/// A record together with the table of its class.
struct RecordView {
    const FieldTable* Table = nullptr;
    void* Record = nullptr;

    template <class T>
    static RecordView Of(const T& record) {
        return {&FieldsOf<T>(), const_cast<T*>(&record)};
    }

    void ForEach(FieldTable::Visitor visit) const { Table->ForEach(Record, visit); }
};

class RecordType : public ValueType {
public:
    virtual std::string Name() const = 0;
    /// The record as its declared class, which is how it is read.
    virtual RecordView Declared(void* record) const = 0;
    /// The record as it is written. A class family that is written by actual class has a virtual method
    /// `RecordView Actual() const`, which each member answers with `RecordView::Of(*this)`.
    virtual RecordView Actual(const void* record) const = 0;
    /// Makes the record anew in its place.
    virtual void Reset(void* record) const = 0;

protected:
    constexpr RecordType() : ValueType(ValueKind::Record) {}
    ~RecordType() = default;
};

template <Described T>
struct ValueTraits<T> {
    struct Type final : Detail::TypeBasics<T, RecordType> {
        std::string Name() const override { return ShortTypeName(typeid(T)); }
        RecordView Declared(void* record) const override { return RecordView::Of(this->Of(record)); }

        RecordView Actual(const void* record) const override {
            if constexpr (requires(const T& value) { RecordView(value.Actual()); }) {
                return this->Of(record).Actual();
            } else {
                return RecordView::Of(this->Of(record));
            }
        }

        void Reset(void* record) const override {
            this->Of(record).T::~T();
            new (record) T();
        }
    };
};

}  // namespace Quondel
