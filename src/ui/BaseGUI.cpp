/*
 * Gives screens their common workings: showing and hiding, the back key, helpers that add buttons,
 * images and labels, and the routing of touches. A touch that begins on a button makes it the
 * touchedButton, and later moves, the end or a cancel go to that button's behaviours. The screen
 * itself hears of a press through onButtonRelease, after the behaviours. Contents are built by
 * initGUI when the screen first enters a scene, not in the constructor.
 */
#include "ui/BaseGUI.h"

#include "engine/actions/Actions.h"
#include "ui/GUIManager.h"
#include "ui/LabelBM.h"
#include "ui/LayerMgr.h"

namespace kavrin {

namespace {

constexpr Color kDimming{0, 0, 0, 150};
constexpr int kBackButtonId = 1;
constexpr float kSlideTime = 0.5f;
constexpr float kSlideFadeTime = 0.7f;

// Starts the node transparent at place + offset and moves it back by the offset: for a place at x
// 300 and an offset of 500 it goes from 800 to 300. The move is relative, so the start has to be
// set first. The fade outlasts the move by 0.2 seconds.
void slideIn(Node& node, Vec2 place, Vec2 offset, float wait) {
    node.setPosition(place + offset);
    node.setOpacity(0);
    node.runNamedAction("slideIn",
                        sequence(delay(wait), spawn(backOut(moveBy(kSlideTime, -offset)), fadeIn(kSlideFadeTime))));
}

} // namespace

BaseGUI::BaseGUI() : dimmingLayer(add<ColorLayer>(kDimming)) {
    listen().touchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listen().touchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listen().touchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listen().touchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

void BaseGUI::showGUI(Node* parentNode, bool dim) {
    // Detaches the screen from its old parent, so one that is already shown can be shown again
    // elsewhere. This also hides it, which is why setVisible(true) has to follow.
    hideGUI();
    setVisible(true);
    (parentNode ? parentNode : layerMgr->getLayerByIndex(LayerMgr::kScreens))->addChild(shared_from_this());
    dimmed = dim;
    dimmingLayer->setVisible(dim);
    shown = true;
    for (const auto& callback : showCallbacks)
        callback();
}

void BaseGUI::hideGUI() {
    setVisible(false);
    shown = false;
    removeFromParent();
}

void BaseGUI::onEnter() {
    // The exchange answers the old value, so initGUI runs on the first entry only and a screen
    // shown again keeps its contents.
    if (!std::exchange(built, true))
        initGUI();
}

void BaseGUI::runAction(Action action) {
    // A new action replaces whatever the screen was running, so two do not pull at it at once.
    stopAllActions();
    Layer::runAction(std::move(action));
}

void BaseGUI::enableBackKey() {
    listen().keyReleased = [this](Key key) {
        if (key == Key::Back)
            pressBack();
    };
}

void BaseGUI::pressBack() {
    GUIManager& manager = GUIManager::getInstance();
    // The flag is tested last, so a screen that is not on top does not use it up. Once it is set,
    // the same press cannot also close the screen that comes to the top after onBackKey.
    if (manager.getLastGui() == this && !std::exchange(manager.backHandled, true))
        onBackKey();
}

BaseButton* BaseGUI::addButton(ButtonId id, std::string_view picture, From source, Node* parentNode) {
    BaseButton* button = addButton(id, make<GameImage>(picture, source), parentNode);
    button->addBehavior(std::make_unique<BubbleBehavior>());
    return button;
}

// Adds no behaviour, unlike the overload that takes a picture's name; the caller adds its own.
BaseButton* BaseGUI::addButton(ButtonId id, Ref<GameImage> image, Node* parentNode) {
    (parentNode ? parentNode : this)->addChild(image);
    return buttons.emplace(id.value, std::make_unique<BaseButton>(id, std::move(image)))->second.get();
}

BaseButton* BaseGUI::addBackButton(From source, std::string_view picture) {
    BaseButton* back = addButton(kBackButtonId, picture, source);
    // Puts the centre 0.7 of the button's size in from the top right corner. A button 100 wide has
    // its centre 70 from the edge, which leaves a gap of 20.
    back->setPosition(getContentSize().at(1, 1) - Vec2{back->getWidth(), back->getHeight()} * 0.7f);
    return back;
}

BaseButton* BaseGUI::getButton(ButtonId id) const {
    // Ids may repeat, and lower_bound finds the button that was added first under the id.
    const auto first = buttons.lower_bound(id.value);
    return first != buttons.end() && first->first == id.value ? first->second.get() : nullptr;
}

Ref<GameImage> BaseGUI::addImage(std::string_view picture, Vec2 place, From source) {
    auto image = add<GameImage>(picture, source);
    image->setPosition(place);
    return image;
}

Ref<GameImage> BaseGUI::addBackground(std::string_view picture, From source) {
    auto image = addImage(picture, getContentSize().centre(), source);
    image->setWidth(getContentSize().width);
    image->setHeight(getContentSize().height);
    return image;
}

Ref<LabelBM> BaseGUI::addLabelBM(std::string_view text, LabelAnchor labelAnchor, FontType type, Color tint,
                                 float width) {
    auto label = add<LabelBM>(text, type, width);
    label->setColor(tint);
    // Centre keeps the label's own anchor; the other choices anchor it at the left, at the top for
    // TopLeft and at the bottom otherwise.
    if (labelAnchor != LabelAnchor::Centre)
        label->setAnchorPoint({0, labelAnchor == LabelAnchor::TopLeft ? 1.0f : 0.0f});
    return label;
}

// A positive distance brings the node in from the right, a negative one from the left. Its y stays
// as it is.
void BaseGUI::moveHorizontal(Node& node, float x, float distance, float wait) {
    slideIn(node, {x, node.getPositionY()}, {distance, 0}, wait);
}

void BaseGUI::moveVertical(Node& node, float y, float distance, float wait) {
    slideIn(node, {node.getPositionX(), y}, {0, distance}, wait);
}

BaseButton* BaseGUI::findButtonAt(const Touch& touch) const {
    // Buttons are tried in rising order of id, so where two overlap the lower id gets the touch.
    for (const auto& entry : buttons) {
        BaseButton* button = getButton(entry.first);
        if (button->isTouchable() && button->containsTouchLocation(touch))
            return button;
    }
    return nullptr;
}

bool BaseGUI::onTouchBegan(const Touch& touch) {
    BaseButton* button = findButtonAt(touch);
    // A touch beside the buttons is still taken if the screen has none, is dimmed, or is touched
    // on its panel. Otherwise the answer is false.
    if (!button)
        return buttons.empty() || dimmed || (panelImage && panelImage->containsTouchLocation(touch));

    // Just one button is held at a time: a second finger on another button cancels the first, so
    // that its behaviours can undo their press.
    if (button != touchedButton)
        cancelTouchedButton();
    touchedButton = button;
    for (const auto& behavior : button->getBehaviors())
        behavior->onTouchBegan(touch, *button);
    return true;
}

void BaseGUI::onTouchMoved(const Touch& touch) {
    if (touchedButton && touchedButton->isEnable())
        for (const auto& behavior : touchedButton->getBehaviors())
            behavior->onTouchMoved(touch, *touchedButton);
}

void BaseGUI::onTouchEnded(const Touch& touch) {
    // Cleared before anything is called, so a handler that leads to a cancel finds no button left
    // to cancel.
    BaseButton* button = std::exchange(touchedButton, nullptr);
    if (!button)
        return;
    for (const auto& behavior : button->getBehaviors())
        behavior->onTouchEnded(touch, *button);
    // A finger that has slid off the button ends the press for the behaviours, but the screen is
    // not told of a release.
    if (button->containsTouchLocation(touch))
        onButtonRelease(button->getId(), touch);
}

void BaseGUI::onTouchCancelled(const Touch& /*touch*/) {
    cancelTouchedButton();
}

void BaseGUI::cancelTouchedButton() {
    if (BaseButton* button = std::exchange(touchedButton, nullptr))
        for (const auto& behavior : button->getBehaviors())
            behavior->onCanceled(*button);
}

} // namespace kavrin
