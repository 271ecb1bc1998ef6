/*
 * Builds the "À propos" screen as a column of cards: identity, web links, guides, licences and a
 * closing notice. AboutRow is a clickable line made of child widgets, which paints only its own
 * hover and press shading. AboutView gives each row an object name, by which row() finds it again;
 * for links the same name also makes the address. Clicks open a web page, call the function given
 * for the status guide, or ask the navigation to replay the introduction, while the licence
 * buttons open a sheet with the text.
 */
#include "Settings/views/AboutView.h"

#include "Foundation/Localization.h"
#include "Settings/AboutInfo.h"
#include "Shell/AppNavigation.h"
#include "UI/AppearanceFollower.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/DesktopOpening.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/SymbolIcon.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int identityPadding = 22;
constexpr int listPadding = 10;
constexpr int rowPadding = 10;
constexpr int rowSpacing = 12;
constexpr qreal chipSize = 30;
constexpr qreal logoSize = 110;
constexpr qreal hoverRadius = 10;
constexpr QSize licenceSheetSize(620, 560);

// A card for AboutRow lines. Its margins are relative to SettingsCard::padding, so that the two
// add up to `listPadding`; changing the card's padding leaves that sum as it is.
SettingsCard* listCard(const QString& name)
{
    auto* card = new SettingsCard;
    card->setObjectName(name);
    card->rows()->setContentsMargins(listPadding - SettingsCard::padding, listPadding - SettingsCard::padding,
        listPadding - SettingsCard::padding, listPadding - SettingsCard::padding);
    card->rows()->setSpacing(4);
    return card;
}

} // namespace

// The visible content is the child widgets placed in the layout. The button's own text is set as
// well but never drawn, since paintEvent() paints only the background.
AboutRow::AboutRow(const QString& title, const QString& subtitle, const QString& symbol, const QColor& color,
    bool isLink, QWidget* parent)
    : QAbstractButton(parent)
    , m_color(color)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    layout->setSpacing(rowSpacing);
    auto* chip = new IconChip(symbol, color, chipSize);
    // Mouse events pass through the chip to the row, which handles the click.
    chip->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(chip, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* titleLabel = makeLabel(title, 14, QFont::DemiBold, Palette::primary());
    texts->addWidget(titleLabel);
    // Without a subtitle no label is made, so the title does not share its column with an empty
    // line.
    if (!subtitle.isEmpty()) texts->addWidget(makeLabel(subtitle, 12, QFont::Normal, Palette::secondary()));
    layout->addLayout(texts, 1);
    auto* trailing = new QLabel;
    // The arrow marks a row that leaves the application, the chevron one that stays in it.
    setSymbolPixmap(trailing, isLink ? QStringLiteral("arrow.up.right") : QStringLiteral("chevron.right"),
        withOpacity(Palette::secondary(), 0.6), 14);
    layout->addWidget(trailing, 0, Qt::AlignVCenter);
    // Children of a button would otherwise draw in the button's text role, not in their own colour.
    for (QLabel* label : findChildren<QLabel*>()) {
        // This loop has to follow addLayout(): labels placed in `texts` become children of the row
        // only when that layout is attached, and findChildren() would miss them before.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setForegroundRole(QPalette::WindowText);
    }
}

QSize AboutRow::sizeHint() const
{
    return layout()->sizeHint();
}

// Draws nothing at rest. Pressed wins over hovered, with an opacity of 0.14 against 0.08, and
// isDown() also covers a press from the keyboard while the pointer is elsewhere. The children are
// painted over this shading.
void AboutRow::paintEvent(QPaintEvent*)
{
    if (!m_hovering && !isDown()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(m_color, isDown() ? 0.14 : 0.08));
    painter.drawRoundedRect(QRectF(rect()), hoverRadius, hoverRadius);
}

// paintEvent() reads `m_hovering`, so each change of it here and in leaveEvent() asks for a
// repaint.
void AboutRow::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    m_hovering = true;
    update();
}

void AboutRow::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    m_hovering = false;
    update();
}

