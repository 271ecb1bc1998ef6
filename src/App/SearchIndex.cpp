/*
 * Keeps searchable documents and clients as one JSON array, in a file or in memory, and answers
 * searches from it. replaceDomain and update first compare the stored text with what is wanted and
 * write the whole array anew only when they differ. StoredItems reads the array piece by piece and
 * ItemsWriter writes it, while the two storage classes supply opening, storing, removing and a
 * stamp. That stamp, noted together with the domains stored, lets deleteDomain drop a text without
 * reading it. The SearchIndex functions build the items, rank the matches and turn an identifier
 * or a search into navigation.
 */
#include "App/SearchIndex.h"

#include "Foundation/JsonText.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/Trimming.h"
#include "Foundation/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Shell/AppNavigation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolin {

namespace {

// An item as the index stores it: QJsonDocument's compact form of its object, keys in their order.
QByteArray itemText(const SearchItem& item)
{
    // The stored text is compared with this one byte for byte, so the order of the keys, the
    // spacing and the escaping must stay fixed: any change here makes the items already stored
    // look different and be written again.
    QByteArray text;
    // A starting capacity that spares regrowing for ordinary items, not a limit.
    text.reserve(320);
    text += "{\"contentDescription\":";
    JsonText::appendString(text, item.contentDescription);
    text += ",\"contentType\":";
    JsonText::appendString(text, item.contentType);
    text += ",\"domain\":";
    JsonText::appendString(text, item.domain);
    text += ",\"identifier\":";
    JsonText::appendString(text, item.identifier);
    text += ",\"keywords\":[";
    for (qsizetype index = 0; index < item.keywords.size(); ++index) {
        if (index > 0) text += ',';
        JsonText::appendString(text, item.keywords[index]);
    }
    text += "],\"title\":";
    JsonText::appendString(text, item.title);
    text += '}';
    return text;
}

// A stored item's object read as QJsonValue reads it: a value of another type than asked reads as
// empty. Only its identifier and domain unless `whole`; none when the text is not an object.
std::optional<SearchItem> parsedItem(QByteArrayView object, bool whole)
{
    JsonText::Reader reader(object);
    SearchItem item;
    // A value that is not a string is skipped and leaves the field empty; false means that the
    // text itself could not be read.
    const auto text = [&](QString& into) {
        if (reader.peek() != '"') return reader.skipValue();
        JsonText::Span contents;
        bool escaped = false;
        if (!reader.string(contents, escaped)) return false;
        into = JsonText::stringText(contents, escaped);
        return true;
    };
    // The element is added before it is read, so one that is not a string keeps its place as an
    // empty keyword: ["a",5] gives "a" and "".
    const auto keywords = [&] {
        if (reader.peek() != '[') return reader.skipValue();
        reader.consume('[');
        if (reader.consume(']')) return true;
        do {
            if (!text(item.keywords.emplace_back())) return false;
        } while (reader.consume(','));
        return reader.expect(']');
    };
    if (!reader.expect('{')) return std::nullopt;
    // An empty object is a valid item with empty fields, not a failure.
    if (!reader.consume('}')) {
        do {
            JsonText::Span key;
            bool escaped = false;
            if (!reader.string(key, escaped) || !reader.expect(':')) return std::nullopt;
            const QString name = JsonText::stringText(key, escaped);
            bool read = true;
            if (name == u"identifier")
                read = text(item.identifier);
            else if (name == u"domain")
                read = text(item.domain);
            else if (!whole)
                read = reader.skipValue();
            else if (name == u"contentType")
                read = text(item.contentType);
            else if (name == u"title")
                read = text(item.title);
            else if (name == u"contentDescription")
                read = text(item.contentDescription);
            else if (name == u"keywords")
                read = keywords();
            else
                read = reader.skipValue();
            if (!read) return std::nullopt;
        } while (reader.consume(','));
        if (!reader.expect('}')) return std::nullopt;
    }
    return item;
}

// The items of a stored index one at a time, its text read in pieces. A text that is not an array of
// objects fails: the index then holds nothing, as QJsonDocument would read it.
class StoredItems {
public:
    // Takes the device over; a null one stands for nothing stored and ends the reading without
    // failing.
    explicit StoredItems(std::unique_ptr<QIODevice> device)
        : m_device(std::move(device))
    { }

