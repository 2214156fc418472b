/*
 * Asks for a player name, keeps it in the game state and the settings, and sends best scores under
 * it. submit() either refuses an empty name and leaves the dialog open, or stores, sends, closes
 * and reports the change. setScoreMode() has to be called before that, since the mode picks the
 * score that is sent.
 */
#include "menus/GUIChangeName.h"

#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "core/Navigation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextBox.h"
#include "ui/GameText.h"
#include "ui/Toast.h"

namespace kavrin {

namespace {

constexpr Size kPanelSize{400, 250};
constexpr float kToastTime = 2;

void submitBest(ScoreMode mode) {
    game->insertTop(mode, game->namePlayer, GameUtility::toString(game->bestScore(mode)));
}

} // namespace

void GUIChangeName::initGUI() {
    Node& plate = addPanel("Board/table/top/bgTop1.png", kPanelSize, [this] { submit(); });
    title = addText("INPUT_NAME", 0.8f);

    nameBox = plate.add<TextBox>(Size{0.7f * kPanelSize.width, 40}, pictureFile("Board/table/bgSubResult.png"),
                                 kGameFont, 25);
    nameBox->setPlaceholder("Name Player");
    nameBox->setPosition(kPanelSize.centre());

    plate.add<Button>(pictureFile("Board/table/btnClose.png"), [this] { close(); })
        ->setPosition(kPanelSize.at(0.95f, 0.95f));
}

void GUIChangeName::showGUI(Node* parentNode, bool dim) {
    PanelDialog::showGUI(parentNode, dim);
    // The title was worded when the dialog was built, and the language may have changed since.
    title->setText(localizedString("INPUT_NAME"));
    nameBox->setFocused(true);
}

void GUIChangeName::submit() {
    const std::string typed = nameBox->getText();
    if (typed.empty()) {
        Toast::makeToast(kToastTime, localizedString("NEED_INPUT_NAME"));
        nameBox->setFocused(true);
        return;
    }

    // submitBest() takes the name from game, so it has to be set before the first score goes out.
    game->namePlayer = typed;
    game->nameInputDone = true;
    // Kept even when no server answers; the server's own entry has the last word when it comes.
    store(keys::namePlayer, typed);
    flushSettings();
    // From Time mode two entries go out, Time and then Normal; from Normal mode just one.
    submitBest(scoreMode);
    // The server knows a player by their entry in the Normal list.
    if (scoreMode != ScoreMode::Normal)
        submitBest(ScoreMode::Normal);
    close();
    Navigation::ownEntryChanged();
}

} // namespace kavrin
