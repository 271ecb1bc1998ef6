#include "Data/Export/ExportService.h"

#include "Data/Export/ExportArchive.h"
#include "Data/Export/UnfinishedExports.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/Rendering/PrintModel.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/FileNames.h"
#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Store/AttachmentFiles.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"
#include "Store/UnreadableRecords.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QUuid>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace tavolin::ExportService {

namespace {

constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
// How often the caller hears how far the PDFs have gone, and may cancel.
constexpr int progressInterval = 100;

ExportFailure failure(ExportError error, const QString& path = {})
{
    return ExportFailure{error, EncryptedArchive::ArchiveError::zipFailed, path};
}

ExportFailure archiveFailure(EncryptedArchive::ArchiveError error)
{
    return ExportFailure{ExportError::archive, error, {}};
}

QString dayText(Instant now)
{
    return now.toDateTime().toUTC().date().toString(Qt::ISODate);
}

bool itemExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A folder only its owner may enter.
Result<void> makePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0)
        return std::unexpected(failure(ExportError::folderFailed, path));
    ::chmod(native.constData(), 0700);
    return {};
}

Result<void> writePrivateFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, privateFile)
        || file.write(bytes) != bytes.size() || !file.flush())
        return std::unexpected(failure(ExportError::writeFailed, path));
    file.close();
    if (file.error() != QFileDevice::NoError) return std::unexpected(failure(ExportError::writeFailed, path));
    return {};
}

// The workers of one export, on the worker pool. The numbered documents' PDFs are rendered there, as many
// at once as the pool has threads (or as the caller asked), and the data file is encoded and written
// there, while the calling thread (where the store lives) reads the store: it reads print models a little
// ahead of the workers (32 each), so that they never run dry and the models waiting stay few; a PDF that
// ends starts the next one waiting. The first failure anywhere, or a cancel, stops every worker after the
// file at hand.
class ExportWorkers {
public:
    ExportWorkers(const QString& folder, const ExportCollections& collections, int threads)
        : m_folder(folder)
        , m_company(collections.company)
        , m_shared(std::make_shared<Shared>())
    {
        m_shared->width = threads > 0 ? threads : qMax(1, workerPool()->maxThreadCount());
        m_ahead = 32 * qsizetype(m_shared->width);
        if (!m_company) return;
        for (const Document* document : collections.documents) {
            if (document->number()) m_documents.append(document);
        }
    }

    // What was not started is dropped; the files at hand end first.
    ~ExportWorkers()
    {
        m_shared->stop = true;
        join();
    }
    ExportWorkers(const ExportWorkers&) = delete;
    ExportWorkers& operator=(const ExportWorkers&) = delete;

    int total() const { return int(m_documents.size()); }
    int done() const { return m_shared->done.load(); }
    bool stopped() const { return m_shared->stop.load(); }
    bool fed() const { return m_next == m_documents.size(); }

    // Reads print models and hands them to the workers until enough wait; cheap when enough wait already.
    void feed()
    {
        while (!stopped() && m_next < m_documents.size() && m_next - done() < m_ahead) {
            const Document& document = *m_documents.at(m_next++);
            // Each document prints in its own language; the model is read here, where the store lives.
            const QString path = QDir(m_folder).filePath(m_taken.take(DocumentPDF::fileName(document)));
            Pdf pdf{PrintModel::of(document, *m_company), path};
            QMutexLocker lock(&m_shared->mutex);
            m_shared->waiting.push_back(std::move(pdf));
            Shared::startWaiting(m_shared);
        }
    }

    // Runs a step of the export on the first worker free, before the PDFs still waiting.
    void run(std::function<Result<void>()> step)
    {
        {
            QMutexLocker lock(&m_shared->mutex);
            ++m_shared->steps;
            ++m_shared->running;
        }
        workerPool()->start(
            [shared = m_shared, step = std::move(step)] {
                lowerWorkerPriority();
                if (!shared->stop) {
                    if (auto done = step(); !done) shared->fail(done.error());
                }
                QMutexLocker lock(&shared->mutex);
                --shared->steps;
                --shared->running;
                shared->progressed.wakeAll();
            },
            1);
    }

