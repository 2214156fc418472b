#pragma once

#include <string>
#include <string_view>

namespace kavrin {

/// Whether the text is an http or https address, without spaces or control characters.
bool isWebLink(std::string_view text);

/// Shows a web link in the user's browser. Links may come from a server, so anything else is ignored.
void openWebLink(const std::string& link);

} // namespace kavrin
