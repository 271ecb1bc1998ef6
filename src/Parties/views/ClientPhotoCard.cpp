/*
 * Lets the user import, reframe and remove a client's picture. Image bytes go to m_state, which
 * answers with a run; start() has the run framed on a worker, and its handler writes the picture
 * into the client if m_state accepts the result. refresh() sets the widgets from the client and
 * m_state together, so it follows a change to either. arrange() moves the same three blocks
 * between a wide and a stacked layout, and a hand-drawn wheel turns over the avatar while a run is
 * going.
 */
#include "Parties/views/ClientPhotoCard.h"

#include "Foundation/ChosenFile.h"
#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Model/Client.h"
#include "Parties/views/ClientPhotoViews.h"
#include "Parties/views/PartiesViewSupport.h"
#include "UI/ButtonStyles.h"
#include "UI/Environment.h"
#include "UI/FileChoosers.h"
#include "UI/FlowRow.h"
#include "UI/FormControls.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace tavolin {

namespace {
constexpr int cardPadding = 14;
constexpr int spinnerPadding = 6;
constexpr int buttonSpacing = 8;

// Takes the widgets out of a nested layout arrangement so that another can hold them.
void dissolve(QLayout* layout)
{
    // Inner layouts are emptied before they are deleted. Deleting an item frees the layout or the
    // wrapper around a widget, not the widget, which stays a child of the card and can be placed
    // again.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout()) dissolve(inner);
        delete item;
    }
}
} // namespace

ProgressSpinner::ProgressSpinner(qreal wheelSize, QWidget* parent)
    : QWidget(parent)
    , m_wheel(wheelSize)
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(L("Cadrage…"));
}

QSize ProgressSpinner::sizeHint() const
{
    // A wheel of 16 gives 16 + 2 × 6 = 28 pixels a side.
    const int side = int(std::ceil(m_wheel)) + 2 * spinnerPadding;
    return QSize(side, side);
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so that the 1-pixel border falls inside the widget.
    const QRectF disc(0.5, 0.5, width() - 1.0, height() - 1.0);
    painter.setPen(QPen(QColor(0, 0, 0, 24), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    const QRectF wheel = disc.adjusted(spinnerPadding, spinnerPadding, -spinnerPadding, -spinnerPadding);
    // A wheel of 16 gets a stroke of 16 / 7, about 2.3; below 14 the floor of 2 applies. The
    // half-stroke insets further down keep the pen within the wheel's square.
    const qreal stroke = qMax(2.0, m_wheel / 7);
    painter.setBrush(Qt::NoBrush);
    // The disc is white in either appearance: the wheel takes the light appearance's ink.
    painter.setPen(QPen(withOpacity(Palette::secondary(false), 0.25), stroke));
    painter.drawEllipse(wheel.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    QPen arc(Palette::secondary(false), stroke);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise: the negated angle makes the
    // 100° arc turn clockwise as m_angle grows.
    painter.drawArc(
        wheel.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2), -m_angle * 16, 100 * 16);
}

void ProgressSpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Zero means no timer, so a repeated show event cannot start a second one and lose the first
    // one's id. With animations off the wheel is drawn but stays still.
    if (!m_timer && SpringValue::animationsEnabled()) m_timer = startTimer(40);
}

void ProgressSpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_timer) killTimer(m_timer);
    m_timer = 0;
}

void ProgressSpinner::timerEvent(QTimerEvent*)
{
    // 24° every 40 ms makes 15 steps, a full turn in 600 ms.
    m_angle = (m_angle + 24) % 360;
    update();
}

