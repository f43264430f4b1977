// The lingfu executable: the game in a window, or the developer's tools (headless runs,
// screenshots, the saved-data command) chosen by the command line.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "art/app_icon.hpp"
#include "art/art_preload.hpp"
#include "content/app_state.hpp"
#include "content/scenes.hpp"
#include "platform/app/app_loop.hpp"
#include "platform/render/png_file.hpp"
#include "prefs_cli.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/save_notice.hpp"
#include "shell/window_memory.hpp"
#include "tools/command_line.hpp"
#include "tools/frame_hook.hpp"

// Turns the command line into one of two paths. Help, version, prefs and icon writing finish
// inside the switch and return their own exit status, while the headless and window modes leave it
// to fill one AppConfig that either loop can run. A refused command line or icon target exits with
// 2, and a failed icon write with 1.
int main(int argc, char** argv) {
    // Skips the program name; with argc 0 both ends of the range are argv, so the list is empty
    // instead of starting past its end.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    lf::CommandLine cl = lf::parseCommandLine(args);
    if (!cl.error.empty()) {
        std::cerr << "lingfu: " << cl.error << "\n\n" << lf::usageText();
        return 2;
    }
    using Mode = lf::CommandLine::Mode;
    switch (cl.mode) {
        case Mode::Help:
            std::cout << lf::usageText();
            return 0;
        case Mode::Version:
            std::cout << "lingfu " LINGFU_VERSION "\n";
            return 0;
        case Mode::Prefs:
            return lf::runPrefsCli(cl.prefsArgs, cl.savePath);
        case Mode::WriteIcon: {
            // Only a file, or a name not taken yet: a FIFO would hold the write forever, and a
            // device or a folder is nothing to paint into.
            std::error_code ec;
            // The error_code overload reports failure through its result instead of throwing.
            // Symbolic links are followed, so a link to a device is refused too, as is a path
            // whose status can't be read.
            const auto kind = std::filesystem::status(cl.iconPath, ec).type();
            if (kind != std::filesystem::file_type::regular &&
                kind != std::filesystem::file_type::not_found) {
                std::cerr << "lingfu: --write-icon: " << cl.iconPath
                          << " is not a regular file; nothing written\n";
                return 2;
            }
            lf::art::Image icon = lf::art::paintAppIcon(cl.iconSize);
            if (lf::savePngRgba(cl.iconPath, icon.width(), icon.height(), icon.data())) return 0;
            std::cerr << "lingfu: cannot write the icon to " << cl.iconPath << "\n";
            return 1;
        }
        case Mode::Headless:
        case Mode::Window:
            break;
    }
    lf::AppConfig config;
    config.savePath = cl.savePath;
    config.frames = cl.frames;
    config.dt = cl.dt;
    config.screenshotPath = cl.screenshotPath;
    // (The run tools start in a run with no scene named: parseCommandLine sees to it.)
    config.firstScene = cl.scene;
    config.seed = cl.seed;
    config.appSetup = lf::makeAppState;
    config.pinnedInts = lf::rolePins(cl);
    config.describeStoreReport = lf::saveNoticeLine;
    config.saveValuesCheck = lf::AntiCheatSystem::CheckSaveValues;
    config.startupReport = cl.startupReport;
    config.cacheDir = cl.cacheDir;
    config.warmUp = [](lf::AssetCache* cache) { lf::art::preloadArt(cache); };
    config.window.width = cl.windowWidth;
    config.window.height = cl.windowHeight;
    // Set only when asked for, so that without the option the config keeps its own default.
    if (cl.fullscreen) config.fullscreen = true;
    config.loadWindow = [](lf::PrefStore& store) { return lf::readWindowPlacement(store); };
    config.saveWindow = [](lf::PrefStore& store, const lf::WindowPlacement& p) {
        lf::writeWindowPlacement(store, p);
    };
    config.paintIcon = [](int size, std::vector<std::uint32_t>& rgba) {
        rgba = lf::art::paintAppIcon(size).pixels();
    };
    lf::SceneFactory factory = lf::makeSceneFactory();
    std::function<void()> atEnd;
    int hookStatus = 0;
    // The hook is made with the addresses of these two locals, so they're declared before it and
    // stay alive until main returns.
    lf::FrameHook hook = lf::makeFrameHook(cl, &atEnd, &hookStatus);
    int status = cl.mode == Mode::Headless ? lf::runHeadless(config, factory, hook)
                                           : lf::runWindow(config, factory, hook);
    // Runs after the loop has returned and before hookStatus is read, so a status set here still
    // reaches the exit code.
    if (atEnd) atEnd();
    // The loop's own failure wins: 1 with a hookStatus of 3 gives 1, while 0 with 3 gives 3.
    return status != 0 ? status : hookStatus;
}