    // Every PDF and every step is done.
    bool finished() const
    {
        QMutexLocker lock(&m_shared->mutex);
        return fed() && done() == total() && m_shared->steps == 0;
    }

    // Waits at most `milliseconds` for a worker to finish something or for a stop.
    void waitForProgress(int milliseconds)
    {
        QMutexLocker lock(&m_shared->mutex);
        if (!(fed() && done() == total() && m_shared->steps == 0) && !stopped())
            m_shared->progressed.wait(&m_shared->mutex, QDeadlineTimer(milliseconds));
    }

    void fail(const ExportFailure& what) { m_shared->fail(what); }

    std::optional<ExportFailure> firstFailure()
    {
        QMutexLocker lock(&m_shared->mutex);
        return m_shared->first;
    }

    // Waits for the workers; after a stop, what was not started is dropped and only the files at hand end.
    void join()
    {
        QMutexLocker lock(&m_shared->mutex);
        while (true) {
            if (m_shared->stop) m_shared->waiting.clear();
            if (m_shared->running == 0 && m_shared->waiting.empty()) return;
            m_shared->progressed.wait(&m_shared->mutex);
        }
    }

private:
    struct Pdf {
        PrintModel model;
        QString path;
    };

    // What the workers share with the calling thread. Each job holds it, so that it outlives the last
    // job to end, whatever the order in which the export and its jobs go.
    struct Shared {
        QMutex mutex;
        QWaitCondition progressed;
        std::atomic<bool> stop{false};
        std::atomic<int> done{0};
        int width = 1;
        // Under the mutex:
        std::deque<Pdf> waiting;
        int rendering = 0;
        int running = 0; // jobs handed to the pool and not yet ended
        int steps = 0;
        std::optional<ExportFailure> first;

        void fail(const ExportFailure& what)
        {
            QMutexLocker lock(&mutex);
            if (!first) first = what;
            stop = true;
            progressed.wakeAll();
        }

        // Under the mutex: starts PDFs waiting while fewer than `width` are being rendered.
        static void startWaiting(const std::shared_ptr<Shared>& shared)
        {
            while (!shared->stop && shared->rendering < shared->width && !shared->waiting.empty()) {
                ++shared->rendering;
                ++shared->running;
                startOnWorker([shared, pdf = std::move(shared->waiting.front())] { render(shared, pdf); });
                shared->waiting.pop_front();
            }
        }

        static void render(const std::shared_ptr<Shared>& shared, const Pdf& pdf)
        {
            if (!shared->stop) {
                const auto rendered = DocumentPDF::render(pdf.model);
                if (!rendered) {
                    shared->fail(failure(ExportError::renderFailed, pdf.path));
                } else if (auto written = writePrivateFile(pdf.path, *rendered); !written) {
                    shared->fail(written.error());
                }
            }
            ++shared->done;
            QMutexLocker lock(&shared->mutex);
            --shared->rendering;
            --shared->running;
            startWaiting(shared);
            shared->progressed.wakeAll();
        }
    };

    QString m_folder;
    const Company* m_company;
    QList<const Document*> m_documents; // the numbered ones, by issue date
    qsizetype m_next = 0;
    qsizetype m_ahead = 64;
    FileNames::UniqueNames m_taken;
    std::shared_ptr<Shared> m_shared;
};

// Between two files written on this thread: keeps the workers fed, shows progress, and says false
// once the export stops (a failure on a worker, or a cancel).
using Between = std::function<bool()>;

// Logos and photos, written under the relative paths the data file names.
template <typename T>
Result<void> writeImages(const QString& exportFolder, const QList<T*>& owners, const char* folderName,
    std::optional<QByteArray> (T::*data)() const,
    std::optional<QString> (*relativePath)(const T&, const QString&), const Between& between)
{
    bool made = false;
    for (const T* owner : owners) {
        if (!between()) return {};
        const std::optional<QByteArray> bytes = (owner->*data)();
        if (!bytes) continue;
        if (!made) {
            if (auto folder = makePrivateFolder(QDir(exportFolder).filePath(QString::fromUtf8(folderName)));
                !folder)
                return folder;
            made = true;
        }
        const QString path
            = QDir(exportFolder).filePath(*relativePath(*owner, QString::fromUtf8(folderName)));
        if (auto written = writePrivateFile(path, *bytes); !written) return written;
    }
    return {};
}

