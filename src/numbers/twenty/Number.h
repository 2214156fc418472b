#pragma once

#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

class LabelBM;

/// The picture of a value in the twenty game; the colours repeat after 25.
Picture twentyPicture(int value);

/// One tile of the twenty game, centred on its position.
class Number : public Node {
public:
    /// `side` is in points.
    explicit Number(float side);

    void setNumber(int number);
    /// Moves the place where the tile belongs; a shake that is running goes along.
    void setPlace(Vec2 centre);
    /// Ends every effect, at the tile's place and its full size.
    void stopEffects();

    /// Grows in after a short random wait.
    void effectNewGame();
    /// Swells and jitters for a moment.
    void effectEat();
    /// Trembles until it is stopped.
    void effectEndGame();

private:
    void doEffectEat(int shakeCount);
    Vec2 stepToNearPlace(float spread) const;

    Ref<Sprite> picture;
    Ref<LabelBM> label;
    float fullScale;
    int value = -1;
    Vec2 place;
};

} // namespace kavrin
