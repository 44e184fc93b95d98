#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/Delegate.h"
#include "base/EnumTable.h"

namespace Quondel {

inline namespace Datastructure {

enum class QuickContentType { None, RunStaticMethod, RunStaticStringMethod, RunStaticStringArrayMethod, NumValues };

void Describe(EnumTable<QuickContentType>& table);

}  // namespace Datastructure

/// A control whose template names a static method to run.
class IContentRunnerSender {
public:
    virtual ~IContentRunnerSender() = default;

    virtual QuickContentType ContentType() const = 0;
    /// The method, written "Class.Method()", and then its arguments.
    virtual const std::vector<std::string>& StringParam() const = 0;
    virtual bool IsValid() const = 0;
};

/// Runs the methods that templates name. Only a registered one can be run.
namespace QuickContentLinkerExtended {

using PlainMethod = Action;
using SenderMethod = Delegate<void(const IContentRunnerSender&)>;
/// Receives the first argument.
using StringMethod = Delegate<void(const std::string&)>;
/// Receives all the strings, the method's own name too.
using StringArrayMethod = Delegate<void(const std::vector<std::string>&)>;
using Method = std::variant<PlainMethod, SenderMethod, StringMethod, StringArrayMethod>;

/// One name may have methods of several shapes.
void Register(std::string className, std::string methodName, Method method);

/// Whether a method ran to its end. A refusal is silent; what the method throws is logged.
bool OnFireRunContent(const IContentRunnerSender& sender);

}  // namespace QuickContentLinkerExtended
}  // namespace Quondel
