#include "engine/web/WebSurface.h"

#include "base/http/Url.h"
#include "base/text/Strings.h"

namespace Engine {

bool WebSurface::IsWebAddress(std::string_view url) {
    const std::string lower = Base::ToLower(url.substr(0, 8));
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           Base::UrlOrigin(url).has_value();
}

} // namespace Engine