// A receipt the export writes: its bytes come from the store's record, else from the file on disk.
struct ReceiptSource {
    QString storedName;
    const Attachment* attachment = nullptr;
};

// The file of older releases' folder that holds a receipt, if it is there.
std::optional<QString> receiptOnDisk(const QString& storedName)
{
    const auto path = AttachmentFiles::pathInside(StoreFiles::attachmentsFolder(), storedName);
    if (!path || !itemExists(*path)) return std::nullopt;
    return path;
}

// The receipts the expenses name that are there to be written, each named once, in the expenses'
// order. A stored name is a bare name that stays inside its folder.
QList<ReceiptSource> receiptSources(const ExportCollections& collections, StoreContext& context)
{
    QList<ReceiptSource> sources;
    QSet<QString> seen;
    QHash<QString, const Attachment*> first; // the first record of each name
    bool read = false;
    for (const Expense* expense : collections.expenses) {
        const auto name = expense->attachmentFileName();
        if (!name || seen.contains(*name) || !AttachmentFiles::isBareName(*name)) continue;
        seen.insert(*name);
        if (!std::exchange(read, true))
            for (const Attachment* attachment : context.fetch<Attachment>())
                if (!first.contains(attachment->fileName())) first.insert(attachment->fileName(), attachment);
        const Attachment* attachment = first.value(*name);
        // A receipt that is gone is only named by the data file.
        if (attachment || receiptOnDisk(*name)) sources.append({*name, attachment});
    }
    return sources;
}

// Each receipt's file name in the export: stored names may differ only by case, or hold characters
// that other disks refuse.
QHash<QString, QString> receiptFileNames(const QList<ReceiptSource>& sources)
{
    QHash<QString, QString> names;
    FileNames::UniqueNames taken;
    for (const ReceiptSource& source : sources)
        names.insert(source.storedName, taken.take(source.storedName));
    return names;
}

Result<void> writeReceipts(const QString& exportFolder, const QList<ReceiptSource>& sources,
    const QHash<QString, QString>& fileNames, const Between& between)
{
    if (sources.isEmpty()) return {};
    const QString folder = QDir(exportFolder).filePath(QString::fromUtf8(receiptsFolderName));
    if (auto made = makePrivateFolder(folder); !made) return made;
    for (const ReceiptSource& source : sources) {
        if (!between()) return {};
        const std::optional<QString> target
            = AttachmentFiles::pathInside(folder, fileNames.value(source.storedName));
        if (!target) continue;
        std::optional<QByteArray> bytes;
        if (source.attachment) bytes = source.attachment->data();
        if (!bytes) {
            const std::optional<QString> path = receiptOnDisk(source.storedName);
            if (!path) continue;
            // One that is there but cannot be read would leave the export short without anyone knowing.
            bytes = AttachmentFiles::readFile(*path);
            if (!bytes) return std::unexpected(failure(ExportError::receiptUnreadable, *path));
        }
        if (auto written = writePrivateFile(*target, *bytes); !written) return written;
    }
    return {};
}

} // namespace

QString message(const ExportFailure& failure)
{
    const QString name = QFileInfo(failure.path).fileName();
    switch (failure.error) {
    case ExportError::temporaryFolderFailed:
        return L("Impossible de créer le dossier de travail de l'export (disque plein ou protégé ?).");
    case ExportError::folderFailed:
        return L("Impossible de créer le dossier « %1 » de l'export.").arg(name);
    case ExportError::writeFailed:
        return L("Impossible d'écrire le fichier « %1 » de l'export (disque plein ?).").arg(name);
    case ExportError::renderFailed:
        return L("Impossible de produire le PDF « %1 ».").arg(name);
    case ExportError::receiptUnreadable:
        return L("Impossible de lire le justificatif « %1 » : l'export est abandonné.").arg(name);
    case ExportError::cancelled:
        return L("L'export a été annulé.");
    case ExportError::presenterFailed:
        return L("Impossible de lire l'export terminé pour l'enregistrer.");
    case ExportError::archive:
        return EncryptedArchive::message(failure.archiveError);
    case ExportError::storeUnreadable:
        return failure.unreadable ? UnreadableRecords::refusal(*failure.unreadable)
                                  : message(failure.storeError);
    }
    return {};
}