// The client is held by reference and must outlive the card. The avatar, the titles and the
// controls are made first without a place in the card's layout; arrange() then places them, and
// refresh() fills in texts and visibility.
ClientPhotoCard::ClientPhotoCard(Client& client, QWidget* parent)
    : QWidget(parent)
    , m_client(client)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new PremiumCard(14);
    outer->addWidget(card);
    m_cardLayout = new QVBoxLayout(card);
    m_cardLayout->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);

    // The avatar with the progress wheel centred over it.
    m_avatarHolder = new QWidget(card);
    auto* stack = new QGridLayout(m_avatarHolder);
    stack->setContentsMargins(0, 0, 0, 0);
    m_avatar = new ClientAvatar(client.photoData(), client.isCompany(), wideAvatar, Palette::teal());
    // Avatar and spinner share cell (0, 0), which makes them overlap; refresh() raises the spinner
    // to keep it on top.
    stack->addWidget(m_avatar, 0, 0, Qt::AlignCenter);
    m_spinner = new ProgressSpinner(16);
    m_spinner->setVisible(false);
    stack->addWidget(m_spinner, 0, 0, Qt::AlignCenter);

    m_titles = new QWidget(card);
    auto* titles = new QVBoxLayout(m_titles);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    m_title = makeLabel(QString(), 14, QFont::DemiBold, Palette::primary());
    auto* subtitle = makeWrappedLabel(L("En tête de la fiche et devant le client dans les listes."), 11.5,
        QFont::Normal, Palette::secondary());
    titles->addWidget(m_title);
    titles->addWidget(subtitle);

    m_controls = new QWidget(card);
    auto* controls = new QVBoxLayout(m_controls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(8);
    auto* buttons = new FlowRow(buttonSpacing);
    auto* import
        = new QPushButton(paletteSymbolImage(QStringLiteral("square.and.arrow.down"), Palette::teal()),
            L("Importer une image…"));
    PremiumButtonStyle::apply(import, Palette::teal());
    connect(import, &QPushButton::clicked, this, [this] { chooseFile(QString()); });
    buttons->addWidget(import);
    // No photo library here: the pictures folder stands in for it.
    auto* photos = new QPushButton(
        paletteSymbolImage(QStringLiteral("photo.on.rectangle"), Palette::teal()), L("Photos…"));
    PremiumButtonStyle::apply(photos, Palette::teal());
    connect(photos, &QPushButton::clicked, this,
        [this] { chooseFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)); });
    buttons->addWidget(photos);
    m_remove
        = new QPushButton(paletteSymbolImage(QStringLiteral("trash"), Palette::red()), L("Retirer la photo"));
    PremiumButtonStyle::apply(m_remove, Palette::red());
    connect(m_remove, &QPushButton::clicked, this, &ClientPhotoCard::removePhoto);
    buttons->addWidget(m_remove);
    controls->addLayout(buttons);

    QList<PremiumSegmented::Option> options;
    for (ClientPhotoFraming framing : ClientPhotoFraming::allCases())
        options.append({int(framing), framing.label()});
    m_framing = new PremiumSegmented(int(m_state.framing()), options, Palette::teal(), true);
    connect(m_framing, &PremiumSegmented::selectionChanged, this, [this](const QVariant& value) {
        reframe(ClientPhotoFraming(ClientPhotoFraming::Case(value.toInt())));
    });
    controls->addWidget(m_framing, 0, Qt::AlignLeft);

    m_note = makeWrappedLabel(QString(), 11.5, QFont::Medium, Palette::orange());
    controls->addWidget(m_note);
    arrange(Environment::isNarrow(this));
    refresh();
}

// The constructor may run before the card has its final parent, so the width class is asked again
// on reparenting and on show, as well as when the environment changes. Repeats cost little:
// arrange() returns early if nothing changed.
bool ClientPhotoCard::event(QEvent* event)
{
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange
        || event->type() == QEvent::Show)
        arrange(Environment::isNarrow(this));
    return QWidget::event(event);
}

