/*
 * Builds the preferences screen as a column of cards and ties each control to a stored setting,
 * the application lock or one of the services passed in. The constructor adds the updates and
 * language cards at once and queues the rest with addLater(), so their member pointers stay null
 * until the queue runs. Simple switches write their setting straight away. Reminders and the lock
 * depend on an answer that may come later, so their switches are set back first and move once that
 * answer is in. refreshPrivacy() and refreshRemindersNotice() derive what is shown from the
 * current state, and they need the widgets of their card to exist.
 */
#include "Settings/views/PreferencesView.h"

#include "Documents/views/TemplateViews.h"
#include "Foundation/Localization.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/AboutInfo.h"
#include "Settings/Preferences.h"
#include "Settings/views/DataBackupCard.h"
#include "Settings/views/DataCheckCard.h"
#include "Settings/views/EmailTemplatesCard.h"
#include "Settings/views/LanguageSettingsCard.h"
#include "Settings/views/LockPasswordSheet.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "Shell/UpdateDriver.h"
#include "Store/StoreContext.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SwitchToggle.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// An example of a bank's own site, named in the help of the bank-icon switch.
constexpr const char* exampleBankSite = "www.credit-agricole.fr";

// "Verrouiller" and its picker, in one row at 13 points.
QWidget* labelledRow(const QString& caption, QWidget* control)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    QLabel* label = makeLabel(caption, 13, QFont::Normal, Palette::primary());
    tieCaption(label, control);
    layout->addWidget(label);
    layout->addWidget(control);
    // The stretch takes the spare width, which keeps the caption and its control together at the
    // leading edge.
    layout->addStretch(1);
    return row;
}

// Works for an enum that has both allCases<E>() and label(E). Each option carries the enum's
// number, so a selectionChanged handler gets the choice back by casting value.toInt() to the same
// enum.
template <typename E> PremiumPicker* choicePicker(E current)
{
    QList<PremiumPicker::Option> options;
    for (E value : allCases<E>())
        options.append({int(value), label(value)});
    auto* picker = new PremiumPicker(int(current), label(current), true, std::nullopt, options);
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picker;
}

} // namespace

PreferencesView::PreferencesView(
    StoreContext& context, AppNavigation* navigation, PreferencesServices services, QWidget* parent)
    : SettingsScreen(
        new PremiumHeader(L("Réglages"), QString(), QStringLiteral("gearshape.fill"), Palette::indigo()),
        parent)
    , m_context(context)
    , m_navigation(navigation)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("screen-preferences"));
    // Null when the store holds no company. The template and e-mail cards are then left out, as
    // both need one to write into.
    Company* company = context.fetch<Company>().value(0);

    addCard(makeUpdatesCard());
    m_languageCard = new LanguageSettingsCard(defaults(), m_services.changeLanguage, m_services.qtTranslated);
    addCard(m_languageCard);
    // The cards below come as the screen fills and once its first frame is painted.
    if (company) addLater([this, company] { addCard(new DocumentTemplateCard(*company)); });
    // The queue runs in the order it was filled, so the order of these addLater() calls is the
    // order of the cards on screen.
    if (m_services.syncMonitor) {
        addLater([this] {
            addCard(new DataCheckCard(*m_services.syncMonitor, m_context, m_services.mirroringStarted));
        });
    }
    // m_dataCard is set only when this runs. dataCard() in the header therefore empties the queue
    // before it reads the member, and a direct read of m_dataCard may still find null.
    addLater([this] {
        m_dataCard = new DataBackupCard(m_context);
        m_dataCard->setObjectName(QStringLiteral("backup"));
        addCard(m_dataCard);
    });
    addLater([this] { addCard(makeRemindersCard()); });
    addLater([this] { addCard(makePresentationCard()); });
    if (company) {
        addLater([this, company] {
            m_emailCard = new EmailTemplatesCard(*company);
            addCard(m_emailCard);
        });
    }
    addLater([this] { addCard(makePrivacyCard()); });
}

UserDefaults& PreferencesView::defaults() const
{
    return m_services.defaults ? *m_services.defaults : UserDefaults::standard();
}

