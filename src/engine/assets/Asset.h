#pragma once

#include "engine/scene/Handle.h"

namespace Engine {

/// An engine object outside any scene: a texture, a mesh, a clip. It lives until it is destroyed, alone or
/// with the bundle that it came from, or until the end of a frame at which no handle refers to it any more.
class Asset : public Object {
public:
    const std::string& Name() const final { return m_name; }
    void SetName(std::string name) final { m_name = std::move(name); }

    /// The one way to make an asset.
    template <std::derived_from<Asset> T, class... Args>
    static Handle<T> Create(Args&&... args) {
        return static_cast<T&>(Keep(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    static std::size_t LiveCount();

    /// The frame's step, and the shutdown's.
    static void DestroyUnreferenced();
    static void DestroyAll();

protected:
    /// Called at the destruction itself; the destructor follows at the end of the frame.
    virtual void OnDestroy() {}

private:
    static Asset& Keep(std::unique_ptr<Asset> asset);
    void TearDown() final;

    std::string m_name;
    std::size_t m_slot = 0;
    bool m_dying = false;
};

} // namespace Engine
