/*
 * Seals bytes under a password with AES-256-GCM, opens them again, and separately packs a folder
 * into a ZIP held in memory. A container is the magic text, the salt, the iteration count in four
 * bytes, the nonce, the ciphertext and the tag; seal() writes them in that order and open() cuts
 * them out by the same lengths. The key is derived from the password with the stored salt and
 * count, so the password is all a reader has to supply. In the streaming seal(), false means that
 * a device failed to read or write, while an ArchiveError covers the password, the count and the
 * cryptography.
 */
#include "Foundation/EncryptedArchive.h"

#include "Foundation/Localization.h"
#include "Foundation/Try.h"
#include "Foundation/ZipWriter.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <limits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace tavolin::EncryptedArchive {

namespace {

// In bytes, as AES-256 requires; it goes with the cipher named in seal() and decrypt().
constexpr int keyLength = 32;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The owning pointer frees the context on each early return of its users. Creation can fail, so
// they test it for null first.
CipherContext newCipherContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// data() detaches a shared array before handing out the pointer, so writing through it leaves
// other copies untouched.
unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}
const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

Result<QByteArray> randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    if (RAND_bytes(bytes(out), count) != 1) return std::unexpected(ArchiveError::cryptographyFailed);
    return out;
}

// Most significant byte first, whatever the machine: 600000 is 0x000927C0 and is written as 00 09
// 27 C0.
void appendBigEndian(QByteArray& out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

quint32 readBigEndian(const QByteArray& data, qsizetype offset)
{
    quint32 value = 0;
    // The cast to quint8 matters where char is signed: a byte such as C0 would otherwise turn
    // negative and set all the higher bits. The caller makes sure that four bytes exist at the
    // offset.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(data.at(offset + i));
    return value;
}

// The tag is taken by value because OpenSSL wants a writable pointer even to set it.
Result<QByteArray> decrypt(
    const QByteArray& key, const QByteArray& nonce, const QByteArray& ciphertext, QByteArray tag)
{
    const CipherContext context = newCipherContext();
    QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
    int length = 0;
    int finalLength = 0;
    // The order is fixed: first the cipher, then the nonce length, and only then the key and
    // nonce, which are read according to that length.
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceLength, nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::unexpected(ArchiveError::cryptographyFailed);
    // The tag is compared in the final call, so the plaintext may not leave this function before
    // that call succeeds. GCM cannot tell a wrong key from altered bytes, hence one error for
    // both.
    if (EVP_DecryptUpdate(context.get(), bytes(plaintext), &length, bytes(ciphertext), int(ciphertext.size()))
            != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagLength, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(context.get(), bytes(plaintext) + length, &finalLength) != 1)
        return std::unexpected(ArchiveError::wrongPassword);
    return plaintext;
}

// The permission bits that unzip restores: owner, group and others.
int unixMode(const QFileInfo& info)
{
    const QFile::Permissions permissions = info.permissions();
    int mode = 0;
    const std::pair<QFile::Permission, int> bits[] = {
        {QFile::ReadOwner, 0400},
        {QFile::WriteOwner, 0200},
        {QFile::ExeOwner, 0100},
        {QFile::ReadGroup, 040},
        {QFile::WriteGroup, 020},
        {QFile::ExeGroup, 010},
        {QFile::ReadOther, 04},
        {QFile::WriteOther, 02},
        {QFile::ExeOther, 01},
    };
    // A file its owner can read and write and others can only read gives 0400, 0200, 040 and 04,
    // together 0644.
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission)) mode |= bit;
    }
    return mode;
}

} // namespace

QString message(ArchiveError error)
{
    switch (error) {
    case ArchiveError::notAnArchive:
        return L("Ce fichier n'est pas un export chiffré de Tavolin.");
    case ArchiveError::wrongPassword:
        return L("Mot de passe incorrect (ou fichier abîmé).");
    case ArchiveError::zipFailed:
        return L("Impossible de compresser l'export.");
    case ArchiveError::passwordTooShort:
        return L("Le mot de passe doit compter au moins %1 caractères.").arg(minimumPasswordLength);
    case ArchiveError::cryptographyFailed:
        return L("Le chiffrement n'est pas disponible sur cet ordinateur : rien n'a été écrit.");
    case ArchiveError::iterationsOutOfRange:
        return L("Le nombre d'itérations du chiffrement est hors limites : rien n'a été écrit.");
    case ArchiveError::folderUnreadable:
        return L("Impossible de lire le dossier à compresser (introuvable ou illisible).");
    }
    return {};
}

