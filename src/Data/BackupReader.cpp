#include "Data/BackupReader.h"

#include "Data/BackupText.h"
#include "Foundation/Coding.h"
#include "Foundation/DocumentLineText.h"
#include "Foundation/HandOver.h"
#include "Foundation/JsonText.h"
#include "Model/Entity.h"
#include "Store/AttachmentFiles.h"

#include <QHash>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace tavolin::BackupFormat {

namespace {

using JsonText::realNumber;
using JsonText::Span;
using JsonText::stringText;
using JsonText::wholeNumber;

// A coded value's text as a save writes it to its column: the file writes "/" as "\/", which JSON reads
// the same; every other escape stays as it is.
QByteArray storedCoding(QByteArrayView text)
{
    QByteArray stored(text.size(), Qt::Uninitialized);
    char* out = stored.data();
    for (const char* c = text.begin(); c != text.end(); ++c) {
        if (*c == '\\' && c + 1 != text.end()) {
            if (c[1] != '/') *out++ = *c;
            ++c;
        }
        *out++ = *c;
    }
    stored.truncate(out - stored.data());
    return stored;
}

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
            if (c[1] != '/')
                return decodeBase64(stringText(contents, true).toLatin1()); // other escapes: rare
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
    QByteArray numberText;
    bool integral = false;

    Span numberSpan() const
    {
        return Span{numberText.constData(), numberText.constData() + numberText.size()};
    }
};

struct ClassState {
    bool present = false; // the key was found
    bool isArray = false;
    std::optional<BackupError> error; // the first record that does not read
    // The first record holding a key no release up to the file's knows: refused once the header says
    // the file is of this release or an older one, whose every key this release knows.
    std::optional<BackupError> unknownKey;
    QHash<QUuid, qsizetype> ids; // the position of the record that carries each id
};

// The record keys of each class as UTF-8, and the types, file-name flags and bounds of their properties.
struct FieldTable {
    std::vector<QByteArray> keys;
    std::vector<ValueType> types;
    std::vector<bool> fileNames;
    std::vector<qint64> largest; // the largest magnitude of a whole number; 0 for any
    // The keys of properties earlier versions had and this one does not: read as absent.
    std::vector<QByteArray> formerKeys;
    int idIndex = -1;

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
            FieldTable& table = all[kind];
            for (int index = 0; index < properties.size(); ++index) {
                table.keys.push_back(recordKey(EntityKind(kind), index).toUtf8());
                table.types.push_back(properties[index].type);
                table.fileNames.push_back(isFileNameKey(EntityKind(kind), properties[index].name));
                switch (magnitude(properties[index])) {
                case Magnitude::amountCents:
                    table.largest.push_back(largestAmountCents);
                    break;
                case Magnitude::rateBP:
                    table.largest.push_back(largestRateBP);
                    break;
                case Magnitude::other:
                    table.largest.push_back(0);
                    break;
                }
            }
            table.idIndex = Text::idIndex(EntityKind(kind));
            const QString entity = Schema::entityName(EntityKind(kind));
            for (const PropertyDescription& row : Schema::description()) {
                if (row.entity != entity) continue;
                const QByteArray key
                    = (row.type == ValueType::toOne ? row.name + QStringLiteral("ID") : row.name).toUtf8();
                if (std::find(table.keys.begin(), table.keys.end(), key) == table.keys.end()
                    && std::find(table.formerKeys.begin(), table.formerKeys.end(), key)
                        == table.formerKeys.end())
                    table.formerKeys.push_back(key);
            }
        }
        return all;
    }();
    return tables;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// What the reading knows between pieces: where it stands in the document's structure, the value whose
// text is being gathered, the header, and each class's state.
struct Reading {
    // Where the reading stands between values of the document's object and of its arrays.
    enum class Place {
        start,
        objectOpen,
        expectKey,
        afterKey,
        beforeValue,
        arrayOpen,
        nextElement,
        afterElement,
        afterMember,
        end,
        value
    };
    // What the value being gathered is.
    enum class Target { key, member, element };
    enum class Shape { string, compound, bare };
    enum FieldProblem : quint8 { none, badValue, badFileName, beyondComputing };

    Reading(RecordSink& sink, qint64 recordLimit)
        : sink(sink)
        , recordLimit(recordLimit)
    { }

