/*
 * Edits one time entry in a sheet whose controls write straight into it: a change sets the
 * property, then calls refresh(). snapshot() lists the edited values and isBlank() compares them
 * with the baseline to tell whether anything was entered. Client names come from ClientDirectory,
 * which may still be reading them; the picker then gets its options and label on the ready signal.
 * The constructor fills the controls before connecting them, so that filling writes nothing back
 * into the entry.
 */
#include "Office/views/TimeEntryEditor.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Model/Client.h"
#include "Model/TimeEntry.h"
#include "Office/TimeListing.h"
#include "Office/TimeTracking.h"
#include "Parties/ClientDirectory.h"
#include "Store/StoreContext.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavolin {

namespace {
const QSize sheetSize(640, 470);
constexpr int clientWidth = 230;
constexpr int rateWidth = 170;

// An invalid QVariant stands for "no client". The "Sans client" option has the same value, so an
// entry without a client selects it.
QVariant optionalID(const std::optional<QUuid>& id)
{
    return id ? QVariant(*id) : QVariant();
}

// Every client, archived ones included: an entry may belong to a client no longer offered elsewhere.
// Only "Sans client" while the clients' names are first read.
QList<PremiumPicker::Option> clientOptions(const QList<NamedClient>* clients)
{
    QList<PremiumPicker::Option> options{{QVariant(), L("Sans client")}};
    if (!clients) return options;
    options.reserve(clients->size() + 1);
    for (const NamedClient& client : *clients)
        options.append({QVariant(client.id), client.name});
    return options;
}

// The client's name, "Sans client" for none or one that is gone.
QString clientName(ClientDirectory& directory, const std::optional<QUuid>& clientID)
{
    const NamedClient* client = directory.find(clientID);
    return client ? client->name : L("Sans client");
}

QDateTimeEdit* dateTimeField(const Instant& value)
{
    QDateTimeEdit* field = momentPicker(value.toDateTime());
    field->setFrame(false);
    return field;
}
} // namespace

TimeEntryEditor::TimeEntryEditor(StoreContext& context, TimeEntry& entry, bool createdHere, QWidget* parent)
    : OfficeEditor(context, entry, createdHere,
        Frame{sheetSize, QStringLiteral("stopwatch.fill"), Palette::orange(), L("Supprimer"),
            L("Supprimer ce temps ?"), {}, {}},
        parent)
    , m_entry(entry)
{
    auto* first = new AdaptiveStack(12, Qt::AlignVCenter);
    m_title = plainField(entry.title(), L("Ex. : Réunion de lancement"));
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_entry.setTitle(text);
        refresh();
    });
    first->addWidget(
        new PremiumFieldBox(L("Tâche"), QStringLiteral("text.quote"), Palette::orange(), m_title));
    ClientDirectory& directory = ClientDirectory::of(context);
    // Asks for the names; latest() then gives those read so far, or nullptr during the first
    // reading.
    directory.clients();
    const QList<NamedClient>* clients = directory.latest();
    // While the names are being read, an entry that has a client gets an empty label, since "Sans
    // client" would be untrue. One without a client gets its label at once.
    m_client = new PremiumPicker(optionalID(entry.clientID()),
        clients || !entry.clientID() ? clientName(directory, entry.clientID()) : QString(), false,
        std::nullopt, clientOptions(clients));
    if (!clients) {
        // The names come in a moment; the choice made meanwhile, if any, is named then.
        connect(&directory, &ClientDirectory::ready, m_client, [this, &directory] {
            // The picker is the connection's context, so this lambda goes away with it. Until then
            // it answers later readings too, bringing options and label up to date.
            const QList<NamedClient>* names = directory.latest();
            if (!names) return;
            m_client->setOptions(clientOptions(names));
            m_client->setLabel(clientName(directory, m_entry.clientID()));
        });
    }
    connect(m_client, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        chooseClient(value.isValid() ? std::optional<QUuid>(value.toUuid()) : std::nullopt);
    });
    first->addWidget(new RegularWidth(clientWidth,
        new PremiumFieldBox(L("Client"), QStringLiteral("person.2.fill"), Palette::teal(), m_client)));
    form()->addWidget(first);

    auto* second = new AdaptiveStack(12, Qt::AlignVCenter);
    m_start = dateTimeField(entry.start());
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &TimeEntryEditor::setStart);
    second->addWidget(
        new PremiumFieldBox(L("Début"), QStringLiteral("play.circle.fill"), Palette::green(), m_start));
    // A running entry shows the present moment; nothing is written until the user picks an end.
    m_end = dateTimeField(entry.end().value_or(Instant::now()));
    // Connected after the field has its value: otherwise the present moment shown for a running
    // entry could be written as its end and stop it.
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &TimeEntryEditor::setEnd);
    second->addWidget(
        new PremiumFieldBox(L("Fin"), QStringLiteral("stop.circle.fill"), Palette::red(), m_end));
    m_rate = new AmountField(plainAmountText(0, AppLanguage::current().locale()), entry.hourlyRateCents());
    // The rate is held in whole cents: 45 € an hour is 4500.
    connect(m_rate, &AmountField::valueEdited, this, [this](qint64 cents) {
        m_entry.setHourlyRateCents(cents);
        refresh();
    });
    second->addWidget(new RegularWidth(rateWidth,
        new PremiumFieldBox(L("Taux horaire (€)"), QStringLiteral("eurosign"), Palette::green(), m_rate)));
    form()->addWidget(second);

    m_notes = new GrowingTextField(entry.notes(), L("Facultatif"), 1, 3, false);
    connect(m_notes, &GrowingTextField::edited, this, [this](const QString& text) {
        m_entry.setNotes(text);
        refresh();
    });
    form()->addWidget(new PremiumFieldBox(L("Notes (reprises sur la ligne de facture)"),
        QStringLiteral("note.text"), Palette::teal(), m_notes));
    m_billable = new QCheckBox(L("Temps facturable"));
    m_billable->setChecked(entry.isBillable());
    connect(m_billable, &QCheckBox::toggled, this, [this](bool on) {
        m_entry.setIsBillable(on);
        refresh();
    });
    form()->addWidget(m_billable);
    // Looked up once, when the sheet is built; the notice informs and locks none of the fields.
    if (entry.invoicedDocumentID()) {
        auto* notice = new QWidget;
        auto* row = new QHBoxLayout(notice);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(symbolLabel(QStringLiteral("checkmark.seal.fill"), Palette::green(), 13));
        m_invoiced = makeLabel(L("Déjà repris sur une facture."), 12, QFont::Normal, Palette::green());
        row->addWidget(m_invoiced);
        row->addStretch(1);
        form()->addWidget(notice);
    }
    form()->addStretch(1);
    // Left to this constructor because virtual calls made in the base one do not yet reach this
    // class's headerTitle(), headerSubtitle() or snapshot().
    refresh();
}

