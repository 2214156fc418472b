#include "desktop/WebLink.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace kavrin {

bool isWebLink(std::string_view text) {
    const auto hasScheme = [text](std::string_view scheme) {
        return text.size() > scheme.size() && SDL_strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
    };
    const auto isBlank = [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(text, isBlank);
}

void openWebLink(const std::string& link) {
    // SDL starts xdg-open with the link as its one argument; no shell sees it.
    if (isWebLink(link) && SDL_OpenURL(link.c_str()) != 0)
        engine::logWarning("Cannot open {}: {}", link, SDL_GetError());
}

} // namespace kavrin
