#pragma once

#include <atomic>
#include <memory>

namespace ostrel {

/// A handle on one atomic boolean. Copies share it, so a job keeps its flag beyond the command
/// that started it.
class Flag {
public:
    /// Says whether this call was the one that set it: of two starts at once, only one passes.
    bool set() const { return !value_->exchange(true); }
    void clear() const { value_->store(false); }
    bool is_set() const { return value_->load(); }

    using Hold = std::shared_ptr<const void>;

    /// Sets the flag until the result is let go. Null when it is set already.
    Hold hold() const {
        return set() ? Hold(value_.get(), [flag = *this](const void*) { flag.clear(); }) : nullptr;
    }

private:
    std::shared_ptr<std::atomic<bool>> value_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace ostrel
