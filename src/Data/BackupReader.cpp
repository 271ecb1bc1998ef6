#include "Data/BackupReader.h"

#include "Foundation/Coding.h"
#include "Foundation/JsonText.h"
#include "Model/Entity.h"
#include "Store/AttachmentFiles.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tavolin::BackupFormat {

namespace {

using JsonText::Span;
using JsonText::stringText;
using JsonText::wholeNumber;
using JsonText::realNumber;

// Base64 decoded in place, with the rules of QByteArray::fromBase64Encoding when it aborts on errors:
// the standard alphabet, "=" only as the padding of a text whose length is a multiple of 4, and a last
// group without padding allowed. Four characters at a time while they are plain ones.
std::optional<QByteArray> decodeBase64(QByteArray text)
{
    static constexpr std::array<qint8, 256> values = [] {
        std::array<qint8, 256> table{};
        table.fill(-1);
        constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int index = 0; index < 64; ++index)
            table[static_cast<unsigned char>(alphabet[index])] = qint8(index);
        return table;
    }();
    const qsizetype size = text.size();
    char* out = text.data(); // the output never overtakes the input: 3 bytes for 4 characters
    const auto* in = reinterpret_cast<const unsigned char*>(out);
    qsizetype i = 0;
    qsizetype written = 0;
    for (; i + 4 <= size; i += 4) {
        const int a = values[in[i]], b = values[in[i + 1]], c = values[in[i + 2]], d = values[in[i + 3]];
        if ((a | b | c | d) < 0) break;
        const unsigned group = unsigned(a) << 18 | unsigned(b) << 12 | unsigned(c) << 6 | unsigned(d);
        out[written++] = char(group >> 16);
        out[written++] = char(group >> 8);
        out[written++] = char(group);
    }
    unsigned buffer = 0;
    int bits = 0;
    for (; i < size; ++i) {
        const int value = values[in[i]];
        if (value < 0) {
            if (in[i] != '=' || size % 4 != 0) return std::nullopt;
            if (i == size - 1 || (i == size - 2 && in[i + 1] == '=')) break;
            return std::nullopt;
        }
        buffer = buffer << 6 | unsigned(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[written++] = char(buffer >> bits);
            buffer &= (1u << bits) - 1;
        }
    }
    text.truncate(written);
    text.squeeze();
    return text;
}

// Base64 bytes: "\/" is the only escape a writer needs in them, and is undone while copying.
std::optional<QByteArray> base64Bytes(Span contents, bool escaped)
{
    if (!escaped) return decodeBase64(contents.view().toByteArray());
    QByteArray base64(contents.size(), Qt::Uninitialized);
    char* out = base64.data();
    for (const char* c = contents.begin; c != contents.end; ++c) {
        if (*c == '\\') {
            if (c[1] != '/') return decodeBase64(stringText(contents, true).toLatin1()); // other escapes: rare
            ++c;
        }
        *out++ = *c;
    }
    base64.truncate(out - base64.constData());
    return decodeBase64(std::move(base64));
}

// Keys of the header.
enum class HeaderKey { format, schemaVersion, appVersion, createdAt };

struct Scalar {
    enum Kind { absent, string, number, other } kind = absent;
    QString text;
    Span numberText;
    bool integral = false;
};

struct ClassState {
    bool present = false; // the key was found
    bool isArray = false;
    std::optional<BackupError> error; // the first record that does not read
};

// The record keys of each class as UTF-8, and the types and file-name flags of their properties.
struct FieldTable {
    std::vector<QByteArray> keys;
    std::vector<ValueType> types;
    std::vector<bool> fileNames;

    // The property of a key, trying the one after the last found first: our own files write the keys
    // in property order.
    int find(QByteArrayView key, int hint) const
    {
        const int count = int(keys.size());
        for (int step = 0; step < count; ++step) {
            const int index = (hint + step) % count;
            if (keys[index] == key) return index;
        }
        return -1;
    }
};

