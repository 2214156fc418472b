#pragma once

#include "engine/scene/Stage.h"
#include "numbers/tiles/NewNumberOverlay.h"
#include "numbers/tiles/ObjectNumber.h"

namespace kavrin {

/// The drop game's celebration of a new highest number.
class GroupNewNumber : public NewNumberOverlay {
public:
    explicit GroupNewNumber(std::function<void()> resume)
        : NewNumberOverlay(make<ObjectNumber>(), 0.65f, sheetFrame("btnOk.png"), std::move(resume)) {
        okButton->setPosition(viewSize().at(0.5f, 0.35f));
    }
};

} // namespace kavrin
