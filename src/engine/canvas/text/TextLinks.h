#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// A stretch of a text that leads somewhere, in code points of the text as it is shown.
struct TextLink {
    std::string id;
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const TextLink&) const = default;
};

struct LinkedText {
    std::string shown;
    std::vector<TextLink> links;
};

/// Takes `<link="id">words</link>` (or `<link=id>`) out of a text. Whatever is not such a pair, an
/// unclosed tag included, stays as it was written. Links do not nest.
LinkedText ReadLinks(std::string_view text);

} // namespace Engine::UI
