#pragma once

#include "numbers/tiles/NumberTile.h"

namespace kavrin {

class ArmatureNode;

/// The tile of the drop game: each number has its own picture, and a merge lights it up.
class ObjectNumber : public NumberTile {
public:
    ObjectNumber();

    /// Also puts out the light of an earlier merge.
    void setNumber(int number) final;
    /// Raises the number and celebrates the merge.
    void increaseNumber(int amount);

    void playEffect();
    bool isEffect() const;

private:
    Action squash(float slideDuration) const override;

    Ref<Sprite> levelPicture;
    Ref<ArmatureNode> mergeGlow;
    Ref<ArmatureNode> mergeBurst;
};

} // namespace kavrin
