#include "Data/BackupFile.h"

#include "Data/BackupReader.h"
#include "Data/BackupText.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Coding.h"
#include "Foundation/EncryptedArchive.h"
#include "Foundation/HandOver.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/Entity.h"

#include <QBuffer>
#include <QFileDevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTimeZone>
#include <atomic>
#include <bit>
#include <openssl/evp.h>
#include <string>
#include <string_view>
#include <thread>
#include <zlib.h>

namespace tavolin {

QString BackupError::message() const
{
    switch (kind) {
    case notABackup:
        return L("Ce fichier n'est pas une sauvegarde de Tavolin.");
    case damaged:
        return L("Cette sauvegarde est endommagée : le fichier est tronqué ou a changé depuis qu'il a été "
                 "enregistré. Elle n'a pas été lue, rien n'a changé.");
    case newerFormat:
        return L("Cette sauvegarde vient d'une version plus récente de Tavolin : mettez l'app à jour pour la "
                 "restaurer.");
    case passwordRequired:
        return L("Cette sauvegarde est protégée par un mot de passe.");
    case tooLarge:
        return L(
            "Cette sauvegarde dépasse 1 Go une fois décompressée : elle n'a pas été lue, rien n'a changé.");
    case tooManyRecords:
        return L(
            "Cette sauvegarde contient plus de %1 enregistrements : elle n'a pas été lue, rien n'a changé.")
            .arg(BackupFormat::maximumRecords);
    case badValue:
        if (index < 0)
            return L("Cette sauvegarde est illisible : la clé « %1 » manque ou n'a pas le bon type.")
                .arg(key);
        return L("Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 a une valeur "
                 "inattendue pour la clé « %3 ».")
            .arg(array)
            .arg(index + 1)
            .arg(key);
    case badFileName:
        return L("Cette sauvegarde est illisible : dans « %1 », l'enregistrement n° %2 porte sous la clé « "
                 "%3 » un nom de fichier qui n'est pas un simple nom.")
            .arg(array)
            .arg(index + 1)
            .arg(key);
    case newerSchema:
        return L("Cette sauvegarde a été faite par une version plus récente de Tavolin : mettez Tavolin à "
                 "jour d'abord. Rien n'a changé.");
    case unknownKey:
        return L("Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte la "
                 "clé « %3 », que cette version de Tavolin ne connaît pas et perdrait. Rien n'a changé.")
            .arg(array)
            .arg(index + 1)
            .arg(key);
    case duplicateId:
        return L("Cette sauvegarde ne peut pas être restaurée : dans « %1 », les enregistrements n° %2 et "
                 "n° %3 portent le même identifiant. Rien n'a changé.")
            .arg(array)
            .arg(firstIndex + 1)
            .arg(index + 1);
    case beyondComputing: {
        const QLocale& locale = AppLanguage::current().locale();
        return L(
            "Cette sauvegarde ne peut pas être restaurée : dans « %1 », l'enregistrement n° %2 porte sous "
            "la clé « %3 » un montant de plus de %4 ou un taux de plus de %5, au-delà de ce que Tavolin "
            "sait calculer. Rien n'a changé.")
            .arg(array)
            .arg(index + 1)
            .arg(key, formattedEuros(largestAmountCents, locale), percentText(largestRateBP, locale));
    }
    case safetyCopyFailed:
        return L("La copie de sécurité de vos données n'a pas pu être faite (%1) : la restauration n'a pas "
                 "eu lieu et vos données n'ont pas été touchées.")
            .arg(detail);
    case cancelled:
        return L("La sauvegarde a été annulée : aucun fichier n'a été écrit.");
    case archive:
    case store:
        return detail;
    }
    return detail;
}

namespace BackupFormat {

namespace {

const std::array<EntityKind, entityKindCount> order = {
    EntityKind::company,
    EntityKind::client,
    EntityKind::catalogItem,
    EntityKind::document,
    EntityKind::payment,
    EntityKind::expense,
    EntityKind::bankTransaction,
    EntityKind::recurringInvoice,
    EntityKind::recurringExpense,
    EntityKind::brand,
    EntityKind::timeEntry,
    EntityKind::memo,
    EntityKind::taskItem,
    EntityKind::serviceLink,
    EntityKind::infoField,
    EntityKind::contact,
    EntityKind::contactNote,
    EntityKind::attachment,
    EntityKind::fixedAsset,
    EntityKind::bankAccountProfile,
};

// The record keys of each class, made once from the schema.
const std::array<QStringList, entityKindCount>& keyTable()
{
    static const std::array<QStringList, entityKindCount> table = [] {
        std::array<QStringList, entityKindCount> keys;
        for (int kind = 0; kind < entityKindCount; ++kind) {
            for (const PropertyDescription& property : entityClass(EntityKind(kind)).properties)
                keys[kind].append(
                    property.type == ValueType::toOne ? property.name + QStringLiteral("ID") : property.name);
        }
        return keys;
    }();
    return table;
}

} // namespace

namespace Text {

int idIndex(EntityKind kind)
{
    const QList<PropertyDescription>& properties = entityClass(kind).properties;
    for (int index = 0; index < properties.size(); ++index) {
        if (properties[index].name == u"id" && properties[index].type == ValueType::uuid) return index;
    }
    return -1;
}

// "/" written as "\/", as the other writers of this file do; the reader takes either.
void escapeSlashes(QByteArray& json)
{
    const qsizetype slashes = json.count('/');
    if (slashes == 0) return;
    QByteArray escaped;
    escaped.resize(json.size() + slashes);
    char* out = escaped.data();
    for (const char c : std::as_const(json)) {
        if (c == '/') *out++ = '\\';
        *out++ = c;
    }
    json = std::move(escaped);
}

// Bytes as a Base64 string, encoded straight into the text: "/" is its only character to escape.
void appendBase64(QByteArray& out, QByteArrayView bytes)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const qsizetype start = out.size();
    // Room for every character escaped: two bytes each, and the quotes.
    out.resize(start + (bytes.size() + 2) / 3 * 8 + 2);
    char* cursor = out.data() + start;
    auto put = [&cursor](unsigned index) {
        if (index == 63) *cursor++ = '\\';
        *cursor++ = alphabet[index];
    };
    *cursor++ = '"';
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = in + bytes.size();
    for (; end - in >= 3; in += 3) {
        const unsigned triple = unsigned(in[0]) << 16 | unsigned(in[1]) << 8 | in[2];
        put(triple >> 18);
        put(triple >> 12 & 0x3f);
        put(triple >> 6 & 0x3f);
        put(triple & 0x3f);
    }
    if (end - in == 1) {
        put(in[0] >> 2);
        put((in[0] & 0x3) << 4);
        *cursor++ = '=';
        *cursor++ = '=';
    } else if (end - in == 2) {
        const unsigned pair = unsigned(in[0]) << 8 | in[1];
        put(pair >> 10);
        put(pair >> 4 & 0x3f);
        put((pair & 0xf) << 2);
        *cursor++ = '=';
    }
    *cursor++ = '"';
    out.resize(cursor - out.constData());
}

void appendNumber(QByteArray& out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    out.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
}

void appendCoded(QByteArray& out, ValueType type, const QVariant& value)
{
    // The value's own compact JSON; "/" only ever stands inside its strings.
    QByteArray coded = EntityCoding::encode(type, value);
    escapeSlashes(coded);
    out.append(coded);
}

void appendValue(QByteArray& out, const PropertyDescription& property, const QVariant& value)
{
    switch (property.type) {
    case ValueType::text:
        appendString(out, value.toString().toUtf8());
        return;
    case ValueType::integer:
        out.append(QByteArray::number(value.value<qint64>()));
        return;
    case ValueType::boolean:
        out.append(value.toBool() ? "true" : "false");
        return;
    case ValueType::date:
        appendNumber(out, value.value<Instant>().secondsSinceReference);
        return;
    case ValueType::uuid:
    case ValueType::toOne:
        appendString(out, Coding::uuidText(value.value<QUuid>()).toLatin1());
        return;
    case ValueType::data:
        appendBase64(out, value.toByteArray());
        return;
    case ValueType::toMany:
        return;
    default:
        appendCoded(out, property.type, value);
        return;
    }
}

const QByteArray& keyText(EntityKind kind, int propertyIndex)
{
    static const std::array<QList<QByteArray>, entityKindCount> table = [] {
        std::array<QList<QByteArray>, entityKindCount> texts;
        for (int kind = 0; kind < entityKindCount; ++kind) {
            for (const QString& key : keyTable()[kind]) {
                QByteArray text;
                appendString(text, key.toUtf8());
                texts[kind].append(text + ':');
            }
        }
        return texts;
    }();
    return table[int(kind)][propertyIndex];
}

} // namespace Text

namespace {

void appendRecord(QByteArray& out, EntityKind kind, const BackupRecord& record)
{
    const QList<PropertyDescription>& properties = entityClass(kind).properties;
    out.append('{');
    bool first = true;
    for (int index = 0; index < properties.size() && index < record.values.size(); ++index) {
        const std::optional<QVariant>& value = record.values[index];
        if (!value || !value->isValid() || properties[index].type == ValueType::toMany) continue;
        if (!first) out.append(',');
        first = false;
        out.append(Text::keyText(kind, index));
        Text::appendValue(out, properties[index], *value);
    }
    out.append('}');
}

// Raw DEFLATE (RFC 1951): no zlib header, no checksum. The output goes to its device as it is made, through
// a buffer of fixed size: the stream's bytes do not depend on how its output is cut.
struct Deflater {
    z_stream stream{};
    QIODevice* device = nullptr;
    QByteArray buffer{256 * 1024, Qt::Uninitialized};
    bool ok = true;
    bool writeFailed = false; // the device refused bytes (a full disk)

