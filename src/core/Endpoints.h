#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kavrin {

/// The addresses of the outside services, such as "https://scores.example". They start as the build settings and may be
/// changed before launch. Every URL on an empty address is empty, and no request is sent for it.
struct Endpoints {
    Endpoints();

    /// `query` starts with "?".
    std::string scoreUrl(std::string_view query) const;
    std::string configUrl() const;
    std::string firstCountryUrl() const;
    std::string secondCountryUrl() const;

    /// Serves both the scores and the configuration.
    std::string server;
    std::array<std::string, 2> countryServices;
};

Endpoints& endpoints();

} // namespace kavrin