    void feed(QByteArrayView piece);
    void beginValue(Target target, char first);
    // Gathers the value's text from `c`; true when it ended (its text handed on), `c` then after it.
    bool gather(const char*& c, const char* end);
    void valueRead(QByteArrayView text);
    void keyRead(QByteArrayView text);
    void memberRead(QByteArrayView text);
    void elementRead(QByteArrayView text);
    void beginArray(EntityKind kind, bool isArray);
    void readRecord(EntityKind kind, qsizetype position);
    FieldProblem readField(const FieldTable& table, int index, std::optional<QVariant>& slot);
    FieldProblem skipBadValue()
    {
        parser.skipValue(2);
        return badValue;
    }
    // The value's text is read whole by `parser`: it must be strict JSON and end there.
    bool readWhole() { return !parser.failed() && parser.atEnd(); }
    void fail() { jsonFailed = true; }
    BackupResult<BackupDocument> finish();

    RecordSink& sink;
    qint64 recordLimit;
    qint64 records = 0;
    bool jsonFailed = false;
    std::optional<BackupError> sinkError;
    Place place = Place::start;
    Place after = Place::start; // where a value being gathered returns
    Target target = Target::member;
    Shape shape = Shape::bare;
    int nesting = 0;
    bool inString = false;
    bool escape = false;
    QByteArray gathered; // the part of the value's text that came in earlier pieces
    // The member whose value comes: a header key, a class's array, or a key skipped.
    std::optional<HeaderKey> headerKey;
    std::optional<EntityKind> arrayKind;
    qsizetype position = 0; // of the next record in its array
    JsonText::Reader parser{QByteArrayView()};
    std::array<Scalar, 4> header;
    std::array<ClassState, entityKindCount> classes;
    std::vector<FieldProblem> problems; // of the record being read, by property
    BackupDocument document;
};

void Reading::feed(QByteArrayView piece)
{
    const char* c = piece.data();
    const char* const end = c + piece.size();
    while (c != end && !jsonFailed && !sinkError) {
        if (place == Place::value) {
            if (gather(c, end)) place = after;
            continue;
        }
        if (isSpace(*c)) {
            ++c;
            continue;
        }
        const char next = *c;
        switch (place) {
        case Place::start:
        case Place::afterKey:
            // The object's opening brace, or the colon after a key.
            if (next != (place == Place::start ? '{' : ':')) {
                fail();
                break;
            }
            ++c;
            place = place == Place::start ? Place::objectOpen : Place::beforeValue;
            break;
        case Place::objectOpen:
        case Place::expectKey:
            if (next == '}' && place == Place::objectOpen) {
                ++c;
                place = Place::end;
            } else if (next == '"') {
                beginValue(Target::key, next);
                after = Place::afterKey;
            } else {
                fail();
            }
            break;
        case Place::beforeValue:
            if (arrayKind && next == '[') {
                ++c;
                beginArray(*arrayKind, true);
                place = Place::arrayOpen;
            } else {
                beginValue(Target::member, next);
                after = Place::afterMember;
            }
            break;
        case Place::arrayOpen:
            if (next == ']') {
                ++c;
                place = Place::afterMember;
                break;
            }
            [[fallthrough]];
        case Place::nextElement:
            beginValue(Target::element, next);
            after = Place::afterElement;
            break;
        case Place::afterElement:
            if (next == ',') {
                ++c;
                place = Place::nextElement;
            } else if (next == ']') {
                ++c;
                place = Place::afterMember;
            } else {
                fail();
            }
            break;
        case Place::afterMember:
            if (next == ',') {
                ++c;
                place = Place::expectKey;
            } else if (next == '}') {
                ++c;
                place = Place::end;
            } else {
                fail();
            }
            break;
        case Place::end:
        case Place::value:
            fail();
            break;
        }
    }
}

void Reading::beginValue(Target kind, char first)
{
    place = Place::value;
    target = kind;
    shape = first == '"' ? Shape::string : first == '{' || first == '[' ? Shape::compound : Shape::bare;
    nesting = 0;
    inString = false;
    escape = false;
    gathered.resize(0);
}

