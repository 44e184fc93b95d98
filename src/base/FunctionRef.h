#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Quondel {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are called before the function returns. To keep one, use Delegate.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable, class = std::enable_if_t<std::is_invocable_r_v<Result, Callable&, Args...>>>
    FunctionRef(Callable&& callable)
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* erased, Args... args) {
              auto& target = *static_cast<std::remove_reference_t<Callable>*>(erased);
              return static_cast<Result>(target(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    void* callable_;
    Result (*call_)(void*, Args...);
};

}  // namespace Quondel
