#pragma once

#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

class LabelBM;

/// A badge with a number of the twenty game, centred on its position. It fades and tints as one.
class GroupNumber : public Node {
public:
    GroupNumber();

    /// Also cuts short a count-up.
    void setNumber(int number);
    /// Sends out rings, and swaps the number for the next while it has shrunk away.
    void increaseNumber();

private:
    void showValue();
    void sendRing(float wait);

    Ref<Node> rings = add<Node>();
    Ref<Sprite> picture = add<Sprite>();
    Ref<LabelBM> label;
    int value = 0;
};

} // namespace kavrin
