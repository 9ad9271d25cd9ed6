#include "engine/graphics/shading/Shader.h"

#include "base/NeverDestroyed.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/resources/BuiltIn.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

constexpr std::string_view kExtension = ".shader";

struct State {
    ShaderGlobals globals;
    /// Not handles, which would keep the shaders loaded.
    std::vector<Shader*> living;
};

Handle<Shader> FindLoaded(std::string_view name) {
    for (Shader* shader : NeverDestroyed<State>().living) {
        if (shader->Source().name == name)
            return shader;
    }
    return nullptr;
}

Handle<Shader> FindInBundles(std::string_view name) {
    for (const Handle<Bundle>& bundle : Bundle::AllOpen()) {
        for (const std::string& path : bundle->AssetNames()) {
            const auto shader = path.ends_with(kExtension) ? bundle->Load<Shader>(path) : nullptr;
            if (shader && shader->Source().name == name)
                return shader;
        }
    }
    return nullptr;
}

Handle<Asset> Import(AssetFile& file) {
    return Asset::Create<Shader>(
        ShaderSource::Parse(file.bytes, [&](std::string_view name) { return file.Read(name); }));
}

const RegisterType<Shader, Asset> registered("Shader");
const RegisterImporter<Shader, Asset> importer({kExtension}, Import);

} // namespace

Shader::Shader(ShaderSource source) : m_source(std::move(source)) {
    SetName(m_source.name);
    NeverDestroyed<State>().living.push_back(this);
}

Handle<Shader> Shader::Find(std::string_view name) {
    for (auto find : {BuiltIn::GetShader, FindLoaded, FindInBundles}) {
        if (Handle<Shader> shader = find(name))
            return shader;
    }
    return Resources::Package().Load<Shader>(std::string("Shaders/").append(name).append(kExtension));
}

ShaderGlobals& Shader::Globals() {
    return NeverDestroyed<State>().globals;
}

void Shader::OnDestroy() {
    std::erase(NeverDestroyed<State>().living, this);
}

int Shader::FindPass(std::string_view tag) const {
    const auto found = std::ranges::find(m_source.passes, tag, &ShaderSource::Pass::tag);
    return found == m_source.passes.end() ? -1 : static_cast<int>(found - m_source.passes.begin());
}

} // namespace Engine
