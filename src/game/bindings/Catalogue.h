#pragma once

#include <string>
#include <vector>

namespace Game {

struct CatalogueModule {
    std::string path;
    /// The game's own classes. The engine's come after them, and are not listed.
    std::vector<std::string> classes;
};

/// The modules and the game's classes that the downloaded scripts rely on, in the order of their
/// registration. Each must be bound; a test says which is not.
const std::vector<CatalogueModule>& Catalogue();

} // namespace Game
