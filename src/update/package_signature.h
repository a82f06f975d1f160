#pragma once
// package_signature.h: the check that a downloaded package is one we published:
// a detached Ed25519 signature over the whole file, made with the project's
// signing key, whose public half is built into the program.

#include <QByteArray>

namespace dorvak::update {

/// The public key packages are signed for (32 raw bytes).
QByteArray builtInPublicKey();

/// Whether `signature` (64 raw bytes) is the Ed25519 signature of `data` under
/// `publicKey` (32 raw bytes). Any malformed key or signature answers false.
bool verifySignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

} // namespace dorvak::update
