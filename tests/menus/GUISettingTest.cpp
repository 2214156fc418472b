/*
 * Checks the settings screen: moving colours between board and store, choosing a skin, ball size,
 * animations and language, and what is kept by Ok or by Back. The fixture opens the screen in its
 * constructor, and open can be called again after leaving it or after a restart. Values in game or
 * currentLanguage show the running state, while load or a restart shows what was stored. Chips on
 * the board are counted by their minus markers.
 */
#include "menus/GUISetting.h"

#include "ballgame/screens/GUILine.h"
#include "core/GameClient.h"
#include "core/IntList.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "menus/GUILobby.h"
#include "support/BoardSketch.h"
#include "support/MenuRoutes.h"

#include <gmock/gmock.h>

using namespace kavrin;
using testing::ElementsAre;

namespace {

class GUISettingTest : public testing::Test {
protected:
    GUISettingTest() { open(); }

    void open() {
        goToLobby(player);
        player.tapButton(GUILobby::Button::Settings);
        player.step();
    }
    void tapChip(int chip) { player.tapButton(GUISetting::kFirstChipId + chip); }
    std::size_t countOnBoard() const { return player.findPictures("iconMinus.png").size(); }
    // Pulls the thumb along its own height to x 479. The tests then find the largest size, 0.9,
    // where the default is 0.75.
    void dragSliderToItsEnd() {
        const Vec2 thumb = player.findPictures("dot.png").at(0)->getWorldPosition();
        player.drag(thumb, {479, thumb.y});
        player.step(2);
    }

    Player player;
};

} // namespace

TEST_F(GUISettingTest, ConfirmedChoicesSurviveARestart) {
    player.tapButton(GUISetting::kFirstSkinId + 4);
    // The board is full at first, so colour 3 has to leave before colour 8 can join. That gives
    // the board 0,1,2,4,5,6,8 and the store 7,3, which is the text stored below.
    player.tapPicture("lineBall_4_3.png");
    player.tapPicture("lineBall_4_8.png");
    dragSliderToItsEnd();
    player.tapButton(GUISetting::kAnimationId);
    player.tapPicture("flag_2.png");
    // The labels are already in the new language before Ok is pressed.
    for (const char* text : {"Вид шаров", "Поле", "Запас", "Размер шаров", "Анимация", "Выберите язык"})
        EXPECT_TRUE(player.showsText(text)) << text;
    player.tapButton(GUISetting::kOkId);
    EXPECT_TRUE(player.isOnTop<GUILobby>());
    EXPECT_TRUE(player.showsText("Выберите режим"));

    player.restart();
    EXPECT_EQ(load(keys::arrayBall), "0,1,2,4,5,6,8,7,3");
    EXPECT_EQ(game->typeBallNew, 4);
    EXPECT_FLOAT_EQ(game->scaleBall, 0.9f);
    EXPECT_TRUE(game->showAnimation2);
    EXPECT_EQ(currentLanguage(), 2);
}

TEST_F(GUISettingTest, SkinColoursSizeAndLanguageShowInTheNextGame) {
    // Puts a saved Normal game in place, so that both visits show the same ball in the same cell.
    // The ball looked at is the "7" of the sketch, in column 1.
    player.restart([] {
        store(keys::isPlayingNormal, true);
        store(keys::dataNormal, joinInts(sketchBoard({"17"})));
    });
    // The returned reference points into the open game screen. The first visit therefore copies
    // the width out before leaving.
    const auto playAndLookAt = [this](PointGame cell) -> const GameImage& {
        playMode(player, LobbyMode::Normal);
        player.wait(1.5f);
        return gui<GUILine>().getView().ballAt(cell);
    };
    const float widthBefore = playAndLookAt({1, 0}).getRealWidth();
    player.pressBack();

    open();
    player.tapButton(GUISetting::kFirstSkinId + 2);
    // Colour 0 leaves and colour 8 joins at the end, so the board becomes 1,2,3,4,5,6,8. A ball of
    // value 7 takes the seventh place, hence colour 8 in skin 2.
    player.tapPicture("lineBall_2_0.png");
    player.tapPicture("lineBall_2_8.png");
    dragSliderToItsEnd();
    player.tapPicture("flag_2.png");
    player.tapButton(GUISetting::kOkId);

    const GameImage& ball = playAndLookAt({1, 0});
    EXPECT_EQ(ball.getImg().getPicture().name, "lineBall_2_8.png");
    // The width follows the scale: 0.9 / 0.75 makes the ball 1.2 times as wide as before.
    EXPECT_NEAR(ball.getRealWidth(), widthBefore * 0.9f / 0.75f, 0.01f);
    player.tapButton(GUILine::Button::NewGame);
    EXPECT_EQ(currentLanguage(), 2);
    EXPECT_TRUE(player.showsText(localizedString("START_NEW_GAME")));
}

