/*
 * A particle file is written, played by a system in the scene, and checked by the colours on the
 * canvas. The two squares lie exactly on each other, so one pixel tells whether they cover each
 * other or add up.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/Canvas.h"
#include "support/StageRig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test, public StageRig {
protected:
    /// Two dark red squares of 20 points, which rise 100 points in the second they live.
    Ref<ParticleSystem> addSystem() {
        // The picture is plain white, so the colour seen is the one from the file: 0.4 * 255 =
        // 102.
        writePicture("speck.png", 4, 4, kWhite, kWhite);
        // 0.01 s at 1000 a second would give ten particles, but the limit stops at two. The finish
        // size of -1 keeps them at 20.
        const std::pair<const char*, float> values[] = {
            {"maxParticles", 2},     {"duration", 0.01f},      {"emissionRate", 1000},    {"particleLifespan", 1},
            {"angle", 90},           {"speed", 100},           {"startParticleSize", 20}, {"finishParticleSize", -1},
            {"startColorRed", 0.4f}, {"finishColorRed", 0.4f}, {"startColorAlpha", 1},    {"finishColorAlpha", 1}};
        std::string list = "<plist><dict><key>textureFileName</key><string>speck.png</string>";
        for (const auto& [key, value] : values)
            list += fmt::format("<key>{}</key><real>{}</real>", key, value);
        auto system = root.add<ParticleSystem>(folder.write("rise.plist", list + "</dict></plist>"));
        system->setPosition(100, 100);
        return system;
    }
};

TEST_F(ParticleSystemTest, PlaysItsFileWhereItStoodAndThenLeaves) {
    const auto system = addSystem();
    // After about half a second the squares have risen 50 points and are centred on {100, 150},
    // reaching 10 points to each side.
    runFrames(31);
    // Particles already in flight stay where they are when the system moves.
    system->setPosition(300, 300);

    Canvas canvas;
    EXPECT_EQ(canvas.colorAt({108, 158}), (Color{102, 0, 0}));
    EXPECT_EQ(canvas.colorAt({112, 150}), kBlack);
    system->setAdditive(true);
    // Added together, the two squares give 2 * 102 = 204.
    EXPECT_EQ(canvas.colorAt({100, 150}), (Color{204, 0, 0}));

    runFrames(31);
    // The particles have outlived their second, and the system has removed itself from the scene.
    EXPECT_TRUE(root.getChildren().empty());
}

TEST_F(ParticleSystemTest, ColoursSetOnOneSystemDoNotReachTheNext) {
    addSystem()->setColors(kBlue, kBlue);
    // This system reads the same file as the first, so colours kept in shared data would turn it
    // blue too.
    addSystem()->setPositionX(200);
    runFrames(1);

    Canvas canvas;
    EXPECT_EQ(canvas.colorAt({100, 100}), kBlue);
    EXPECT_EQ(canvas.colorAt({200, 100}), (Color{102, 0, 0}));
}

TEST_F(ParticleSystemTest, AMissingFileIsReportedAndLeavesNothingBehind) {
    root.add<ParticleSystem>("absent.plist");
    runFrames(1);
    EXPECT_TRUE(root.getChildren().empty());
    EXPECT_THAT(files().getMissing(), testing::ElementsAre("absent.plist"));
}

} // namespace
} // namespace engine
