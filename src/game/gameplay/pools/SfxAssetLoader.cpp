/*
 * Borrows an effect from the pool on enabling, sets it under this object and hands it back on
 * disabling, with m_borrowedPath as the record of the loan.
 */
#include "game/gameplay/pools/SfxAssetLoader.h"

#include "base/text/Format.h"
#include "engine/scene/types/RegisterType.h"
#include "game/gameplay/pools/SfxAssetPool.h"

namespace Game {
namespace {

const RegisterType<SfxAssetLoader, Behaviour> registered("SfxAssetLoader");

} // namespace

void SfxAssetLoader::Describe(TypeBuilder<SfxAssetLoader>& type) {
    type.Field<&SfxAssetLoader::SfxName>("SfxName")
        .Field<&SfxAssetLoader::cache>("cache")
        .Field<&SfxAssetLoader::localPos>("localPos")
        .Field<&SfxAssetLoader::localEulerAngles>("localEulerAngles")
        .Field<&SfxAssetLoader::localScale>("localScale");
}

void SfxAssetLoader::OnEnable() {
    const std::string path = Format(RootPath, SfxName);
    sfxNode = SfxAssetPool::Instance().TryGet(path);
    if (!sfxNode)
        return;
    // Kept from the borrowing, since SfxName may change meanwhile and the effect must go back
    // under its own path.
    m_borrowedPath = path;
    Transform& effect = sfxNode->GetTransform();
    effect.SetParent(GetTransform());
    effect.SetLocalPosition(localPos);
    effect.SetLocalEulerAngles(localEulerAngles);
    effect.SetLocalScale(localScale);
}

void SfxAssetLoader::OnDisable() {
    // The exchange ends the loan, so a second call hands back nothing.
    if (!m_borrowedPath.empty())
        SfxAssetPool::Instance().TrySet(std::exchange(m_borrowedPath, {}), sfxNode, !cache);
}

} // namespace Game
