/*
 * Scans a text once from front to back, moving shown pieces into the result and noting where the
 * words of each link begin and end.
 */
#include "engine/canvas/text/TextLinks.h"

#include "base/text/Unicode.h"

namespace Engine::UI {
namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";

/// The id of an opening tag at the start of `text`, and the tag's length.
std::optional<std::pair<std::string, std::size_t>> OpeningTag(std::string_view text) {
    if (!text.starts_with(kOpen))
        return std::nullopt;
    // The first ">" ends the tag, even between quotes, so an id cannot contain one.
    const std::size_t end = text.find('>', kOpen.size());
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string_view id = text.substr(kOpen.size(), end - kOpen.size());
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
    return std::pair(std::string(id), end + 1);
}

} // namespace

LinkedText ReadLinks(std::string_view text) {
    LinkedText result;
    std::size_t shownLength = 0;
    const auto keep = [&](std::string_view piece) {
        // Text and length grow together, because link positions are code points and not bytes.
        result.shown += piece;
        shownLength += Base::ToUtf32(piece).size();
    };
    while (!text.empty()) {
        const std::size_t tag = text.find(kOpen);
        if (tag == std::string_view::npos)
            break;
        keep(text.substr(0, tag));
        text.remove_prefix(tag);
        const auto opening = OpeningTag(text);
        const std::size_t closing = opening ? text.find(kClose, opening->second) : std::string_view::npos;
        if (closing == std::string_view::npos) {
            // Only the "<" is kept, so the search moves past this tag and can still find a later
            // one.
            keep(text.substr(0, 1));
            text.remove_prefix(1);
            continue;
        }
        // "go <link=a>now</link>" shows "go now", with the link from 3 to 6, the end excluded.
        const std::size_t begin = shownLength;
        keep(text.substr(opening->second, closing - opening->second));
        result.links.push_back({opening->first, begin, shownLength});
        text.remove_prefix(closing + kClose.size());
    }
    keep(text);
    return result;
}

} // namespace Engine::UI