bool Reading::gather(const char*& c, const char* end)
{
    const char* const start = c;
    bool ended = false;
    if (shape == Shape::bare) {
        // A number or a literal ends where white space or a separator stands.
        while (c != end && !isSpace(*c) && *c != ',' && *c != ']' && *c != '}')
            ++c;
        ended = c != end;
    } else {
        // A string ends at its closing quote, an object or an array at the bracket that closes it.
        while (c != end) {
            if (inString && !escape) {
                // Long texts and Base64: straight to the next quote or backslash.
                const auto* quote = static_cast<const char*>(std::memchr(c, '"', size_t(end - c)));
                const char* limit = quote ? quote : end;
                const auto* backslash = static_cast<const char*>(std::memchr(c, '\\', size_t(limit - c)));
                c = backslash ? backslash : limit;
                if (c == end) break;
            }
            const char byte = *c++;
            if (inString) {
                if (escape)
                    escape = false;
                else if (byte == '\\')
                    escape = true;
                else if (byte == '"')
                    inString = false;
                if (inString || nesting > 0) continue;
            } else if (byte == '"') {
                inString = true;
                continue;
            } else if (byte == '{' || byte == '[') {
                ++nesting;
                continue;
            } else if (byte == '}' || byte == ']') {
                if (--nesting > 0) continue;
            } else {
                continue;
            }
            ended = true;
            break;
        }
    }
    if (!ended) {
        gathered.append(start, c - start);
        return false;
    }
    // Whole within this piece: read where it stands, without a copy.
    if (gathered.isEmpty()) {
        valueRead(QByteArrayView(start, c - start));
    } else {
        gathered.append(start, c - start);
        valueRead(gathered);
    }
    return true;
}

void Reading::valueRead(QByteArrayView text)
{
    parser = JsonText::Reader(text);
    switch (target) {
    case Target::key:
        keyRead(text);
        break;
    case Target::member:
        memberRead(text);
        break;
    case Target::element:
        elementRead(text);
        break;
    }
}

void Reading::keyRead(QByteArrayView)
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
    Span key;
    bool escaped = false;
    if (!parser.string(key, escaped) || !readWhole()) return fail();
    const QByteArray keyText = escaped ? stringText(key, true).toUtf8() : key.view().toByteArray();
    const auto header = std::find_if(
        headerKeys.begin(), headerKeys.end(), [&](const auto& entry) { return entry.first == keyText; });
    const auto array = std::find(arrayKeys.begin(), arrayKeys.end(), keyText);
    headerKey = header != headerKeys.end() ? std::optional(header->second) : std::nullopt;
    arrayKind
        = array != arrayKeys.end() ? std::optional(EntityKind(array - arrayKeys.begin())) : std::nullopt;
}

void Reading::memberRead(QByteArrayView)
{
    if (headerKey) {
        Scalar& scalar = header[int(*headerKey)];
        scalar = Scalar{};
        const char next = parser.peek();
        if (next == '"') {
            Span contents;
            bool escaped = false;
            if (parser.string(contents, escaped)) {
                scalar.kind = Scalar::string;
                scalar.text = stringText(contents, escaped);
            }
        } else if (next == '-' || (next >= '0' && next <= '9')) {
            scalar.kind = Scalar::number;
            Span number;
            if (parser.number(number, scalar.integral)) scalar.numberText = number.view().toByteArray();
        } else {
            scalar.kind = Scalar::other;
            parser.skipValue(1);
        }
    } else if (arrayKind) {
        // Not an array: null stands for an absent optional array; anything else is refused at the end.
        beginArray(*arrayKind, false);
        if (parser.peek() == 'n') {
            parser.literal("null");
            classes[int(*arrayKind)].present = false;
        } else {
            parser.skipValue(1);
        }
    } else {
        parser.skipValue(1);
    }
    if (!readWhole()) fail();
}

void Reading::beginArray(EntityKind kind, bool isArray)
{
    // A key given twice: the last one holds, as in any JSON object.
    classes[int(kind)] = ClassState{true, isArray, std::nullopt, std::nullopt, {}};
    document.streamed[int(kind)] = 0;
    sink.beginArray(kind);
    position = 0;
}

void Reading::elementRead(QByteArrayView)
{
    const EntityKind kind = *arrayKind;
    // Past the limit, or past a record that does not read, the rest is only checked as JSON: the
    // file is refused anyway, and a crafted one must not fill the memory with records.
    if (++records > recordLimit || classes[int(kind)].error)
        parser.skipValue(2);
    else
        readRecord(kind, position);
    ++position;
    if (!readWhole()) fail();
}

