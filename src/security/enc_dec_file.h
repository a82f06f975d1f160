#pragma once
// enc_dec_file.h: encrypting and decrypting a table file and its memo file
// with a pass phrase.
//
// The encrypted files carry no header, padding or check value: they have the
// size of the plain files, and other installations read them, so the byte
// layout below is fixed. The cipher itself cannot tell a wrong pass phrase;
// callers that decrypt a table ask for the result to be checked instead, and
// get an error rather than a file of garbage.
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
/// .fpt, else .dbt, exists beside it (in any letter case), it follows into the
/// destination's name with that extension, chained to the table file. Both
/// outputs are written to temporary files beside their targets and renamed into
/// place only when all of the data has been written, so a failure leaves
/// existing files as they were. The source may be the destination itself.
///
/// With `checkResult`, a decrypted file must read as a table (a header the
/// engine accepts, and room for the records it counts) and its memo as a memo
/// file; a source that is itself a memo file must give a memo file. Otherwise
/// nothing is written and DbfError(Corrupted) says "wrong pass phrase or damaged
/// file", naming the source that failed.
///
/// Throws dbf::DbfError: Io naming the file that cannot be opened, read, written
/// or replaced; BadArgument for an empty pass phrase, a destination named like
/// its own memo file (.fpt or .dbt), or a destination whose memo file would be
/// the source's table or memo file (orders.dbf to orders.enc would write over
/// orders.fpt).
void EncDecFile(const QString& sSrcFN, const QString& sDstFN, const QString& sInitKey, bool Encrypt,
                bool checkResult = false);

} // namespace dorvak::security
