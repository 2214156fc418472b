#pragma once

#include "core/Namespace.h"
#include "engine/scene/Node.h"

/// The particles and sounds of things that leave a line ball board.
namespace kavrin::BallEffects {

/// A ball bursts into small copies of itself, on the parent or else on the effect layer. Any other code does nothing.
void burstBall(int code, Vec2 place, Node* parent = nullptr);
void burstBrick(Vec2 place);

/// The higher, the more balls were removed.
void playScoreSound(int balls);

} // namespace kavrin::BallEffects
