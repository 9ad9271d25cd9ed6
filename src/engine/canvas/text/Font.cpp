/*
 * Builds fonts from font files, from descriptions that name a face with its fallbacks, or from the
 * machine's own files, and registers importers by file ending. Default picks one font for the
 * whole process and remembers the outcome in State. Faces flattens a font and its fallbacks into
 * one ordered list, and SetFallbacks raises the shared revision, by which holders of such a list
 * can tell that it may be out of date.
 */
#include "engine/canvas/text/Font.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/io/Files.h"
#include "base/text/Json.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine::UI {
namespace {

// The order counts: the first file that loads supplies the main face, and the later ones become
// its fallbacks.
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

struct State {
    Handle<Font> standard;
    // Remembers a failed search, so that Default neither repeats it nor logs again.
    bool hasNone = false;
    unsigned revision = 0;
};

struct FontFile {
    std::string face;
    std::vector<std::string> fallbacks;

    static void Describe(TypeBuilder<FontFile>& type) {
        type.Field<&FontFile::face>("face").Field<&FontFile::fallbacks>("fallbacks");
    }
};

Handle<Font> FromBytes(std::string bytes) {
    return Asset::Create<Font>(std::make_shared<FontFace>(std::move(bytes)));
}

Handle<Asset> ImportFace(AssetFile& file) {
    return FromBytes(std::move(file.bytes));
}

Handle<Asset> ImportDescription(AssetFile& file) {
    const auto description = Decode<FontFile>(ParseJson(file.bytes));
    const Handle<Font> base = file.Load<Font>(description.face);
    if (!base)
        throw FormatError(description.face + " is no font");
    std::vector<Handle<Font>> fallbacks;
    // Fallbacks are added unchecked, unlike the base face, because Gather skips empty handles.
    for (const std::string& path : description.fallbacks)
        fallbacks.push_back(file.Load<Font>(path));
    // A new font around the shared face, so the base font's own fallbacks are neither changed nor
    // taken over.
    const Handle<Font> font = Asset::Create<Font>(base->Face());
    font->SetFallbacks(std::move(fallbacks));
    return font;
}

Handle<Font> LoadSystemFonts() {
    std::vector<Handle<Font>> fonts;
    for (const char* path : kSystemFonts) {
        if (std::error_code ignored; std::filesystem::exists(path, ignored))
            Guarded([&] { fonts.push_back(FromBytes(ReadFile(path))); });
    }
    if (fonts.empty())
        return nullptr;
    fonts.front()->SetFallbacks({fonts.begin() + 1, fonts.end()});
    return fonts.front();
}

const RegisterType<Font, Asset> registered("Font");
const RegisterImporter<Font, Asset> faces({".ttf", ".otf", ".ttc"}, ImportFace);
const RegisterImporter<Font, Asset> descriptions({".font"}, ImportDescription);
// Other kinds of asset end in ".asset" too, so such a file is a font only when one is asked for.
const RegisterImporter<Font> generalAssets({".asset"}, ImportDescription);

} // namespace

Handle<Font> Font::Default() {
    State& state = NeverDestroyed<State>();
    if (state.standard || state.hasNone)
        return state.standard;
    const Handle<Font> packaged = Resources::Load<Font>("Fonts/Default");
    state.standard = packaged ? packaged : LoadSystemFonts();
    state.hasNone = !state.standard;
    if (state.hasNone)
        Log::Error("Texts without a font are not shown: the package has no Fonts/Default");
    return state.standard;
}

unsigned Font::Revision() {
    return NeverDestroyed<State>().revision;
}

void Font::SetFallbacks(std::vector<Handle<Font>> fallbacks) {
    m_fallbacks = std::move(fallbacks);
    // One counter serves all fonts, since a change to one also alters the Faces of those that
    // reach it.
    ++NeverDestroyed<State>().revision;
}

FontFaces Font::Faces() const {
    std::vector<const Font*> fonts;
    Gather(fonts);
    FontFaces all;
    for (const Font* font : fonts)
        all.push_back(font->m_face);
    return all;
}

void Font::Gather(std::vector<const Font*>& fonts) const {
    // Ends cycles: if A and B name each other, A yields A, B. A font reached twice keeps its first
    // place.
    if (std::ranges::count(fonts, this))
        return;
    fonts.push_back(this);
    // Depth first, so a fallback's own fallbacks come before the next one in this list.
    for (const Handle<Font>& fallback : m_fallbacks) {
        if (fallback)
            fallback->Gather(fonts);
    }
}

} // namespace Engine::UI
