#pragma once

#include "ui/GameImage.h"

namespace kavrin {

class ArmatureNode;

/// The praise for a long line or a won level: a rising banner, a spray of sparks and an opening chest.
class ComboBanner : public Node {
public:
    /// Seconds until all of it is gone.
    static constexpr float kShowTime = 2.5f;

    /// Praise for a line rises to the middle of the panel, and its sparks start at the panel's foot.
    ComboBanner(const Rect& panel, Vec2 chestPlace);

    /// Only for six balls or more, and only when the player has animations on.
    void praise(int balls);
    /// The banner rises from the place, and the sparks start there too.
    void announce(std::string_view frame, Vec2 place) { play(frame, place, place); }
    void clear();

private:
    void play(std::string_view frame, Vec2 bannerStart, Vec2 sparkPlace);

    Rect panel;
    Ref<ArmatureNode> chest;
    Ref<GameImage> effectImage;
};

} // namespace kavrin
