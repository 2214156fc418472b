#pragma once

#include "core/Namespace.h"
#include "engine/particles/ParticleSystem.h"

namespace kavrin::ParticleEffect {

/// Starts an additive particle system at (0, 0) of the parent, or of the effect layer. It removes itself when spent.
/// Under a `Hush` it is left out of the scene, and lives until the next frame whatever the caller does with the handle.
Ref<ParticleSystem> create(std::string_view file, Node* parent = nullptr);
/// Ends every system of the effect layer at once.
void clearAll();

} // namespace kavrin::ParticleEffect