void ClientPhotoCard::arrange(bool stacked)
{
    // m_stacked starts out false, so without m_arranged a first wide layout would look already
    // done and the blocks would stay unplaced.
    if (m_arranged && stacked == m_stacked) return;
    m_arranged = true;
    m_stacked = stacked;
    // The former nested layouts have to go first, or the card would hold both arrangements. The
    // layout set on the card itself stays.
    dissolve(m_cardLayout);
    m_avatar->setSide(stacked ? narrowAvatar : wideAvatar);
    if (stacked) {
        auto* column = new QVBoxLayout;
        column->setSpacing(12);
        auto* top = new QHBoxLayout;
        top->setSpacing(14);
        top->addWidget(m_avatarHolder, 0, Qt::AlignVCenter);
        top->addWidget(m_titles, 1, Qt::AlignVCenter);
        column->addLayout(top);
        column->addWidget(m_controls);
        m_cardLayout->addLayout(column);
    } else {
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        auto* avatarColumn = new QVBoxLayout;
        avatarColumn->setContentsMargins(0, 2, 0, 0);
        avatarColumn->addWidget(m_avatarHolder);
        avatarColumn->addStretch();
        row->addLayout(avatarColumn);
        auto* column = new QVBoxLayout;
        column->setSpacing(8);
        column->addWidget(m_titles);
        column->addWidget(m_controls);
        column->addStretch();
        row->addLayout(column, 1);
        m_cardLayout->addLayout(row);
    }
}

// Writes nothing to the client and emits none of the card's signals itself, so the form can call
// it after changing the kind.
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
    m_spinner->setVisible(m_state.isRunning());
    if (m_state.isRunning()) m_spinner->raise();
}

void ClientPhotoCard::chooseFile(const QString& folder)
{
    QStringList patterns;
    // The filter follows the formats Qt can read at run time: png and jpg would give "*.png
    // *.jpg".
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    const QString path = FileChoosers::chooseFileToOpen(
        this, FileKind::photo, L("Importer une image…"), L("Images (%1)").arg(patterns.join(u' ')), folder);
    if (!path.isEmpty()) importFile(path);
}

void ClientPhotoCard::importFile(const QString& path)
{
    // A file above the framing's limit is not even read, nor a device or a pipe; the run then fails
    // with the usual note.
    importBytes(ChosenFile::read(path, ClientPhotoFraming::largestInputBytes).value_or(QByteArray()));
}

void ClientPhotoCard::importBytes(const QByteArray& bytes)
{
    start(m_state.start(bytes, m_client.isCompany()));
}

void ClientPhotoCard::reframe(ClientPhotoFraming framing)
{
    // The state may answer with no run; then nothing starts and the card stays as it is.
    if (const auto run = m_state.reframe(framing, m_client.isCompany())) start(*run);
}

void ClientPhotoCard::removePhoto()
{
    // The state and the client are both updated before refresh() and the signal, because the card
    // and the form then read the photo from the client.
    m_state.removePhoto();
    m_client.setPhotoData(std::nullopt);
    refresh();
    Q_EMIT photoChanged();
}

// Expects a run that m_state has already registered, so the first refresh() can show the spinner.
// Runs may overlap, each with its own watcher. The watcher is a child of the card: if the card
// goes first, the handler does not run, and the worker is unaffected because its lambda holds a
// copy of the run and nothing of the card.
void ClientPhotoCard::start(const ClientPhotoCardState::Run& run)
{
    refresh();
    auto* watcher = new QFutureWatcher<std::optional<FramedPhoto>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run] {
        const auto result = watcher->result();
        watcher->deleteLater();
        // `applied` has to mean that `result` holds a photo, as it is dereferenced here. For other
        // outcomes the client keeps the picture it had.
        if (m_state.finish(run, result) == ClientPhotoCardState::Outcome::applied) {
            m_client.setPhotoData(result->png);
            Q_EMIT photoChanged();
        }
        // Done for a failed or dropped run too, so that the spinner and the note match the state
        // again.
        refresh();
        Q_EMIT runFinished();
    });
    // Set after the handler is connected, so that even a run that ends at once is reported.
    watcher->setFuture(
        runOnWorker([run] { return ClientPhotoFraming::process(run.bytes, run.isCompany, run.framing); }));
}

} // namespace tavolin
