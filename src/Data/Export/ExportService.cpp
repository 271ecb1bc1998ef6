#include "Data/Export/ExportService.h"

#include "Data/Export/ExportArchive.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/Rendering/PrintModel.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Store/AttachmentFiles.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QUuid>
#include <atomic>
#include <memory>
#include <sys/stat.h>

namespace tavolin::ExportService {

namespace {

constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;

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
    if (::mkdir(native.constData(), 0700) != 0) return std::unexpected(failure(ExportError::folderFailed, path));
    ::chmod(native.constData(), 0700);
    return {};
}

Result<void> writePrivateFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, privateFile) || file.write(bytes) != bytes.size()
        || !file.flush())
        return std::unexpected(failure(ExportError::writeFailed, path));
    file.close();
    if (file.error() != QFileDevice::NoError) return std::unexpected(failure(ExportError::writeFailed, path));
    return {};
}

// "name.pdf", then "name-2.pdf", "name-3.pdf"... among the names already given in the folder.
QString uniqueName(const QString& name, QSet<QString>& taken)
{
    QString candidate = name;
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    for (int n = 2; taken.contains(candidate); ++n)
        candidate = base + u'-' + QString::number(n) + (suffix.isEmpty() ? QString() : u'.' + suffix);
    taken.insert(candidate);
    return candidate;
}

// The numbered documents' PDFs, rendered on every core while the print models are read here.
class PdfWriter {
public:
    PdfWriter(const QString& folder, int threads)
        : m_folder(folder)
    {
        m_pool.setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
        m_pool.setExpiryTimeout(-1);
    }

    ~PdfWriter()
    {
        m_stop = true;
        m_pool.waitForDone();
    }

    void add(PrintModel model, const QString& fileName)
    {
        ++m_total;
        const QString path = QDir(m_folder).filePath(fileName);
        m_pool.start([this, model = std::move(model), path] {
            if (m_stop) return;
            const auto pdf = DocumentPDF::render(model);
            Result<void> written = pdf ? writePrivateFile(path, *pdf)
                                       : Result<void>(std::unexpected(failure(ExportError::renderFailed, path)));
            if (!written) {
                QMutexLocker lock(&m_mutex);
                if (!m_failure) m_failure = written.error();
                m_stop = true;
            }
            ++m_done;
        });
    }

    Result<void> finish(const Progress& progress)
    {
        // Waits in short steps so that the caller can show how far the PDFs have gone.
        while (!m_pool.waitForDone(progress ? 100 : -1)) {
            if (progress) progress(m_done.load(), m_total);
        }
        if (progress) progress(m_done.load(), m_total);
        QMutexLocker lock(&m_mutex);
        if (m_failure) return std::unexpected(*m_failure);
        return {};
    }

    bool failed() const { return m_stop.load(); }

private:
    QString m_folder;
    QThreadPool m_pool;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_done{0};
    int m_total = 0;
    QMutex m_mutex;
    std::optional<ExportFailure> m_failure;
};

Result<void> writeDocuments(
    const QString& exportFolder, const ExportCollections& collections, const WriteOptions& options)
{
    const QString folder = QDir(exportFolder).filePath(QString::fromUtf8(documentsFolderName));
    if (auto made = makePrivateFolder(folder); !made) return made;
    PdfWriter writer(folder, options.threads);
    QSet<QString> taken;
    for (const Document* document : collections.documents) {
        if (!document->number()) continue;
        if (writer.failed()) break;
        // Each document prints in its own language; the model is read here, where the store lives.
        writer.add(PrintModel::of(*document, *collections.company),
            uniqueName(DocumentPDF::fileName(*document), taken));
    }
    return writer.finish(options.progress);
}

