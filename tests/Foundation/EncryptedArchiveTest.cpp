/*
 * Tests the password-protected container and the zip archive of a folder, mostly by checking them
 * against outside programs. The container is a fixed header, then ciphertext and a tag; it is
 * opened by the code under test, by Python and from a file that Python made, which fixes the byte
 * layout and the key derivation. The zip tests write a small tree on disk, pack it, unpack it with
 * the system's unzip and compare the two trees byte for byte. Some tests therefore need installed
 * tools, and they fail at once when these are absent. Temporary folders keep the tests apart.
 */
#include "Foundation/EncryptedArchive.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/ZipWriter.h"
#include "Installed.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::EncryptedArchive;

namespace {

// Few rounds keep the tests fast; the count travels in the header, so opening is the same code.
constexpr quint32 fastRounds = 1000;
// Comfortably above the minimum of eight characters, so tests that use it can fail only for the
// reason they are about.
const QString password = QStringLiteral("correct horse battery");

QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The expectation inside is not fatal: if sealing fails, the failure is recorded and the caller
// goes on with an empty container.
QByteArray sealed(const QByteArray& plaintext, quint32 rounds = fastRounds)
{
    auto container = seal(plaintext, password, rounds);
    EXPECT_TRUE(container.has_value());
    return container.value_or(QByteArray());
}

} // namespace

TEST(PasswordContainer, SealsAndOpensWithTheExactLayout)
{
    const QByteArray plaintext = QByteArrayLiteral("Les comptes de l'année, au centime près.");
    const QByteArray container = sealed(plaintext, 600000);
    // Marker, salt, round count, nonce, ciphertext, tag. The salt therefore starts at byte 17, the
    // count at 33, the nonce at 37 and the ciphertext at 49; the offsets used in the tests below
    // all follow from this.
    ASSERT_EQ(container.size(), 17 + 16 + 4 + 12 + plaintext.size() + 16);
    EXPECT_TRUE(container.startsWith("TAVOLIN-CHIFFRE-1"));
    EXPECT_EQ(container.mid(33, 4), fromHex("000927C0")); // 600,000 big-endian
    EXPECT_EQ(open(container, password), plaintext);

    const QByteArray again = sealed(plaintext, 600000);
    // The same password and text must give a different salt and nonce each time. Reusing a nonce
    // under the same key would break AES-GCM.
    EXPECT_NE(again.mid(17, 16), container.mid(17, 16)); // fresh salt
    EXPECT_NE(again.mid(37, 12), container.mid(37, 12)); // fresh nonce
    EXPECT_EQ(open(again, password), plaintext);
}

TEST(PasswordContainer, AnEmptyPlaintextMakesTheSmallestContainer)
{
    const QByteArray container = sealed({});
    // The fixed parts alone: 17 + 16 + 4 + 12 + 16. The ciphertext has the length of the
    // plaintext, without padding.
    EXPECT_EQ(container.size(), 65);
    const auto opened = open(container, password);
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->isEmpty());
}

