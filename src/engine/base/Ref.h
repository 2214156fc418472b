#pragma once

#include <memory>
#include <utility>

namespace engine {

/// The counted handle of scene nodes and of what they share. A parent holds its children by it.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace engine
