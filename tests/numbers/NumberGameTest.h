#pragma once

#include "numbers/tiles/NumberBoard.h"
#include "numbers/tiles/NumberTile.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

#include <gtest/gtest.h>

namespace kavrin {

/// Plays the drop or the pop game, opened through the menus.
class NumberGameTest : public testing::Test {
protected:
    explicit NumberGameTest(std::string_view tourName) : tour(findTour(tourName)) {}

    void launch(std::function<void()> prepare = {}) {
        player = std::make_unique<Player>(PlayerOptions{.prepare = std::move(prepare)});
        tour.open(*player);
    }

    void relaunch() {
        player->restart();
        tour.open(*player);
    }

    void leaveAndReturn() {
        player->pressBack();
        tour.open(*player);
    }

    void tap(const NumberBoard& board, PointGame cell) { player->tap(board.toWorld(board.centreOf(cell))); }

    int countAds() const { return player->countJavaCalls("showAdsFull()"); }

    /// The number of the one tile that shows at its full size in the middle of the cell; 0 for none, -1 for several.
    static int numberShownAt(const NumberBoard& board, PointGame cell) {
        int shown = 0;
        for (const Ref<Node>& child : board.getChildren()) {
            const auto* tile = dynamic_cast<const NumberTile*>(child.get());
            if (tile && tile->isVisible() && (tile->getPosition() - board.centreOf(cell)).length() < 0.01f &&
                std::abs(tile->getScaleX() * tile->getScaleY() - 1) < 0.01f)
                shown = shown == 0 ? tile->getNumber() : -1;
        }
        return shown;
    }

    /// Leaves the screen in the middle of its entrance, a few times over, and expects its parts back in their places.
    void expectEntranceSurvivesBack(MiniGame entry) {
        const auto restingParts = [this] {
            std::vector<Vec2> places;
            for (const Ref<Node>& part : tour.screen().getChildren())
                if (part->isVisible())
                    places.push_back({std::round(part->getPositionX()), std::round(part->getPositionY())});
            return places;
        };
        player->wait(1);
        const std::vector<Vec2> before = restingParts();
        for (const int frames : {1, 10, 30}) {
            player->pressBack();
            playMiniGame(*player, entry);
            player->step(frames);
        }
        leaveAndReturn();
        EXPECT_EQ(restingParts(), before);
    }

    /// Plays on and on, and expects the scene to stay cheap to draw and not to grow.
    void expectLongPlayStaysLight() {
        constexpr int kMostDrawCalls = 150;
        int drawCalls = 0;
        player->afterFrame = [&] { drawCalls = std::max(drawCalls, player->countDrawCalls()); };
        tour.play(*player, 250);
        player->afterFrame = {};
        EXPECT_LE(drawCalls, kMostDrawCalls);

        const int nodes = player->countNodes();
        tour.play(*player, 250);
        EXPECT_LT(player->countNodes(), nodes + nodes / 10);
    }

    const Tour& tour;
    std::unique_ptr<Player> player;
};

} // namespace kavrin