TEST(PasswordContainer, CountsPasswordLengthInPerceivedCharacters)
{
    struct Case {
        QString password;
        bool accepted;
    };
    // The unit is what a reader sees as one character, not bytes, UTF-16 units or code points.
    // Seven family emoji take 56 UTF-16 units and are still too short, while eight accented
    // letters are enough.
    const Case cases[] = {
        {QStringLiteral("abcdefg"), false},
        {QStringLiteral("abcdefgh"), true},
        {QStringLiteral("éèêëàâîï"), true}, // 8 letters, 16 bytes
        {QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"),
            false}, // 7 letters with combining accents
        {QStringLiteral("😀😀😀😀😀😀😀😀"), true}, // 8 emoji, 16 UTF-16 units
        {QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467").repeated(7), false}, // 7 family emoji
        {QString(), false},
    };
    for (const Case& testCase : cases) {
        const auto container = seal("x", testCase.password, fastRounds);
        EXPECT_EQ(container.has_value(), testCase.accepted) << testCase.password.toStdString();
        if (container)
            EXPECT_EQ(open(*container, testCase.password), QByteArray("x"));
        else
            EXPECT_EQ(container.error(), ArchiveError::passwordTooShort);
    }
}

TEST(PasswordContainer, RefusesWhatIsNotAContainer)
{
    const QByteArray container = sealed("contenu");
    QByteArray wrongMagic = container;
    wrongMagic[0] = 'X';

    // Overwrites bytes 33 to 36 with the count, highest byte first: 10,000,000 becomes 00 98 96
    // 80.
    auto withRounds = [&](quint32 rounds) {
        QByteArray changed = container;
        for (int i = 0; i < 4; ++i)
            changed[33 + i] = char((rounds >> (24 - 8 * i)) & 0xFF);
        return changed;
    };

    EXPECT_EQ(open(wrongMagic, password).error(), ArchiveError::notAnArchive);
    // 37 bytes end exactly where the nonce should begin. With nothing after the header the data is
    // not taken for a container, whereas one byte more counts as a damaged one.
    EXPECT_EQ(open(container.left(37), password).error(), ArchiveError::notAnArchive);
    EXPECT_EQ(open(QByteArray(), password).error(), ArchiveError::notAnArchive);
    // The count comes from the file, so it is checked before use: zero and anything above ten
    // million are refused, which bounds the time an opening can take.
    EXPECT_EQ(open(withRounds(0), password).error(), ArchiveError::notAnArchive);
    EXPECT_EQ(open(withRounds(10'000'001), password).error(), ArchiveError::notAnArchive);
    // The largest count is accepted as far as the key derivation: the tag then fails.
    EXPECT_EQ(open(withRounds(10'000'000).left(60), password).error(), ArchiveError::wrongPassword);
}

TEST(PasswordContainer, NeverSealsWhatCouldNotBeOpenedAgain)
{
    // Sealing applies the same limits as opening, from 1 to 10,000,000 rounds. Otherwise it could
    // produce a container that opening would then refuse.
    EXPECT_EQ(seal("x", password, 0).error(), ArchiveError::iterationsOutOfRange);
    EXPECT_EQ(seal("x", password, 10'000'001).error(), ArchiveError::iterationsOutOfRange);
    // Both arguments are wrong here, and the password is the one reported, so its length is
    // checked first.
    EXPECT_EQ(seal("x", QStringLiteral("court"), 0).error(), ArchiveError::passwordTooShort);
}

TEST(PasswordContainer, AWrongPasswordOrADamagedFileIsAWrongPassword)
{
    const QByteArray container = sealed("contenu secret");
    EXPECT_EQ(open(container, QStringLiteral("not the password")).error(), ArchiveError::wrongPassword);
    // Opening does not apply the minimum length: an empty password is simply wrong, not too short.
    EXPECT_EQ(open(container, QString()).error(), ArchiveError::wrongPassword);

    QByteArray lastByteChanged = container;
    // The last byte belongs to the tag. Flipping a single bit of it must be enough to make
    // authentication fail.
    lastByteChanged[lastByteChanged.size() - 1] = char(lastByteChanged.back() ^ 1);
    EXPECT_EQ(open(lastByteChanged, password).error(), ArchiveError::wrongPassword);

    QByteArray saltChanged = container;
    // Byte 20 lies in the salt, which is not encrypted. Changing it derives another key, so the
    // damage shows up as a wrong password.
    saltChanged[20] = char(saltChanged[20] ^ 0x80);
    EXPECT_EQ(open(saltChanged, password).error(), ArchiveError::wrongPassword);

    // The cuts fall after the first byte of the nonce, one byte past the nonce, and one byte short
    // of the smallest container. Since 64 bytes cannot hold both the header and a full tag, the
    // lengths must be checked before the parts are split.
    for (int size : {38, 50, 64})
        EXPECT_EQ(open(container.left(size), password).error(), ArchiveError::wrongPassword) << size;
}

TEST(PasswordContainer, KeyDerivationMatchesKnownAnswers)
{
    // PBKDF2-HMAC-SHA256 vectors (RFC 7914 section 11, and Python's hashlib for a non-ASCII password).
    EXPECT_EQ(deriveKey(QStringLiteral("passwd"), "salt", 1).value().toHex(),
        "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    EXPECT_EQ(deriveKey(QStringLiteral("Pässwörd-ß"), "0123456789abcdef", 1000).value().toHex(),
        "e367f48f1a850c65305cdec0e9fc0fc8f47aa9f63d3d807021c7bd46dfb5f4d9");
    // Zero rounds have no meaning for the derivation, so it returns an error rather than a key.
    EXPECT_EQ(deriveKey(QStringLiteral("passwd"), "salt", 0).error(), ArchiveError::cryptographyFailed);
}

TEST(PasswordContainer, OpensAContainerMadeByAnotherImplementation)
{
    // Made with Python's hashlib.pbkdf2_hmac and cryptography's AESGCM (salt 00..0F, nonce 64..6F, 1000
    // rounds).
    QFile file(tavolin::testing::fixturePath(QStringLiteral("sealed-by-python.tavolin")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The password mixes accents and an emoji, so opening succeeds only if its text is turned into
    // the same bytes as on the Python side.
    const auto opened = open(file.readAll(), QStringLiteral("Crème brûlée 🍮"));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(QString::fromUtf8(*opened), QStringLiteral("Sauvegarde de démonstration — 1 234,56 €\n"));
}

TEST(PasswordContainer, AnotherImplementationOpensOurContainers)
{
    // The system Python's "cryptography" package: an implementation of PBKDF2 and AES-GCM of its own.
    ASSERT_TRUE(tavolin::testing::installedModule(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"), QStringLiteral("import cryptography.hazmat.primitives.ciphers.aead")},
        "python3-cryptography"));
    QTemporaryDir folder;
    const QByteArray plaintext = QByteArrayLiteral("Grand livre 2025 — état certifié\n");
    const QString passphrase = QStringLiteral("Mot de passe très sûr ✓");
    QFile file(folder.filePath(QStringLiteral("c.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(seal(plaintext, passphrase, 20000).value());
    // Closed before Python starts, so that no bytes remain in the buffer when it reads the file.
    file.close();

    // Rebuilds the container's format independently: UTF-8 password, 32-byte key, big-endian
    // count. The slice from byte 49 keeps the tag at its end, where AESGCM expects it, and None
    // means that no additional data is authenticated.
    const QString script
        = QStringLiteral("import sys, hashlib\n"
                         "from cryptography.hazmat.primitives.ciphers.aead import AESGCM\n"
                         "d = open(sys.argv[1], 'rb').read()\n"
                         "assert d[:17] == b'TAVOLIN-CHIFFRE-1'\n"
                         "key = hashlib.pbkdf2_hmac('sha256', sys.argv[2].encode('utf-8'), d[17:33], "
                         "int.from_bytes(d[33:37], 'big'), 32)\n"
                         "sys.stdout.buffer.write(AESGCM(key).decrypt(d[37:49], d[49:], None))\n");
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file.fileName(), passphrase});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(python.readAllStandardOutput(), plaintext);
}

// Sealed piece by piece from one file into another, the container has the layout of the one sealed whole
// (the whole-buffer open takes it); a device that refuses the container is told, not taken for success.
TEST(PasswordContainer, SealingPieceByPieceMakesTheSameContainer)
{
    QTemporaryDir folder;
    // Nothing at all, a small input, and one of just over two mebibytes whose last 17 bytes leave
    // an incomplete 16-byte cipher block at the end.
    for (const qsizetype size : {qsizetype(0), qsizetype(1000), qsizetype(2 * 1024 * 1024 + 17)}) {
        SCOPED_TRACE(size);
        QByteArray plaintext(size, Qt::Uninitialized);
        // The pattern repeats every 251 bytes, a prime, so a piece lost, repeated or swapped at a
        // power-of-two boundary would not line up with the original.
        for (qsizetype index = 0; index < size; ++index)
            plaintext[index] = char(index * 31 % 251);
        QFile plain(folder.filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly) && plain.write(plaintext) == size);
        plain.close();
        ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
        QFile container(folder.filePath(QStringLiteral("container")));
        ASSERT_TRUE(container.open(QIODevice::WriteOnly));
        // The result has two levels: an error when sealing itself fails, and otherwise a flag
        // telling whether the device took all the bytes.
        const auto written = seal(plain, container, password, fastRounds);
        ASSERT_TRUE(written.has_value());
        EXPECT_TRUE(*written);
        container.close();
        ASSERT_TRUE(container.open(QIODevice::ReadOnly));
        const QByteArray bytes = container.readAll();
        ASSERT_EQ(bytes.size(), 17 + 16 + 4 + 12 + size + 16);
        EXPECT_EQ(bytes.mid(33, 4), fromHex("000003E8")); // 1,000 big-endian
        // Compared inside a truth test, so that a failure does not print megabytes of data.
        EXPECT_TRUE(open(bytes, password) == plaintext);
        container.close();
        plain.close();
    }
    // The file still holds the largest plaintext, left by the last pass of the loop.
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    // On Linux, writes to this device fail as if the disk were full. Without a buffer, the refusal
    // reaches the write call itself instead of waiting for a later flush.
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const auto refused = seal(plain, full, password, fastRounds);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(*refused);
}

TEST(PasswordContainer, EveryRefusalHasItsFrenchMessage)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(message(ArchiveError::notAnArchive),
        QStringLiteral("Ce fichier n'est pas un export chiffré de Tavolin."));
    EXPECT_EQ(
        message(ArchiveError::wrongPassword), QStringLiteral("Mot de passe incorrect (ou fichier abîmé)."));
    EXPECT_EQ(message(ArchiveError::zipFailed), QStringLiteral("Impossible de compresser l'export."));
    EXPECT_EQ(message(ArchiveError::passwordTooShort),
        QStringLiteral("Le mot de passe doit compter au moins 8 caractères."));
    EXPECT_FALSE(message(ArchiveError::cryptographyFailed).isEmpty());
    EXPECT_FALSE(message(ArchiveError::folderUnreadable).isEmpty());

    // The newer binding takes precedence over the French one, which is still in scope.
    AppLanguage::Override english(AppLanguage::english);
    EXPECT_EQ(message(ArchiveError::passwordTooShort),
        QStringLiteral("The password must be at least 8 characters long."));
}

namespace {

// Creates the missing parent folders first. A failed assertion leaves only this helper, not the
// test that called it.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Every file under a folder, by relative path, with its bytes; folders map to an empty marker.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> result;
    const QDir root(folder);
    // Hidden entries are included, so that a file such as .cache is compared too.
    QDirIterator walk(
        folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (QFileInfo(path).isDir()) {
            // The trailing slash and the marker make folders count in a comparison; otherwise a
            // lost empty folder would go unnoticed.
            result.insert(root.relativeFilePath(path) + u'/', "<folder>");
            continue;
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        result.insert(root.relativeFilePath(path), file.readAll());
    }
    return result;
}

// Unpacks the archive with the system's unzip into `output`; its error text on failure.
std::optional<QString> systemUnzip(
    const QString& unzip, const QByteArray& archive, const QTemporaryDir& work, const QString& output)
{
    const QString archivePath = work.filePath(QStringLiteral("archive.zip"));
    writeFile(archivePath, archive);
    QProcess process;
    process.start(unzip, {QStringLiteral("-q"), archivePath, QStringLiteral("-d"), output});
    // A timeout, a program that never started and any non-zero exit all count as failure. The
    // returned text may be empty, so callers must test whether there is a value, not what it says.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return std::nullopt;
}

} // namespace

TEST(ZipOfAFolder, UnpacksWithTheSystemUnzipToTheSameBytes)
{
    ASSERT_TRUE(tavolin::testing::installed("unzip", "unzip"));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("Export comptable"));
    QByteArray noise(300000, Qt::Uninitialized);
    // The fixed seed gives the same noise at every run, and noise does not compress, so the size
    // limit below measures only the text.
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeFile(source + QStringLiteral("/FEC.txt"),
        QByteArray("JournalCode|JournalLib|EcritureNum\n").repeated(2000));
    writeFile(source + QStringLiteral("/Factures/F-2025-0001.pdf"), noise);
    writeFile(source + QStringLiteral("/Factures/Reçus été/ticket n°1 — café.txt"), "Café : 2,40 €");
    writeFile(source + QStringLiteral("/vide.txt"), {});
    writeFile(source + QStringLiteral("/.cache"), "caché");
    QDir().mkpath(source + QStringLiteral("/Dossier vide"));

    const auto archive = zip(source);
    ASSERT_TRUE(archive.has_value());
    EXPECT_TRUE(archive->startsWith(QByteArray::fromHex("504B0304")));
    // The noise takes about 300,000 bytes whatever the method and the repeated line adds 70,000,
    // so staying under 336,000 is possible only if the text shrinks.
    EXPECT_LT(archive->size(), 300000 + 72000 / 2); // the text compresses

    const QString output = work.filePath(QStringLiteral("out"));
    const auto failed = systemUnzip(unzip, *archive, work, output);
    ASSERT_FALSE(failed) << failed->toStdString();

    EXPECT_EQ(contents(output + QStringLiteral("/Export comptable")), contents(source));
    // The archive holds a single top-level folder, named after the source, so unpacking does not
    // scatter files.
    EXPECT_EQ(
        QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Export comptable"});
}

TEST(ZipOfAFolder, NamesLegalOnLinuxUnpackEverywhereUnderSafeNames)
{
    // A backslash is an ordinary character in a Linux file name, and a separator for many unzip programs.
    ASSERT_TRUE(tavolin::testing::installed("unzip", "unzip"));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("Pièces"));
    // The backslash becomes a hyphen, which gives this file the name of the next one. Both must
    // survive under different names.
    writeFile(source + QStringLiteral("/Facture 2025\\03.pdf"), "mars");
    writeFile(source + QStringLiteral("/Facture 2025-03.pdf"), "déjà là");
    writeFile(source + QStringLiteral("/C:notes.txt"), "deux points");
    writeFile(source + QStringLiteral("/ligne\nsuivante.txt"), "saut de ligne");
    writeFile(source + QStringLiteral("/Sous\\dossier/reçu.txt"), "reçu");
    // Two names that only their case tells apart, which a disk ignoring case would take for one.
    writeFile(source + QStringLiteral("/Recu.PDF"), "majuscule");
    writeFile(source + QStringLiteral("/recu.pdf"), "minuscule");
    const auto archive = zip(source);
    ASSERT_TRUE(archive.has_value());

    const QString output = work.filePath(QStringLiteral("out"));
    const auto failed = systemUnzip(unzip, *archive, work, output);
    ASSERT_FALSE(failed) << failed->toStdString();
    const QMap<QString, QByteArray> unpacked = contents(output + QStringLiteral("/Pièces"));
    // Two names that the replacement makes one: the later in the archive's order is numbered.
    EXPECT_EQ(unpacked.value(QStringLiteral("Facture 2025-03.pdf")), QByteArray("déjà là"));
    // The number goes before the extension, so the file keeps its type.
    EXPECT_EQ(unpacked.value(QStringLiteral("Facture 2025-03-2.pdf")), QByteArray("mars"));
    EXPECT_EQ(unpacked.value(QStringLiteral("C-notes.txt")), QByteArray("deux points"));
    EXPECT_EQ(unpacked.value(QStringLiteral("ligne suivante.txt")), QByteArray("saut de ligne"));
    EXPECT_EQ(unpacked.value(QStringLiteral("Sous-dossier/reçu.txt")), QByteArray("reçu"));
    EXPECT_EQ(unpacked.value(QStringLiteral("Recu.PDF")), QByteArray("majuscule"));
    // Names are compared without regard to case: recu.pdf clashes with Recu.PDF and is numbered,
    // although Linux keeps the two apart.
    EXPECT_EQ(unpacked.value(QStringLiteral("recu-2.pdf")), QByteArray("minuscule"));
    // Seven files and the folder Sous-dossier: nothing was overwritten and nothing extra was
    // created.
    EXPECT_EQ(unpacked.size(), 7 + 1) << "and the folder";
}

TEST(ZipOfAFolder, AMissingFolderIsAnInputError)
{
    QTemporaryDir work;
    EXPECT_EQ(zip(work.filePath(QStringLiteral("absent"))).error(), ArchiveError::folderUnreadable);
    writeFile(work.filePath(QStringLiteral("file.txt")), "x");
    // A path that exists but is a plain file gives the same error as an absent one.
    EXPECT_EQ(zip(work.filePath(QStringLiteral("file.txt"))).error(), ArchiveError::folderUnreadable);
}

TEST(ZipOfAFolder, LeavesOutLinksThatCouldReachOutside)
{
    QTemporaryDir work;
    writeFile(work.filePath(QStringLiteral("secret.txt")), "outside");
    const QString source = work.filePath(QStringLiteral("pack"));
    writeFile(source + QStringLiteral("/inside.txt"), "inside");
    ASSERT_TRUE(
        QFile::link(work.filePath(QStringLiteral("secret.txt")), source + QStringLiteral("/link.txt")));
    const auto archive = zip(source);
    ASSERT_TRUE(archive.has_value());
    EXPECT_TRUE(archive->contains("pack/inside.txt"));
    // Entry names are stored uncompressed in a zip, so searching the raw bytes is enough to show
    // that the link has no entry.
    EXPECT_FALSE(archive->contains("link.txt"));
    EXPECT_FALSE(archive->contains("outside"));
}

TEST(ZipEntryNames, NeverEscapeTheFolder)
{
    // A name is judged segment by segment: two dots are refused only as a whole segment, so
    // "..a/b..c" passes while "a/.." does not. Empty segments, a single dot, backslashes, drive
    // letters and absolute paths are refused, but a final slash is allowed because it marks a
    // folder.
    const std::pair<const char*, bool> cases[] = {
        {"a.txt", true},
        {"dossier/a.txt", true},
        {"dossier/", true},
        {"..a/b..c", true},
        {"../a.txt", false},
        {"a/../b", false},
        {"a/..", false},
        {"/etc/passwd", false},
        {"C:/Windows", false},
        {"c:a", false},
        {"a\\b", false},
        {"", false},
        {"a//b", false},
        {"./a", false},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(ZipWriter::isSafeEntryName(QString::fromUtf8(name)), safe) << name;
    ZipWriter writer;
    // The writer applies the rule itself and reports the refusal through its return value, so
    // callers must check it.
    EXPECT_FALSE(writer.addFile(QStringLiteral("../evil"), "x", QDateTime::currentDateTime()));
}
