#pragma once

#include "core/Namespace.h"
#include "engine/base/Service.h"

#include <string>

namespace kavrin {

/// What the native dialogs know of the edition.
struct GameConfig {
    static GameConfig& shared() { return service<GameConfig>(); }

    /// What the update dialog opens; this edition has none.
    std::string downloadLink;
};

} // namespace kavrin
