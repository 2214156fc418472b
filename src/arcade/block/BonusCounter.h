#pragma once

#include "ui/GameImage.h"

namespace kavrin {

class GameText;

/// The picture of one of the block puzzle's bonuses, with how much of it is in stock.
class BonusCounter : public GameImage {
public:
    explicit BonusCounter(std::string_view picture);

    void setCount(int count);
    /// The picture is dim while there is none.
    void setInStock(bool inStock);

    /// Shows a stuck player the way out.
    void pulse();
    void stopPulse();

private:
    void onExit() override;

    Ref<GameText> countText;
    bool pulsing = false;
};

} // namespace kavrin
