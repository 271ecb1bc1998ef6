/*
 * Builds the sheet that connects a shop and edits its connection, and keeps its widgets in step
 * with a ShopConnectionForm. The form holds the state: what the user types or clicks goes to its
 * setters and actions, and its changed signal makes refresh() read everything back and decide what
 * is shown, enabled and worded. The constructor creates every section once, and later changes only
 * show or hide them. When the form reports finished, the caller's callback gets the result and the
 * sheet accepts; closing without a result passes through the typing guard.
 */
#include "Shop/views/ShopConnectionSheet.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/Brand.h"
#include "Parties/views/ClientPhotoCard.h"
#include "Shell/BrandPicker.h"
#include "Shop/ShopAddress.h"
#include "Shop/ShopAuthorization.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/DateField.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/SymbolIcon.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int sheetWidth = 600;
constexpr int contentPadding = 22;
constexpr int itemSpacing = 14;

QLabel* noteLabel(const QString& text, qreal size = 11.5)
{
    // Plain text keeps Qt from guessing at rich text, so angle brackets or an ampersand in a note
    // would show as written.
    QLabel* label = makeWrappedLabel(text, size, QFont::Normal, Palette::secondary());
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* plainField(const QString& placeholder)
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setFont(styleFont(13));
    field->setFrame(false);
    return field;
}

QPushButton* prominentButton(const QString& title, const QColor& color)
{
    auto* button = new QPushButton(title);
    PremiumButtonStyle::apply(button, color, true);
    return button;
}

// A row centring a button and the small wheel that turns beside it while something runs.
QWidget* buttonRow(QPushButton* button, ProgressSpinner* spinner)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addStretch(1);
    layout->addWidget(button);
    layout->addWidget(spinner);
    layout->addStretch(1);
    // Hidden explicitly so that showing the row doesn't show the wheel with it. A hidden widget
    // takes no room in the layout, which leaves the button centred until refresh() shows the
    // wheel.
    spinner->hide();
    return row;
}

QString stripeNoteText(StripeSalesSource source)
{
    return source == StripeSalesSource::shopOrders
        ? L("Chaque commande payée par Stripe devient une recette (montant payé) et ses frais une dépense ; "
            "l'import des versements Stripe ne recompte pas ces paiements.")
        : L("La boutique laisse de côté les commandes payées par Stripe : importez le rapport « "
            "Rapprochement des versements » de Stripe pour les compter.");
}

} // namespace

