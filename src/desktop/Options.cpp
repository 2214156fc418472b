/*
 * Turns the command line into an `Options` value through CLI11. `declare` ties the options to
 * fields, and the parse fills them, checking the size and the addresses on the way. Help and
 * version come back as `answer` rather than being printed here, while other parse errors leave as
 * `BadOption`. The default data folder is looked up last, once a parse has succeeded without
 * naming one.
 */
#include "desktop/Options.h"

#include "desktop/WebLink.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace kavrin {

namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Reading must reach the end, so `800px` fails. An empty text or a number too large for `int`
    // leaves `side` at 0, which the range refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

Size parseSize(std::string_view text) {
    if (const auto cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    // `640x960` returns above; `640`, `640x` and `640x100` end here. This is a `ParseError` to
    // CLI11, so `parse` turns it into `BadOption`.
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
}

std::string checkAddress(const std::string& address) {
    return address.empty() || isWebLink(address) ? "" : "expected an http:// or https:// address";
}

std::string defaultDataFolder() {
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/kavrin", data);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/kavrin", home);
    // Not a `ParseError`, so it passes the handlers in `parse` unchanged.
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

// The options write into `options` by reference during the parse, so it must outlive `app`.
void declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Kavrin " KAVRIN_VERSION, "Print the version and exit");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = parseSize(text); },
           "Size of the window (default: 3:5, as large as fits the screen)")
        ->option_text("WxH");
    app.add_option("--data-dir", options.dataFolder, "Folder of the saved games (default: ~/.local/share/kavrin)")
        ->option_text("DIR");
    app.add_option("--server", options.server, "Address of the score and configuration server")
        ->check(checkAddress)
        ->option_text("URL");
    app.add_option("--country-service", options.countryServices, "First and, given again, second IP-country service")
        ->check(checkAddress)
        ->expected(1, 2)
        ->option_text("URL");
}

} // namespace

Options Options::parse(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Kavrin: a line ball game and a collection of small puzzles.", "kavrin");
    app.footer("The left mouse button plays; Escape goes back.");
    declare(app, options);
    try {
        app.parse(argc, argv);
        // A call for help or the version has thrown by now, so neither needs a home folder.
        if (options.dataFolder.empty())
            options.dataFolder = defaultDataFolder();
    } catch (const CLI::CallForHelp&) {
        options.answer = app.help();
    } catch (const CLI::CallForVersion& version) {
        options.answer = fmt::format("{}\n", version.what());
    } catch (const CLI::ParseError& error) {
        // CLI11 derives its help and version calls from `ParseError` too, so this handler must
        // stay below theirs.
        throw BadOption(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

} // namespace kavrin
