#include "ui/Toast.h"

#include "core/Hush.h"
#include "core/ScreenUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "ui/GameText.h"
#include "ui/LayerMgr.h"

#include <algorithm>

namespace kavrin {

namespace {

constexpr int kToastTag = 11;
constexpr float kFadeTime = 0.15f;
constexpr float kExtraWidth = 16;
constexpr float kFirstExtraHeight = 30;
constexpr float kLaterExtraHeight = 12;
/// The screens keep their buttons and boards clear of the strip along the foot of the view, where a toast stands, and
/// of the room above it that a toast may take.
constexpr float kFootShare = 0.02f;
constexpr float kRoomShare = 0.11f;
/// The size of the letters, in points of a view 480 wide and 800 high. A long text is set smaller, step by step, but
/// never so small that it no longer reads easily.
constexpr float kTextSize = 20;
constexpr float kSmallestTextSize = 13;
constexpr float kScaleStep = 0.05f;

Ref<Toast> findToast() {
    return std::static_pointer_cast<Toast>(layerMgr->getLayerByIndex(LayerMgr::kToast)->getChildByTag(kToastTag));
}

} // namespace

void Toast::makeToast(float duration, std::string_view text) {
    if (Hush::isOn())
        return;
    GameLayer& layer = *layerMgr->getLayerByIndex(LayerMgr::kToast);
    auto toast = findToast();
    if (toast)
        toast->setMsg(text);
    else
        toast = layer.add<Toast>(text);

    toast->setPosition(viewSize().width / 2, kFootShare * viewSize().height + toast->getHeight() / 2);
    toast->setOpacity(0);
    toast->stopAllActions();
    toast->runAction(sequence(show(), fadeIn(kFadeTime), delay(duration), fadeOut(kFadeTime), hide()));
}

void Toast::clearToast() {
    const Ref<Toast> toast = findToast();
    if (!toast || !toast->isVisible())
        return;
    toast->stopAllActions();
    toast->runAction(sequence(fadeOut(kFadeTime), hide()));
}

std::string_view Toast::getShown() {
    const Ref<Toast> toast = findToast();
    return toast && toast->isVisible() ? std::string_view(toast->label->getText()) : std::string_view();
}

Toast::Toast(std::string_view text)
    : background(add<NineSlice>(ScreenUtils::fileFull("9patch.png"))),
      label(add<GameText>(text, kTextSize * viewSize().width / 480)) {
    setTag(kToastTag);
    setCascadeOpacity(true);
    fit(kFirstExtraHeight);
}

void Toast::setMsg(std::string_view text) {
    label->setText(std::string(text));
    fit(kLaterExtraHeight);
}

float Toast::getHeight() const {
    return background->getContentSize().height;
}

void Toast::fit(float extraHeight) {
    const Size view = viewSize();
    const float room = kRoomShare * view.height - extraHeight;
    const float width = view.width - 2 * kExtraWidth;
    // In a view wider than tall phones have, the letters grow with the width, but the room does not.
    const float smallestScale = kSmallestTextSize / kTextSize * std::min(1.0f, 480 * view.height / (800 * view.width));
    // The letters are drawn for the pixels that they cover, so a smaller scale is as sharp.
    float scale = 1;
    for (;;) {
        label->setScale(scale);
        label->setWrapWidth(width / scale);
        if (label->getContentSize().height * scale <= room || scale <= smallestScale)
            break;
        scale = std::max(smallestScale, scale - kScaleStep);
    }
    const Size size = label->getContentSize() * scale;
    background->setContentSize({size.width + kExtraWidth, size.height + extraHeight});
}

} // namespace kavrin
