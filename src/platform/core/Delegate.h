#pragma once

#include "platform/core/Handle.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Qingya {

template <class Signature>
class Delegate;

// A callback that can be compared, so that it can be removed from a list again.
//
// `{this, &View::OnClick}` equals any delegate of the same target and method; one made from a lambda
// equals only its own copies. A method of a Tracked target that is gone is not called. Calling an
// empty delegate does nothing and gives a default value. It may replace itself while it runs.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) : _callable(std::make_shared<Closure<Function>>(std::move(function))) {}

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Target* target, Method method)
        : _callable(std::make_shared<BoundMethod<Target, Method>>(target, method)) {}

    Result operator()(Args... args) const {
        const auto running = _callable;
        return running ? running->Call(std::forward<Args>(args)...) : Result();
    }

    explicit operator bool() const { return _callable != nullptr; }

    bool operator==(const Delegate& other) const {
        return _callable == other._callable ||
               (_callable && other._callable && _callable->Equals(*other._callable));
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Callable&) const { return false; }
    };

    template <class Function>
    struct Closure final : Callable {
        explicit Closure(Function body) : function(std::move(body)) {}
        Result Call(Args... args) override {
            return static_cast<Result>(function(std::forward<Args>(args)...));
        }
        Function function;
    };

    template <class Target, class Method>
    struct BoundMethod final : Callable {
        using Pointer = std::conditional_t<std::is_base_of_v<Tracked, Target>, Handle<Target>, Target*>;

        BoundMethod(Target* object, Method member) : target(object), method(member) {}
        Result Call(Args... args) override {
            return target ? static_cast<Result>(((*target).*method)(std::forward<Args>(args)...)) : Result();
        }
        bool Equals(const Callable& other) const override {
            const auto* bound = dynamic_cast<const BoundMethod*>(&other);
            return bound && bound->target == target && bound->method == method;
        }

        Pointer target;
        Method method;
    };

    std::shared_ptr<Callable> _callable;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

// An ordered list of actions. A dispatch walks the list as it was when the dispatch began, so an
// action may add or remove actions, or destroy the list's owner.
template <class... Args>
class CallbackList {
public:
    using Actions = std::vector<Action<Args...>>;

    void Add(Action<Args...> action) { Editable().push_back(std::move(action)); }

    // Removes the most recently added equal action, if there is one.
    void Remove(const Action<Args...>& action) {
        Actions& actions = Editable();
        for (auto place = actions.end(); place != actions.begin();) {
            if (*--place == action) {
                actions.erase(place);
                return;
            }
        }
    }

    void Clear() { _actions.reset(); }

    // Replaces every action by this one.
    void Set(Action<Args...> action) {
        Clear();
        Add(std::move(action));
    }

    bool IsEmpty() const { return !_actions || _actions->empty(); }

    void operator()(Args... args) const {
        ForEach([&](const Action<Args...>& action) { action(args...); });
    }

    template <class Visitor>
    void ForEach(Visitor&& visitor) const {
        if (const auto snapshot = _actions) {
            for (const auto& action : *snapshot) {
                visitor(action);
            }
        }
    }

private:
    // Copies the list only while a dispatch still holds it.
    Actions& Editable() {
        if (!_actions) {
            _actions = std::make_shared<Actions>();
        } else if (_actions.use_count() > 1) {
            _actions = std::make_shared<Actions>(*_actions);
        }
        return *_actions;
    }

    std::shared_ptr<Actions> _actions;
};

} // namespace Qingya