    // The fastest level: receipts and logos do not compress, and the JSON text gains little more.
    Deflater() { ok = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater() { deflateEnd(&stream); }

    void put(QByteArrayView bytes)
    {
        if (!ok || bytes.isEmpty()) return;
        if (device->write(bytes.data(), bytes.size()) != bytes.size()) {
            ok = false;
            writeFailed = true;
        }
    }

    void write(QByteArrayView input, int flush = Z_NO_FLUSH)
    {
        if (!ok) return;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = uInt(input.size());
        int code = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            code = deflate(&stream, flush);
            if (code == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
            put(QByteArrayView(buffer).first(buffer.size() - qsizetype(stream.avail_out)));
            if (!ok) return;
        } while (stream.avail_out == 0 || (flush == Z_FINISH && code != Z_STREAM_END));
    }

    // Base64 of images and scans has no repeats worth searching for: Huffman coding alone gives the same size
    // several times faster.
    void setStrategy(int strategy)
    {
        if (!ok || strategy == current) return;
        write(QByteArrayView(), Z_BLOCK);
        char pending[1024];
        stream.next_out = reinterpret_cast<Bytef*>(pending);
        stream.avail_out = sizeof pending;
        ok = ok && deflateParams(&stream, Z_BEST_SPEED, strategy) == Z_OK;
        put(QByteArrayView(pending, qsizetype(sizeof pending - stream.avail_out)));
        current = strategy;
    }
    int current = Z_DEFAULT_STRATEGY;
};

bool holdsLargeBytes(EntityKind kind, const BackupRecord& record)
{
    const QList<PropertyDescription>& properties = entityClass(kind).properties;
    for (int index = 0; index < properties.size() && index < record.values.size(); ++index) {
        if (properties[index].type == ValueType::data && record.values[index]
            && record.values[index]->toByteArray().size() > Text::largeBytes)
            return true;
    }
    return false;
}

// The content digest: SHA-256 of the JSON text before it, in lowercase hexadecimal, under the last top-level
// key. Readers of older versions skip it as an unknown key; a file without it (an older version's) reads as
// before. The writer hashes the text as it deflates it, in the same pass.
// OpenSSL's, which uses the processor's SHA instructions: several times faster than Qt's own on the
// deflating thread, where it would otherwise set the pace.
class Sha256 {
public:
    Sha256() { EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr); }
    ~Sha256() { EVP_MD_CTX_free(m_context); }
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(QByteArrayView bytes) { EVP_DigestUpdate(m_context, bytes.data(), size_t(bytes.size())); }
    QByteArray result()
    {
        QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
        unsigned int size = 0;
        EVP_DigestFinal_ex(m_context, reinterpret_cast<unsigned char*>(digest.data()), &size);
        digest.truncate(size);
        return digest;
    }
    static QByteArray hash(QByteArrayView bytes)
    {
        Sha256 digest;
        digest.addData(bytes);
        return digest.result();
    }

private:
    EVP_MD_CTX* m_context = EVP_MD_CTX_new();
};
// The key as it stands in the text, and its name.
constexpr std::string_view digestKeyText = "\"contentSHA256\":\"";
constexpr std::string_view digestKey = digestKeyText.substr(1, digestKeyText.size() - 4);

QByteArray digestTail(QByteArrayView hexDigest)
{
    return ",\"" + QByteArray(digestKey.data(), qsizetype(digestKey.size())) + "\":\""
        + hexDigest.toByteArray() + "\"}";
}

enum class DigestCheck { absent, matches, mismatch };

// The inflated text as it comes, piece by piece: every byte hashed but the last ones, which hold the
// digest when the file has one.
class DigestWindow {
public:
    void add(QByteArrayView piece)
    {
        // The key may stand across two pieces: searched again from just before the new piece.
        const qsizetype searchFrom
            = std::max<qsizetype>(0, m_held.size() - qsizetype(digestKeyText.size()) + 1);
        m_held.append(piece);
        if (!m_keySeen)
            m_keySeen = std::string_view(m_held.constData() + searchFrom, size_t(m_held.size() - searchFrom))
                            .find(digestKeyText)
                != std::string_view::npos;
        if (const qsizetype done = m_held.size() - keptBytes(); done > 0) {
            m_digest.addData(QByteArrayView(m_held).first(done));
            m_held.remove(0, done);
        }
    }

