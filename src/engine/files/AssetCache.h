#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The `T` that an asset describes, made from its name once in a run.
template <class T>
Ref<T> cachedAsset(std::string_view file) {
    const std::string name(file);
    Ref<T>& asset = service<std::map<std::string, Ref<T>>>()[name];
    if (!asset)
        asset = make<T>(name);
    return asset;
}

/// The name of an asset in the same folder as another.
inline std::string assetBeside(std::string_view asset, std::string_view name) {
    return std::string(asset.substr(0, asset.rfind('/') + 1)).append(name);
}

} // namespace engine