void PreferencesView::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised: the
    // section has not been left, so nothing is saved then.
    SettingsScreen::hideEvent(event);
    // The template and e-mail cards write into the company: leaving the section keeps what was typed.
    if (event->spontaneous() || !m_context.hasChanges()) return;
    const auto saved = m_context.save();
    // The alert needs a visible window to stand over. When the whole window is being hidden along
    // with the screen, there is none.
    QWidget* over = window();
    if (!saved && over && over->isVisible())
        showFailure(over, L("Les réglages n'ont pas pu être enregistrés"), message(saved.error()));
}

QWidget* PreferencesView::makeUpdatesCard()
{
    auto* card = new SettingsCard(
        L("Mises à jour"), QStringLiteral("arrow.clockwise.circle.fill"), Palette::green());
    card->setObjectName(QStringLiteral("updates"));
    card->rows()->addWidget(
        makeLabel(AboutInfo::versionText(AboutInfo::buildVersion(), AboutInfo::buildNumber()), 13,
            QFont::DemiBold, Palette::primary()));
    card->rows()->addWidget(
        settingsCaption(L("Tavolin est mis à jour par le gestionnaire de paquets de votre système.")));
    if (UpdateDriver* updates = m_services.updates) {
        // The package manager answers off the window's thread: the line shows once it has.
        QLabel* caption = settingsCaption(QString());
        caption->setObjectName(QStringLiteral("packageStatus"));
        // Put in the card before show() runs: a label without a parent that is made visible would
        // open as a window of its own.
        card->rows()->addWidget(caption);
        // No status hides the line altogether, so the card keeps no empty row for it.
        const auto show = [caption](const std::optional<QString>& status) {
            caption->setText(status.value_or(QString()));
            caption->setVisible(status.has_value());
        };
        show(updates->statusText());
        // The caption is the context of the connection, which ends with it: an answer that comes
        // after the card is gone touches no deleted label.
        connect(updates, &UpdateDriver::changed, caption, [updates, show] {
            // Read without asking again: the answer that came is the latest.
            show(updates->knownStatusText());
        });
    }
    return card;
}

QWidget* PreferencesView::makeRemindersCard()
{
    auto* card = new SettingsCard(L("Rappels"), QStringLiteral("bell.badge.fill"), Palette::orange());
    card->setObjectName(QStringLiteral("reminders"));
    // Stays empty without a company, and the help text is then asked for with no regime.
    std::optional<Preferences::CompanyRegime> regime;
    if (Company* company = m_context.fetch<Company>().value(0))
        regime = Preferences::CompanyRegime{legalForm(*company), activityCategory(*company)};
    m_reminders = new SwitchToggle(L("Me rappeler les échéances"), Preferences::remindersHelp(regime),
        SettingKeys::reminders.read(defaults()));
    card->rows()->addWidget(m_reminders);
    // clang-format off
    m_remindersDenied = makeWrappedLabel(L("Les notifications ne peuvent pas s'afficher : aucun service de notifications ne répond sur ce bureau."), 12, QFont::Normal, Palette::red());
    // clang-format on
    m_remindersDenied->hide();
    card->rows()->addWidget(m_remindersDenied);
    // clang-format off
    m_remindersAtNextStart = makeWrappedLabel(L("Les rappels ne peuvent pas être programmés sur cet ordinateur quand Tavolin est fermé : ils s'afficheront au prochain lancement de Tavolin."), 12, QFont::Normal, Palette::orange());
    // clang-format on
    m_remindersAtNextStart->setObjectName(QStringLiteral("remindersAtNextStart"));
    card->rows()->addWidget(m_remindersAtNextStart);
    // Reads m_reminders and shows or hides m_remindersAtNextStart, so it comes after both are made
    // and placed in the card.
    refreshRemindersNotice();
    connect(m_reminders, &SwitchToggle::toggled, this, &PreferencesView::changeReminders);
    return card;
}

void PreferencesView::refreshRemindersNotice()
{
    // Said only while the switch is on: the switch promises nothing more than the program can do.
    const bool whileClosed = !m_services.remindersWhileClosed || m_services.remindersWhileClosed();
    m_remindersAtNextStart->setVisible(m_reminders->isOn() && !whileClosed);
}