    DigestCheck check()
    {
        const qsizetype tailSize = digestTailSize();
        // A file has a digest when its name stands where the writer puts it (its quotes and colon may be
        // the damaged bytes), or when it stands anywhere as a key (damage may have moved it from the end).
        // A damaged name leaves an unknown key that the reader skips: the content is then as written.
        const std::string_view last(m_held.constData(), size_t(m_held.size()));
        if (last.find(digestKey) == std::string_view::npos && !m_keySeen) return DigestCheck::absent;
        if (m_held.size() < tailSize) return DigestCheck::mismatch;
        const QByteArrayView held(m_held);
        const QByteArrayView hex = held.sliced(held.size() - 66, 64);
        if (held.sliced(held.size() - tailSize) != QByteArrayView(digestTail(hex)))
            return DigestCheck::mismatch;
        m_digest.addData(held.first(held.size() - tailSize));
        return QByteArrayView(m_digest.result().toHex()) == hex ? DigestCheck::matches
                                                                : DigestCheck::mismatch;
    }

private:
    static qsizetype digestTailSize()
    {
        static const qsizetype size = digestTail(QByteArray(64, '0')).size();
        return size;
    }
    // The digest's tail and the bytes where its name is looked for.
    static qsizetype keptBytes() { return digestTailSize() + 16; }