    struct Item {
        // A view into m_buffer, so it also ends with the StoredItems that gave it.
        QByteArrayView text; // as stored, valid until the next item is asked for
        SearchItem item; // its identifier and domain, or the whole item when asked
    };
    // The next item; none at the end or once the text failed.
    std::optional<Item> next(bool whole = false);
    // Items may have been handed out before a fault further on is met, so this tells about the
    // whole text only once next() has returned none.
    bool failed() const { return m_failed; }

private:
    // More of the text after what was read; false at its end.
    bool fill();

    std::unique_ptr<QIODevice> m_device;
    QByteArray m_buffer;
    // Where the unread text starts in m_buffer. It moves only past a bracket or a complete item,
    // so whatever was cut short is read again from its start.
    qsizetype m_at = 0;
    bool m_started = false;
    bool m_first = true;
    bool m_closed = false; // the array's end read
    // Set when the text was read to its end after the closing bracket, or when there is no device.
    // Once this or m_failed is set, next() gives nothing more.
    bool m_ended = false;
    bool m_failed = false;
};

bool StoredItems::fill()
{
    if (!m_device || m_device->atEnd()) return false;
    // Dropping the part already read keeps the buffer to about one piece plus an unfinished item.
    // It moves the bytes, which is what invalidates the view in the last Item.
    m_buffer.remove(0, m_at);
    m_at = 0;
    const QByteArray piece = m_device->read(256 * 1024);
    m_buffer += piece;
    // A read that brings nothing, be it an error or the end, counts as the end of the text.
    return !piece.isEmpty();
}

std::optional<StoredItems::Item> StoredItems::next(bool whole)
{
    // Nothing stored: no item.
    if (!m_device) m_ended = true;
    while (!m_ended && !m_failed) {
        // Made anew in each round, as fill() may have moved or replaced the bytes that the last
        // reader pointed into.
        JsonText::Reader reader(QByteArrayView(m_buffer).sliced(m_at));
        // Where what is read runs past the bytes at hand, more are read and the reading starts again.
        if (reader.peek() == '\0') {
            // With no more bytes, the end is a proper one only if the closing bracket was read. A
            // text cut short, or an empty file, therefore fails.
            if (fill()) continue;
            m_ended = m_closed;
            break;
        }
        if (m_closed) {
            // Nothing but blanks may follow the array.
            break;
        }
        if (!m_started) {
            if (!reader.expect('[')) break;
            m_started = true;
        } else if (reader.consume(']')) {
            m_closed = true;
        } else {
            // The comma is read together with the item after it: m_at stays before the comma until
            // that item is complete, so a refill in between finds the comma again.
            if (!m_first && !reader.expect(',')) break;
            JsonText::Span object;
            if (reader.peek() == '\0' || !reader.skipValue(0, &object)) {
                // A value cut off by the end of the piece and a malformed one look the same here.
                // Both ask for more text, and only when none is left is the text failed.
                if (!fill()) m_failed = true;
                continue;
            }
            std::optional<SearchItem> item = parsedItem(object.view(), whole);
            // The value was complete but not an object that can be read, so more bytes would not
            // help.
            if (!item) break;
            m_first = false;
            m_at = reader.position() - m_buffer.constData();
            return Item{object.view(), std::move(*item)};
        }
        m_at = reader.position() - m_buffer.constData();
    }
    // Leaving the loop by a break without a proper end means a fault in the text: a missing
    // bracket or comma, an unreadable item, or something after the array.
    if (!m_ended) m_failed = true;
    return std::nullopt;
}

// Writes an array of items' texts, item after item.
struct ItemsWriter {
    // Items a and b come out as "[a,b]": the opening bracket goes with the first item, a comma
    // with each later one. With no items, finish() writes "[]".
    QIODevice& out;
    bool first = true;
    bool ok = true;

    void add(QByteArrayView text)
    {
        // After one short write nothing more is written, and finish() reports the failure, so
        // callers need not check each add.
        ok = ok && out.write(first ? "[" : ",") == 1 && out.write(text.data(), text.size()) == text.size();
        first = false;
    }
    bool finish() { return ok && out.write(first ? "[]" : "]") == (first ? 2 : 1); }
};

} // namespace

void SearchIndexBackend::noteStored(const QByteArray& stamp, QSet<QString> domains)
{
    // The domains hold only for the text with this stamp. deleteDomain compares the stamps before
    // relying on them, as the stored text may have been changed by something else.
    m_known = KnownText{stamp, std::move(domains)};
}