void Reading::readRecord(EntityKind kind, qsizetype at)
{
    ClassState& state = classes[int(kind)];
    if (parser.peek() != '{') {
        state.error = BackupError{BackupError::badValue, arrayKey(kind), at};
        parser.skipValue(2);
        return;
    }
    parser.consume('{');
    const FieldTable& table = fieldTables()[int(kind)];
    BackupRecord record;
    record.values.resize(qsizetype(table.keys.size()));
    problems.assign(table.keys.size(), none);
    if (!parser.consume('}')) {
        int hint = 0;
        do {
            Span key;
            bool escaped = false;
            if (!parser.string(key, escaped) || !parser.expect(':')) return;
            const QByteArray unescaped = escaped ? stringText(key, true).toUtf8() : QByteArray();
            const int index = escaped ? table.find(unescaped, 0) : table.find(key.view(), hint);
            if (index < 0 && !state.unknownKey) {
                const QByteArrayView name = escaped ? QByteArrayView(unescaped) : key.view();
                if (std::find(table.formerKeys.begin(), table.formerKeys.end(), name)
                    == table.formerKeys.end())
                    state.unknownKey
                        = BackupError{BackupError::unknownKey, arrayKey(kind), at, QString::fromUtf8(name)};
            }
            if (index < 0 || table.types[index] == ValueType::toMany) {
                parser.skipValue(2);
                continue;
            }
            hint = index + 1;
            problems[index] = readField(table, index, record.values[index]);
        } while (!parser.failed() && parser.consume(','));
        if (parser.failed() || !parser.expect('}')) return;
    }
    // The first problem in property order, as the field table lists them.
    const auto problem
        = std::find_if(problems.begin(), problems.end(), [](FieldProblem p) { return p != none; });
    if (problem != problems.end()) {
        const int index = int(problem - problems.begin());
        const BackupError::Kind error = *problem == badFileName ? BackupError::badFileName
            : *problem == beyondComputing                       ? BackupError::beyondComputing
                                                                : BackupError::badValue;
        state.error = BackupError{error, arrayKey(kind), at, recordKey(kind, index)};
        return;
    }
    if (!parser.atEnd()) return; // not a whole record: refused as JSON by the caller
    // Two records of one id would come back as two entities sharing it, of which the links find only
    // the first.
    if (table.idIndex >= 0 && record.values[table.idIndex]) {
        const QUuid id = record.values[table.idIndex]->value<QUuid>();
        if (const auto first = state.ids.constFind(id); first != state.ids.cend()) {
            state.error
                = BackupError{BackupError::duplicateId, arrayKey(kind), at, recordKey(kind, table.idIndex)};
            state.error->firstIndex = *first;
            return;
        }
        state.ids.insert(id, at);
    }
    sinkError = sink.add(kind, std::move(record));
    ++document.streamed[int(kind)];
}

BackupResult<BackupDocument> Reading::finish()
{
    if (jsonFailed || place != Place::end) return std::unexpected(BackupError{BackupError::notABackup});

    const Scalar& format = header[int(HeaderKey::format)];
    const auto formatNumber
        = format.kind == Scalar::number ? wholeNumber(format.numberSpan(), format.integral) : std::nullopt;
    if (!formatNumber) return std::unexpected(BackupError{BackupError::notABackup});
    if (*formatNumber > currentFormat) return std::unexpected(BackupError{BackupError::newerFormat});
    document.format = *formatNumber;

    auto missing = [](const QString& key) {
        return std::unexpected(BackupError{BackupError::badValue, {}, -1, key});
    };
    const Scalar& schemaVersion = header[int(HeaderKey::schemaVersion)];
    const Scalar& appVersion = header[int(HeaderKey::appVersion)];
    const Scalar& createdAt = header[int(HeaderKey::createdAt)];
    if (schemaVersion.kind != Scalar::string) return missing(QStringLiteral("schemaVersion"));
    const std::optional<bool> newer = Schema::isNewerThanCurrent(schemaVersion.text);
    if (!newer) return missing(QStringLiteral("schemaVersion"));
    // A newer release's records may hold what this one would lose: told before anything else of them.
    if (*newer) return std::unexpected(BackupError{BackupError::newerSchema});
    if (appVersion.kind != Scalar::string) return missing(QStringLiteral("appVersion"));
    const auto created = createdAt.kind == Scalar::number ? realNumber(createdAt.numberSpan()) : std::nullopt;
    if (!created) return missing(QStringLiteral("createdAt"));
    document.schemaVersion = schemaVersion.text;
    document.appVersion = appVersion.text;
    document.createdAt = Instant{*created};

    if (records > recordLimit) return std::unexpected(BackupError{BackupError::tooManyRecords});

    for (EntityKind kind : documentOrder()) {
        const ClassState& state = classes[int(kind)];
        if (!state.isArray && isOptionalArray(kind) && !state.present) {
            (kind == EntityKind::fixedAsset ? document.hasFixedAssets : document.hasBankAccounts) = false;
            continue;
        }
        if (!state.isArray) return missing(arrayKey(kind));
        // The first record of the class that is refused, whichever its reason.
        if (state.unknownKey && (!state.error || state.unknownKey->index <= state.error->index))
            return std::unexpected(*state.unknownKey);
        if (state.error) return std::unexpected(*state.error);
    }
    return std::move(document);
}

