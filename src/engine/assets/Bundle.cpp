/*
 * Serves assets out of ZIP archives and keeps a list of the open bundles. The asynchronous calls
 * split in two: a worker touches just the archive and leaves its result or failure in a shared
 * Outcome, then the completion creates assets, reports and logs. Assets given back wait in
 * m_givenBack until UnloadGivenBack finds no handles but the bundle's own. OnDestroy takes the
 * bundle off the list and lets go of its assets without destroying them.
 */
#include "engine/assets/Bundle.h"

#include "base/Log.h"
#include "base/NeverDestroyed.h"
#include "base/io/Zip.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace Engine {
namespace {

struct State {
    std::vector<Bundle*> open;
    std::mutex mutex;
    Bundle::DamageListener listener;
    Bundle::MissingListener missingListener;
};

/// What a worker met, for the main thread to report.
template <class T>
struct Outcome {
    T value;
    std::optional<IoError> failure;
};

} // namespace

void Bundle::SetDamageListener(DamageListener listener) {
    State& state = NeverDestroyed<State>();
    const std::lock_guard lock(state.mutex);
    state.listener = std::move(listener);
}

void Bundle::SetMissingListener(MissingListener listener) {
    NeverDestroyed<State>().missingListener = std::move(listener);
}

void Bundle::ReportMissing(std::string_view path) {
    if (const MissingListener& listener = NeverDestroyed<State>().missingListener)
        listener(path);
}

void Bundle::Failed(const std::filesystem::path& file, const IoError& failure) {
    ReportDamage(file);
    Log::Error(failure.what());
}

void Bundle::ReportDamage(const std::filesystem::path& file) {
    State& state = NeverDestroyed<State>();
    // Reads on workers may report at any time, hence the lock. It is held during the call, so a
    // listener must not call SetDamageListener.
    const std::lock_guard lock(state.mutex);
    if (state.listener)
        state.listener(file);
}

Handle<Bundle> Bundle::Open(const std::filesystem::path& file, std::uint64_t offset) {
    try {
        return Create<Bundle>(file, std::make_shared<ZipReader>(file, offset));
    } catch (const IoError& error) {
        ReportDamage(file);
        Log::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<Operation> Bundle::OpenAsync(std::filesystem::path file, std::uint64_t offset) {
    const auto opened = std::make_shared<Outcome<std::shared_ptr<ZipReader>>>();
    return Operation::Start(
        [=] {
            try {
                opened->value = std::make_shared<ZipReader>(file, offset);
            } catch (const IoError& error) {
                opened->failure = error;
            }
        },
        [=]() -> Handle<Bundle> {
            if (!opened->failure)
                return Create<Bundle>(file, std::move(opened->value));
            Failed(file, *opened->failure);
            return nullptr;
        });
}

std::vector<Handle<Bundle>> Bundle::AllOpen() {
    const auto& open = NeverDestroyed<State>().open;
    return {open.begin(), open.end()};
}

Bundle::Bundle(const std::filesystem::path& file, std::shared_ptr<const ZipReader> archive)
    : m_file(file), m_archive(std::move(archive)) {
    SetName(file.filename());
    for (const std::string& name : m_archive->Names()) {
        // Of names that differ in case alone, the first in the archive wins: "A.png" followed by
        // "a.PNG" leaves one name, "a.png", which reads the former.
        if (m_entries.emplace(ToLower(name), name).second)
            m_names.push_back(ToLower(name));
    }
    // A plain pointer, which holds no handle and so does not keep the bundle alive; OnDestroy has
    // to remove it.
    NeverDestroyed<State>().open.push_back(this);
}

std::string Bundle::Read(std::string_view path) const {
    const auto entry = Locate(path);
    if (!entry)
        throw IoError(Format("the bundle {0} does not hold {1}", Name(), path));
    try {
        return m_archive->Read(*entry);
    } catch (const IoError&) {
        ReportDamage(m_file);
        throw;
    }
}

std::shared_ptr<Operation> Bundle::LoadAsync(std::string path, const std::type_info& type) {
    const auto read = std::make_shared<Outcome<std::optional<std::string>>>();
    std::function<void()> background;
    // For an unknown name nothing is read, and Import later comes back empty because its own
    // lookup fails too.
    if (const auto entry = Locate(WithoutFragment(path))) {
        // The worker shares the archive, so closing the bundle during the read does not pull it
        // away.
        background = [read, entry, archive = m_archive] {
            try {
                read->value = archive->Read(*entry);
            } catch (const IoError& error) {
                read->failure = error;
            }
        };
    }
    return Operation::Start(
        std::move(background),
        [read, path, &type, file = m_file, self = Handle<Bundle>(this)]() -> Handle<Asset> {
            if (read->failure) {
                Failed(file, *read->failure);
                return nullptr;
            }
            // The handle is empty if the bundle was destroyed in the meantime.
            return self ? self->Import(path, type, std::move(read->value)) : nullptr;
        });
}

void Bundle::Unload(bool destroyLoadedAssets) {
    if (destroyLoadedAssets) {
        for (const Handle<Asset>& asset : TakeLoaded())
            DestroyImmediate(asset);
    }
    DestroyImmediate(this);
}

void Bundle::UnloadWhenUnused(Handle<Asset> asset) {
    // A second handle to the same asset in this list would raise its count above what
    // UnloadGivenBack allows, and the asset would never go.
    if (asset && std::ranges::find(m_givenBack, asset) == m_givenBack.end())
        m_givenBack.push_back(std::move(asset));
}

void Bundle::UnloadGivenBack() {
    for (Bundle* bundle : NeverDestroyed<State>().open) {
        std::erase_if(bundle->m_givenBack, [bundle](const Handle<Asset>& asset) {
            if (!asset)
                return true;
            // The bundle's own handles: this list's, and the one that it loads by.
            if (asset->HandleCount() > 1 + long(bundle->Keeps(*asset)))
                return false;
            DestroyImmediate(asset);
            return true;
        });
    }
}

std::optional<std::string> Bundle::Locate(std::string_view path) const {
    const auto found = m_entries.find(ToLower(path));
    return found == m_entries.end() ? std::nullopt : std::optional(found->second);
}

void Bundle::OnDestroy() {
    std::erase(NeverDestroyed<State>().open, this);
    m_givenBack.clear();
    // The returned handles are dropped at once, so assets that nobody else holds go at the end of
    // a frame.
    TakeLoaded();
    // The object outlives this call until its destructor runs. Without entries Locate finds
    // nothing, so Read throws IoError before it could reach the archive that is released next.
    m_entries.clear();
    m_archive.reset();
}

} // namespace Engine
