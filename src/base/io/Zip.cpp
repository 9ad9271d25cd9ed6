/*
 * Reads and makes ZIP archives with libzip. Each ZipReader owns an Archive, which holds the
 * library's handle, the bytes of an archive in memory and the file names, listed once at opening.
 * Size and Read use the handle under the mutex; Names needs no lock, since the list does not
 * change after construction. MakeZip adds its entries to an archive over a memory source, which
 * receives the output at zip_close and is then read back.
 */
#include "base/io/Zip.h"

#include "base/ScopeExit.h"
#include "base/text/Format.h"

#include <zip.h>

#include <ctime>
#include <mutex>

namespace Base {
namespace {

constexpr zip_uint64_t kLargestEntry = 1 << 30;

// Holds the error text that zip_error_strerror returns, so it must live until the exception's
// message is built. A copy would free the same text twice.
struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ZipError(const ZipError&) = delete;
    ~ZipError() { zip_error_fini(this); }
};

using ZipPointer = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Archives store local time, so a fixed local date gives the same bytes in every time zone.
std::time_t FixedTimestamp() {
    // tm_year counts from 1900 and the month left out is 0, so this is noon on 1 January 2000; -1
    // lets mktime work out whether summer time applies.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

void AddEntry(zip_t* zip, const ZipEntry& entry) {
    // The final 0 leaves ownership with the caller. The bytes are not copied, so the entries must
    // stay alive until zip_close has run.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // zip_file_add takes the source over only when it succeeds.
        zip_source_free(source);
        throw IoError(Format("cannot archive {0}: {1}", entry.name, zip_strerror(zip)));
    }
    zip_file_set_mtime(zip, index, FixedTimestamp(), 0);
    zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 6);
}

} // namespace

struct ZipReader::Archive {
    void Open(zip_source_t* source, ZipError& error) {
        zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
        if (!zip) {
            // The source still belongs to us after a failed open; if it was never made, this does
            // nothing.
            zip_source_free(source);
            throw IoError(Format("cannot open {0}: {1}", name, zip_error_strerror(&error)));
        }
        for (zip_int64_t i = 0, count = zip_get_num_entries(zip.get(), 0); i < count; ++i) {
            const char* entry = zip_get_name(zip.get(), i, 0);
            // A trailing slash marks a folder.
            if (entry && !std::string_view(entry).ends_with('/'))
                names.emplace_back(entry);
        }
    }

    std::string name;
    std::string bytes;
    // Declared after bytes and so destroyed before them, because the handle may read from them.
    // Discarding suits a reader, which has nothing to write back.
    ZipPointer zip{nullptr, zip_discard};
    std::vector<std::string> names;
    std::mutex mutex;
};

ZipReader::ZipReader(const std::filesystem::path& file, std::uint64_t offset) : m_archive(new Archive{file}) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    // This also keeps the subtraction below from wrapping: an offset equal to the size leaves no
    // bytes and is refused.
    if (failure || size <= offset)
        throw IoError(
            Format("cannot open {0}: {1}", file.string(), failure ? failure.message() : "too short"));
    ZipError error;
    m_archive->Open(zip_source_file_create(file.c_str(), offset, zip_int64_t(size - offset), &error), error);
}

ZipReader::ZipReader(std::string name, std::string bytes)
    : m_archive(new Archive{std::move(name), std::move(bytes)}) {
    if (m_archive->bytes.empty())
        throw IoError(Format("cannot open {0}: too short", m_archive->name));
    ZipError error;
    // The source points into the Archive's own string, not a copy, so that string must not change
    // while the archive is open.
    m_archive->Open(zip_source_buffer_create(m_archive->bytes.data(), m_archive->bytes.size(), 0, &error),
                    error);
}

ZipReader::~ZipReader() = default;

const std::vector<std::string>& ZipReader::Names() const {
    return m_archive->names;
}

std::uint64_t ZipReader::Size(const std::string& name) const {
    // A libzip handle must not be used by two threads at once.
    const std::lock_guard lock(m_archive->mutex);
    zip_stat_t stat;
    if (zip_stat(m_archive->zip.get(), name.c_str(), 0, &stat) != 0)
        throw IoError(Format("{0} does not hold {1}", m_archive->name, name));
    return stat.size;
}

std::string ZipReader::Read(const std::string& name) const {
    const auto failure = [&](std::string_view reason) {
        return IoError(Format("cannot read {0} in {1}: {2}", name, m_archive->name, reason));
    };
    const std::lock_guard lock(m_archive->mutex);
    zip_t* zip = m_archive->zip.get();
    zip_stat_t stat;
    zip_file_t* file =
        zip_stat(zip, name.c_str(), 0, &stat) == 0 ? zip_fopen_index(zip, stat.index, 0) : nullptr;
    if (!file)
        throw failure(zip_strerror(zip));
    // Declared after the lock, so the entry is closed while the mutex is still held.
    const ScopeExit closeFile([&] { zip_fclose(file); });
    if (stat.size > kLargestEntry)
        throw failure("the entry is too large");

    // The checksum is tested only by the read that meets the end.
    std::string bytes;
    char buffer[64 * 1024];
    // Only 0 ends the loop. A negative count enters the body and throws, which is how a wrong
    // checksum is reported; stopping once stat.size bytes have arrived would miss it.
    while (const zip_int64_t count = zip_fread(file, buffer, sizeof buffer)) {
        if (count < 0)
            throw failure(zip_file_strerror(file));
        // Limits what a false size can cost: an entry that claims 10 bytes but unpacks to more is
        // given up after the read that passes 10.
        if (bytes.append(buffer, count).size() > stat.size)
            throw failure("the entry is longer than it claims");
    }
    return bytes;
}

std::string MakeZip(const std::vector<ZipEntry>& entries) {
    // The library writes nothing for an archive without entries; that is an end record alone.
    if (entries.empty())
        return "PK\5\6" + std::string(18, '\0');

    ZipError error;
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
    const ScopeExit freeOutput([&] { zip_source_free(output); });
    ZipPointer zip(zip_open_from_source(output, ZIP_TRUNCATE, &error), zip_discard);
    if (!zip)
        throw IoError(Format("cannot make an archive: {0}", zip_error_strerror(&error)));
    // The archive took over our reference when it opened. This adds one for freeOutput, so that
    // the source outlives zip_close and can be read below.
    zip_source_keep(output);
    for (const ZipEntry& entry : entries)
        AddEntry(zip.get(), entry);
    if (zip_close(zip.get()) != 0)
        throw IoError(Format("cannot make an archive: {0}", zip_strerror(zip.get())));
    // A successful zip_close has freed the handle, and zip_discard would free it again. After a
    // failure the pointer still owns it.
    static_cast<void>(zip.release());

    zip_stat_t stat;
    zip_source_stat(output, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(output);
    zip_source_read(output, bytes.data(), bytes.size());
    zip_source_close(output);
    return bytes;
}

} // namespace Base
