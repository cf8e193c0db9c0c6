#pragma once

#include <vector>

namespace Solitaire {

/// Base of a piece of data, as in `class Rules : public SingletonDataAsset<Rules>`, that is reached from anywhere for
/// as long as somebody keeps one loaded.
template <class T>
class SingletonDataAsset {
public:
    SingletonDataAsset(const SingletonDataAsset&) = delete;
    SingletonDataAsset& operator=(const SingletonDataAsset&) = delete;

    /// The oldest that exists, or null.
    static T* Instance() { return _loaded.empty() ? nullptr : static_cast<T*>(_loaded.front()); }

protected:
    SingletonDataAsset() { _loaded.push_back(this); }
    ~SingletonDataAsset() { std::erase(_loaded, this); }

private:
    static inline std::vector<SingletonDataAsset*> _loaded;
};

}  // namespace Solitaire
