#pragma once

#include "core/Namespace.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kavrin {

/// The text in lines of at most `width` letters (code points), for a window that does not wrap: broken at blanks, and
/// a word too long for a line, such as a path, after its last '/' that fits there (or '-'), or else where the line is
/// full.
/// Breaks of the text's own stay; blanks at a break go, and bytes that are not UTF-8 become the replacement letter.
std::string wrapLines(std::string_view text, std::size_t width);

} // namespace kavrin