// `connection` is moved into the form here, so the body must read it through m_form->connection().
// The form also has to exist before the body starts, since the sheet's height, title and first
// field values come from it.
ShopConnectionSheet::ShopConnectionSheet(ShopConnection connection, bool isNew, StoreContext& context,
    Done done, QWidget* parent, ShopTransport& transport, SecretStore& secrets)
    : QDialog(parent)
    , m_form(new ShopConnectionForm(std::move(connection), isNew, this, transport, secrets))
    , m_done(std::move(done))
    , m_typing(new TypingGuard(*this))
{
    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, m_form->sheetHeight()));

    QList<QWidget*> actions;
    // The bin exists only for a connection that is already stored. The block near the end that
    // wires it to the removal alert tests the same flag, and the two conditions must stay alike.
    if (!isNew) {
        m_remove
            = new CircleIconButton(QStringLiteral("trash"), Palette::red(), 32, L("Retirer la boutique"));
        actions.append(m_remove);
    }
    m_save = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Enregistrer"));
    setSheetConfirm(m_save);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    actions << m_save << close;
    // A click on save does not close the sheet by itself; that waits for the form's finished
    // signal.
    connect(m_save, &QAbstractButton::clicked, m_form, &ShopConnectionForm::save);
    // reject is virtual, so this connection reaches the override below and its typing guard, not
    // the base version directly.
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    m_header = new PremiumHeader(m_form->title(), L("WooCommerce, en lecture seule"),
        QStringLiteral("storefront.fill"), Palette::indigo(), actions);
    column->addWidget(m_header);

    auto* scroll = new QScrollArea;
    // The content takes the width of the scroll area and may grow taller than it, so only vertical
    // scrolling is offered.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* items = new QVBoxLayout(content);
    items->setContentsMargins(contentPadding, 8, contentPadding, contentPadding);
    items->setSpacing(itemSpacing);
    scroll->setWidget(content);
    // The screen background shows through.
    showBackgroundThrough(scroll);
    column->addWidget(scroll, 1);

    // The address.
    m_address = plainField(ShopAddress::example());
    m_address->setText(m_form->address());
    m_address->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoPredictiveText);
    // textEdited fires for the user's typing but not for setText, so the text refresh() writes
    // into the field does not come back to the form as an edit.
    connect(m_address, &QLineEdit::textEdited, m_form, &ShopConnectionForm::setAddress);
    // Return starts a connection only while the form is not ready. Once it is, the button, then
    // worded as a reconnection, remains the way to start again.
    connect(m_address, &QLineEdit::returnPressed, this, [this] {
        if (!m_form->isReady()) m_form->connectShop();
    });
    items->addWidget(new PremiumFieldBox(
        L("Adresse de la boutique"), QStringLiteral("link"), Palette::indigo(), m_address));

    // The simple connection through WordPress.
    m_simple = new QWidget;
    // Each section sits in a container widget of its own, so refresh() can show or hide it with a
    // single call.
    auto* simple = new QVBoxLayout(m_simple);
    simple->setContentsMargins(0, 0, 0, 0);
    simple->setSpacing(10);
    m_connect = prominentButton(L("Se connecter à la boutique"), Palette::green());
    connect(m_connect, &QPushButton::clicked, m_form, &ShopConnectionForm::connectShop);
    m_connectSpinner = new ProgressSpinner(14);
    simple->addWidget(buttonRow(m_connect, m_connectSpinner));
    simple->addWidget(noteLabel(L("Tavolin ouvre la page de votre boutique : connectez-vous si besoin avec "
                                  "votre compte administrateur, puis approuvez « Tavolin ». Rien à copier ; "
                                  "Tavolin ne fait que lire les commandes.")));
    items->addWidget(m_simple);

    // While the browser shows the shop's page: the answer may be pasted when it does not come back.
    m_waiting = new QWidget;
    auto* waiting = new QVBoxLayout(m_waiting);
    waiting->setContentsMargins(0, 0, 0, 0);
    waiting->setSpacing(8);
    // %1 becomes the callback scheme followed by "://". It is filled in after the lookup through
    // L, so the looked-up text keeps its placeholder.
    waiting->addWidget(
        noteLabel(L("La page de la boutique est ouverte dans votre navigateur : approuvez « Tavolin », puis "
                    "revenez ici. Si le navigateur ne revient pas tout seul, copiez l'adresse de la dernière "
                    "page (elle commence par %1) et collez-la ci-dessous.")
                      .arg(QLatin1String(ShopAuthorization::callbackScheme) + QStringLiteral(":/") + u'/'),
            12));
    m_callback = plainField(QStringLiteral("tavolin-boutique://connectee?…"));
    auto* pasteRow = new QHBoxLayout;
    pasteRow->setSpacing(10);
    pasteRow->addWidget(
        new PremiumFieldBox(L("Adresse de retour"), QStringLiteral("link"), Palette::indigo(), m_callback),
        1);
    m_useCallback = prominentButton(L("Valider"), Palette::indigo());
    m_useCallback->setEnabled(false);
    m_cancel = new QPushButton(L("Annuler"));
    PremiumButtonStyle::apply(m_cancel, Palette::red());
    pasteRow->addWidget(m_useCallback, 0, Qt::AlignBottom);
    pasteRow->addWidget(m_cancel, 0, Qt::AlignBottom);
    waiting->addLayout(pasteRow);
    // textChanged, unlike textEdited, also fires when refresh() clears the field, which disables
    // the button again. A field holding only spaces counts as empty.
    connect(m_callback, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_useCallback->setEnabled(!trimmedWhitespace(text).isEmpty()); });
    // Shared by the button and the Return key. Return works whatever the state of the button, so
    // the empty case has to be tested again here. Trimming drops spaces or a line end copied along
    // with the address, and strict parsing yields an invalid URL for malformed text instead of a
    // repaired one.
    auto usePasted = [this] {
        const QString text = trimmedWhitespace(m_callback->text());
        if (!text.isEmpty()) m_form->acceptCallback(QUrl(text, QUrl::StrictMode), true);
    };
    connect(m_useCallback, &QPushButton::clicked, this, usePasted);
    connect(m_callback, &QLineEdit::returnPressed, this, usePasted);
    connect(m_cancel, &QPushButton::clicked, m_form, &ShopConnectionForm::cancelConnection);
    items->addWidget(m_waiting);

    // The status line.
    m_status = new QWidget;
    auto* status = new QHBoxLayout(m_status);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(6);
    m_statusIcon = new QLabel;
    // The text and the colour are placeholders until refresh() sets both from the form's status.
    m_statusText = makeWrappedLabel(QString(), 12, QFont::DemiBold, Palette::green());
    m_statusText->setTextFormat(Qt::PlainText);
    // Lets the user select a message with the mouse and copy it.
    m_statusText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->addWidget(m_statusIcon, 0, Qt::AlignTop);
    status->addWidget(m_statusText, 1);
    items->addWidget(m_status);

    // A WooCommerce key typed by hand.
    m_typed = new QWidget;
    auto* typed = new QVBoxLayout(m_typed);
    typed->setContentsMargins(0, 0, 0, 0);
    typed->setSpacing(10);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(12);
    m_key = plainField(QStringLiteral("ck_…"));
    m_secret = plainField(QStringLiteral("cs_…"));
    m_secret->setEchoMode(QLineEdit::Password);
    // The key and secret travel one way, from the fields to the form. Neither the constructor nor
    // refresh() writes them back, so the fields show what was typed in this sheet, even when
    // stored credentials have been loaded.
    connect(m_key, &QLineEdit::textEdited, m_form, &ShopConnectionForm::setKey);
    connect(m_secret, &QLineEdit::textEdited, m_form, &ShopConnectionForm::setSecret);
    pair->addWidget(
        new PremiumFieldBox(L("Clé client"), QStringLiteral("key.fill"), Palette::orange(), m_key), 1);
    pair->addWidget(
        new PremiumFieldBox(L("Clé secrète"), QStringLiteral("lock.fill"), Palette::orange(), m_secret), 1);
    typed->addLayout(pair);
    typed->addWidget(noteLabel(L("Créez la clé dans WordPress : WooCommerce › Réglages › Avancé › API REST › "
                                 "Ajouter une clé, avec l'autorisation « Lecture ». Elle reste dans le "
                                 "trousseau de cet appareil ; Tavolin ne fait que lire.")));
    m_test = prominentButton(L("Tester la connexion"), Palette::indigo());
    connect(m_test, &QPushButton::clicked, m_form, &ShopConnectionForm::testTypedKey);
    m_testSpinner = new ProgressSpinner(14);
    typed->addWidget(buttonRow(m_test, m_testSpinner));
    items->addWidget(m_typed);

    // The details of the connection.
    m_details = new QWidget;
    auto* details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(itemSpacing);
    m_name = plainField(L("Ma boutique"));
    m_name->setText(m_form->connection().name);
    connect(m_name, &QLineEdit::textEdited, m_form, &ShopConnectionForm::setName);
    details->addWidget(new PremiumFieldBox(L("Nom"), QStringLiteral("tag.fill"), Palette::indigo(), m_name));
    // With fewer than two brands there is nothing to choose, so the picker is not built and
    // refresh() has to test m_brand before using it. The count is taken once, when the sheet is
    // built.
    if (context.count<Brand>() >= 2) {
        // The picker keeps reading the current brand through the first function and reports a
        // choice through the second, so the form stays the one holder of the value. The id is
        // optional: a choice may be no brand at all.
        m_brand = new BrandPicker(
            context, [this] { return m_form->connection().brandID; },
            [this](const std::optional<QUuid>& id) { m_form->setBrandID(id); }, true);
        m_brandBox = new PremiumFieldBox(L("Marque des recettes"),
            QStringLiteral("rectangle.stack.badge.person.crop.fill"), Palette::indigo(), m_brand);
        details->addWidget(m_brandBox);
    }
    auto* stripeColumn = new QVBoxLayout;
    stripeColumn->setSpacing(6);
    stripeColumn->addWidget(
        makeLabel(L("Ventes payées par Stripe"), 11.5, QFont::DemiBold, Palette::secondary()));
    // The segments carry the enum values as integers. The handler below casts them back and
    // refresh() compares the same integers, so a new StripeSalesSource needs its segment here and
    // its wording in stripeNoteText.
    m_stripe = new PremiumSegmented(int(m_form->connection().stripeSales),
        {{int(StripeSalesSource::shopOrders), L("Comptées ici, par commande")},
            {int(StripeSalesSource::stripePayouts), L("Par l'import des versements Stripe")}},
        Palette::indigo(), true);
    connect(m_stripe, &PremiumSegmented::selectionChanged, this,
        [this](const QVariant& value) { m_form->setStripeSales(StripeSalesSource(value.toInt())); });
    stripeColumn->addWidget(m_stripe);
    m_stripeNote = noteLabel(QString(), 11);
    stripeColumn->addWidget(m_stripeNote);
    details->addLayout(stripeColumn);
    // The form holds an instant and the field a calendar day; both conversions use the current
    // calendar. Choosing 5 March stores the first moment of that day, not the hour of the click.
    // refresh() doesn't touch this field, so its starting value is set here.
    m_start = new DateField(Calendar::current().day(m_form->connection().importFrom));
    m_start->setCalendarPopup(true);
    m_start->setFrame(false);
    connect(m_start, &QDateEdit::userDateChanged, this,
        [this](const QDate& day) { m_form->setImportFrom(Calendar::current().startOfDay(day)); });
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(new PremiumFieldBox(L("Importer les commandes payées à partir du"),
        QStringLiteral("calendar"), Palette::indigo(), m_start));
    startRow->addStretch(1);
    details->addLayout(startRow);
    items->addWidget(m_details);

    // The switch between the two ways of connecting.
    m_modeLink = new QPushButton;
    // The button is flat and styled as a link; its wording depends on the mode and is set in
    // refresh().
    m_modeLink->setFlat(true);
    m_modeLink->setCursor(Qt::PointingHandCursor);
    m_modeLink->setFont(styleFont(11.5, QFont::DemiBold));
    m_modeLink->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; background: transparent; color: %1; text-align: left; padding: 0; }")
                                  .arg(Palette::indigo().name()));
    connect(m_modeLink, &QPushButton::clicked, m_form, &ShopConnectionForm::toggleKeyMode);
    items->addWidget(m_modeLink, 0, Qt::AlignLeft);
    // Takes up the spare height, so the visible sections stay together at the top when others are
    // hidden.
    items->addStretch(1);

    if (!isNew) {
        // The alert is built once and stays unpresented until the bin is clicked. Only its
        // confirming action calls confirmRemoval, so a click on the bin alone removes nothing.
        m_removal = premiumAlert(this, L("Retirer cette boutique ?"),
            L("La connexion et sa clé sont retirées de cet appareil. Les recettes déjà importées restent "
              "dans le livre."),
            L("Retirer"), true, QStringLiteral("trash.fill"), true, [this] { m_form->confirmRemoval(); });
        connect(m_remove, &QAbstractButton::clicked, this, [this] { m_removal->setPresented(true); });
    }

    connect(m_form, &ShopConnectionForm::changed, this, &ShopConnectionSheet::refresh);
    // The callback runs before accept(), while the sheet is still open, and an empty callback is
    // simply skipped. accept() does not go through reject(), so the typing guard is not consulted
    // after a finished result.
    connect(m_form, &ShopConnectionForm::finished, this, [this](const ShopConnectionForm::Result& result) {
        if (m_done) m_done(result);
        accept();
    });
    // Needed once by hand: until the first changed signal, the sections would all be visible and
    // the mode link and the Stripe note would have no text.
    refresh();
}

