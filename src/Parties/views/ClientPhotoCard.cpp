#include "Parties/views/ClientPhotoCard.h"

#include "Foundation/Localization.h"
#include "Model/Client.h"
#include "Parties/views/ClientPhotoViews.h"
#include "Parties/views/PartiesViewSupport.h"
#include "UI/ButtonStyles.h"
#include "UI/FormControls.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QFile>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {
constexpr qreal avatarSize = 72;
constexpr int cardPadding = 14;
} // namespace

ClientPhotoCard::ClientPhotoCard(Client& client, QWidget* parent) : QWidget(parent), m_client(client)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new PremiumCard(14);
    outer->addWidget(card);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    row->setSpacing(16);

    auto* avatarColumn = new QVBoxLayout;
    avatarColumn->setContentsMargins(0, 2, 0, 0);
    m_avatar = new ClientAvatar(client.photoData(), client.isCompany(), avatarSize, Palette::teal());
    avatarColumn->addWidget(m_avatar);
    m_progress = makeLabel(L("Cadrage…"), 11, QFont::Medium, Palette::secondary());
    m_progress->setVisible(false);
    avatarColumn->addWidget(m_progress, 0, Qt::AlignHCenter);
    avatarColumn->addStretch();
    row->addLayout(avatarColumn);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    m_title = makeLabel(QString(), 14, QFont::DemiBold, Palette::primary());
    auto* subtitle = makeLabel(L("En tête de la fiche et devant le client dans les listes."), 11.5, QFont::Normal,
                               Palette::secondary());
    subtitle->setWordWrap(true);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(m_title);
    titles->addWidget(subtitle);
    column->addLayout(titles);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* import = new QPushButton(paletteSymbolImage(QStringLiteral("square.and.arrow.down"), Palette::teal()),
                                   L("Importer une image…"));
    PremiumButtonStyle::apply(import, Palette::teal());
    connect(import, &QPushButton::clicked, this, &ClientPhotoCard::chooseFile);
    buttons->addWidget(import);
    m_remove = new QPushButton(paletteSymbolImage(QStringLiteral("trash"), Palette::red()), L("Retirer la photo"));
    PremiumButtonStyle::apply(m_remove, Palette::red());
    connect(m_remove, &QPushButton::clicked, this, &ClientPhotoCard::removePhoto);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    column->addLayout(buttons);

    QList<PremiumSegmented::Option> options;
    for (ClientPhotoFraming framing : ClientPhotoFraming::allCases())
        options.append({int(framing), framing.label()});
    m_framing = new PremiumSegmented(int(m_state.framing()), options, Palette::teal(), false);
    connect(m_framing, &PremiumSegmented::selectionChanged, this,
            [this](const QVariant& value) { reframe(ClientPhotoFraming(ClientPhotoFraming::Case(value.toInt()))); });
    column->addWidget(m_framing, 0, Qt::AlignLeft);

    m_note = makeLabel(QString(), 11.5, QFont::Medium, Palette::orange());
    m_note->setWordWrap(true);
    column->addWidget(m_note);
    row->addLayout(column, 1);
    refresh();
}

void ClientPhotoCard::refresh()
{
    m_title->setText(m_client.isCompany() ? L("Logo de l'entreprise") : L("Photo du client"));
    m_avatar->setClient(m_client.photoData(), m_client.isCompany());
    const bool hasPhoto = m_client.photoData().has_value();
    m_remove->setVisible(hasPhoto);
    m_framing->setVisible(m_state.showsFramingChoice(hasPhoto));
    m_framing->setSelection(int(m_state.framing()));
    m_note->setVisible(m_state.note().has_value());
    m_note->setText(m_state.note().value_or(QString()));
    m_progress->setVisible(m_state.isRunning());
}

void ClientPhotoCard::chooseFile()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    const QString path = QFileDialog::getOpenFileName(this, L("Importer une image…"), QString(),
                                                      L("Images (%1)").arg(patterns.join(u' ')));
    if (!path.isEmpty())
        importFile(path);
}

void ClientPhotoCard::importFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    // A file above the framing's limit is not even read; the run then fails with the usual note.
    if (file.open(QIODevice::ReadOnly) && file.size() <= ClientPhotoFraming::largestInputBytes)
        bytes = file.readAll();
    importBytes(bytes);
}

void ClientPhotoCard::importBytes(const QByteArray& bytes)
{
    start(m_state.start(bytes, m_client.isCompany()));
}

void ClientPhotoCard::reframe(ClientPhotoFraming framing)
{
    if (const auto run = m_state.reframe(framing, m_client.isCompany()))
        start(*run);
}

void ClientPhotoCard::removePhoto()
{
    m_state.removePhoto();
    m_client.setPhotoData(std::nullopt);
    refresh();
    Q_EMIT photoChanged();
}

void ClientPhotoCard::start(const ClientPhotoCardState::Run& run)
{
    refresh();
    auto* watcher = new QFutureWatcher<std::optional<FramedPhoto>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run] {
        const auto result = watcher->result();
        watcher->deleteLater();
        if (m_state.finish(run, result) == ClientPhotoCardState::Outcome::applied) {
            m_client.setPhotoData(result->png);
            Q_EMIT photoChanged();
        }
        refresh();
        Q_EMIT runFinished();
    });
    watcher->setFuture(QtConcurrent::run([run] {
        return ClientPhotoFraming::process(run.bytes, run.isCompany, run.framing);
    }));
}

} // namespace tavolin