TEST_F(GUISettingTest, BackStoresOnlySkinAndAnimations) {
    player.tapButton(GUISetting::kFirstSkinId + 1);
    player.tapButton(GUISetting::kAnimationId);
    dragSliderToItsEnd();
    player.tapPicture("flag_3.png");
    player.pressBack();
    // All four choices apply to the running game. After the restart the skin and the animations
    // remain, while size and language are back at 0.75 and 0.
    EXPECT_FLOAT_EQ(game->scaleBall, 0.9f);
    EXPECT_EQ(currentLanguage(), 3);

    player.restart();
    EXPECT_EQ(game->typeBallNew, 1);
    EXPECT_TRUE(game->showAnimation2);
    EXPECT_FLOAT_EQ(game->scaleBall, 0.75f);
    EXPECT_EQ(currentLanguage(), 0);
}

TEST_F(GUISettingTest, WithoutSevenColoursOkStoresNothingAndASkinUndoesTheMoves) {
    // One chip less leaves six colours on the board, too few for Ok to store anything, the
    // language included.
    tapChip(0);
    player.tapPicture("flag_1.png");
    player.tapButton(GUISetting::kOkId);
    EXPECT_TRUE(player.isOnTop<GUILobby>());
    EXPECT_THAT(game->colorMap, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(load(keys::language), 0);

    open();
    // The unfinished arrangement is still there when the screen opens again. Choosing a skin, even
    // the first one, puts back the seven starting colours.
    EXPECT_EQ(countOnBoard(), 6u);
    player.tapButton(GUISetting::kFirstSkinId);
    EXPECT_EQ(countOnBoard(), 7u);
}

TEST_F(GUISettingTest, AChipsMarkerIsPartOfTheChip) {
    const auto tapMarkerCorner = [this](std::string_view picture) {
        const Node& marker = *player.findPictures(picture).at(0);
        // Aims at nine tenths of the marker's width and height on the screen, near its corner and
        // away from the middle of the chip.
        const Rect box = marker.getWorldTransform().apply(Rect::of(marker.getContentSize()));
        player.tap({box.x + 0.9f * box.width, box.y + 0.9f * box.height});
    };
    tapMarkerCorner("iconMinus.png");
    EXPECT_EQ(countOnBoard(), 6u);
    tapMarkerCorner("iconPlus.png");
    // The board is full again after the first plus, so this tap is refused and the count stays at
    // seven.
    tapMarkerCorner("iconPlus.png");
    EXPECT_EQ(countOnBoard(), 7u);
}

TEST_F(GUISettingTest, AFullShelfSaysSo) {
    tapChip(8);
    player.wait(0.5f);
    EXPECT_TRUE(player.showsText(localizedString("FULL_IN_BOARD")));

    // Five taps bring the store from two to its limit of seven, and the sixth is refused with the
    // message. Two chips stay on the board.
    for (int taps = 0; taps < 6; ++taps)
        tapChip(0);
    player.wait(0.5f);
    EXPECT_TRUE(player.showsText(localizedString("FULL_IN_STORE")));
    EXPECT_EQ(countOnBoard(), 2u);
}

TEST_F(GUISettingTest, KeepsTheSkinAndSizeThatAGameScreenHasSet) {
    player.pressBack();
    game->typeBallNew = 5;
    game->scaleBall = 0.65f;
    open();
    // Lets some frames pass, in which the slider could wrongly write its own value over the size
    // set by the game.
    player.wait(0.1f);
    EXPECT_FLOAT_EQ(game->scaleBall, 0.65f);
    EXPECT_TRUE(player.showsPicture("lineBall_5_0.png"));

    player.pressBack();
    // The old look has no button of its own here: the chips appear in skin 0 and no skin is marked
    // as selected.
    game->typeBallNew = GameClient::kOldLookSkin;
    open();
    EXPECT_TRUE(player.showsPicture("lineBall_0_0.png"));
    EXPECT_FALSE(player.showsPicture("iconSelect.png"));
}