QString exportFolderName(Instant now)
{
    return QStringLiteral("Tavolin ") + dayText(now);
}

QString encryptedFileName(Instant now)
{
    return QStringLiteral("Tavolin ") + dayText(now) + QStringLiteral(".tavolin");
}

Result<QString> makeTemporaryFolder()
{
    // Named so that the next start can tell it from the folder of a running export, and remove it.
    const QString path = QDir(QDir::tempPath()).filePath(UnfinishedExports::workingFolderName());
    if (!makePrivateFolder(path)) return std::unexpected(failure(ExportError::temporaryFolderFailed, path));
    return path;
}

void removeTemporaryFolder(const QString& path)
{
    if (!path.isEmpty()) QDir(path).removeRecursively();
}

Result<QString> writeExport(const QString& parent, StoreContext& context, const WriteOptions& options)
{
    // Every class the data file, the PDFs and the folders of pictures and receipts are made from.
    const auto unreadable = UnreadableRecords::first(context,
        {EntityKind::company, EntityKind::client, EntityKind::document, EntityKind::payment,
            EntityKind::expense, EntityKind::bankTransaction, EntityKind::contact, EntityKind::taskItem,
            EntityKind::memo, EntityKind::serviceLink, EntityKind::infoField, EntityKind::fixedAsset,
            EntityKind::bankAccountProfile, EntityKind::attachment});
    if (!unreadable || *unreadable) {
        ExportFailure refused = failure(ExportError::storeUnreadable);
        if (unreadable)
            refused.unreadable = *unreadable;
        else
            refused.storeError = unreadable.error();
        return std::unexpected(refused);
    }
    const QString name = exportFolderName(options.now);
    QString folder = QDir(parent).filePath(name);
    for (int n = 2; itemExists(folder); ++n)
        folder = QDir(parent).filePath(name + u'-' + QString::number(n));
    if (auto made = makePrivateFolder(folder); !made) return std::unexpected(made.error());

    ExportCollections collections = readCollections(context);
    const QList<ReceiptSource> receipts = receiptSources(collections, context);
    collections.receiptFiles = receiptFileNames(receipts);
    if (collections.company) {
        if (auto made = makePrivateFolder(QDir(folder).filePath(QString::fromUtf8(documentsFolderName)));
            !made)
            return std::unexpected(made.error());
    }
    ExportWorkers workers(
        QDir(folder).filePath(QString::fromUtf8(documentsFolderName)), collections, options.threads);
    workers.feed();

    // The rest of the export is read and written here while the workers render the PDFs.
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    const auto showProgress = [&] {
        if (options.progress) options.progress(workers.done(), workers.total());
        if (options.cancelled && options.cancelled()) workers.fail(failure(ExportError::cancelled));
        sinceProgress.restart();
    };
    const Between between = [&] {
        workers.feed();
        if (sinceProgress.hasExpired(progressInterval)) showProgress();
        return !workers.stopped();
    };
    // A cancel already asked for stops the workers before they are through their first files.
    showProgress();
    const auto ended = [&](const ExportFailure& what) -> Result<QString> {
        workers.fail(what);
        workers.join();
        return std::unexpected(*workers.firstFailure());
    };

    QJsonObject data = archive(context, collections, options.now, [&] { (void)between(); });
    if (!workers.stopped()) {
        // The object goes as soon as it is encoded: the text alone is held while it is written.
        workers.run([data = std::move(data),
                        path = QDir(folder).filePath(QString::fromUtf8(dataFileName))]() mutable {
            const QByteArray json = encodeArchive(std::exchange(data, {}));
            return writePrivateFile(path, json);
        });
    }
    if (auto written = writeImages<BankAccountProfile>(folder, collections.bankAccounts, logosFolderName,
            &BankAccountProfile::logoData, &bankLogoPath, between);
        !written)
        return ended(written.error());
    if (auto written = writeImages<Client>(
            folder, collections.clients, photosFolderName, &Client::photoData, &clientPhotoPath, between);
        !written)
        return ended(written.error());
    if (auto written = writeReceipts(folder, receipts, collections.receiptFiles, between); !written)
        return ended(written.error());

    while (!workers.stopped() && !workers.finished()) {
        workers.feed();
        workers.waitForProgress(progressInterval);
        if (sinceProgress.hasExpired(progressInterval)) showProgress();
    }
    workers.join();
    if (const auto failed = workers.firstFailure()) return std::unexpected(*failed);
    if (options.progress) options.progress(workers.done(), workers.total());
    return folder;
}