    Sha256 m_digest;
    QByteArray m_held; // the last bytes, not hashed yet
    bool m_keySeen = false;
};

// A header that differs from ours by a bit or two is one of our files, damaged there.
bool isDamagedMagic(QByteArrayView bytes)
{
    const QByteArray& expected = magic();
    if (bytes.size() <= expected.size()) return false;
    int differentBits = 0;
    for (qsizetype index = 0; index < expected.size(); ++index)
        differentBits += std::popcount(unsigned(quint8(bytes[index] ^ expected[index])));
    return differentBits <= 2;
}

} // namespace

bool isOptionalArray(EntityKind kind)
{
    return kind == EntityKind::fixedAsset || kind == EntityKind::bankAccountProfile;
}

bool isFileNameKey(EntityKind kind, const QString& name)
{
    if (kind == EntityKind::attachment) return name == u"fileName";
    if (kind == EntityKind::expense) return name == u"attachmentFileName";
    return false;
}

const QByteArray& magic()
{
    static const QByteArray bytes = QByteArrayLiteral("TAVOLIN-SAUVEGARDE-1\n");
    return bytes;
}

const std::array<EntityKind, entityKindCount>& documentOrder()
{
    return order;
}

QString arrayKey(EntityKind kind)
{
    switch (kind) {
    case EntityKind::company:
        return QStringLiteral("companies");
    case EntityKind::client:
        return QStringLiteral("clients");
    case EntityKind::catalogItem:
        return QStringLiteral("catalogItems");
    case EntityKind::document:
        return QStringLiteral("documents");
    case EntityKind::payment:
        return QStringLiteral("payments");
    case EntityKind::expense:
        return QStringLiteral("expenses");
    case EntityKind::bankTransaction:
        return QStringLiteral("bankTransactions");
    case EntityKind::recurringInvoice:
        return QStringLiteral("recurringInvoices");
    case EntityKind::recurringExpense:
        return QStringLiteral("recurringExpenses");
    case EntityKind::brand:
        return QStringLiteral("brands");
    case EntityKind::timeEntry:
        return QStringLiteral("timeEntries");
    case EntityKind::fixedAsset:
        return QStringLiteral("fixedAssets");
    case EntityKind::memo:
        return QStringLiteral("memos");
    case EntityKind::taskItem:
        return QStringLiteral("tasks");
    case EntityKind::serviceLink:
        return QStringLiteral("links");
    case EntityKind::infoField:
        return QStringLiteral("infos");
    case EntityKind::contact:
        return QStringLiteral("contacts");
    case EntityKind::contactNote:
        return QStringLiteral("contactNotes");
    case EntityKind::attachment:
        return QStringLiteral("attachments");
    case EntityKind::bankAccountProfile:
        return QStringLiteral("bankAccounts");
    }
    return {};
}

QString recordKey(EntityKind kind, int propertyIndex)
{
    return keyTable()[int(kind)].value(propertyIndex);
}

QString fileName(const QDateTime& moment)
{
    const QString day = moment.toTimeZone(QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd"));
    return L("Tavolin sauvegarde %1").arg(day) + QStringLiteral(".tavolinbackup");
}

bool isEncrypted(const QByteArray& bytes)
{
    return bytes.startsWith(EncryptedArchive::magic());
}

namespace {

// The text goes to a thread of its own that hashes and deflates it while the next records are written: in
// pieces of about a megabyte, each deflated with the strategy its records need (a piece ends where the
// strategy changes, so that the stream is the one a single thread would make). At most a few pieces wait, so
// that a slow deflate holds back the writing rather than filling memory.
class Compressor {
public:
    // The file starts with `header`, kept as it is; its bytes go to `output` as they are made.
    Compressor(const QByteArray& header, QIODevice& output)
    {
        m_deflater.device = &output;
        m_deflater.put(header);
        m_thread = std::thread([this] { run(); });
    }
    ~Compressor()
    {
        if (m_thread.joinable()) {
            hand({}, 0, true);
            m_thread.join();
        }
    }

    // Text between records, deflated as the record before it was.
    void write(QByteArrayView text) { write(text, m_strategy); }
    // The text of a record, deflated with `strategy`.
    void write(QByteArrayView text, int strategy)
    {
        if (strategy != m_strategy || m_piece.size() >= pieceSize) {
            if (!m_piece.isEmpty()) hand(std::exchange(m_piece, {}), m_strategy, false);
            m_strategy = strategy;
        }
        if (m_piece.capacity() < pieceSize) m_piece.reserve(pieceSize + 64 * 1024);
        m_piece.append(text);
    }
    // The digest of the text in a block of its own, the end of the stream, all of it on the device.
    enum class Outcome { written, compressionFailed, writeFailed };
    Outcome finish()
    {
        if (!m_piece.isEmpty()) hand(std::exchange(m_piece, {}), m_strategy, false);
        hand({}, 0, true);
        m_thread.join();
        // A file's last bytes may still wait in its buffer: a full disk shows only when they go.
        auto* file = qobject_cast<QFileDevice*>(m_deflater.device);
        if (m_deflater.writeFailed || (file && !file->flush())) return Outcome::writeFailed;
        return m_deflater.ok ? Outcome::written : Outcome::compressionFailed;
    }
    // True once the device refused bytes: the writing may stop, nothing more can be written.
    bool failed() const { return m_failed.load(std::memory_order_relaxed); }

private:
    static constexpr qsizetype pieceSize = 1024 * 1024;
    static constexpr std::size_t waitingPieces = 4;
    struct Piece {
        QByteArray text;
        int strategy = Z_DEFAULT_STRATEGY;
        bool last = false;
    };

    void hand(QByteArray text, int strategy, bool last) { m_pieces.put({std::move(text), strategy, last}); }
    void run()
    {
        for (;;) {
            const std::optional<Piece> piece = m_pieces.take();
            if (!piece || piece->last) break;
            m_digest.addData(piece->text);
            m_deflater.setStrategy(piece->strategy);
            m_deflater.write(piece->text);
            if (m_deflater.writeFailed) m_failed.store(true, std::memory_order_relaxed);
        }
        // The digest in a block of its own that refers to nothing before it: damage to the content's blocks
        // (a changed code table garbles all its block decodes) leaves it readable.
        m_deflater.write(QByteArray(), Z_FULL_FLUSH);
        m_deflater.write(digestTail(m_digest.result().toHex()), Z_FINISH);
    }

    Deflater m_deflater;
    std::atomic<bool> m_failed = false;
    Sha256 m_digest;
    QByteArray m_piece;
    int m_strategy = Z_DEFAULT_STRATEGY;
    HandOver<Piece> m_pieces{waitingPieces};
    std::thread m_thread;
};

} // namespace

struct Writer::State {
    QByteArray bytes; // the file, for a writer without a device
    QBuffer memory{&bytes};
    std::optional<Compressor> compressor;
    QByteArray buffer; // one record's text, its capacity kept from record to record
    bool firstInArray = true;

    void write(QByteArrayView text) { compressor->write(text); }
};

Writer::Writer(Instant createdAt, const QString& appVersion)
    : Writer(createdAt, appVersion, nullptr)
{ }

Writer::Writer(Instant createdAt, const QString& appVersion, QIODevice* output)
    : d(std::make_unique<State>())
{
    const QJsonObject head{
        {QStringLiteral("format"), currentFormat},
        {QStringLiteral("schemaVersion"), Schema::versionIdentifier(Schema::currentVersion)},
        {QStringLiteral("appVersion"), appVersion},
        {QStringLiteral("createdAt"), createdAt.secondsSinceReference},
    };
    QByteArray text = QJsonDocument(head).toJson(QJsonDocument::Compact);
    text.chop(1); // the closing brace: the arrays follow
    Text::escapeSlashes(text);
    if (!output) {
        d->memory.open(QIODevice::WriteOnly);
        output = &d->memory;
    }
    // The header line first, so that the file is never copied whole.
    d->compressor.emplace(magic(), *output);
    d->write(text);
}

Writer::~Writer() = default;

void Writer::beginArray(EntityKind kind)
{
    d->write(QByteArray(",\"" + arrayKey(kind).toLatin1() + "\":["));
    d->firstInArray = true;
}

void Writer::add(EntityKind kind, const BackupRecord& record)
{
    appendRecord(startRecord(), kind, record);
    endRecord(holdsLargeBytes(kind, record));
}

QByteArray& Writer::startRecord()
{
    QByteArray& text = d->buffer;
    text.resize(0); // clear() would give its memory back
    if (!d->firstInArray) text.append(',');
    d->firstInArray = false;
    return text;
}

void Writer::endRecord(bool largeBytes)
{
    d->compressor->write(d->buffer, largeBytes ? Z_HUFFMAN_ONLY : Z_DEFAULT_STRATEGY);
}

void Writer::endArray()
{
    d->write("]");
}

bool Writer::failed() const
{
    return d->compressor->failed();
}

BackupError Writer::writeFailure()
{
    return BackupError{BackupError::store, {}, -1, {},
        L("La sauvegarde n'a pas pu être écrite dans le dossier temporaire (disque plein ou dossier protégé) "
          ": aucun fichier n'a été enregistré.")};
}

BackupResult<QByteArray> Writer::finish()
{
    switch (d->compressor->finish()) {
    case Compressor::Outcome::written:
        break;
    case Compressor::Outcome::compressionFailed:
        return std::unexpected(
            BackupError{BackupError::store, {}, -1, {}, L("La compression de la sauvegarde a échoué.")});
    case Compressor::Outcome::writeFailed:
        return std::unexpected(writeFailure());
    }
    d->memory.close();
    d->bytes.squeeze(); // the room left by the doubling
    return std::exchange(d->bytes, {});
}

BackupResult<QByteArray> encode(const BackupDocument& document)
{
    Writer writer(document.createdAt, document.appVersion);
    for (EntityKind kind : order) {
        writer.beginArray(kind);
        for (const BackupRecord& record : document.of(kind))
            writer.add(kind, record);
        writer.endArray();
    }
    return writer.finish();
}

BackupResult<BackupDocument> decode(const QByteArray& bytes, const Limits& limits)
{
    RecordCollector collector;
    auto document = decode(QByteArrayView(bytes), collector, limits);
    if (document) document->records = std::move(collector.records);
    return document;
}

namespace {

// Inflates the stream and hashes its text on a thread of its own, a few pieces ahead of the reading, so
// that both run at once on two cores. The pieces come in order, then the end: why the stream could not
// be read whole (its limit passed, damage, a digest that does not match), or nothing.
class Inflation {
public:
    struct Piece {
        QByteArray text;
        bool end = false;
        std::optional<BackupError::Kind> error; // with the end
    };

    // The stream is `stream`, then what `more` holds after it, if any.
    Inflation(QByteArrayView stream, QIODevice* more, qint64 limit)
        : m_input(stream)
        , m_more(more)
        , m_limit(limit)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~Inflation()
    {
        m_pieces.stop(); // the reading may end before the stream
        m_thread.join();
    }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    Piece next()
    {
        // Every stream ends with its end piece, which the reading takes last.
        return m_pieces.take().value_or(Piece{QByteArray(), true, BackupError::damaged});
    }

private:
    static constexpr qsizetype pieceSize = 256 * 1024;
    static constexpr qsizetype readSize = 256 * 1024;
    static constexpr std::size_t waitingPieces = 8;

    // False once the reading has stopped: nothing more is wanted.
    bool hand(Piece piece) { return m_pieces.put(std::move(piece)); }
    void end(std::optional<BackupError::Kind> error) { hand({QByteArray(), true, error}); }

    void run()
    {
        // Raw DEFLATE (RFC 1951): no zlib header, no checksum.
        z_stream stream{};
        if (inflateInit2(&stream, -15) != Z_OK) return end(BackupError::damaged);
        const auto finish = qScopeGuard([&stream] { inflateEnd(&stream); });
        DigestWindow digest;
        QByteArrayView input = m_input;
        // The device's last piece, which the stream reads until it asks for more.
        QByteArray read;
        bool readAll = m_more == nullptr;
        const auto readMore = [&] {
            if (!input.isEmpty() || readAll) return true;
            read.resize(readSize);
            const qint64 got = m_more->read(read.data(), readSize);
            if (got < 0) return false;
            readAll = got == 0;
            input = QByteArrayView(read).first(got);
            return true;
        };
        qint64 inflated = 0;
        int code = Z_OK;
        while (code != Z_STREAM_END) {
            if (stream.avail_in == 0 && !readMore()) return end(BackupError::damaged);
            if (stream.avail_in == 0 && !input.isEmpty()) {
                const qsizetype step = std::min<qsizetype>(input.size(), qsizetype(1) << 30);
                stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
                stream.avail_in = uInt(step);
                input = input.sliced(step);
            }
            QByteArray piece(pieceSize, Qt::Uninitialized);
            stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            stream.avail_out = uInt(piece.size());
            code = inflate(&stream, Z_NO_FLUSH);
            if (code != Z_OK && code != Z_STREAM_END) break;
            piece.truncate(pieceSize - qsizetype(stream.avail_out));
            if (inflated + piece.size() > m_limit) return end(BackupError::tooLarge);
            inflated += piece.size();
            digest.add(piece);
            const bool empty = piece.isEmpty();
            if (!empty && !hand({std::move(piece)})) return;
            if (code == Z_OK && empty && stream.avail_in == 0 && input.isEmpty() && readAll)
                break; // truncated
        }
        // Bytes after the stream's end: damage made it end early.
        if (code != Z_STREAM_END || stream.avail_in != 0 || !readMore() || !input.isEmpty())
            return end(BackupError::damaged);
        if (digest.check() == DigestCheck::mismatch) return end(BackupError::damaged);
        end(std::nullopt);
    }

    QByteArrayView m_input;
    QIODevice* m_more;
    qint64 m_limit;
    HandOver<Piece> m_pieces{waitingPieces};
    std::thread m_thread;
};

} // namespace

BackupResult<BackupDocument> decode(PlainSource plain, RecordSink& sink, const Limits& limits)
{
    // From a device, its first bytes: enough to tell a header a bit or two off; the rest follows them.
    QByteArray start;
    if (plain.device()) {
        const qsizetype wanted = magic().size() + 1;
        while (start.size() < wanted) {
            const QByteArray more = plain.device()->read(wanted - start.size());
            if (more.isEmpty()) break; // the end, or a read that failed: the stream's reading tells
            start += more;
        }
    }
    const QByteArrayView bytes = plain.device() ? QByteArrayView(start) : plain.bytes();
    if (!bytes.startsWith(magic()))
        return std::unexpected(
            BackupError{isDamagedMagic(bytes) ? BackupError::damaged : BackupError::notABackup});
    DocumentStream document(sink, limits.records);
    {
        Inflation inflation(bytes.sliced(magic().size()), plain.device(), limits.inflatedBytes);
        for (;;) {
            Inflation::Piece piece = inflation.next();
            if (piece.end) {
                if (piece.error) return std::unexpected(BackupError{*piece.error});
                break;
            }
            document.feed(piece.text);
            if (document.sinkError()) return std::unexpected(*document.sinkError());
        }
    }
    auto result = document.finish();
    // Our header and a whole stream, yet not a document of ours: the text changed after it was written.
    if (!result && result.error().kind == BackupError::notABackup)
        return std::unexpected(BackupError{BackupError::damaged});
    return result;
}

BackupResult<QByteArray> open(const QByteArray& bytes, const QString& password)
{
    if (!isEncrypted(bytes)) return bytes;
    if (password.isEmpty()) return std::unexpected(BackupError{BackupError::passwordRequired});
    auto opened = EncryptedArchive::open(bytes, password);
    if (!opened) {
        return std::unexpected(
            BackupError{BackupError::archive, {}, -1, {}, EncryptedArchive::message(opened.error())});
    }
    return std::move(*opened);
}

BackupResult<BackupDocument> read(const QByteArray& bytes, const QString& password)
{
    const auto plain = open(bytes, password);
    if (!plain) return std::unexpected(plain.error());
    return decode(*plain);
}

BackupResult<BackupDocument> preview(PlainSource plain)
{
    // Nothing is kept: values in the column's form are the cheapest checked ones.
    class Dropper final : public RecordSink {
        void beginArray(EntityKind) override { }
        std::optional<BackupError> add(EntityKind, BackupRecord&&) override { return std::nullopt; }
        bool takesColumnText() const override { return true; }
    } dropper;
    return decode(plain, dropper);
}

BackupRecord record(const Entity& entity)
{
    const QList<PropertyDescription>& properties = entity.properties();
    BackupRecord record;
    record.values.resize(properties.size());
    for (int index = 0; index < properties.size(); ++index) {
        const PropertyDescription& property = properties[index];
        if (property.type == ValueType::toMany) continue;
        QVariant value = entity.storedValue(index);
        if (!value.isValid()) continue;
        if (property.type == ValueType::toOne) {
            const Entity* target = value.value<Entity*>();
            const int targetId = target ? Text::idIndex(target->entityKind()) : -1;
            if (targetId < 0) continue;
            value = target->storedValue(targetId);
        }
        record.values[index] = std::move(value);
    }
    return record;
}

std::unique_ptr<Entity> makeModel(EntityKind kind, const BackupRecord& record)
{
    const EntityClass& type = entityClass(kind);
    std::unique_ptr<Entity> entity = type.make();
    for (int index = 0; index < type.properties.size() && index < record.values.size(); ++index) {
        const PropertyDescription& property = type.properties[index];
        if (property.type == ValueType::toOne || property.type == ValueType::toMany) continue;
        const std::optional<QVariant>& value = record.values[index];
        if (value)
            entity->setStoredValue(index, *value);
        else if (property.optional)
            entity->setStoredValue(index, QVariant());
    }
    return entity;
}

std::optional<QUuid> recordId(EntityKind kind, const BackupRecord& record)
{
    const int index = Text::idIndex(kind);
    if (index < 0 || index >= record.values.size() || !record.values[index]) return std::nullopt;
    return record.values[index]->value<QUuid>();
}

} // namespace BackupFormat

} // namespace tavolin
