#pragma once

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/graphics/resources/WritableMeshData.h"
#include "engine/scene/routines/ParallelFor.h"
#include "game/render/meshes/Vertex.h"

#include <concepts>

namespace Game::ProceduralMeshes {

/// Writes vertices and triangles into mesh data that it has laid out. Copies share the same buffers, and
/// each index may be written from its own thread.
template <class S>
concept IMeshStreams = std::copyable<S> &&
    requires(S streams, const S& writing, WritableMeshData& data, Bounds bounds, int index, Vertex vertex) {
    streams.Setup(data, bounds, index, index);
    writing.SetVertex(index, vertex);
    writing.SetTriangle(index, index, index, index);
};

/// Describes a mesh and fills one job index's share of it; `Resolution` lies from 1 to `MaxResolution`.
template <class G, class S>
concept IMeshGenerator = IMeshStreams<S> &&
    requires(G generator, const G& reading, int index, const S& streams) {
    { reading.Bounds() } -> std::same_as<Bounds>;
    { reading.VertexCount() } -> std::same_as<int>;
    { reading.IndexCount() } -> std::same_as<int>;
    { reading.JobLength() } -> std::same_as<int>;
    { G::MaxResolution } -> std::convertible_to<int>;
    generator.Resolution = index;
    reading.Execute(index, streams);
};

/// Runs a generator over all its job indexes on the engine's workers, straight into the mesh data.
template <class G, class S>
requires IMeshGenerator<G, S>
struct MeshJob {
    G generator;
    S streams;

    void Execute(int index) const { generator.Execute(index, streams); }

    /// Lays out `meshData` and fills it once `dependency` is complete; apply it to the mesh after that. A
    /// resolution outside what the generator's indices can address is clamped, and logged.
    static JobHandle ScheduleParallel(Mesh& mesh, WritableMeshData& meshData, int resolution,
                                      JobHandle dependency) {
        MeshJob job;
        job.generator.Resolution = Clamped(resolution);
        mesh.SetBounds(job.generator.Bounds());
        job.streams.Setup(meshData, job.generator.Bounds(), job.generator.VertexCount(),
                          job.generator.IndexCount());
        return ParallelFor(
            job.generator.JobLength(), 1, [job](int index) { job.Execute(index); }, std::move(dependency));
    }

private:
    static int Clamped(int resolution) {
        const int clamped = std::clamp(resolution, 1, static_cast<int>(G::MaxResolution));
        if (clamped != resolution)
            Log::Warning(
                Format("A mesh resolution of {0} is out of range; {1} is used", resolution, clamped));
        return clamped;
    }
};

} // namespace Game::ProceduralMeshes