// Adds the cards in the order they appear. Both collaborators are optional: without
// `showStatusGuide` its row is not created, and without `navigation` the introduction row stays
// but its click does nothing.
AboutView::AboutView(
    AppNavigation* navigation, std::function<void(QWidget*)> showStatusGuide, QWidget* parent)
    : SettingsScreen(new PremiumHeader(L("À propos"), L("Tavolin – Factures et compta"),
                         QStringLiteral("info.circle.fill"), Palette::teal()),
        parent)
    , m_navigation(navigation)
{
    setObjectName(QStringLiteral("screen-about"));

    auto* identity = new SettingsCard;
    identity->setObjectName(QStringLiteral("identity"));
    // As in listCard(), the margin and the card's own padding add up, here to `identityPadding`.
    identity->rows()->setContentsMargins(identityPadding - SettingsCard::padding,
        identityPadding - SettingsCard::padding, identityPadding - SettingsCard::padding,
        identityPadding - SettingsCard::padding);
    identity->rows()->setSpacing(10);
    identity->rows()->addWidget(new BrandMark(logoSize, false), 0, Qt::AlignHCenter);
    QLabel* name = makeLabel(QStringLiteral("Tavolin"), 26, QFont::Bold, Palette::primary());
    identity->rows()->addWidget(name, 0, Qt::AlignHCenter);
    QLabel* tagline
        = makeWrappedLabel(L("Devis, factures et comptabilité pour indépendants et petites sociétés"), 13,
            QFont::Normal, Palette::secondary());
    tagline->setAlignment(Qt::AlignHCenter);
    identity->rows()->addWidget(tagline);
    QLabel* version = makeLabel(AboutInfo::versionText(AboutInfo::buildVersion(), AboutInfo::buildNumber()),
        12, QFont::DemiBold, Palette::secondary());
    version->setObjectName(QStringLiteral("version"));
    // Lets the version be selected and copied.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    identity->rows()->addWidget(version, 0, Qt::AlignHCenter);
    addCard(identity);

    // `name` serves twice: as the row's object name and, except for "site", as the last part of
    // its web address. Renaming one changes the page that opens.
    struct Link {
        const char* name;
        QString title;
        const char* symbol;
        QColor color;
    };
    const QList<Link> links = {
        {"site", L("Fiche de l'app"), "globe", Palette::indigo()},
        {"support", L("Assistance"), "questionmark.circle.fill", Palette::blue()},
        {"faq", L("Questions fréquentes"), "text.bubble.fill", Palette::teal()},
        {"privacy", L("Confidentialité"), "hand.raised.fill", Palette::green()},
        {"terms", L("Conditions d'utilisation"), "doc.text.fill", Palette::orange()},
        {"licence", L("Contrat de licence (EULA)"), "signature", Palette::gray()},
    };
    SettingsCard* linkCard = listCard(QStringLiteral("links"));
    for (const Link& link : links) {
        auto* row = new AboutRow(link.title, QString(), QLatin1StringView(link.symbol), link.color, true);
        row->setObjectName(QLatin1StringView(link.name));
        // The click comes long after `links` has gone, so the lambda keeps its own copy of the
        // name.
        const QString rowName = QLatin1StringView(link.name);
        // The address is made when clicked, so that it follows the language of the moment.
        connect(row, &QAbstractButton::clicked, this,
            [this, rowName] { openExternally(this, QUrl(linkAddress(rowName))); });
        linkCard->rows()->addWidget(row);
    }
    addCard(linkCard);

    SettingsCard* guideCard = listCard(QStringLiteral("guide"));
    if (showStatusGuide) {
        auto* guide = new AboutRow(L("Comprendre les statuts"),
            L("EI ou société, micro ou réel, IR ou IS, TVA : l'essentiel"),
            QStringLiteral("graduationcap.fill"), Palette::violet(), false);
        guide->setObjectName(QStringLiteral("statusGuide"));
        // The function is copied into the lambda, because the constructor's parameter no longer
        // exists when the row is clicked. It receives this view as its widget.
        connect(guide, &QAbstractButton::clicked, this, [this, showStatusGuide] { showStatusGuide(this); });
        guideCard->rows()->addWidget(guide);
    }
    auto* intro = new AboutRow(L("Revoir la présentation"), L("Tavolin en quelques secondes"),
        QStringLiteral("play.circle.fill"), Palette::pink(), false);
    intro->setObjectName(QStringLiteral("replayIntro"));
    connect(intro, &QAbstractButton::clicked, this, [this] {
        // Tested at the click, not when the row is built.
        if (m_navigation) m_navigation->setPresentingIntro(true);
    });
    guideCard->rows()->addWidget(intro);
    addCard(guideCard);

    auto* licences = new SettingsCard(L("Licences"), QStringLiteral("doc.text.fill"), Palette::gray());
    licences->setObjectName(QStringLiteral("licences"));
    licences->rows()->addWidget(settingsCaption(
        L("Tavolin est fait avec ces polices, icônes et bibliothèques libres, sous leurs licences.")));
    for (const AboutInfo::Licence& licence : AboutInfo::licences()) {
        auto* line = new QWidget;
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(makeLabel(licence.component, 13, QFont::DemiBold, Palette::primary()));
        QLabel* role = makeWrappedLabel(licence.role, 12, QFont::Normal, Palette::secondary());
        texts->addWidget(role);
        layout->addLayout(texts, 1);
        layout->addWidget(new StatusPill(licence.licence, Palette::gray()), 0, Qt::AlignVCenter);
        // An entry without a text resource shows its component, role and licence name, but no
        // button.
        if (!licence.textResource.isEmpty()) {
            auto* read = new QPushButton(L("Lire"));
            // Every licence button has this same object name, so a search by name alone does not
            // tell them apart.
            read->setObjectName(QStringLiteral("readLicence"));
            // Inside a dialog, an auto-default button could be pressed by the Enter key.
            read->setAutoDefault(false);
            PremiumButtonStyle::apply(read, Palette::indigo());
            // The entry is captured by value, since the loop's reference is gone by the time of
            // the click.
            connect(read, &QPushButton::clicked, this,
                [this, licence] { showLicenceText(licence.component, licence.textResource); });
            layout->addWidget(read, 0, Qt::AlignVCenter);
        }
        licences->rows()->addWidget(line);
    }
    addCard(licences);

    // clang-format off
    QLabel* disclaimer = makeWrappedLabel(L("Tavolin vous aide à tenir vos obligations ; il ne remplace pas un expert-comptable. Les cotisations affichées sont des estimations."),
            // clang-format on
            11.5, QFont::Normal, Palette::secondary());
    disclaimer->setAlignment(Qt::AlignHCenter);
    addCard(disclaimer);
}