// Switching off takes effect at once. Switching on is only a request: the switch goes back to off,
// requestNotifications is called, and the setting is written only if the answer is yes. A refusal,
// or no such service, shows the red notice and leaves the stored setting as it was.
void PreferencesView::changeReminders(bool on)
{
    m_remindersDenied->hide();
    m_remindersAtNextStart->hide();
    // The order matters: the setting is written before rescheduleReminders plans from it, and the
    // switch is set before refreshRemindersNotice() reads it. This counts on setOn() not emitting
    // toggled, since apply(true) would otherwise come back into changeReminders() and ask again.
    const auto apply = [this](bool enabled) {
        m_reminders->setOn(enabled);
        SettingKeys::reminders.write(defaults(), enabled);
        if (m_services.rescheduleReminders) m_services.rescheduleReminders();
        refreshRemindersNotice();
    };
    if (!on) {
        apply(false);
        return;
    }
    // The switch moves only once notifications are known to reach the user.
    m_reminders->setOn(false);
    if (!m_services.requestNotifications) {
        m_remindersDenied->show();
        return;
    }
    // The answer may come after the screen is destroyed. `apply` holds a plain `this`, so `self`
    // has to be tested before it is called.
    QPointer<PreferencesView> self(this);
    m_services.requestNotifications([self, apply](bool granted) {
        if (!self) return;
        if (granted) {
            apply(true);
        } else {
            self->m_reminders->setOn(false);
            self->m_remindersDenied->show();
        }
    });
}

QWidget* PreferencesView::makePresentationCard()
{
    auto* card = new SettingsCard(L("Présentation"), QStringLiteral("play.circle.fill"), Palette::pink());
    card->setObjectName(QStringLiteral("presentation"));
    m_introSounds = new SwitchToggle(L("Sons de la présentation"),
        // clang-format off
        L("Courte musique pendant la présentation animée, au volume de l'ordinateur. Jamais avec « Réduire les animations »."),
        // clang-format on
        SettingKeys::introSounds.read(defaults()));
    // Nothing to ask and nothing to plan again here: the switch writes its setting directly.
    connect(m_introSounds, &SwitchToggle::toggled, this,
        [this](bool on) { SettingKeys::introSounds.write(defaults(), on); });
    card->rows()->addWidget(m_introSounds);
    return card;
}

