/*
 * Asks one question at a time on a panel that is built once and refitted for each question.
 * Showing goes through the screen manager first, since the first show builds the nodes that then
 * get their pictures and text. The buttons are placed last, from the widths of their new pictures.
 * A released button closes the dialog and then runs the stored answer.
 */
#include "ui/GUIDialog.h"

#include "core/GameSound.h"
#include "engine/actions/Actions.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr int kAboveScreens = 1;
constexpr float kPopInScale = 0.2f;
constexpr float kPopInTime = 0.4f;
constexpr int kDimmingOpacity = 180;
constexpr float kDimmingTime = 0.75f;

} // namespace

GUIDialog::GUIDialog() {
    setZOrder(kAboveScreens);
}

void GUIDialog::initGUI() {
    const Vec2 centre = getContentSize().centre();
    container = add<Layer>();
    container->setAnchorPoint(kCentre);
    container->setPosition(centre);

    background = container->add<GameImage>("bgDialog.png", From::Sheet);
    background->setPosition(centre);
    setPanelImage(background);

    okButton = addButton(Button::Ok, "btnOk.png", From::Sheet, container.get());
    cancelButton = addButton(Button::Cancel, "btnCancel.png", From::Sheet, container.get());

    message = container->add<GameText>("", 22);
    message->setPosition(centre + Vec2{0, 0.15f * background->getHeight()});
    message->setWrapWidth(0.9f * background->getWidth());
}

void GUIDialog::showGUI(std::string_view text, Callback ok, bool okOnly, Callback cancel, std::string_view okPicture,
                        std::string_view cancelPicture) {
    // Both are replaced, so a question without a cancel callback cannot run the one left by the
    // question before.
    onOk = std::move(ok);
    onCancel = std::move(cancel);
    GUIManager::getInstance().showGui(*this);

    okButton->getImage().setImage(okPicture, From::Sheet);
    cancelButton->getImage().setImage(cancelPicture, From::Sheet);
    message->setText(std::string(text));
    message->shrinkToFit({background->getWidth(), 0.6f * background->getHeight()});
    placeButtons(okOnly);

    container->setScale(kPopInScale);
    container->runAction(backOut(scaleTo(kPopInTime, 1)));
    getDimmingLayer().setOpacity(0);
    getDimmingLayer().runAction(fadeTo(kDimmingTime, kDimmingOpacity));
}

// Leaves the same gap left of OK, between the buttons and right of Cancel. On a panel 400 wide
// with buttons of 140 the gap is 40, and the centres stand 90 to either side. OK alone takes the
// middle.
void GUIDialog::placeButtons(bool okOnly) {
    const Vec2 row = background->getPosition() - Vec2{0, 0.28f * background->getHeight()};
    const float gap = (background->getWidth() - okButton->getWidth() - cancelButton->getWidth()) / 3;
    const float toFirstEdge = background->getWidth() / 2 - gap;
    okButton->setPosition(okOnly ? row : row - Vec2{toFirstEdge - okButton->getWidth() / 2, 0});
    cancelButton->setPosition(row + Vec2{toFirstEdge - cancelButton->getWidth() / 2, 0});
    cancelButton->setVisible(!okOnly);
}

void GUIDialog::onButtonRelease(int id, const Touch& /*touch*/) {
    // Closing comes first: a callback that opens the next question would otherwise have it closed
    // again here.
    GUIManager::getInstance().removeFromListGui(*this);
    GameSound::playClick();
    // A copy, since the callback may ask the next question.
    if (const Callback answer = Button{id} == Button::Ok ? onOk : onCancel)
        answer();
}

} // namespace kavrin
