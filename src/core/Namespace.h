#pragma once

namespace engine {}

/// The game is written in the engine's words throughout, so it uses them unqualified.
namespace kavrin {
using namespace engine;
} // namespace kavrin