const QByteArray& magic()
{
    static const QByteArray bytes = QByteArrayLiteral("TAVOLIN-CHIFFRE-1");
    return bytes;
}

// Counts characters as a reader sees them: an e followed by a combining accent is one, although it
// takes two code units. An empty text gives 0.
int perceivedLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

Result<QByteArray> deriveKey(const QString& password, const QByteArray& salt, quint32 rounds)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(keyLength, Qt::Uninitialized);
    // OpenSSL takes the count as an int, so a larger one is refused before the cast could make it
    // negative.
    if (rounds == 0 || rounds > quint32(std::numeric_limits<int>::max())
        || PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()), bytes(salt), int(salt.size()), int(rounds),
               EVP_sha256(), keyLength, bytes(key))
            != 1)
        return std::unexpected(ArchiveError::cryptographyFailed);
    return key;
}

Result<QByteArray> seal(const QByteArray& plaintext, const QString& password, quint32 iterations)
{
    QBuffer input;
    input.setData(plaintext);
    QByteArray container;
    // Reserved at the full final size, so the buffer need not grow while it is being written.
    container.reserve(headerLength + nonceLength + plaintext.size() + tagLength);
    QBuffer output(&container);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return std::unexpected(ArchiveError::cryptographyFailed);
    const auto written = seal(input, output, password, iterations);
    if (!written) return std::unexpected(written.error());
    if (!*written) return std::unexpected(ArchiveError::cryptographyFailed); // memory refuses nothing
    output.close();
    return container;
}

Result<bool> seal(QIODevice& plaintext, QIODevice& container, const QString& password, quint32 iterations)
{
    if (perceivedLength(password) < minimumPasswordLength)
        return std::unexpected(ArchiveError::passwordTooShort);
    // open() applies the same limits to the count it reads, so a count accepted here is also
    // accepted there.
    if (iterations == 0 || iterations > maximumIterations)
        return std::unexpected(ArchiveError::iterationsOutOfRange);
    QByteArray salt;
    TRY_ASSIGN(salt, randomBytes(saltLength));
    QByteArray key;
    TRY_ASSIGN(key, deriveKey(password, salt, iterations));
    QByteArray nonce;
    // A new nonce for each container: GCM loses its protection when a key and nonce pair is used
    // twice.
    TRY_ASSIGN(nonce, randomBytes(nonceLength));
    const CipherContext context = newCipherContext();
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceLength, nullptr) != 1
        || EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::unexpected(ArchiveError::cryptographyFailed);
    QByteArray head = magic() + salt;
    appendBigEndian(head, iterations);
    head.append(nonce);
    // From here on the container device holds bytes, so after false or a later error the caller is
    // left with an incomplete container to discard.
    if (container.write(head) != head.size()) return false;
    // GCM's ciphertext is as long as its plaintext, piece for piece: the same bytes as the whole at once.
    constexpr qsizetype pieceSize = 1024 * 1024;
    QByteArray piece(pieceSize, Qt::Uninitialized);
    QByteArray ciphertext(pieceSize, Qt::Uninitialized);
    // The number of bytes read may be below the piece size, and only that many are encrypted. 2.5
    // MiB read in full pieces gives 1 MiB twice, then 512 KiB, then 0, which ends the loop.
    for (;;) {
        const qint64 read = plaintext.read(piece.data(), pieceSize);
        if (read < 0) return false;
        if (read == 0) break;
        int length = 0;
        if (EVP_EncryptUpdate(context.get(), bytes(ciphertext), &length, bytes(piece), int(read)) != 1)
            return std::unexpected(ArchiveError::cryptographyFailed);
        if (container.write(ciphertext.constData(), length) != length) return false;
    }
    int finalLength = 0;
    QByteArray tag(tagLength, Qt::Uninitialized);
    // The tag exists only once the final call has been made, and it has to be the last thing
    // written because open() takes it from the end.
    if (EVP_EncryptFinal_ex(context.get(), bytes(ciphertext), &finalLength) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagLength, bytes(tag)) != 1)
        return std::unexpected(ArchiveError::cryptographyFailed);
    return container.write(ciphertext.constData(), finalLength) == finalLength
        && container.write(tag) == tagLength;
}