const std::array<FieldTable, entityKindCount>& fieldTables()
{
    static const std::array<FieldTable, entityKindCount> tables = [] {
        std::array<FieldTable, entityKindCount> all;
        for (int kind = 0; kind < entityKindCount; ++kind) {
            const QList<PropertyDescription>& properties = entityClass(EntityKind(kind)).properties;
            for (int index = 0; index < properties.size(); ++index) {
                all[kind].keys.push_back(recordKey(EntityKind(kind), index).toUtf8());
                all[kind].types.push_back(properties[index].type);
                all[kind].fileNames.push_back(isFileNameKey(EntityKind(kind), properties[index].name));
            }
        }
        return all;
    }();
    return tables;
}

class DocumentReader {
public:
    DocumentReader(QByteArrayView json, qint64 recordLimit)
        : m_parser(json)
        , m_recordLimit(recordLimit)
    { }

    BackupResult<BackupDocument> read();

private:
    enum FieldProblem : quint8 { none, badValue, badFileName };

    void readHeaderValue(Scalar& scalar);
    void readArray(EntityKind kind);
    void readRecord(EntityKind kind, qsizetype position);
    FieldProblem readField(const FieldTable& table, int index, std::optional<QVariant>& slot);
    FieldProblem skipBadValue()
    {
        m_parser.skipValue(2);
        return badValue;
    }

    JsonText::Reader m_parser;
    qint64 m_recordLimit;
    qint64 m_records = 0;
    BackupDocument m_document;
    std::array<ClassState, entityKindCount> m_classes;
    std::vector<FieldProblem> m_problems; // of the record being read, by property
};

BackupResult<BackupDocument> DocumentReader::read()
{
    static const std::array<std::pair<QByteArrayView, HeaderKey>, 4> headerKeys = {{
        {"format", HeaderKey::format},
        {"schemaVersion", HeaderKey::schemaVersion},
        {"appVersion", HeaderKey::appVersion},
        {"createdAt", HeaderKey::createdAt},
    }};
    static const std::array<QByteArray, entityKindCount> arrayKeys = [] {
        std::array<QByteArray, entityKindCount> keys;
        for (int kind = 0; kind < entityKindCount; ++kind)
            keys[kind] = arrayKey(EntityKind(kind)).toUtf8();
        return keys;
    }();

    std::array<Scalar, 4> header;
    JsonText::Reader& parser = m_parser;
    if (parser.expect('{') && !parser.consume('}')) {
        do {
            Span key;
            bool escaped = false;
            if (!parser.string(key, escaped) || !parser.expect(':')) break;
            const QByteArray keyText = escaped ? stringText(key, true).toUtf8() : key.view().toByteArray();
            const auto headerKey = std::find_if(
                headerKeys.begin(), headerKeys.end(), [&](const auto& entry) { return entry.first == keyText; });
            const auto arrayKey = std::find(arrayKeys.begin(), arrayKeys.end(), keyText);
            if (headerKey != headerKeys.end())
                readHeaderValue(header[int(headerKey->second)]);
            else if (arrayKey != arrayKeys.end())
                readArray(EntityKind(arrayKey - arrayKeys.begin()));
            else
                parser.skipValue(1);
        } while (!parser.failed() && parser.consume(','));
        if (!parser.failed()) parser.expect('}');
    }
    if (parser.failed() || !parser.atEnd()) return std::unexpected(BackupError{BackupError::notABackup});

    const Scalar& format = header[int(HeaderKey::format)];
    const auto formatNumber
        = format.kind == Scalar::number ? wholeNumber(format.numberText, format.integral) : std::nullopt;
    if (!formatNumber) return std::unexpected(BackupError{BackupError::notABackup});
    if (*formatNumber > currentFormat) return std::unexpected(BackupError{BackupError::newerFormat});
    m_document.format = *formatNumber;

    auto missing = [](const QString& key) { return std::unexpected(BackupError{BackupError::badValue, {}, -1, key}); };
    const Scalar& schemaVersion = header[int(HeaderKey::schemaVersion)];
    const Scalar& appVersion = header[int(HeaderKey::appVersion)];
    const Scalar& createdAt = header[int(HeaderKey::createdAt)];
    if (schemaVersion.kind != Scalar::string) return missing(QStringLiteral("schemaVersion"));
    if (appVersion.kind != Scalar::string) return missing(QStringLiteral("appVersion"));
    const auto created = createdAt.kind == Scalar::number ? realNumber(createdAt.numberText) : std::nullopt;
    if (!created) return missing(QStringLiteral("createdAt"));
    m_document.schemaVersion = schemaVersion.text;
    m_document.appVersion = appVersion.text;
    m_document.createdAt = Instant{*created};

    if (m_records > m_recordLimit) return std::unexpected(BackupError{BackupError::tooManyRecords});

    for (EntityKind kind : documentOrder()) {
        const ClassState& state = m_classes[int(kind)];
        if (!state.isArray && isOptionalArray(kind) && !state.present) {
            (kind == EntityKind::fixedAsset ? m_document.hasFixedAssets : m_document.hasBankAccounts) = false;
            continue;
        }
        if (!state.isArray) return missing(arrayKey(kind));
        if (state.error) return std::unexpected(*state.error);
    }
    return std::move(m_document);
}

