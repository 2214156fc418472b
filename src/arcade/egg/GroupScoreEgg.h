#pragma once

#include "arcade/egg/EggTick.h"
#include "engine/scene/Node.h"

namespace kavrin {

/// The egg shooter's score popup: pictures of digits and signs, from left to right.
class GroupScoreEgg : public Node {
public:
    GroupScoreEgg();

    void createBonusScore(int value);
    /// Like "50x2+50", without the parts that change nothing.
    void createNormalBonusScore(const EggScore& score);

private:
    void addNumber(int value);
    void addGlyph(std::string_view picture);
};

} // namespace kavrin