// The domains are taken by reference because the writer fills them while store() runs; they are
// read only afterwards. A copy made at the call would still be empty.
bool SearchIndexBackend::storeWith(const std::function<bool(QIODevice&)>& write, const QSet<QString>& written)
{
    const bool stored = store(write);
    // Counts attempts, so a failed store is included.
    ++m_writes;
    if (stored)
        noteStored(storedStamp(), written);
    else
        m_known.reset();
    return stored;
}

void SearchIndexBackend::deleteDomain(const QString& domain)
{
    {
        QMutexLocker locker(&m_lock);
        // Only while the stamp still matches do the noted domains describe what is stored;
        // otherwise the text has to be read, which replaceDomain does.
        if (m_known && storedStamp() == m_known->stamp) {
            QSet<QString> others = m_known->domains;
            others.remove(domain);
            if (others.isEmpty()) {
                // Nothing of the domain stored: nothing to write.
                if (m_known->domains.isEmpty()) return;
                // This was the only domain stored, so the whole text can go without being read. If
                // removing fails, replaceDomain below writes a text without the items instead.
                if (removeStored()) {
                    ++m_writes;
                    noteStored(storedStamp(), {});
                    return;
                }
            }
        }
    }
    // Called outside the block above so that the lock is released first: replaceDomain takes it
    // itself.
    replaceDomain(domain, QList<SearchItem>());
}

void SearchIndexBackend::replaceDomain(const QString& domain, const QList<SearchItem>& items)
{
    replaceDomain(domain, [&items](const std::function<void(const SearchItem&)>& each) {
        for (const SearchItem& item : items)
            each(item);
    });
}

// The source is run once to compare and, if something differs, again to write, so it must give the
// same items in the same order each time. It runs with the lock held.
void SearchIndexBackend::replaceDomain(const QString& domain, const ItemSource& items)
{
    QMutexLocker locker(&m_lock);
    // Stored already when the text holds the other domains' items, then these in their order.
    const QByteArray stamp = storedStamp();
    // Example: with A1 B1 A2 stored, replacing domain A by A1 A2 meets B1 where A2 is expected,
    // and writes B1 A1 A2. The same call again skips B1, matches A1 and A2, and writes nothing.
    StoredItems stored(openStored());
    QSet<QString> domains;
    std::optional<StoredItems::Item> old = stored.next();
    while (old && old->item.domain != domain) {
        domains.insert(old->item.domain);
        old = stored.next();
    }
    bool same = true;
    items([&](const SearchItem& item) {
        if (!same) return;
        same = old && old->text == itemText(item);
        if (same) {
            domains.insert(old->item.domain);
            old = stored.next();
        }
    });
    // Items left over in the text also count as a difference. The stamp was taken before reading,
    // so a change made meanwhile leaves the noted stamp out of date rather than the domains
    // wrongly matched to the new text.
    if (same && !old && !stored.failed()) {
        noteStored(stamp, std::move(domains));
        return;
    }
    // A text that is not an index keeps nothing of other domains.
    while (stored.next()) { }
    // A fault can lie anywhere in the text, so it is read to its end before deciding whether the
    // other domains' items are kept.
    const bool keepOthers = !stored.failed();
    QSet<QString> written;
    storeWith(
        [&](QIODevice& out) {
            // Starts from nothing on each run of the writer, so that the set describes just the
            // text being written.
            written.clear();
            ItemsWriter writer{out};
            if (keepOthers) {
                // The old text can be read while the new one is written, since both storage
                // classes put the new text in place only once the writer has succeeded.
                StoredItems again(openStored());
                while (const std::optional<StoredItems::Item> item = again.next()) {
                    if (item->item.domain == domain) continue;
                    writer.add(item->text);
                    written.insert(item->item.domain);
                }
            }
            items([&](const SearchItem& item) {
                writer.add(itemText(item));
                written.insert(item.domain);
            });
            return writer.finish();
        },
        written);
}

