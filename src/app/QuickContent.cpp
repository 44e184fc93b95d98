/*
 * Finds the registered method that a control names and runs it. Register fills one shared list;
 * OnFireRunContent searches it with IsNamedBy and Suits, then Invoke calls the method in the way
 * its shape needs. The checks in Suits are what allow Invoke to read the argument without testing
 * for it.
 */
#include "app/QuickContent.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/EngineLocal.h"

namespace Quondel {

using enum QuickContentType;

void Datastructure::Describe(EnumTable<QuickContentType>& table) {
    table.AddNamed<None, RunStaticMethod, RunStaticStringMethod, RunStaticStringArrayMethod, NumValues>();
}

namespace QuickContentLinkerExtended {
namespace {

struct Entry {
    std::string ClassName;
    std::string MethodName;
    Method Run;

    /// Any one character may stand between the class and the method.
    bool IsNamedBy(std::string_view text) const {
        // For class "Shop" and method "Open", the text "Shop.Open()" has 4 + 1 + 6 = 11 characters
        // with the dot at index 4. The length is compared first, which keeps that index in range.
        const std::string call = MethodName + "()";
        return text.size() == ClassName.size() + 1 + call.size() && text.starts_with(ClassName) &&
               text.ends_with(call) && !IsLetterOrDigit(text[ClassName.size()]);
    }

    // RunStaticMethod accepts a method of any shape. The two string types need the matching shape
    // and at least one argument after the name; None and NumValues run nothing.
    bool Suits(QuickContentType type, bool hasArgument) const {
        switch (type) {
            case RunStaticMethod: return true;
            case RunStaticStringMethod: return hasArgument && std::holds_alternative<StringMethod>(Run);
            case RunStaticStringArrayMethod: return hasArgument && std::holds_alternative<StringArrayMethod>(Run);
            default: return false;
        }
    }

    static bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
};

/// RunStaticMethod passes no strings, so a method that takes some gets empty ones.
struct Invoke {
    const IContentRunnerSender& Sender;
    bool PassesStrings = Sender.ContentType() != RunStaticMethod;

    void operator()(const PlainMethod& method) const { method(); }
    void operator()(const SenderMethod& method) const { method(Sender); }
    // Index 1 exists whenever strings are passed, since Suits has refused a string type without an
    // argument.
    void operator()(const StringMethod& method) const { method(PassesStrings ? Sender.StringParam()[1] : ""); }
    void operator()(const StringArrayMethod& method) const {
        method(PassesStrings ? Sender.StringParam() : std::vector<std::string>());
    }
};

EngineLocal<std::vector<Entry>> entries;

}  // namespace

void Register(std::string className, std::string methodName, Method method) {
    entries->push_back({std::move(className), std::move(methodName), std::move(method)});
}

bool OnFireRunContent(const IContentRunnerSender& sender) {
    // A copy, so that the name is still there for the log if the method destroys the control.
    const std::vector<std::string> strings = sender.StringParam();
    if (strings.empty()) return false;

    // The earliest registered match wins, so for RunStaticMethod the order of registration decides
    // between shapes of one name.
    const auto found = std::ranges::find_if(*entries, [&](const Entry& entry) {
        return entry.IsNamedBy(strings[0]) && entry.Suits(sender.ContentType(), strings.size() > 1);
    });
    return found != entries->end() &&
           Log::Guard(
               strings[0], [&] { std::visit(Invoke{sender}, found->Run); }, Log::Inner::Named);
}

}  // namespace QuickContentLinkerExtended
}  // namespace Quondel
