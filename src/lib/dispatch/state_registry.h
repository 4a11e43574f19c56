#pragma once

#include <memory>
#include <stack>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace ostrel {

/// What exists once per process, found by its type. It is filled before the first command is served
/// and only read from then on, so it needs no lock.
class StateRegistry {
public:
    StateRegistry() = default;
    StateRegistry(const StateRegistry&) = delete;
    StateRegistry& operator=(const StateRegistry&) = delete;

    /// The last made goes first, so a state may refer to those before it.
    ~StateRegistry() {
        while (!owned_.empty()) {
            owned_.pop();
        }
    }

    template <class T, class... Arguments>
    T& manage(Arguments&&... arguments) {
        const auto state = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        owned_.push(state);
        return borrow(*state);
    }

    /// Registers what somebody else owns, under the type that it is given as.
    template <class T>
    T& borrow(T& state) {
        states_.emplace(typeid(T), &state);
        return state;
    }

    /// Null while no state of this type is registered.
    template <class T>
    T* find() const {
        const auto found = states_.find(typeid(T));
        return found == states_.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<std::type_index, void*> states_;
    std::stack<std::shared_ptr<void>> owned_;
};

} // namespace ostrel
