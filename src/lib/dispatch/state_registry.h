#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace ostrel {

/// What exists once per process, found by its type. It is filled before the first command is served
/// and only read from then on, so it needs no lock.
class StateRegistry {
public:
    template <class T, class... Arguments>
    T& manage(Arguments&&... arguments) {
        auto state = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        return *static_cast<T*>(states_.emplace(typeid(T), std::move(state)).first->second.get());
    }

    /// Null while no state of this type is registered.
    template <class T>
    T* find() const {
        const auto found = states_.find(typeid(T));
        return found == states_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

} // namespace ostrel