Reading::FieldProblem Reading::readField(const FieldTable& table, int index, std::optional<QVariant>& slot)
{
    slot.reset();
    const char next = parser.peek();
    if (next == 'n') {
        parser.literal("null"); // null reads as absent
        return none;
    }
    const ValueType type = table.types[index];
    Span contents;
    bool escaped = false;
    bool integral = false;
    switch (type) {
    case ValueType::text: {
        if (next != '"') return skipBadValue();
        if (!parser.string(contents, escaped)) return none;
        // Plain UTF-8 goes to a column as it stands: what the text would give back once encoded.
        if (!escaped && !table.fileNames[index] && sink.takesColumnText() && contents.view().isValidUtf8()) {
            slot = QVariant::fromValue(contents.view().toByteArray());
            return none;
        }
        QString text = stringText(contents, escaped);
        if (table.fileNames[index] && !text.isEmpty() && !AttachmentFiles::isBareName(text))
            return badFileName;
        slot = QVariant::fromValue(std::move(text));
        return none;
    }
    case ValueType::integer: {
        if (next != '-' && (next < '0' || next > '9')) return skipBadValue();
        if (!parser.number(contents, integral)) return none;
        const auto value = wholeNumber(contents, integral);
        if (!value) return badValue;
        if (const qint64 largest = table.largest[index]; largest && (*value > largest || *value < -largest))
            return beyondComputing;
        slot = QVariant::fromValue(*value);
        return none;
    }
    case ValueType::boolean:
        if (next != 't' && next != 'f') return skipBadValue();
        if (!parser.literal(next == 't' ? "true" : "false")) return none;
        slot = QVariant::fromValue(next == 't');
        return none;
    case ValueType::date: {
        if (next != '-' && (next < '0' || next > '9')) return skipBadValue();
        if (!parser.number(contents, integral)) return none;
        const auto value = realNumber(contents);
        if (!value) return badValue;
        slot = QVariant::fromValue(Instant{*value});
        return none;
    }
    case ValueType::uuid:
    case ValueType::toOne: {
        if (next != '"') return skipBadValue();
        if (!parser.string(contents, escaped)) return none;
        std::optional<QUuid> id;
        if (escaped)
            id = Coding::uuidFromText(stringText(contents, true));
        else
            id = Coding::uuidFromText(contents.view());
        if (!id) return badValue;
        slot = QVariant::fromValue(*id);
        return none;
    }
    case ValueType::data: {
        if (next != '"') return skipBadValue();
        if (!parser.string(contents, escaped)) return none;
        auto bytes = base64Bytes(contents, escaped);
        if (!bytes) return badValue;
        slot = QVariant::fromValue(std::move(*bytes));
        return none;
    }
    case ValueType::toMany:
        parser.skipValue(2);
        return none;
    default: {
        // A value coded whole (lines, a snapshot, lists): read by its own decoder from its text.
        if (next != '[' && next != '{') return skipBadValue();
        if (!parser.skipValue(2, &contents)) return none;
        const QByteArray text = QByteArray::fromRawData(contents.begin, contents.size());
        if (type == ValueType::documentLines) {
            // Checked for what their amounts give, whether they are kept as text or as lines.
            auto lines
                = sink.takesColumnText() ? DocumentLineText::readAmounts(text) : DocumentLineText::read(text);
            if (!lines) return badValue;
            if (!std::all_of(lines->cbegin(), lines->cend(),
                    [](const DocumentLine& line) { return line.isComputable(); }))
                return beyondComputing;
            if (sink.takesColumnText())
                slot = QVariant::fromValue(StoredCoding{storedCoding(text)});
            else
                slot = QVariant::fromValue(std::move(*lines));
            return none;
        }
        if (sink.takesColumnText()) {
            if (!EntityCoding::accepts(type, text)) return badValue;
            slot = QVariant::fromValue(StoredCoding{storedCoding(text)});
            return none;
        }
        auto decoded = EntityCoding::decode(type, text);
        if (!decoded) return badValue;
        slot = std::move(*decoded);
        return none;
    }
    }
}

} // namespace