// For "faq" the result is the site's address followed by "/faq". The language is read at each
// call, and the name is not checked against the list of links.
QString AboutView::linkAddress(const QString& name) const
{
    const QString base = AboutInfo::siteURL(AppLanguage::current());
    if (name == u"site") return base;
    return base + u'/' + name;
}

// Takes the object names set in the constructor, "statusGuide" and "replayIntro" included. The
// result is null for an unknown name, and for "statusGuide" when no function was given for it.
AboutRow* AboutView::row(const QString& name) const
{
    return findChild<AboutRow*>(name);
}

// Shows the text in a read-only sheet. open() returns at once, so the dialog has to live on the
// heap beyond this call.
void AboutView::showLicenceText(const QString& component, const QString& resource)
{
    QFile file(resource);
    // A resource that cannot be opened gives an empty text; the sheet still opens, with its title
    // and close button.
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    auto* sheet = new QDialog(this);
    sheet->setObjectName(QStringLiteral("licenceSheet"));
    // Closing the sheet deletes it, also through reject(). Otherwise each reading would leave a
    // hidden dialog behind until the view itself is destroyed.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(component);
    QVBoxLayout* column = sheetColumn(sheet, licenceSheetSize);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(close, &QAbstractButton::clicked, sheet, &QDialog::reject);
    column->addWidget(new PremiumHeader(
        component, L("Licence"), QStringLiteral("doc.text.fill"), Palette::gray(), {close}));
    auto* view = new QPlainTextEdit(text);
    view->setReadOnly(true);
    view->setFont(styleFont(12));
    column->addWidget(view, 1);
    sheet->open();
}

} // namespace tavolin