void DocumentReader::readHeaderValue(Scalar& scalar)
{
    scalar = Scalar{};
    const char next = m_parser.peek();
    if (next == '"') {
        Span contents;
        bool escaped = false;
        if (!m_parser.string(contents, escaped)) return;
        scalar.kind = Scalar::string;
        scalar.text = stringText(contents, escaped);
    } else if (next == '-' || (next >= '0' && next <= '9')) {
        scalar.kind = Scalar::number;
        m_parser.number(scalar.numberText, scalar.integral);
    } else {
        scalar.kind = Scalar::other;
        m_parser.skipValue(1);
    }
}

void DocumentReader::readArray(EntityKind kind)
{
    // A key given twice: the last one holds, as in any JSON object.
    ClassState& state = m_classes[int(kind)];
    state = ClassState{true, false, std::nullopt};
    QList<BackupRecord>& records = m_document.records[int(kind)];
    records.clear();
    if (m_parser.peek() == 'n') {
        m_parser.literal("null"); // an absent optional array
        state.present = false;
        return;
    }
    if (m_parser.peek() != '[') {
        m_parser.skipValue(1);
        return;
    }
    state.isArray = true;
    m_parser.consume('[');
    if (m_parser.consume(']')) return;
    qsizetype position = 0;
    do {
        // Past the limit, or past a record that does not read, the rest is only checked as JSON: the
        // file is refused anyway, and a crafted one must not fill the memory with records.
        if (++m_records > m_recordLimit || state.error)
            m_parser.skipValue(2);
        else
            readRecord(kind, position);
        ++position;
    } while (!m_parser.failed() && m_parser.consume(','));
    if (!m_parser.failed()) m_parser.expect(']');
}

void DocumentReader::readRecord(EntityKind kind, qsizetype position)
{
    ClassState& state = m_classes[int(kind)];
    if (m_parser.peek() != '{') {
        state.error = BackupError{BackupError::badValue, arrayKey(kind), position};
        m_parser.skipValue(2);
        return;
    }
    m_parser.consume('{');
    const FieldTable& table = fieldTables()[int(kind)];
    BackupRecord record;
    record.values.resize(qsizetype(table.keys.size()));
    m_problems.assign(table.keys.size(), none);
    if (!m_parser.consume('}')) {
        int hint = 0;
        do {
            Span key;
            bool escaped = false;
            if (!m_parser.string(key, escaped) || !m_parser.expect(':')) return;
            const int index = escaped ? table.find(stringText(key, true).toUtf8(), 0) : table.find(key.view(), hint);
            if (index < 0 || table.types[index] == ValueType::toMany) {
                m_parser.skipValue(2);
                continue;
            }
            hint = index + 1;
            m_problems[index] = readField(table, index, record.values[index]);
        } while (!m_parser.failed() && m_parser.consume(','));
        if (m_parser.failed() || !m_parser.expect('}')) return;
    }
    // The first problem in property order, as the field table lists them.
    const auto problem = std::find_if(m_problems.begin(), m_problems.end(), [](FieldProblem p) { return p != none; });
    if (problem != m_problems.end()) {
        const int index = int(problem - m_problems.begin());
        state.error = BackupError{*problem == badFileName ? BackupError::badFileName : BackupError::badValue,
            arrayKey(kind), position, recordKey(kind, index)};
        return;
    }
    m_document.records[int(kind)].append(std::move(record));
}