void SearchIndexBackend::update(const QList<SearchItem>& upserts, const QStringList& removed)
{
    if (upserts.isEmpty() && removed.isEmpty()) return;
    QMutexLocker locker(&m_lock);
    // Removal wins: an identifier both removed and upserted ends up absent.
    const QSet<QString> gone(removed.cbegin(), removed.cend());
    // The text of each identifier's last upsert, the identifiers in their first upsert's order.
    QHash<QString, QByteArray> texts;
    // Upserts a1, b1, a2, where a2 is a newer item for a, give the order a, b and the text of a2
    // for a.
    QStringList order;
    for (const SearchItem& item : upserts) {
        if (gone.contains(item.identifier)) continue;
        if (!texts.contains(item.identifier)) order.append(item.identifier);
        texts.insert(item.identifier, itemText(item));
    }
    // Whether anything changes: an item removed, replaced by another text, or added.
    QSet<QString> present;
    QSet<QString> domains;
    bool changes = false;
    {
        const QByteArray stamp = storedStamp();
        StoredItems stored(openStored());
        while (const std::optional<StoredItems::Item> item = stored.next()) {
            const QString& identifier = item->item.identifier;
            const auto text = texts.constFind(identifier);
            if (gone.contains(identifier) || (text != texts.cend() && *text != item->text)) changes = true;
            present.insert(identifier);
            domains.insert(item->item.domain);
        }
        // Nothing of an unreadable text is kept. With no identifier present, the writer below does
        // not open it and writes all the upserts as new items.
        if (stored.failed()) present.clear();
        changes = changes || stored.failed()
            || std::any_of(
                order.cbegin(), order.cend(), [&](const QString& id) { return !present.contains(id); });
        if (!changes) {
            noteStored(stamp, std::move(domains));
            return;
        }
    }
    QSet<QString> written;
    for (const SearchItem& item : upserts) {
        if (!gone.contains(item.identifier)) written.insert(item.domain);
    }
    const QSet<QString> upserted = written;
    storeWith(
        [&](QIODevice& out) {
            // Begins with the upserts' domains; the loop adds those of the stored items kept
            // unchanged.
            written = upserted;
            ItemsWriter writer{out};
            if (!present.isEmpty()) {
                StoredItems stored(openStored());
                while (const std::optional<StoredItems::Item> item = stored.next()) {
                    const QString& identifier = item->item.identifier;
                    if (gone.contains(identifier)) continue;
                    const auto text = texts.constFind(identifier);
                    // A replaced item keeps its place and new ones go to the end: with x y stored,
                    // removing y and upserting z and a new x gives x z, with the new text of x.
                    writer.add(text != texts.cend() ? QByteArrayView(*text) : item->text);
                    if (text == texts.cend()) written.insert(item->item.domain);
                }
            }
            for (const QString& identifier : std::as_const(order)) {
                if (!present.contains(identifier)) writer.add(texts.value(identifier));
            }
            return writer.finish();
        },
        written);
}

QList<SearchItem> SearchIndexBackend::items() const
{
    QMutexLocker locker(&m_lock);
    QList<SearchItem> items;
    StoredItems stored(openStored());
    while (std::optional<StoredItems::Item> item = stored.next(true))
        items.append(std::move(item->item));
    // Items read before the fault are dropped too, so a search finds either the whole index or
    // nothing.
    if (stored.failed()) return {};
    return items;
}

int SearchIndexBackend::writes() const
{
    QMutexLocker locker(&m_lock);
    return m_writes;
}

std::unique_ptr<QIODevice> MemorySearchIndex::openStored() const
{
    // No device means nothing stored. An empty buffer would instead be read as a text cut short,
    // and fail.
    if (m_text.isEmpty()) return nullptr;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(m_text);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

bool MemorySearchIndex::store(const std::function<bool(QIODevice&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The writer fills a buffer of its own, so a failure leaves m_text and its version as they
    // were.
    if (!write(buffer)) return false;
    m_text = buffer.data();
    ++m_version;
    return true;
}

bool MemorySearchIndex::removeStored()
{
    m_text = QByteArray();
    // The version rises with each change, even to an equal text, so a stamp noted earlier no
    // longer matches.
    ++m_version;
    return true;
}

QByteArray MemorySearchIndex::storedStamp() const
{
    return QByteArray::number(m_version);
}

FileSearchIndex::FileSearchIndex(QString path)
    : m_path(std::move(path))
{ }

QString FileSearchIndex::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/Index/recherche.json");
}

std::unique_ptr<QIODevice> FileSearchIndex::openStored() const
{
    auto file = std::make_unique<QFile>(m_path);
    if (!file->open(QIODevice::ReadOnly)) return nullptr;
    return file;
}

bool FileSearchIndex::store(const std::function<bool(QIODevice&)>& write)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The index repeats the books' names and amounts: readable by the user alone.
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Set before the first byte is written, while the content still goes to the temporary file
    // that commit() renames into place.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // If the writer fails, commit() is not reached, and QSaveFile discards the temporary file,
    // leaving the old index in place.
    return write(file) && file.commit();
}

