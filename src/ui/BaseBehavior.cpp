/*
 * Shrinks and bounces the picture of an enabled button as it is pressed and let go.
 */
#include "ui/BaseBehavior.h"

#include "ui/BaseButton.h"

namespace kavrin {

void BubbleBehavior::onTouchBegan(const Touch& /*touch*/, BaseButton& button) {
    if (button.isEnable())
        button.getImage().addEffectScaleSmaler();
}

void BubbleBehavior::onTouchEnded(const Touch& /*touch*/, BaseButton& button) {
    if (button.isEnable())
        button.getImage().addEffectBubble();
}

// Does not ask whether the button is enabled, so the effect is also ended on one that was disabled
// during the press.
void BubbleBehavior::onCanceled(BaseButton& button) {
    button.getImage().endScaleEffect();
}

} // namespace kavrin