DocumentReader::FieldProblem DocumentReader::readField(
    const FieldTable& table, int index, std::optional<QVariant>& slot)
{
    slot.reset();
    const char next = m_parser.peek();
    if (next == 'n') {
        m_parser.literal("null"); // null reads as absent
        return none;
    }
    const ValueType type = table.types[index];
    Span contents;
    bool escaped = false;
    bool integral = false;
    switch (type) {
    case ValueType::text: {
        if (next != '"') return skipBadValue();
        if (!m_parser.string(contents, escaped)) return none;
        QString text = stringText(contents, escaped);
        if (table.fileNames[index] && !text.isEmpty() && !AttachmentFiles::isBareName(text)) return badFileName;
        slot = QVariant::fromValue(std::move(text));
        return none;
    }
    case ValueType::integer: {
        if (next != '-' && (next < '0' || next > '9')) return skipBadValue();
        if (!m_parser.number(contents, integral)) return none;
        const auto value = wholeNumber(contents, integral);
        if (!value) return badValue;
        slot = QVariant::fromValue(*value);
        return none;
    }
    case ValueType::boolean:
        if (next != 't' && next != 'f') return skipBadValue();
        if (!m_parser.literal(next == 't' ? "true" : "false")) return none;
        slot = QVariant::fromValue(next == 't');
        return none;
    case ValueType::date: {
        if (next != '-' && (next < '0' || next > '9')) return skipBadValue();
        if (!m_parser.number(contents, integral)) return none;
        const auto value = realNumber(contents);
        if (!value) return badValue;
        slot = QVariant::fromValue(Instant{*value});
        return none;
    }
    case ValueType::uuid:
    case ValueType::toOne: {
        if (next != '"') return skipBadValue();
        if (!m_parser.string(contents, escaped)) return none;
        std::optional<QUuid> id;
        if (escaped)
            id = Coding::uuidFromText(stringText(contents, true));
        else if (contents.size() == 36)
            id = Coding::uuidFromText(QString::fromLatin1(contents.begin, 36));
        if (!id) return badValue;
        slot = QVariant::fromValue(*id);
        return none;
    }
    case ValueType::data: {
        if (next != '"') return skipBadValue();
        if (!m_parser.string(contents, escaped)) return none;
        auto bytes = base64Bytes(contents, escaped);
        if (!bytes) return badValue;
        slot = QVariant::fromValue(std::move(*bytes));
        return none;
    }
    case ValueType::toMany:
        m_parser.skipValue(2);
        return none;
    default: {
        // A value coded whole (lines, a snapshot, lists): read by its own decoder from its text.
        if (next != '[' && next != '{') return skipBadValue();
        if (!m_parser.skipValue(2, &contents)) return none;
        auto decoded = EntityCoding::decode(type, QByteArray::fromRawData(contents.begin, contents.size()));
        if (!decoded) return badValue;
        slot = std::move(*decoded);
        return none;
    }
    }
}

} // namespace

BackupResult<BackupDocument> parseDocument(QByteArrayView json, qint64 recordLimit)
{
    return DocumentReader(json, recordLimit).read();
}

} // namespace tavolin::BackupFormat
