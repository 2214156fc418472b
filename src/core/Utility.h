#pragma once

#include <string>

/// Texts for amounts.
namespace kavrin::Utility {

/// The whole part with "." between groups of three digits: -2500.5 gives "-2.500".
std::string pointNumber(double value);

} // namespace kavrin::Utility
