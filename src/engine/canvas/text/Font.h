#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace Engine::UI {

class FontFace;

using FontFaces = std::vector<std::shared_ptr<const FontFace>>;

/// A face, and the fonts to try in turn for the characters that it lacks. Files end in ".ttf", ".otf" or
/// ".ttc"; a ".font" or ".asset" file names such a file and its fallbacks.
class Font final : public Asset {
public:
    explicit Font(std::shared_ptr<const FontFace> face) : m_face(std::move(face)) {}

    /// For texts without a font: the package's "Fonts/Default", or else the machine's own fonts. Empty, with
    /// one logged error, when there are neither.
    static Handle<Font> Default();

    /// Changes whenever any font's fallbacks do.
    static unsigned Revision();

    const std::shared_ptr<const FontFace>& Face() const { return m_face; }
    const std::vector<Handle<Font>>& Fallbacks() const { return m_fallbacks; }
    /// Texts follow by themselves. Fonts may name each other, and empty handles are passed over.
    void SetFallbacks(std::vector<Handle<Font>> fallbacks);

    /// The own face, and then the fallbacks' with theirs.
    FontFaces Faces() const;

private:
    void Gather(std::vector<const Font*>& fonts) const;

    std::shared_ptr<const FontFace> m_face;
    std::vector<Handle<Font>> m_fallbacks;
};

} // namespace Engine::UI