void TimeEntryEditor::setStart(const QDateTime& start)
{
    m_entry.setStart(Instant::fromDateTime(start));
    refresh();
}

// With a start at 14:00, an end picked at 13:30 is written as 14:00, while one picked at 15:30 is
// kept as it is.
void TimeEntryEditor::setEnd(const QDateTime& end)
{
    // Never before the start: an end chosen earlier becomes the start itself (no time at all).
    m_entry.setEnd(std::max(Instant::fromDateTime(end), m_entry.start()));
    refresh();
}

// Serves the picker's signal and direct calls alike, so it also sets the picker's selection and
// label: a client chosen from code must show there too.
void TimeEntryEditor::chooseClient(const std::optional<QUuid>& clientID)
{
    m_entry.setClientID(clientID);
    ClientDirectory& directory = ClientDirectory::of(context());
    directory.clients();
    m_client->setSelection(optionalID(clientID));
    m_client->setLabel(clientName(directory, clientID));
    refresh();
}

// Holds the seven values this sheet can edit; a new field must be added here, or changing it alone
// would still leave the entry blank. A running entry gives an invalid variant for its end, so that
// ending it counts as a change.
QVariantList TimeEntryEditor::snapshot() const
{
    const std::optional<Instant> end = m_entry.end();
    return {m_entry.title(), optionalID(m_entry.clientID()), m_entry.start().secondsSinceReference,
        end ? QVariant(end->secondsSinceReference) : QVariant(), m_entry.hourlyRateCents(),
        m_entry.isBillable(), m_entry.notes()};
}

// Blank means unchanged, not empty: the times and the suggested rate that the time screen sets
// before opening the sheet do not count as entered.
bool TimeEntryEditor::isBlank() const
{
    // Nothing was entered since the sheet opened.
    return !baseline().isChanged(snapshot());
}

QString TimeEntryEditor::headerTitle() const
{
    return m_entry.title().isEmpty() ? L("Temps passé") : m_entry.title();
}

QString TimeEntryEditor::headerSubtitle() const
{
    // A running entry has no end, so its duration is taken up to the present moment.
    return TimeTracking::durationText(
        TimeTracking::durationSeconds(m_entry.start(), m_entry.end(), Instant::now()));
}

} // namespace tavolin