// The stored credentials are asked for when the sheet is shown, not when it is built, so a sheet
// that is created but not shown does not request them. Each show event asks again.
void ShopConnectionSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_form->loadStoredCredentials();
}

// Escape and the window's close button also arrive here through QDialog. The guard receives the
// real closing as a function to run; that function must name QDialog::reject, because a plain
// reject() would enter this override again.
void ShopConnectionSheet::reject()
{
    m_typing->close([this] { QDialog::reject(); });
}

// Copies the form's state to the widgets and changes nothing in the form. It works from the whole
// state rather than from what changed, so it can run at any time and any number of times.
void ShopConnectionSheet::refresh()
{
    const ShopConnectionForm& form = *m_form;
    const bool ready = form.isReady();
    const bool working = form.working();
    // The height follows the form's state, so the sheet grows or shrinks as sections appear and
    // disappear.
    setFixedHeight(form.sheetHeight());
    m_header->setTitle(form.title());
    m_save->setEnabled(form.canSave());
    // Written only when it differs: setText moves the cursor to the end, which would disturb
    // someone typing in the middle of the address if each refresh wrote it.
    if (m_address->text() != form.address()) m_address->setText(form.address());

    m_simple->setVisible(!form.manualKey());
    m_connect->setText(ready ? L("Se reconnecter") : L("Se connecter à la boutique"));
    // The style is applied again only when the colour has to change between green for a first
    // connection and indigo for a new one. Otherwise each refresh would restyle the button for
    // nothing.
    if (auto* style = qobject_cast<PremiumButtonStyle*>(m_connect->style());
        style && style->color() != (ready ? Palette::indigo() : Palette::green()))
        PremiumButtonStyle::apply(m_connect, ready ? Palette::indigo() : Palette::green(), true);
    m_connect->setEnabled(form.canConnect());
    // The form has one working flag for both ways of connecting; the key mode decides which of the
    // two wheels turns.
    m_connectSpinner->setVisible(working && !form.manualKey());
    m_waiting->setVisible(form.awaitingCallback());
    // A pasted address does not outlive the wait it belonged to, so the next attempt starts with
    // an empty field.
    if (!form.awaitingCallback()) m_callback->clear();

    m_status->setVisible(form.status().has_value());
    if (form.status()) {
        const QColor color = form.statusIsError() ? Palette::red() : Palette::green();
        // Drawn for the screen's pixel ratio so that the symbol stays sharp on a dense display.
        m_statusIcon->setPixmap(
            symbolPixmap(form.statusIsError() ? QStringLiteral("exclamationmark.triangle.fill")
                                              : QStringLiteral("checkmark.seal.fill"),
                color, 14, devicePixelRatioF()));
        m_statusText->setText(*form.status());
        setTextColor(m_statusText, color);
    }

    // The opposite of the simple section's condition: exactly one of the two is offered at a time.
    m_typed->setVisible(form.manualKey());
    m_test->setEnabled(form.canTest());
    m_testSpinner->setVisible(working && form.manualKey());

    m_details->setVisible(form.showsDetails());
    // Guarded like the address, to leave the cursor in place while the name is typed.
    if (m_name->text() != form.connection().name) m_name->setText(form.connection().name);
    if (m_stripe->selection().toInt() != int(form.connection().stripeSales))
        m_stripe->setSelection(int(form.connection().stripeSales));
    m_stripeNote->setText(stripeNoteText(form.connection().stripeSales));
    if (m_brand) m_brand->refresh();

    // The link names the mode a click leads to, not the current one.
    m_modeLink->setText(
        form.manualKey() ? L("Revenir à la connexion simple") : L("Utiliser une clé WooCommerce à la place"));
}

} // namespace tavolin
