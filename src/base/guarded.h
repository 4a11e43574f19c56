#pragma once

#include <mutex>
#include <utility>

namespace ostrel {

/// A value that can be reached only while its lock is held. The lock is not reentrant.
template <class T>
class Guarded {
public:
    class [[nodiscard]] Lock {
    public:
        Lock(std::mutex& mutex, T& value) : lock_(mutex), value_(value) {}
        T& operator*() const { return value_; }
        T* operator->() const { return &value_; }

    private:
        std::scoped_lock<std::mutex> lock_;
        T& value_;
    };

    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}

    Lock lock() { return Lock(mutex_, value_); }

private:
    std::mutex mutex_;
    T value_{};
};

} // namespace ostrel
