#pragma once

#include <atomic>
#include <mutex>

namespace kestrune {

/// Holds the one `T`, which is made on first use and lives as long as the process.
template <class T>
class CSingletonBase {
public:
    static T* getInstance() {
        if (T* instance = _instance) return instance;
        const std::lock_guard lock(_mutex);
        if (!_instance) _instance = new T;
        return _instance;
    }

private:
    static inline std::atomic<T*> _instance = nullptr;
    static inline std::mutex _mutex;
};

}  // namespace kestrune
