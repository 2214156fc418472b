#include "app/Application.h"
#include "core/Endpoints.h"
#include "desktop/DesktopJava.h"
#include "desktop/Display.h"
#include "desktop/FolderLock.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/StartNotice.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SettingsStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace kavrin {

namespace {

/// Beside the program in a build folder, under share/ once installed.
std::string findAssetFolder() {
    const std::filesystem::path program = programFolder();
    const std::filesystem::path places[] = {program / "assets", program.parent_path() / "share/kavrin/assets"};
    std::error_code error;
    for (const auto& folder : places)
        if (is_directory(folder, error))
            return folder;
    throw std::runtime_error(
        fmt::format("cannot find the assets folder; looked in {} and {}", places[0].string(), places[1].string()));
}

void applyAddresses(const Options& options) {
    if (options.server)
        endpoints().server = *options.server;
    std::ranges::copy(options.countryServices, endpoints().countryServices.begin());
}

void setIcon(const Window& window) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(files().fullPath("icon.png").c_str()),
                                                                        SDL_FreeSurface);
    if (icon)
        SDL_SetWindowIcon(window.getHandle(), icon.get());
    else
        files().reportMissing("icon.png");
}

void play(const Options& options, StartNotice& notice) {
    const std::string assetFolder = findAssetFolder();
    notice.setAssetFolder(assetFolder);
    const Display display;
    // Found once: the file that is locked is the one read and written, wherever a link there points later.
    SettingsPlace settingsFile(options.dataFolder, SettingsStore::kFileName);
    // Two copies would write over each other's saves; the second opens no window of the game.
    const FolderLock lock(settingsFile);
    const Size size = options.windowSize.value_or(display.getBestWindowSize());
    Window window("Kavrin", size, Application::getSurfaceFormat());
    notice.windowOpened();
    // Made last, so that the run ends, saved and silent, while the window and the display are still there.
    Application application;

    files().setAssetFolder(assetFolder);
    settings().open(std::move(settingsFile));
    applyAddresses(options);
    java().install(std::make_unique<DesktopJava>());
    setIcon(window);
    audio().openDevice();
    // The shape asked for, not the one a tiling window manager grants, decides the layout.
    stage().setFrameSize(frameWithin(size));

    application.launch();
    MainLoop(application, window).run();
}

} // namespace

} // namespace kavrin

int main(int argc, char** argv) {
    // A server that hangs up fails its request, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Nor does a limit on the size of files, which shells and session managers can set: a write beyond it fails.
    std::signal(SIGXFSZ, SIG_IGN);
    kavrin::StartNotice notice;
    try {
        const auto options = kavrin::Options::parse(argc, argv);
        notice.setDataFolder(options.dataFolder);
        if (options.answer)
            fmt::print("{}", *options.answer);
        else
            kavrin::play(options, notice);
        return EXIT_SUCCESS;
    } catch (const kavrin::BadOption& error) {
        // Typed in a terminal, and read there.
        engine::logWarning("kavrin: {}", error.what());
    } catch (const std::exception& error) {
        engine::logWarning("kavrin: {}", error.what());
        notice.show(error);
    }
    return EXIT_FAILURE;
}
