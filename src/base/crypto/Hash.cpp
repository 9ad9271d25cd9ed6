#include "base/crypto/Hash.h"

#include "base/Error.h"
#include "base/crypto/FileHash.h"
#include "base/text/Strings.h"

#include <openssl/evp.h>

namespace Base {
namespace {

void Check(bool succeeded) {
    if (!succeeded)
        throw Error("the digest cannot be computed");
}

std::string HexOfBytes(HashKind kind, std::string_view bytes) {
    Hash hash(kind);
    hash.Add(bytes);
    return hash.FinishHex();
}

} // namespace

Hash::Hash(HashKind kind) : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    const EVP_MD* algorithm = kind == HashKind::Md5 ? EVP_md5() : EVP_sha256();
    Check(m_context && EVP_DigestInit_ex2(m_context.get(), algorithm, nullptr));
}

void Hash::Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()));
}

std::string Hash::Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    Check(EVP_DigestFinal_ex(m_context.get(), digest, &length));
    Check(EVP_DigestInit_ex2(m_context.get(), nullptr, nullptr));
    return {digest, digest + length};
}

std::string Hash::FinishHex() {
    return ToHex(Finish());
}

std::string Md5Hex(std::string_view bytes) {
    return HexOfBytes(HashKind::Md5, bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return HexOfBytes(HashKind::Sha256, bytes);
}

std::string Md5HexOfFile(const std::filesystem::path& path) {
    return *FileHash(HashKind::Md5, path).Advance(std::numeric_limits<std::int64_t>::max());
}

bool IsMd5Hex(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

} // namespace Base
