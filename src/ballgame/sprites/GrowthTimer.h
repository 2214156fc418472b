#pragma once

#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

/// The timed mode's bar, which runs down until the next balls grow by themselves. Its position is its left end.
class GrowthTimer : public Node {
public:
    explicit GrowthTimer(Size size);

    /// Starts over. The fuller the board, the more time it gives.
    void newTimer(int ballCount, std::function<void()> onTimeOut);

private:
    Ref<Sprite> addBar(std::string_view frame, Size size);

    Ref<Sprite> fill;
};

} // namespace kavrin
