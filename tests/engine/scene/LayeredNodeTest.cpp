/*
 * Runs one scene of layered and plain tiles, then compares the x and alpha of every quad, in
 * drawing order, with a literal list.
 */
#include "engine/base/Service.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LayeredNodes, NeighboursAreDrawnPartByPartEachInItsOwnPlaceAndOpacity) {
    const auto scene = make<Node>();
    const auto addTile = [&](float x, bool layered) {
        auto tile = scene->add();
        tile->setLayered(layered);
        tile->setPositionX(x);
        tile->add<ColorLayer>(kWhite);
        tile->add<ColorLayer>(kWhite)->setPositionX(1);
        return tile;
    };
    // The layered tiles at 10 and 30 form one run, as the hidden plain tile between them does not
    // part them: both first squares come before both second ones. The visible plain tile at 40
    // ends the run.
    addTile(10, true);
    addTile(20, false)->setVisible(false);
    const auto faded = addTile(30, true);
    faded->setCascadeOpacity(true);
    faded->setOpacity(100);
    addTile(40, false);
    addTile(50, true);
    stage().runScene(scene);

    std::vector<std::pair<float, int>> drawn;
    for (const Quad& quad : stage().render().getQuads())
        drawn.emplace_back(quad[0].position.x, quad[0].color.a);
    EXPECT_EQ(drawn, (std::vector<std::pair<float, int>>{
                         {10, 255}, {30, 100}, {11, 255}, {31, 100}, {40, 255}, {41, 255}, {50, 255}, {51, 255}}));
    shutDownServices();
}

} // namespace
} // namespace engine