// Logos and photos, written under the relative paths the data file names.
template <typename T>
Result<void> writeImages(const QString& exportFolder, const QList<T*>& owners, const char* folderName,
    std::optional<QByteArray> (T::*data)() const,
    std::optional<QString> (*relativePath)(const T&, const QString&))
{
    bool made = false;
    for (const T* owner : owners) {
        const std::optional<QByteArray> bytes = (owner->*data)();
        if (!bytes) continue;
        if (!made) {
            if (auto folder = makePrivateFolder(QDir(exportFolder).filePath(QString::fromUtf8(folderName)));
                !folder)
                return folder;
            made = true;
        }
        const QString path = QDir(exportFolder).filePath(*relativePath(*owner, QString::fromUtf8(folderName)));
        if (auto written = writePrivateFile(path, *bytes); !written) return written;
    }
    return {};
}

Result<void> writeReceipts(const QString& exportFolder, const ExportCollections& collections, StoreContext& context)
{
    QStringList names;
    for (const Expense* expense : collections.expenses) {
        if (const auto name = expense->attachmentFileName()) names.append(*name);
    }
    if (names.isEmpty()) return {};
    const QString folder = QDir(exportFolder).filePath(QString::fromUtf8(receiptsFolderName));
    if (auto made = makePrivateFolder(folder); !made) return made;

    QHash<QString, const Attachment*> first; // the first record of each name
    for (const Attachment* attachment : context.fetch<Attachment>()) {
        if (!first.contains(attachment->fileName())) first.insert(attachment->fileName(), attachment);
    }
    const QString onDisk = StoreFiles::attachmentsFolder();
    for (const QString& name : names) {
        // A stored name is a bare file name that stays inside its folder, on reading and on writing.
        const std::optional<QString> target = AttachmentFiles::pathInside(folder, name);
        if (!target) continue;
        std::optional<QByteArray> bytes;
        if (const Attachment* attachment = first.value(name)) bytes = attachment->data();
        if (!bytes) {
            if (const auto source = AttachmentFiles::pathInside(onDisk, name)) {
                QFile file(*source);
                if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
                if (file.error() != QFileDevice::NoError) bytes.reset();
            }
        }
        if (!bytes) continue; // the data file still names it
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
    case ExportError::presenterFailed:
        return L("Impossible de lire l'export terminé pour l'enregistrer.");
    case ExportError::archive:
        return EncryptedArchive::message(failure.archiveError);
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
    const QString path = QDir(QDir::tempPath())
                             .filePath(QStringLiteral("export-")
                                 + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    if (!makePrivateFolder(path)) return std::unexpected(failure(ExportError::temporaryFolderFailed, path));
    return path;
}

void removeTemporaryFolder(const QString& path)
{
    if (!path.isEmpty()) QDir(path).removeRecursively();
}

Result<QString> writeExport(const QString& parent, StoreContext& context, const WriteOptions& options)
{
    const QString name = exportFolderName(options.now);
    QString folder = QDir(parent).filePath(name);
    for (int n = 2; itemExists(folder); ++n)
        folder = QDir(parent).filePath(name + u'-' + QString::number(n));
    if (auto made = makePrivateFolder(folder); !made) return std::unexpected(made.error());

    const ExportCollections collections = readCollections(context);
    const QByteArray json = encodeArchive(archive(context, collections, options.now));
    if (auto written = writePrivateFile(QDir(folder).filePath(QString::fromUtf8(dataFileName)), json); !written)
        return std::unexpected(written.error());

    if (collections.company) {
        if (auto written = writeDocuments(folder, collections, options); !written)
            return std::unexpected(written.error());
    }
    if (auto written = writeImages<BankAccountProfile>(
            folder, collections.bankAccounts, logosFolderName, &BankAccountProfile::logoData, &bankLogoPath);
        !written)
        return std::unexpected(written.error());
    if (auto written = writeImages<Client>(
            folder, collections.clients, photosFolderName, &Client::photoData, &clientPhotoPath);
        !written)
        return std::unexpected(written.error());
    if (auto written = writeReceipts(folder, collections, context); !written)
        return std::unexpected(written.error());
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

Result<QByteArray> encryptedExport(StoreContext& context, const QString& password, const WriteOptions& options)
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
    if (bytes.startsWith(QByteArrayLiteral("PK\x03\x04")) || bytes.startsWith(QByteArrayLiteral("PK\x05\x06")))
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
