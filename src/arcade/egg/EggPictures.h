#pragma once

#include "arcade/egg/Egg.h"
#include "ui/CScaleSprite.h"

/// The pictures that several of the egg shooter's pieces use.
namespace kavrin::EggPictures {

/// The file "egg/<name>.png".
Picture named(std::string_view name);
Picture ball(int color, From source);
Picture badge(EggBonus bonus);

/// Adds a picture that is stretched over an area.
Ref<Sprite> addOver(Node& parent, std::string_view name, Rect area);

} // namespace kavrin::EggPictures
