#pragma once

#include "core/Namespace.h"
#include "engine/input/InputListener.h"

namespace kavrin {

class BaseButton;

/// How a button answers the touch that its screen routes to it.
class BaseBehavior {
public:
    virtual ~BaseBehavior() = default;

    virtual void onTouchBegan(const Touch& /*touch*/, BaseButton& /*button*/) {}
    virtual void onTouchMoved(const Touch& /*touch*/, BaseButton& /*button*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/, BaseButton& /*button*/) {}
    /// The button lost its touch without a release.
    virtual void onCanceled(BaseButton& /*button*/) {}
};

/// The picture shrinks while it is pressed and bounces when it is let go.
class BubbleBehavior : public BaseBehavior {
public:
    void onTouchBegan(const Touch& touch, BaseButton& button) override;
    void onTouchEnded(const Touch& touch, BaseButton& button) override;
    void onCanceled(BaseButton& button) override;
};

} // namespace kavrin
