/*
 * Records drawing as a list of closures that RenderContext::Execute later calls in order.
 * Arguments are captured by value and handles are resolved only when a command runs, so a buffer
 * can outlive the things it names and sees them as they are at that time. Running leaves the list
 * in place, ready to be run again.
 */
#include "engine/graphics/pipeline/CommandBuffer.h"

#include "engine/graphics/components/Renderer.h"
#include "engine/graphics/resources/Mesh.h"

namespace Engine {

void CommandBuffer::SetTarget(Handle<RenderTexture> target) {
    m_commands.push_back([=](RenderContext& context) { context.SetTarget(*target); });
}

void CommandBuffer::SetViewport(Rect pixels) {
    m_commands.push_back([=](RenderContext& context) { context.SetViewport(pixels); });
}

void CommandBuffer::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
    m_commands.push_back([=](RenderContext& context) { context.SetViewProjection(view, projection); });
}

void CommandBuffer::Reset() {
    m_commands.push_back(&RenderContext::Reset);
}

void CommandBuffer::SetGlobal(PropertyId id, PropertyBlock::Property value) {
    // Takes effect when the command runs, and stays in the globals afterwards.
    m_commands.push_back([=](RenderContext&) { Shader::Globals().Set(id, value); });
}

void CommandBuffer::ClearTarget(bool depth, std::optional<Color> color) {
    m_commands.push_back([=](RenderContext& context) { context.Clear(depth, color); });
}

void CommandBuffer::CopyCameraDepth() {
    m_commands.push_back(&RenderContext::CopyCameraDepth);
}

void CommandBuffer::DrawMesh(Handle<Mesh> mesh, const Matrix4x4& objectToWorld, Handle<Material> material,
                             int subMesh, int pass, PropertyBlock properties) {
    m_commands.push_back([=](RenderContext& context) {
        // The call points at the closure's own copy of the properties, which lasts as long as the
        // command.
        context.Draw({.mesh = mesh.Get(),
                      .subMesh = subMesh,
                      .material = material.Get(),
                      .pass = pass,
                      .objectToWorld = objectToWorld,
                      .properties = &properties});
    });
}

void CommandBuffer::DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int pass,
                                 PropertyBlock properties) {
    m_commands.push_back([=](RenderContext& context) {
        std::vector<DrawCall> draws;
        // A context made for a plain render texture has no camera, so nothing is drawn there.
        if (renderer && context.GetCamera())
            renderer->CollectDraws(*context.GetCamera(), draws);
        for (DrawCall& call : draws) {
            // The renderer's own texture has to be read before its material is replaced below.
            if (!call.mainTexture)
                call.mainTexture = call.material->MainTexture().Get();
            call.material = material.Get();
            // With -1, the tag that the renderer gave the call still selects the passes.
            call.pass = pass;
            call.properties = &properties;
            context.Draw(call);
        }
    });
}

void CommandBuffer::Blit(Handle<Texture> source, Handle<Material> material, int pass,
                         PropertyBlock properties) {
    m_commands.push_back([=](RenderContext& context) {
        if (source)
            context.Blit(*source, material.Get(), pass, &properties);
    });
}

} // namespace Engine
