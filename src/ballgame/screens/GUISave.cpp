/*
 * Shows the save slots as thumbnails in two columns and lets the player save into, delete or play
 * them. initGUI builds one Slot per number, and showGUI then dresses each from SaveSlots and the
 * shared game data as used, offered for saving or empty. A button's id carries both its kind and
 * its slot, which onButtonRelease takes apart. Playing a slot asks first, then closes the page and
 * passes the stored board and score to the ball screen that is visible.
 */
#include "ballgame/screens/GUISave.h"

#include "ballgame/board/SaveSlots.h"
#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUILoading.h"
#include "ballgame/sprites/MiniBoard.h"
#include "core/GameClient.h"
#include "core/GameSound.h"
#include "core/JNIUtils.h"
#include "core/Localization.h"
#include "engine/actions/Actions.h"
#include "ui/GUIDialog.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"
#include "ui/LabelBM.h"

#include <fmt/format.h>

namespace kavrin {

namespace {

// A slot button's id is its kind plus the slot number. This needs kinds that are multiples of ten
// and no more than ten slots; otherwise the ids of two kinds would overlap.
constexpr int kIdsPerKind = 10;
constexpr int kColumns = 2;
constexpr float kThumbnailScale = 0.33f;
constexpr float kPulseTime = 0.2f;

} // namespace

GUISave::GUISave() {
    enableBackKey();
}

// Build

void GUISave::initGUI() {
    addBackground("lobby_background.png", From::File);
    const BaseButton& back = *addBackButton(From::Sheet);
    title = add<GameText>("New Ball", 22);
    // The title is placed before the slots, whose rows are measured down from it.
    title->setPosition(getContentSize().width / 2, back.getPositionY() - 40);
    for (int number = 0; number < GameClient::kSlotCount; ++number)
        slots.push_back(addSlot(number));
}

GUISave::Slot GUISave::addSlot(int number) {
    const auto miniBoard = add<MiniBoard>("bkg.png", From::Sheet);
    miniBoard->setScale(kThumbnailScale);
    const float height = miniBoard->getRealHeight();
    const int row = number / kColumns;
    // Slot 3 falls into row 1 of the right column: its centre is at 0.75 of the width and 1.85
    // thumbnail heights below the title. Slot 0 is at 0.25 and 0.6.
    const Vec2 centre{getContentSize().width * (number % kColumns == 0 ? 0.25f : 0.75f),
                      title->getPositionY() - height * (0.6f + 1.25f * static_cast<float>(row))};
    miniBoard->setPosition(centre);

    const auto label = addLabelBM("", LabelAnchor::Centre, FontType::Normal80);
    label->setScale(0.5f);
    label->setPosition(centre - Vec2{0, 0.6f * height});

    const auto addSlotButton = [&](Button kind, std::string_view picture, Vec2 offset) {
        // The number is added to the kind here, and onButtonRelease separates them again.
        BaseButton* button = addButton(static_cast<int>(kind) + number, picture, From::Sheet);
        button->setPosition(centre + offset);
        return button;
    };
    return {miniBoard, label, addSlotButton(Button::Save, "btnSave.png", {}),
            addSlotButton(Button::Delete, "btnDelete.png", {-30, -50}),
            addSlotButton(Button::Play, "btnPlay.png", {30, -50})};
}

// Show

void GUISave::showGUI(bool offerSave) {
    // Shown first, because showSlot indexes the list that initGUI fills.
    GUIManager::getInstance().showGui(*this);
    const bool offered = offerSave && SaveSlots::isGameUnsaved();
    const std::optional<int> firstEmpty = SaveSlots::findFirstEmpty();
    for (int number = 0; number < GameClient::kSlotCount; ++number)
        showSlot(number, offered && number == firstEmpty);

    if (!offered)
        title->setText(localizedString(SaveSlots::isAnyUsed() ? "SELECT_GAME" : "NO_SAVE_GAME"));
    else if (firstEmpty)
        title->setText(localizedString("SAVE_GAME"));
}

void GUISave::showSlot(int number, bool offered) {
    const Slot& slot = slots[number];
    const bool used = SaveSlots::isUsed(number);
    // Deleting a game hides its thumbnail; this brings it back at the next show.
    slot.miniBoard->setVisible(true);
    slot.showButtons(used, offered);
    if (used) {
        slot.showGame(game->slotBoards[number],
                      fmt::format("Score: {} ({})", game->slotScores[number], game->slotDates[number]));
    } else if (offered) {
        // An offered slot previews the running game, which is not stored until the player presses
        // save.
        slot.showGame(game->normalBoard, fmt::format("Score: {}", game->score));
        slot.saveButton->getImage().runAction(forever(sequence(scaleTo(kPulseTime, 1.2f), scaleTo(kPulseTime, 1))));
    } else {
        // Clears what an earlier show may have left, since the same slots are used again.
        slot.miniBoard->resetData();
        slot.label->setText("");
    }
}

void GUISave::Slot::showButtons(bool used, bool offered) const {
    saveButton->setVisible(offered);
    deleteButton->setVisible(used);
    playButton->setVisible(used);
}

void GUISave::Slot::showGame(std::span<const int> cells, const std::string& caption) const {
    miniBoard->loadArrayBall(cells);
    label->setText(caption);
}

// Input

void GUISave::onButtonRelease(int id, const Touch& /*touch*/) {
    GameSound::playClick();
    const int number = id % kIdsPerKind;
    // Id 23 gives slot 3 and kind 20. Ids below ten carry no slot and are taken whole, as the back
    // button's is.
    switch (static_cast<Button>(id < kIdsPerKind ? id : id - number)) {
    case Button::Back:
        return close();
    case Button::Save:
        SaveSlots::save(number);
        // The thumbnail and the caption already show the running game, so only the buttons change.
        return slots[number].showButtons(true, false);
    case Button::Delete:
        SaveSlots::erase(number);
        slots[number].miniBoard->setVisible(false);
        return slots[number].showButtons(false, false);
    case Button::Play:
        // The number is captured by value, because the dialog calls back after this method has
        // returned. The page stays open until then.
        return gui<GUIDialog>().showGUI(
            localizedString("LOSE_GAME"), [this, number] { okPlaySave(number); }, false);
    }
}

void GUISave::okPlaySave(int selectedSlot) {
    close();
    // Either look of the classic game can take the board, and the current one is asked for first.
    // If neither is visible, no game is loaded.
    BallScreen* screen = visibleGui<GUILine>();
    if (!screen)
        screen = visibleGui<GUILoading>();
    if (screen)
        screen->showGuiWithData(game->slotBoards[selectedSlot], game->slotScores[selectedSlot]);
    JNIUtils::showAdsFull();
}

void GUISave::close() {
    GUIManager::getInstance().removeFromListGui(*this);
}

} // namespace kavrin
