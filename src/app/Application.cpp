#include "app/Application.h"

#include "app/MainScene.h"
#include "core/BuildSettings.h"
#include "core/GameClient.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsStore.h"
#include "ui/GUIManager.h"

namespace kavrin {

namespace {

constexpr float kFrameInterval = 1.0f / 60;
/// Width over height, below which the view keeps its designed width.
constexpr float kNarrowShape = 0.6666667f;

} // namespace

Application::Application() {
    for (int part = 0; part < std::ssize(build::kAssetKey); ++part)
        files().setAssetKeyPart(part, build::kAssetKey[part]);
}

// The screens leave while every service is still there for them.
Application::~Application() {
    if (launched)
        settleAndStore(Leave::Quit);
    stage().runScene(nullptr);
    shutDownServices();
}

SurfaceFormat Application::getSurfaceFormat() {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void Application::launch() {
    GameClient::create();
    stage().setFrameInterval(kFrameInterval);
    const Size frame = stage().getFrameSize();
    const bool narrow = frame.width / frame.height < kNarrowShape;
    stage().setDesignResolution(kDesignResolution, narrow ? FitPolicy::FixedWidth : FitPolicy::FixedHeight);
    MainScene::run();
    launched = true;
}

void Application::enterBackground() {
    stage().pause();
    // The system may end a program in the background without a word.
    settleAndStore(Leave::Background);
}

void Application::enterForeground() {
    stage().resume();
}

void Application::storeEveryGame() {
    if (launched)
        settleAndStore(Leave::Quit);
}

void Application::settleAndStore(Leave reason) {
    GUIManager::getInstance().settleAll(reason);
    settings().flush();
    settings().waitForDisk();
}

} // namespace kavrin
