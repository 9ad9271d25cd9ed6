#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Base {

enum class HashKind { Md5, Sha256 };

/// A digest of bytes that arrive in pieces.
class Hash {
public:
    explicit Hash(HashKind kind);

    void Add(std::string_view bytes);

    /// The raw digest of all that was added. The object then starts afresh.
    std::string Finish();
    /// The same in lower-case hexadecimal digits.
    std::string FinishHex();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

/// Digests in lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// Reads the file in blocks. Throws IoError with the path and the reason.
std::string Md5HexOfFile(const std::filesystem::path& path);

/// Whether the text is 32 hexadecimal digits, in either letter case.
bool IsMd5Hex(std::string_view text);

} // namespace Base
