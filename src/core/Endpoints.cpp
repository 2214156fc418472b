/*
 * Builds request URLs from the addresses in one shared `Endpoints`. Nothing is cached, so a
 * changed address shows in the next URL that is asked for.
 */
#include "core/Endpoints.h"

#include "core/BuildSettings.h"
#include "core/CStringUtils.h"
#include "core/Namespace.h"
#include "engine/base/Service.h"

#include <fmt/core.h>

namespace kavrin {

namespace {

std::string urlOn(std::string_view address, std::string_view target) {
    // Slashes at the end are cut before one is added: "host//" and "en?json" give "host/en?json",
    // and an empty target leaves "host/".
    return address.empty() ? "" : fmt::format("{}/{}", CStringUtils::trimEnd(address, "/"), target);
}

} // namespace

Endpoints::Endpoints() : server(build::kServer), countryServices{build::kCountryService1, build::kCountryService2} {}

std::string Endpoints::scoreUrl(std::string_view query) const {
    return urlOn(server, query);
}

std::string Endpoints::configUrl() const {
    return urlOn(server, "?a=20&v=16");
}

std::string Endpoints::firstCountryUrl() const {
    return urlOn(countryServices[0], "en?json");
}

std::string Endpoints::secondCountryUrl() const {
    return urlOn(countryServices[1], "");
}

Endpoints& endpoints() {
    return service<Endpoints>();
}

} // namespace kavrin
