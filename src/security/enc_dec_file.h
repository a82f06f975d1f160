#pragma once
// enc_dec_file.h: encrypting and decrypting a table file and its .fpt memo file
// with a pass phrase.
//
// The encrypted files carry no header, padding or check value: they have the
// size of the plain files, and other installations read them, so the byte
// layout below is fixed. A wrong pass phrase is not detected; decryption then
// yields a file of garbage of the right size.
//
// Layout: key = SHA-1 of the pass phrase as UTF-16LE code units (20 bytes) plus
// 4 zero bytes, AES-192. IV = AES(key, 16 zero bytes). Whole blocks are chained
// in CBC mode. A final partial block of r bytes is XORed with the first r bytes
// of AES(CV), which then becomes the chaining value. The memo file continues
// the chain the table file left, so it can only be decrypted after its table.
#include <QString>

namespace dorvak::security {

/// Encrypts (`Encrypt` true) or decrypts `sSrcFN` into `sDstFN` with the pass
/// phrase `sInitKey`. When a memo file with the source's name and the extension
/// .fpt exists beside it (in any letter case), it follows into the destination's
/// name with .fpt, chained to the table file. Both outputs are written to
/// temporary files beside their targets and renamed into place only when all of
/// the data has been written, so a failure leaves existing files as they were.
/// The source may be the destination itself. Throws dbf::DbfError: Io naming
/// the file that cannot be opened, read, written or replaced; BadArgument for
/// an empty pass phrase or a destination named .fpt while a memo file must
/// follow it (the memo would replace the table).
void EncDecFile(const QString& sSrcFN, const QString& sDstFN, const QString& sInitKey, bool Encrypt);

} // namespace dorvak::security