bool FileSearchIndex::removeStored()
{
    // A file that is already absent counts as removed.
    return ::unlink(QFile::encodeName(m_path).constData()) == 0 || errno == ENOENT;
}

QByteArray FileSearchIndex::storedStamp() const
{
    // Device, inode, size and modification time together tell one stored text from the next;
    // commit() puts a new file in place, so the inode can differ even where the size does not. The
    // parts are only compared for equality, so the nanoseconds need no padding: 5 ns reads ".5".
    struct stat status { };
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0) return QByteArray("none");
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino)) + ':'
        + QByteArray::number(qint64(status.st_size)) + ':' + QByteArray::number(qint64(status.st_mtim.tv_sec))
        + '.' + QByteArray::number(qint64(status.st_mtim.tv_nsec));
}

namespace SearchIndex {

bool isEnabled(const UserDefaults& defaults)
{
    return SettingKeys::searchIndex.read(defaults);
}

namespace {
// Leaves out the empty texts so that no separator stands alone: "a", "" and "b" give "a · b".
QString joinedNonEmpty(const QStringList& texts)
{
    QStringList kept;
    for (const QString& text : texts) {
        if (!text.isEmpty()) kept.append(text);
    }
    return kept.join(QStringLiteral(" · "));
}

// An invalid date gives an empty text, which joinedNonEmpty then leaves out. 5 March 2024 gives
// 05/03/2024, in this order whatever the language.
QString numericDate(const QDate& date)
{
    return date.isValid() ? AppLanguage::current().locale().toString(date, QStringLiteral("dd/MM/yyyy"))
                          : QString();
}
} // namespace

QString documentIdentifier(const QUuid& id)
{
    // Identifiers are compared as plain text in update(), so the prefix and the capitals must be
    // the same wherever one is made. open() and sectionForSearch() rely on the colon and the
    // prefix.
    return QStringLiteral("document:") + id.toString(QUuid::WithoutBraces).toUpper();
}

QString clientIdentifier(const QUuid& id)
{
    return QStringLiteral("client:") + id.toString(QUuid::WithoutBraces).toUpper();
}

SearchItem documentItem(const SearchableDocument& document)
{
    const QString kindLabel = label(document.kind);
    SearchItem item;
    item.identifier = documentIdentifier(document.id);
    item.domain = domain;
    item.contentType = QStringLiteral("text");
    item.title = kindLabel + u' ' + document.displayNumber + QStringLiteral(" — ") + document.clientName;
    item.contentDescription
        = joinedNonEmpty({formattedEuros(document.totalCents, AppLanguage::current().locale()),
            document.statusLabel, numericDate(document.issueDate), document.title});
    // The kind and the number are in the title as well; a search that matches there ranks above
    // one matched only through the description or keywords.
    item.keywords = {QStringLiteral("Tavolin"), kindLabel, document.displayNumber};
    return item;
}

SearchItem clientItem(const SearchableClient& client)
{
    SearchItem item;
    item.identifier = clientIdentifier(client.id);
    item.domain = domain;
    // matching() tells clients from documents by this text, so the two must change together.
    item.contentType = QStringLiteral("contact");
    item.title = client.name;
    item.contentDescription = joinedNonEmpty({L("Client Tavolin"), client.city, client.email});
    return item;
}

bool isPublished(const SearchableDocument& document)
{
    return !document.superseded;
}

bool isPublished(const SearchableClient& client)
{
    return !client.isArchived;
}

// With the index switched off or the lock enabled, the list stays empty, and replacing the domain
// by it removes the items stored before. It therefore has to run after either of these changes,
// not only after the data does.
void reindex(ShellStore& store, SearchIndexBackend& index, const UserDefaults& defaults, bool lockEnabled)
{
    QList<SearchItem> items;
    if (isEnabled(defaults) && !lockEnabled) {
        for (const SearchableDocument& document : store.searchableDocuments()) {
            if (isPublished(document)) items.append(documentItem(document));
        }
        for (const SearchableClient& client : store.searchableClients()) {
            if (isPublished(client)) items.append(clientItem(client));
        }
    }
    index.replaceDomain(domain, items);
}

namespace {
QString folded(const QString& text)
{
    // Decomposing first splits an accented letter into its base and a mark, which the next line
    // removes: "É" becomes "e". Both the words and the texts searched go through this, so accents
    // and case do not matter.
    QString decomposed = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    decomposed.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    return decomposed;
}
} // namespace

QList<SearchItem> matching(const QList<SearchItem>& items, const QStringList& terms)
{
    QStringList words;
    for (const QString& term : terms)
        words += folded(term).split(u' ', Qt::SkipEmptyParts);
    // Without this, a blank search would match everything, since all of no words are found in any
    // text.
    if (words.isEmpty()) return {};
    // Words match anywhere, even inside a longer word, and in any order.
    const auto holdsAll = [&](const QString& text) {
        return std::all_of(
            words.cbegin(), words.cend(), [&](const QString& word) { return text.contains(word); });
    };
    // Ranked: every term in the title, then whether it is a client; kept in order within a rank.
    QList<SearchItem> ranked[4];
    for (const SearchItem& item : items) {
        if (item.domain != domain) continue;
        const QString title = folded(item.title);
        const bool inTitle = holdsAll(title);
        if (!inTitle
            && !holdsAll(
                title + u' ' + folded(item.contentDescription) + u' ' + folded(item.keywords.join(u' '))))
            continue;
        // Lower comes first: 0 is a client matched in its title, 1 a document matched in its
        // title, 2 a client and 3 a document matched only with the help of the other fields.
        ranked[(inTitle ? 0 : 2) + (item.contentType == u"contact" ? 0 : 1)].append(item);
    }
    return ranked[0] + ranked[1] + ranked[2] + ranked[3];
}

QList<SearchItem> search(const SearchIndexBackend& index, const QString& query)
{
    return matching(index.items(), {query});
}

// The best match decides. A document the store no longer knows is passed over for the next match,
// and with none left the invoices are shown.
AppSection sectionForSearch(const QList<SearchItem>& found, ShellStore& store)
{
    for (const SearchItem& item : found) {
        if (item.identifier.startsWith(u"client:")) return AppSection::clients;
        const QUuid id = QUuid::fromString(item.identifier.mid(item.identifier.indexOf(u':') + 1));
        if (const std::optional<DocumentKind> kind = id.isNull() ? std::nullopt : store.documentKind(id))
            return *kind == DocumentKind::quote ? AppSection::quotes : AppSection::invoices;
    }
    return AppSection::invoices;
}

void showSearch(
    const QString& terms, const SearchIndexBackend& index, AppNavigation& navigation, ShellStore& store)
{
    // The section first: the list shown takes the search only when it is the section's.
    navigation.setSection(sectionForSearch(search(index, terms), store));
    // Only the section comes from the index; the list gets the terms and searches for itself.
    navigation.setPendingSearch(simplifiedWhitespace(terms));
}

void open(const QString& identifier, AppNavigation& navigation, ShellStore& store)
{
    // Splits at the first colon only and drops empty parts, so "client:" or a text without a colon
    // gives one piece and is ignored.
    const QStringList pieces = [&] {
        const qsizetype colon = identifier.indexOf(u':');
        QStringList parts = colon < 0 ? QStringList{identifier}
                                      : QStringList{identifier.left(colon), identifier.mid(colon + 1)};
        parts.removeAll(QString());
        return parts;
    }();
    if (pieces.size() != 2) return;
    const QUuid id = QUuid::fromString(pieces[1]);
    if (id.isNull()) return;
    if (pieces[0] == u"document") {
        const std::optional<DocumentKind> kind = store.documentKind(id);
        // The index may still name a document that is gone: nothing is opened then, whereas an
        // unknown client leads to the clients' section.
        if (!kind) return;
        navigation.openDocument(*kind, id);
    } else if (pieces[0] == u"client") {
        if (const std::optional<QString> name = store.clientName(id))
            navigation.openClient(id, *name);
        else
            navigation.setSection(AppSection::clients);
    }
}

} // namespace SearchIndex

} // namespace tavolin