struct DocumentStream::State : Reading {
    using Reading::Reading;
};

DocumentStream::DocumentStream(RecordSink& sink, qint64 recordLimit)
    : d(std::make_unique<State>(sink, recordLimit))
{ }

DocumentStream::~DocumentStream() = default;

void DocumentStream::feed(QByteArrayView piece)
{
    d->feed(piece);
}

const std::optional<BackupError>& DocumentStream::sinkError() const
{
    return d->sinkError;
}

BackupResult<BackupDocument> DocumentStream::finish()
{
    return d->finish();
}

struct QueuedSink::State {
    // A batch goes when it holds this many records or about this many bytes, and at most this many
    // wait: a few megabytes held, whatever the records.
    static constexpr qsizetype batchRecords = 256;
    static constexpr qsizetype batchBytes = 1 << 20;
    static constexpr std::size_t waitingBatches = 4;

    struct Item {
        EntityKind kind;
        std::optional<BackupRecord> record; // none: an array begins
    };
    using Batch = std::vector<Item>;

    explicit State(RecordSink& sink)
        : sink(sink)
        , batches(waitingBatches)
    {
        thread = std::thread([this] { run(); });
    }

    void run()
    {
        while (std::optional<Batch> batch = batches.take()) {
            for (Item& item : *batch) {
                if (!item.record) {
                    sink.beginArray(item.kind);
                    continue;
                }
                if (auto refused = sink.add(item.kind, std::move(*item.record))) {
                    error = std::move(refused); // read by the reading once it sees `failed`
                    failed = true;
                    // Nothing more is taken: the reading stops at its next record.
                    batches.stop();
                    return;
                }
            }
        }
    }

    void send()
    {
        batches.put(std::exchange(filling, {}));
        fillingBytes = 0;
    }

    void stop(bool drop)
    {
        if (!thread.joinable()) return;
        if (drop) {
            batches.stop();
        } else {
            if (!filling.empty()) send();
            batches.close();
        }
        thread.join();
    }

    // What a record holds, roughly, in bytes.
    static qsizetype weight(const BackupRecord& record)
    {
        qsizetype bytes = 64;
        for (const std::optional<QVariant>& value : record.values) {
            if (!value) continue;
            const QMetaType type = value->metaType();
            if (type == QMetaType::fromType<QByteArray>())
                bytes += static_cast<const QByteArray*>(value->constData())->size();
            else if (type == QMetaType::fromType<QString>())
                bytes += 2 * static_cast<const QString*>(value->constData())->size();
            else if (type == QMetaType::fromType<StoredCoding>())
                bytes += static_cast<const StoredCoding*>(value->constData())->json.size();
            else
                bytes += 16;
        }
        return bytes;
    }

    RecordSink& sink;
    Batch filling;
    qsizetype fillingBytes = 0;
    HandOver<Batch> batches;
    std::atomic<bool> failed = false;
    std::optional<BackupError> error;
    std::thread thread;
};

QueuedSink::QueuedSink(RecordSink& sink)
    : d(std::make_unique<State>(sink))
{ }

QueuedSink::~QueuedSink()
{
    d->stop(true);
}

void QueuedSink::beginArray(EntityKind kind)
{
    d->filling.push_back({kind, std::nullopt});
}

std::optional<BackupError> QueuedSink::add(EntityKind kind, BackupRecord&& record)
{
    if (d->failed) return d->error;
    d->fillingBytes += State::weight(record);
    d->filling.push_back({kind, std::move(record)});
    if (qsizetype(d->filling.size()) >= State::batchRecords || d->fillingBytes >= State::batchBytes)
        d->send();
    return std::nullopt;
}

bool QueuedSink::takesColumnText() const
{
    return d->sink.takesColumnText();
}

std::optional<BackupError> QueuedSink::finish()
{
    d->stop(false);
    return d->error; // the thread has ended
}

void RecordCollector::beginArray(EntityKind kind)
{
    records[int(kind)].clear();
}

std::optional<BackupError> RecordCollector::add(EntityKind kind, BackupRecord&& record)
{
    records[int(kind)].append(std::move(record));
    return std::nullopt;
}

} // namespace tavolin::BackupFormat