Result<QByteArray> open(const QByteArray& container, const QString& password)
{
    // The length test also protects the fixed offsets read below. The box starts at headerLength,
    // which must therefore equal the magic, the salt and the four count bytes together.
    if (container.size() <= headerLength || !container.startsWith(magic()))
        return std::unexpected(ArchiveError::notAnArchive);
    const QByteArray salt = container.mid(magic().size(), saltLength);
    const quint32 iterations = readBigEndian(container, magic().size() + saltLength);
    // Checked before the derivation, whose running time grows with the count: a damaged header
    // could otherwise keep it busy for very long.
    if (iterations == 0 || iterations > maximumIterations) return std::unexpected(ArchiveError::notAnArchive);
    // A box too short for its nonce and tag cannot open with any key: no need to derive one.
    const qsizetype boxLength = container.size() - headerLength;
    if (boxLength < nonceLength + tagLength) return std::unexpected(ArchiveError::wrongPassword);
    QByteArray key;
    TRY_ASSIGN(key, deriveKey(password, salt, iterations));
    const QByteArray nonce = container.mid(headerLength, nonceLength);
    const QByteArray ciphertext
        = container.mid(headerLength + nonceLength, boxLength - nonceLength - tagLength);
    const QByteArray tag = container.right(tagLength);
    return decrypt(key, nonce, ciphertext, tag);
}

Result<QByteArray> zip(const QString& folder)
{
    const QFileInfo root(folder);
    if (!root.exists() || !root.isDir() || !root.isReadable())
        return std::unexpected(ArchiveError::folderUnreadable);
    const QDir rootDir(root.absoluteFilePath());
    // Entries sit under the folder's own name, so notes.txt in a folder called export becomes
    // export/notes.txt. A file system root has no name and gets no prefix.
    const QString prefix = rootDir.dirName().isEmpty() ? QString() : rootDir.dirName() + u'/';

    // Sorted paths make the archive's layout independent of the directory's own order.
    QStringList paths;
    QDirIterator walk(rootDir.absolutePath(),
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    // Sorting also puts a folder ahead of its contents, since its path is the beginning of theirs.
    paths.sort();

    ZipWriter writer;
    if (!prefix.isEmpty() && !writer.addFolder(prefix, root.lastModified()))
        return std::unexpected(ArchiveError::zipFailed);
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(path);
        // Tested first because isDir() and isFile() answer for the target of a link. Links are
        // left out, so nothing outside the folder comes in through one.
        if (info.isSymLink()) continue;
        const QString name = prefix + rootDir.relativeFilePath(path);
        const int mode = unixMode(info);
        if (info.isDir()) {
            // The walk passes silently over a folder it cannot enter: refuse rather than leave it out.
            if (!info.isReadable() || !info.isExecutable())
                return std::unexpected(ArchiveError::folderUnreadable);
            if (!writer.addFolder(name, info.lastModified(), mode))
                return std::unexpected(ArchiveError::zipFailed);
            continue;
        }
        if (!info.isFile()) continue; // sockets, pipes and devices have no content to keep
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::unexpected(ArchiveError::folderUnreadable);
        const QByteArray content = file.readAll();
        // readAll() returns what it could get even when reading breaks off, so the error is
        // checked afterwards to avoid archiving a truncated file.
        if (file.error() != QFileDevice::NoError) return std::unexpected(ArchiveError::folderUnreadable);
        if (!writer.addFile(name, content, info.lastModified(), mode))
            return std::unexpected(ArchiveError::zipFailed);
    }
    const QByteArray archive = writer.finish();
    if (archive.isEmpty()) return std::unexpected(ArchiveError::zipFailed);
    return archive;
}

} // namespace tavolin::EncryptedArchive
