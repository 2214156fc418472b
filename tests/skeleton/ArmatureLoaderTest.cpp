/*
 * Checks nodes that are handed out empty and filled once their files have been loaded in the
 * background. A test requests nodes, may give them orders at once, and then calls settle, whose
 * stage ticks let the loader's poll deliver what is ready. The skeleton isn't loaded beforehand,
 * so the first request in a test really has to wait.
 */
#include "skeleton/ArmatureLoader.h"

#include "ArmatureAssets.h"
#include "engine/base/Service.h"
#include "support/Eventually.h"

namespace kavrin {
namespace {

class ArmatureLoaderTest : public ArmatureAssets {
protected:
    /// The worker ends before the folder that it reads goes.
    ~ArmatureLoaderTest() override { shutDownServices(); }

    Ref<ArmatureNode> request(const std::string& armature, const std::string& dataName = {}) {
        return loader.buildAsyncArmatureNode("toy.xml", "toy/atlas.xml", armature, dataName);
    }

    /// Runs frames of no length until the poll has stopped.
    bool settle() {
        // The ticks are what moves the poll on, so waiting without them would never end it. Their
        // zero length keeps animations at their start, and the times in the tests stay exact.
        return eventually([this] {
            stage().tick(0);
            return !loader.isPolling();
        });
    }

    ArmatureLoader& loader = ArmatureLoader::getInstance();
};

TEST_F(ArmatureLoaderTest, FillsEveryWaitingNodeAndCarriesOutWhatItWasAsked) {
    folder.write("shaders/change_color.fsh", "%r% %g% %b%");
    const auto playing = request("toy");
    const auto stopped = request("wheel", "toy");
    const auto unknown = request("kite", "toy");
    playing->gotoAndPlay("run", 0.5f);
    playing->setBaseColor(kBlack);
    stopped->play();
    stopped->stop();
    EXPECT_EQ(playing->getArmature(), nullptr);

    ASSERT_TRUE(settle());
    ASSERT_TRUE(playing->getArmature() && stopped->getArmature());
    EXPECT_EQ(unknown->getArmature(), nullptr);
    playing->advanceTime(1);
    stopped->advanceTime(1);
    // Half of the second goes to the fade-in of 0.5 and half to "run", which takes x from 5 to
    // 105: 5 + 50 = 55.
    EXPECT_FLOAT_EQ(shownBy(*playing, "color_body").getPositionX(), 55);
    EXPECT_NE(shownBy(*playing, "color_body").getShading(), nullptr);
    // Had the stop been lost, "roll" would have moved the rim towards 40.
    EXPECT_EQ(shownBy(*stopped, "rim").getPositionX(), 0);

    EXPECT_NE(request("toy")->getArmature(), nullptr) << "loaded data is used at once";
    EXPECT_FALSE(loader.isPolling());
}

TEST_F(ArmatureLoaderTest, AFailedRequestLeavesItsNodeEmptyAndCanBeMadeAgain) {
    const auto failed = loader.buildAsyncArmatureNode("http://localhost/toy.xml", "toy/atlas.xml", "toy");
    ASSERT_TRUE(settle());
    EXPECT_EQ(failed->getArmature(), nullptr);
    EXPECT_TRUE(files().getMissing().contains("http://localhost/toy.xml"));

    const auto again = request("toy");
    ASSERT_TRUE(settle());
    EXPECT_NE(again->getArmature(), nullptr);
}

TEST_F(ArmatureLoaderTest, NodesAndTheRunItselfMayEndWhileLoadsAreUnderWay) {
    std::vector<Ref<ArmatureNode>> kept;
    for (int round = 0; round < 100; ++round) {
        // The returned node is dropped at once, so its load finishes with nobody holding it, while
        // the next request under the same name must still be filled.
        request("toy", std::to_string(round));
        kept.push_back(request("toy", std::to_string(round)));
        // Loads names 0 to 49 on this thread, twice each, possibly while the worker is busy with
        // the same name.
        factory.loadSkeletonData("toy.xml", std::to_string(round / 2));
        stage().tick(0);
    }
    ASSERT_TRUE(settle());
    for (const auto& node : kept)
        EXPECT_NE(node->getArmature(), nullptr);

    for (int round = 100; round < 200; ++round)
        kept.push_back(request("toy", std::to_string(round)));
    shutDownServices();
    // No frame has run since these requests, so nothing could be delivered. The fixture's
    // destructor shuts the services down again, which must therefore be harmless.
    EXPECT_EQ(kept.back()->getArmature(), nullptr);
}

} // namespace
} // namespace kavrin
