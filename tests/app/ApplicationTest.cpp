/*
 * Checks what a launch sets up, sends and counts, and what going to the background does. Each test
 * starts the whole application through a Player and then reads the global state, the recorded Java
 * calls or the requests that reached a local server. Time passes for the game through the player's
 * wait().
 */
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "core/Keys.h"
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Stage.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"
#include "support/SlowDisk.h"
#include "ui/LayerMgr.h"

#include <gmock/gmock.h>

using namespace kavrin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

TEST(ApplicationTest, TheViewKeepsItsWidthOnlyOnANarrowScreen) {
    // The view is 480 wide when the window's height is more than 1.5 times its width, and 800 high
    // otherwise. The last two windows stand on either side of that limit: 1501 * 480 / 1000 gives
    // 720, while 1000 * 800 / 1500 gives 533.
    const std::pair<Size, Size> cases[] = {
        {{720, 1280}, {480, 853}}, {{1536, 2048}, {600, 800}}, {{1000, 1501}, {480, 720}}, {{1000, 1500}, {533, 800}}};
    for (const auto& [window, view] : cases) {
        const Player player({.window = window});
        EXPECT_EQ(viewSize(), view) << window.width << " by " << window.height;
    }
}

TEST(ApplicationTest, ALaunchSetsUpTheAssetKeyTheShadersAndSevenLayers) {
    const Player player;
    EXPECT_EQ(files().getAssetKey(), build::kAssetKey);
    for (const char* key : {"kShaderGrayProgram", "kShaderNormal", "kShaderLighter"})
        EXPECT_TRUE(shaders().get(key)) << key;
    EXPECT_EQ(GUIManager::getInstance().getLastGui()->getParent(), layerMgr->getLayerByIndex(2));
    EXPECT_EQ(layerMgr->getLayerByIndex(6)->getZOrder(), 6);
    EXPECT_FALSE(layerMgr->getLayerByIndex(7) || layerMgr->getLayerByIndex(-1));
}

TEST(ApplicationTest, EachLaunchIsCountedOnceAndTalksToJavaInOrder) {
    Player player;
    // Creating the player was already one launch. Its calls are dropped here, but it still counts,
    // hence the 2 below.
    player.javaCalls.clear();
    player.restart([] {
        store(keys::isRussia, true);
        store(keys::highscore, 1);
        store(keys::typeBallNew, 4);
    });
    EXPECT_EQ(load(keys::countPlayAllTime), 2);
    EXPECT_THAT(player.javaCalls, ElementsAre("setRussia(1)", "sendEvent(type_ball, 4)", "getDeviceId()"));
}

TEST(ApplicationTest, ALaunchAsksEachServiceOnceAndTheOwnEntriesInOrder) {
    const LoopbackServer server;
    const LoopbackServer countries;
    Player player({.server = server.url(), .countryServices = {countries.url("/first"), countries.url("/second")}});
    // The requests must have arrived before the servers' lists are read.
    player.waitForReplies();
    EXPECT_THAT(countries.getTargets(), UnorderedElementsAre("/first/en?json", "/second/"));

    std::vector<std::string> targets = server.getTargets();
    // This request may come at any place among the others, so it is taken out first. The count of
    // 1 proves that it was sent exactly once.
    EXPECT_EQ(std::erase(targets, "/?a=20&v=16"), 1u);
    EXPECT_THAT(targets, ElementsAre(HasSubstr("id=test-device&gid=kavrin4_normal"), HasSubstr("_time"),
                                     HasSubstr("_level"), HasSubstr("_extra"), HasSubstr("_block")));
}

TEST(ApplicationTest, TheBackgroundSavesAndStopsTheFrames) {
    Player player;
    settings().setDisk(slowDisk());
    bool fired = false;
    effectLayer().runAction(after(0.5f, [&] { fired = true; }));
    store(keys::namePlayer, "unflushed");

    player.enterBackground();
    // Nothing waits for the disk between the call and this read, so enterBackground() itself must
    // have finished the write.
    EXPECT_THAT(readFile(player.getDataFolder().getPath() + "/settings.json").value_or(""), HasSubstr("unflushed"));
    // Five seconds is ten times the action's delay, so it would have fired if frames still ran.
    player.wait(5);
    EXPECT_FALSE(fired);

    player.enterForeground();
    // The delay of 0.5 falls between 0.4 and 0.4 + 0.2, which shows that the time in the
    // background was not counted.
    player.wait(0.4f);
    EXPECT_FALSE(fired);
    player.wait(0.2f);
    EXPECT_TRUE(fired);
}

} // namespace
