// package_signature.cpp: Ed25519 through OpenSSL's one-shot EVP_DigestVerify
// (Ed25519 hashes internally, so no digest is named).
//
// The private key lives outside the repository with whoever builds releases;
// a release is signed with
//   openssl pkeyutl -sign -rawin -inkey key.pem -in dorvak_amd64.deb -out dorvak_amd64.deb.sig
#include "update/package_signature.h"

#include <openssl/evp.h>

#include <memory>

namespace dorvak::update {

namespace {

constexpr int PublicKeySize = 32;
constexpr int SignatureSize = 64;

// The project's release signing key (public half).
constexpr unsigned char ReleaseKey[PublicKeySize] = {
    0x83, 0xad, 0x89, 0x69, 0x4e, 0xd9, 0xeb, 0xb4, 0x18, 0x5a, 0x7e, 0x8f, 0xe6, 0x0e, 0x3d, 0xec,
    0xa8, 0xa3, 0xec, 0xdd, 0xb2, 0x43, 0x81, 0x1f, 0xb1, 0x76, 0x92, 0x6f, 0x29, 0x2d, 0x4b, 0x07,
};

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

QByteArray builtInPublicKey()
{
    return QByteArray(reinterpret_cast<const char*>(ReleaseKey), PublicKeySize);
}

bool verifySignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    if (publicKey.size() != PublicKeySize || signature.size() != SignatureSize)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()), PublicKeySize));
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

} // namespace dorvak::update
