/*
 * Puts the current language code into a template path and sets the texture found there on the
 * renderer's own material. Creation, language changes and direct calls all go through Load, which
 * keeps the lease of the shown texture until its successor has loaded.
 */
#include "game/ui/localisation/LocalizationMeshRenderer.h"

#include "base/Log.h"
#include "base/text/Strings.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/scene/types/RegisterType.h"
#include "game/ui/localisation/LocalizationSprite.h"

namespace Game {
namespace {

const RegisterType<LocalizationMeshRenderer, Behaviour> registered("LocalizationMeshRenderer");

} // namespace

void LocalizationMeshRenderer::Describe(TypeBuilder<LocalizationMeshRenderer>& type) {
    type.Field<&LocalizationMeshRenderer::meshRender>("meshRender")
        .Field<&LocalizationMeshRenderer::AutoLoad>("AutoLoad")
        .Field<&LocalizationMeshRenderer::TexturePath>("TexturePath");
}

void LocalizationMeshRenderer::Load(std::string texturePath) {
    if (texturePath.empty() || !meshRender || !meshRender->SharedMaterial())
        return;
    const std::string realPath = GetRealAssetPath(texturePath);
    // The resolved path is compared, not the template, so a language change gets through:
    // "a/$CURRENT_LANGUAGE$/b" is "a/KO/b" under "KO" and "a/JA/b" under "JA".
    if (realPath == mRequest.Path())
        return;
    AssetLease lease = AssetLease::Take<Texture2D>(realPath, false);
    if (!lease.Get<Texture2D>())
        return Log::Error("Load sprite failed error is " + (lease.Request() ? lease.Request()->error() : ""));
    // The material gets the new texture before the assignment below gives up the old lease, so it
    // does not point at a released one in between.
    meshRender->OwnMaterial()->SetMainTexture(lease.Get<Texture2D>());
    mRequest = std::move(lease);
    TexturePath = std::move(texturePath);
}

std::string LocalizationMeshRenderer::GetRealAssetPath(const std::string& assetPath) {
    return ReplaceAll(assetPath, LocalizationSprite::kLanguageToken, LocalizationSprite::GetCurrentLangStr());
}

void LocalizationMeshRenderer::OnCreate() {
    LanguageFollower::OnCreate();
    if (!meshRender)
        meshRender = Owner().GetComponent<MeshRenderer>();
    if (AutoLoad)
        Load(TexturePath);
}

void LocalizationMeshRenderer::OnDestroy() {
    mRequest = {};
    LanguageFollower::OnDestroy();
}

} // namespace Game