Result<void> exportAll(
    StoreContext& context, const std::function<bool(const QString&)>& handOver, const WriteOptions& options)
{
    const Result<QString> temporary = makeTemporaryFolder();
    if (!temporary) return std::unexpected(temporary.error());
    Result<QString> folder;
    {
        AppLanguage::Override french(AppLanguage::french);
        folder = writeExport(*temporary, context, options);
    }
    // The hand-over reads the whole folder into memory, so the private copy can go at once.
    Result<void> handed;
    if (!folder) {
        handed = std::unexpected(folder.error());
    } else if (!handOver(*folder)) {
        handed = std::unexpected(failure(ExportError::presenterFailed, *folder));
    }
    removeTemporaryFolder(*temporary);
    return handed;
}

Result<QByteArray> zippedExport(StoreContext& context, const QString& password, const WriteOptions& options)
{
    if (EncryptedArchive::perceivedLength(password) < EncryptedArchive::minimumPasswordLength)
        return std::unexpected(archiveFailure(EncryptedArchive::ArchiveError::passwordTooShort));
    const Result<QString> temporary = makeTemporaryFolder();
    if (!temporary) return std::unexpected(temporary.error());
    Result<QByteArray> zip;
    Result<QString> folder;
    {
        AppLanguage::Override french(AppLanguage::french);
        folder = writeExport(*temporary, context, options);
    }
    if (!folder) {
        zip = std::unexpected(folder.error());
    } else if (auto zipped = EncryptedArchive::zip(*folder)) {
        zip = *zipped;
    } else {
        zip = std::unexpected(archiveFailure(zipped.error()));
    }
    removeTemporaryFolder(*temporary);
    return zip;
}

Result<QByteArray> seal(const QByteArray& zip, const QString& password, quint32 iterations)
{
    auto sealed = EncryptedArchive::seal(zip, password, iterations);
    if (!sealed) return std::unexpected(archiveFailure(sealed.error()));
    return *sealed;
}

Result<QByteArray> encryptedExport(
    StoreContext& context, const QString& password, const WriteOptions& options)
{
    const Result<QByteArray> zip = zippedExport(context, password, options);
    if (!zip) return zip;
    return seal(*zip, password);
}

Result<QByteArray> decryptExport(const QByteArray& container, const QString& password)
{
    auto opened = EncryptedArchive::open(container, password);
    if (!opened) return std::unexpected(archiveFailure(opened.error()));
    return *opened;
}

PayloadKind payloadKind(const QByteArray& bytes)
{
    // A zip archive starts with a local entry, or with the end record when it is empty.
    if (bytes.startsWith(QByteArrayLiteral("PK\x03\x04"))
        || bytes.startsWith(QByteArrayLiteral("PK\x05\x06")))
        return PayloadKind::zipArchive;
    if (bytes.startsWith(QByteArrayLiteral("TAVOLIN-SAUVEGARDE-1\n"))) return PayloadKind::backup;
    return PayloadKind::other;
}

PayloadName decryptedFileName(PayloadKind kind)
{
    switch (kind) {
    case PayloadKind::zipArchive:
        return {L("Tavolin export déchiffré") + QStringLiteral(".zip"), QStringLiteral("zip")};
    case PayloadKind::backup:
        return {L("Tavolin sauvegarde déchiffrée") + QStringLiteral(".tavolinbackup"),
            QStringLiteral("tavolinbackup")};
    case PayloadKind::other:
        break;
    }
    return {L("Tavolin fichier déchiffré") + QStringLiteral(".bin"), QStringLiteral("bin")};
}

} // namespace tavolin::ExportService
