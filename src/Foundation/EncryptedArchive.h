// The password container of backups and encrypted exports, and the zip of a folder that goes into it.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <expected>

namespace tavolin::EncryptedArchive {

enum class ArchiveError {
    notAnArchive,
    wrongPassword,
    zipFailed,
    passwordTooShort,
    cryptographyFailed, // the system's cryptography refused the work (no random bytes, no cipher)
    folderUnreadable, // the folder to zip, or a file in it, cannot be read
    iterationsOutOfRange, // a container that could never be opened again is not made
};
QString message(ArchiveError error);

template <typename T> using Result = std::expected<T, ArchiveError>;

inline constexpr int minimumPasswordLength = 8;
inline constexpr quint32 maximumIterations = 10'000'000;
inline constexpr int saltLength = 16;
inline constexpr int nonceLength = 12;
inline constexpr int tagLength = 16;
inline constexpr int headerLength = 37; // magic, salt, iteration count

// "TAVOLIN-CHIFFRE-1": the first 17 bytes of every container.
const QByteArray& magic();

// The number of user-perceived characters of a text (an accented letter or an emoji counts once).
int perceivedLength(const QString& text);

// PBKDF2-HMAC-SHA256 over the UTF-8 password: the 32-byte AES-256 key.
Result<QByteArray> deriveKey(const QString& password, const QByteArray& salt, quint32 rounds);

// magic | salt | iterations (big-endian u32) | nonce | AES-256-GCM ciphertext | tag
Result<QByteArray> seal(const QByteArray& plaintext, const QString& password, quint32 iterations);
// The same container from `plaintext` read to its end, written into `container` piece by piece, so that
// neither is held whole. False when a device refused (a read, or a write to a full disk).
Result<bool> seal(QIODevice& plaintext, QIODevice& container, const QString& password, quint32 iterations);
Result<QByteArray> open(const QByteArray& container, const QString& password);

// The folder and everything under it as one ZIP archive in memory, its entries under the folder's
// own name. Symbolic links are left out, so that nothing outside the folder is ever packed.
Result<QByteArray> zip(const QString& folder);

} // namespace tavolin::EncryptedArchive