QWidget* PreferencesView::makePrivacyCard()
{
    auto* card = new SettingsCard(L("Confidentialité"), QStringLiteral("lock.fill"), Palette::indigo());
    card->setObjectName(QStringLiteral("privacy"));
    // May be null. The lock switch is then off and disabled, the pickers are not made, and
    // refreshPrivacy() keeps their rows hidden.
    AppLock* lock = m_services.lock;
    m_lockToggle = new SwitchToggle(Preferences::lockTitle(std::nullopt),
        L("À l'ouverture et au retour dans l'app, selon le délai choisi. Réglage propre à cet ordinateur."),
        lock && lock->isEnabled());
    m_lockToggle->setEnabled(lock != nullptr);
    card->rows()->addWidget(m_lockToggle);
    connect(m_lockToggle, &SwitchToggle::toggled, this, &PreferencesView::changeLock);

    // One widget holds the pickers and their caption, so refreshPrivacy() shows or hides them
    // together with a single call.
    m_lockRows = new QWidget;
    auto* lockRows = new QVBoxLayout(m_lockRows);
    lockRows->setContentsMargins(0, 0, 0, 0);
    lockRows->setSpacing(SettingsCard::rowSpacing);
    if (lock) {
        PremiumPicker* delay = choicePicker(lock->delay());
        delay->setObjectName(QStringLiteral("lockDelay"));
        // The picker sends and the lock is the context, so the connection ends with whichever goes
        // first and both captured pointers stay valid inside the handler.
        connect(delay, &PremiumPicker::selectionChanged, lock, [lock, delay](const QVariant& value) {
            lock->setDelay(LockDelay(value.toInt()));
            // The label is read back from the lock rather than from the option picked, so it shows
            // the delay the lock really holds.
            delay->setLabel(label(lock->delay()));
        });
        lockRows->addWidget(labelledRow(L("Verrouiller"), delay));
        PremiumPicker* idle = choicePicker(lock->idleLimit());
        idle->setObjectName(QStringLiteral("lockIdle"));
        connect(idle, &PremiumPicker::selectionChanged, lock, [lock, idle](const QVariant& value) {
            lock->setIdleLimit(IdleLock(value.toInt()));
            idle->setLabel(label(lock->idleLimit()));
        });
        lockRows->addWidget(labelledRow(L("Après une inactivité de"), idle));
    }
    lockRows->addWidget(settingsCaption(
        L("Verrouillé aussi à la mise en veille de l'ordinateur et au verrouillage de l'écran.")));
    card->rows()->addWidget(m_lockRows);

    // clang-format off
    const QString bankHelp = L("Quand vous choisissez la banque d'un compte, Tavolin demande une fois l'icône de son site officiel (par exemple %1). Seul le site de la banque choisie est contacté, et rien n'est envoyé à Norvane. Désactivé : pastille aux couleurs de la banque ; votre propre logo reste possible.").arg(QLatin1StringView(exampleBankSite));
    // clang-format on
    m_bankLogos = new SwitchToggle(L("Télécharger le logo depuis le site de la banque"), bankHelp,
        SettingKeys::bankSiteLogos.read(defaults()));
    connect(m_bankLogos, &SwitchToggle::toggled, this,
        [this](bool on) { SettingKeys::bankSiteLogos.write(defaults(), on); });
    card->rows()->addWidget(m_bankLogos);

    // Made off and without help on purpose: the refreshPrivacy() call at the end of this method
    // fills in both from the setting and the lock.
    m_searchIndex
        = new SwitchToggle(L("Tenir l'index de recherche des clients et documents"), QString(), false);
    connect(m_searchIndex, &SwitchToggle::toggled, this, [this](bool on) {
        // Written first, because refreshSearchIndex brings the index in line with the stored
        // setting.
        SettingKeys::searchIndex.write(defaults(), on);
        if (m_services.refreshSearchIndex) m_services.refreshSearchIndex();
    });
    card->rows()->addWidget(m_searchIndex);
    // Follows the lock wherever it is changed, not only from this card. setDelay() and
    // setIdleLimit() emit the same signal, so the pickers above also lead here.
    if (lock) connect(lock, &AppLock::settingsChanged, this, &PreferencesView::refreshPrivacy);
    // Comes last, as it touches the lock switch, the lock rows and the index switch, which must
    // all have been made.
    refreshPrivacy();
    return card;
}

// Brings the card in line with the lock. While the lock is on, the index switch is disabled and
// shows what searchIndexShownOn() makes of the stored choice and the lock. That choice is only
// read here, so it applies again once the lock is off.
void PreferencesView::refreshPrivacy()
{
    const bool lockOn = m_services.lock && m_services.lock->isEnabled();
    m_lockToggle->setOn(lockOn);
    m_lockRows->setVisible(lockOn);
    m_searchIndex->setOn(Preferences::searchIndexShownOn(SettingKeys::searchIndex.read(defaults()), lockOn));
    m_searchIndex->setEnabled(!lockOn);
    m_searchIndex->setHelp(Preferences::searchIndexHelp(lockOn, std::nullopt));
}

// A click has already moved the switch, so it is first put back to the real state. The sheet then
// asks for the password, and `finished` refreshes the card again whether the sheet was confirmed
// or cancelled.
void PreferencesView::changeLock(bool on)
{
    // The switch follows the lock, which changes only once the password is checked.
    refreshPrivacy();
    if (!m_services.lock) return;
    auto* sheet = new LockPasswordSheet(*m_services.lock, on, this);
    // open() returns at once while the sheet stays up, so the sheet lives on the heap and deletes
    // itself when closed.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, &PreferencesView::refreshPrivacy);
    sheet->open();
}

} // namespace tavolin
