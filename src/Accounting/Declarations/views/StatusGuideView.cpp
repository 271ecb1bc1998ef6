/*
 * Builds a help sheet that explains French business statuses in a scrolling column of cards. The
 * constructor lays out the header and the scroll area and calls fill once, which looks up the
 * thresholds and rates in force through Rules, takes the first company of the store if there is
 * one, and adds the cards from top to bottom. GuideCard is a short-lived helper that creates a
 * card and appends paragraphs, notes and rows to it, while Qt's parent tree owns the widgets. The
 * figures are those of the moment the sheet was built. Link rows at the bottom open public pages
 * in the browser.
 */
#include "Accounting/Declarations/views/StatusGuideView.h"

#include "Accounting/Declarations/OfficialSites.h"
#include "Accounting/Declarations/StatusGuide.h"
#include "Foundation/DocumentTemplate.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Rules.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Store/StoreContext.h"
#include "UI/CircleIconButton.h"
#include "UI/DesktopOpening.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// Takes cents, the unit in which Rules gives its thresholds and limits; a value in euros would
// come out a hundred times too small.
QString euros(qint64 cents)
{
    return formattedEuros(cents, AppLanguage::current().locale());
}

// Takes basis points, hundredths of a percent: 2500 stands for 25 %.
QString rate(qint64 basisPoints)
{
    return percentText(basisPoints, AppLanguage::current().locale());
}

// Wraps by default, so callers that need a single line turn wrapping off afterwards. Plain text
// keeps words taken from the company or the translations from being read as markup.
QLabel* text(const QString& words, qreal size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    QLabel* label = makeWrappedLabel(words, size, weight, color, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// One card of the guide: its column, under a section header when it has a title.
class GuideCard {
public:
    // The card is added to the column at once, so the order in which GuideCards are constructed is
    // the order on screen. The object only keeps pointers: when it goes out of scope the widgets
    // stay, owned by the host.
    GuideCard(QVBoxLayout* column, QWidget* host, const QString& title, const QString& icon,
        const QColor& color, bool highlighted = false)
    {
        // The highlight is a green accent passed to PremiumCard; without it the card gets none.
        auto* card = new PremiumCard(16, highlighted ? std::optional(Palette::green()) : std::nullopt, host);
        m_layout = new QVBoxLayout(card);
        m_layout->setContentsMargins(16, 16, 16, 16);
        m_layout->setSpacing(10);
        // With an empty title no header is made, and the icon and colour arguments are not used.
        if (!title.isEmpty()) {
            auto* header = new QHBoxLayout;
            header->setSpacing(10);
            header->addWidget(new IconChip(icon, color, 30, card));
            header->addWidget(text(title, 15, QFont::Bold, Palette::primary(), card), 1);
            m_layout->addLayout(header);
        }
        column->addWidget(card);
        m_card = card;
    }

    // For content that the helpers below do not cover. A widget put in this layout should have
    // card() as its parent, as the callers do.
    QVBoxLayout* layout() const { return m_layout; }
    QWidget* card() const { return m_card; }

    // Title and words sit in a layout of their own, 3 pixels apart, so they read as one block
    // between the card's 10-pixel gaps.
    void paragraph(const QString& title, const QString& words)
    {
        auto* block = new QVBoxLayout;
        block->setSpacing(3);
        block->addWidget(text(title, 13, QFont::DemiBold, Palette::primary(), m_card));
        block->addWidget(text(words, 12.5, QFont::Normal, Palette::secondary(), m_card));
        m_layout->addLayout(block);
    }

    // The smaller size is for the source notes of the last card, which pass 11.
    void note(const QString& words, qreal size = 12.5)
    {
        m_layout->addWidget(text(words, size, QFont::Normal, Palette::secondary(), m_card));
    }

    // A small leading piece (icon, bar, number) before a wrapping text.
    void row(QWidget* lead, QLabel* label, QWidget* trailing = nullptr)
    {
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        // Beside a text that may wrap, the lead stays at the top, next to the first line. With a
        // trailing piece the lead is centred on the row instead.
        line->addWidget(lead, 0, trailing ? Qt::AlignVCenter : Qt::AlignTop);
        // The stretch gives the text the remaining width, which also pushes a trailing amount to
        // the right edge.
        line->addWidget(label, 1);
        if (trailing) line->addWidget(trailing);
        m_layout->addLayout(line);
    }

private:
    QWidget* m_card = nullptr;
    QVBoxLayout* m_layout = nullptr;
};

QLabel* symbolLabel(const QString& symbol, const QColor& color, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Drawn at the parent's pixel ratio to stay sharp on dense screens; with no parent to ask, 2
    // is assumed.
    label->setPixmap(symbolPixmap(symbol, color, size, parent ? parent->devicePixelRatioF() : 2.0));
    // The fixed box is a little larger than the symbol, 15 by 17 for a size of 11, so texts after
    // symbols of one size start at the same place.
    label->setFixedSize(size + 4, size + 6);
    return label;
}

// Half the width as radius rounds the ends fully: a bar 3 wide gets 1.5px. The colour's alpha is
// written out, so a colour from withOpacity stays translucent.
QWidget* capsule(const QColor& color, int width, int height, QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setFixedSize(width, height);
    bar->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,%4); border-radius: %5px;")
                           .arg(color.red())
                           .arg(color.green())
                           .arg(color.blue())
                           .arg(color.alphaF())
                           .arg(width / 2.0));
    return bar;
}

QLabel* stepNumber(int number, QWidget* parent)
{
    QLabel* label = makeLabel(QString::number(number), 12, QFont::Bold, Qt::white, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(22, 22);
    const QColor indigo = Palette::indigo();
    // A radius of 11 on a 22-pixel square makes a disc. Changing the size means changing the
    // radius with it.
    label->setStyleSheet(QStringLiteral("background: %1; border-radius: 11px;").arg(indigo.name()));
    return label;
}

// A whole row that opens a public page in the browser.
class LinkRow : public QWidget {
public:
    // The full address is put in the tooltip, so the reader can see where the row leads before
    // clicking.
    LinkRow(const QString& title, const QString& source, const QUrl& url, QWidget* parent)
        : QWidget(parent)
        , m_url(url)
    {
        setCursor(Qt::PointingHandCursor);
        setToolTip(url.toString());
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(4, 5, 4, 5);
        line->setSpacing(10);
        line->addWidget(symbolLabel(QStringLiteral("safari.fill"), Palette::blue(), 14, this));
        QLabel* name = text(title, 12.5, QFont::DemiBold, Palette::primary(), this);
        // The title and the source stay on one line each; the stretch after them sends the arrow
        // to the right edge.
        name->setWordWrap(false);
        line->addWidget(name);
        QLabel* from = text(source, 11.5, QFont::Normal, Palette::secondary(), this);
        from->setWordWrap(false);
        line->addWidget(from);
        line->addStretch(1);
        line->addWidget(symbolLabel(QStringLiteral("arrow.up.right"), Palette::gray(), 11, this));
        PremiumHoverModifier::apply(this, Palette::blue(), 1.01);
    }

protected:
    // Catches clicks on the whole row: its labels hold plain text or a picture and let mouse
    // events through to their parent.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Acts on release and only inside the row, so pressing and then dragging away cancels the
        // click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            openExternally(this, m_url);
    }

private:
    QUrl m_url;
};

} // namespace

// A null context is accepted: fill then leaves out the company's card and falls back to a default
// activity.
StatusGuideView::StatusGuideView(StoreContext* context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("statusGuide"));
    setWindowTitle(L("Comprendre les statuts"));
    setFixedSize(720, 780);
    keepSheetOnScreen(*this);
    auto* background = new PremiumBackground(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    close->setObjectName(QStringLiteral("statusGuideClose"));
    // Accepting closes the dialog, which also deletes it when it was opened through present.
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    column->addWidget(new PremiumHeader(L("Comprendre les statuts"),
        L("EI ou société, micro ou réel, IR ou IS, TVA : l'essentiel"), QStringLiteral("graduationcap.fill"),
        Palette::violet(), {close}));

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    // Has to exist before fill runs, since fill uses it as the parent of the cards.
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    auto* cards = new QVBoxLayout(m_content);
    cards->setContentsMargins(22, 4, 22, 22);
    cards->setSpacing(14);
    // The cards are in place before setWidget, because a scroll area expects the layout of its
    // widget to be set by then.
    fill(cards);
    scroller->setWidget(m_content);
    column->addWidget(scroller, 1);
}

// Returns at once: open shows the sheet modal to its parent window without blocking. The sheet
// deletes itself on closing, so a caller must not use the pointer after that.
StatusGuideView* StatusGuideView::present(QWidget* parent, StoreContext* context)
{
    auto* sheet = new StatusGuideView(context, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

void StatusGuideView::fill(QVBoxLayout* column)
{
    const Calendar calendar = Calendar::current();
    // One instant serves all the lookups below, so the figures belong to the same date even if the
    // sheet is built around midnight at a year's end.
    const Instant now = Instant::now();
    const Rules::Thresholds thresholds = Rules::thresholds(now, calendar);
    const Rules::ContributionRates contributions = Rules::contributionRates(now, calendar);
    const Rules::CompanyTaxRates companyTax = Rules::companyTaxRates(now, calendar);
    const Rules::SimplifiedRegimeLimits simplified = Rules::simplifiedRegimeLimits(now, calendar);
    // Null without a context, and also with an empty store, as value(0) on an empty list gives a
    // null pointer. The tests on company below rely on it.
    Company* company = m_context ? m_context->fetch<Company>().value(0) : nullptr;
    // Without a company, bncSSI supplies the example rates of the micro card. The activity only
    // affects that paragraph.
    const ActivityCategory activity = company ? activityCategory(*company) : ActivityCategory::bncSSI;
    // The order matters: the contribution rate first, the training rate second, both in basis
    // points for rate().
    const auto [socialBP, trainingBP] = StatusGuide::activityRates(activity, now, calendar);
    QWidget* host = m_content;
    // Records the title and creates the card in one step, so m_titles follows the order on screen.
    // It captures by reference and must not outlive this function.
    const auto add
        = [&](const QString& title, const QString& icon, const QColor& color, bool highlighted = false) {
              m_titles << title;
              return GuideCard(column, host, title, icon, color, highlighted);
          };

    // The only card that depends on the company being there. It comes first and is the only one
    // highlighted.
    if (company) {
        const StatusGuide::Situation situation = StatusGuide::situation(*company);
        GuideCard card = add(L("Votre situation"), QStringLiteral("person.crop.circle.badge.checkmark"),
            Palette::green(), true);
        card.layout()->addWidget(
            text(situation.headline, 14.5, QFont::DemiBold, Palette::primary(), card.card()));
        // An empty list means that no limit applies to this company, so a sentence takes the place
        // of the amounts, which the loop further down then skips.
        if (situation.thresholds.isEmpty())
            card.note(L("Aucun plafond ni seuil de franchise ne s'applique : la TVA est déjà facturée."));
        for (const QString& note : situation.notes)
            card.row(symbolLabel(QStringLiteral("checkmark.circle.fill"), Palette::green(), 11, card.card()),
                text(note, 12.5, QFont::Normal, Palette::primary(), card.card()));
        // The amount goes in as the trailing piece, which lines the figures up at the right edge
        // and centres the bar on the row.
        for (const StatusGuide::Threshold& threshold : situation.thresholds) {
            QLabel* amount
                = makeLabel(euros(threshold.amountCents), 13, QFont::Bold, Palette::primary(), card.card());
            card.row(capsule(withOpacity(Palette::green(), 0.5), 3, 18, card.card()),
                text(threshold.title, 12.5, QFont::Normal, Palette::primary(), card.card()), amount);
        }
        card.note(L("D'après la fiche Entreprise ; seuils de l'année en cours."));
    }

    {
        // From here on each card has a block of its own, so the name card can be used again;
        // moving a block moves the card on screen and its entry in m_titles.
        GuideCard card = add(L("Deux façons d'être chef d'entreprise seul"), QStringLiteral("person.2.fill"),
            Palette::indigo());
        card.paragraph(L("Entrepreneur individuel (EI)"),
            L("Vous travaillez en votre nom. Vos nom et prénom figurent sur les factures, suivis de la "
              "mention « EI »."));
        card.paragraph(L("Société"),
            L("L'entreprise est une « personne » à part, avec sa dénomination, son capital et son siège. "
              "Seul, on crée une SASU (vous en êtes le président) ou une EURL (vous en êtes le gérant)."));
    }
    {
        GuideCard card
            = add(L("Dans l'EI : micro ou réel"), QStringLiteral("scalemass.fill"), Palette::blue());
        card.paragraph(L("Micro-entreprise"),
            L("Les cotisations sont un pourcentage du chiffre d'affaires encaissé. L'impôt se calcule sur le "
              "chiffre d'affaires, après un abattement forfaitaire. Presque pas de comptabilité : un livre "
              "des recettes et, pour la vente, un registre des achats."));
        // The year in the title comes from the start date of the rates, not from today, so it
        // names the year the rates shown belong to.
        card.paragraph(L("Taux %1 de l'activité « %2 »")
                           .arg(StatusGuide::yearText(contributions.start), label(activity)),
            L("%1 du chiffre d'affaires, plus %2 pour la formation professionnelle.")
                .arg(rate(socialBP), rate(trainingBP)));
        // Services come before sales, here and in the other threshold texts; swapping the
        // arguments would still compile and show the wrong ceilings.
        card.paragraph(L("Plafond"),
            L("%1 de chiffre d'affaires pour les services, %2 pour la vente. Au-dessus du plafond deux "
              "années de suite, vous passez au réel le 1er janvier suivant.")
                .arg(euros(thresholds.microServices), euros(thresholds.microSales)));
        card.paragraph(L("Régime réel"),
            L("Impôt et cotisations portent sur le bénéfice réel : les recettes moins les dépenses. Il faut "
              "une vraie comptabilité et une déclaration de résultat chaque année."));
        card.paragraph(L("Le réel des activités libérales"),
            L("La « déclaration contrôlée » : un livre-journal des recettes et des dépenses, un registre des "
              "immobilisations et des amortissements, et chaque année la déclaration 2035. On peut aussi le "
              "choisir sur option, même sous le plafond du micro."));
        // These limits separate the simplified from the normal regime and come from their own
        // lookup; they are not the micro ceilings of the paragraph above.
        card.paragraph(L("Le réel des activités commerciales (BIC)"),
            L("Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe pour les services et %2 pour la "
              "vente, réel normal au-delà. La comptabilité est d'engagement : une vente compte à la date de "
              "la facture, une dépense à celle de la facture du fournisseur, payées ou non. Chaque année, la "
              "déclaration 2031 et ses annexes (2033 au réel simplifié, 2050 et suivantes au réel normal), "
              "le plus souvent établies par un expert-comptable.")
                .arg(euros(simplified.servicesCents), euros(simplified.salesCents)));
        // Describes what the program itself does under the real regime, so it has to be revised
        // when those features change.
        card.note(L("Au réel, Tavolin suit la TVA déductible, la part professionnelle des dépenses à usage "
                    "mixte et les immobilisations. En BNC, il tient le livre-journal et prépare les cases de "
                    "la 2035 ; en BIC, il suit les dépenses à payer et prépare l'export pour "
                    "l'expert-comptable, sans remplir la 2031 (Entreprise › Statut, « Réel »)."));
    }
    {
        GuideCard card
            = add(L("Dans la société : SASU ou EURL"), QStringLiteral("building.2.fill"), Palette::violet());
        // The abbreviations EURL and SASU bypass L and read the same whatever the language; only
        // their explanations are translated.
        card.paragraph(QStringLiteral("EURL"),
            L("Une SARL à un seul associé, qui en est souvent le gérant. Ses bénéfices sont imposés à "
              "l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option pour l'impôt sur les "
              "sociétés : avant la fin du troisième mois de l'exercice, révocable jusqu'au cinquième "
              "exercice suivant, définitive ensuite. Le gérant associé unique est travailleur indépendant. "
              "Pas de capital minimum."));
        card.paragraph(QStringLiteral("SASU"),
            L("Une SAS à un seul associé, dirigée par son président. Elle paie l'impôt sur les sociétés ; le "
              "président rémunéré est assimilé salarié."));
        card.paragraph(L("Exercice comptable"),
            L("Les comptes s'arrêtent à la date de clôture choisie dans les statuts, en général tous les "
              "douze mois ; le premier exercice peut être plus court ou plus long, dans la limite de 24 "
              "mois."));
        card.note(L("Dans les deux cas, la comptabilité est d'engagement. Tavolin suit les factures à "
                    "encaisser et les dépenses à payer, et prépare l'export pour l'expert-comptable (FEC, "
                    "pièces, justificatifs) ; le bilan, la liasse fiscale et l'impôt restent chez lui."));
    }
    {
        GuideCard card = add(L("BNC ou BIC"), QStringLiteral("square.split.2x1.fill"), Palette::teal());
        card.paragraph(QStringLiteral("BNC"),
            L("Bénéfices non commerciaux : les métiers libéraux (conseil, formation, informatique, "
              "création…)."));
        card.paragraph(QStringLiteral("BIC"),
            L("Bénéfices industriels et commerciaux : le commerce, l'artisanat et certains services."));
        card.note(L("La catégorie change le taux des cotisations, l'abattement et le plafond du micro."));
    }
    {
        GuideCard card = add(L("IR ou IS"), QStringLiteral("building.columns.fill"), Palette::orange());
        card.paragraph(L("Impôt sur le revenu (IR)"),
            L("Le bénéfice s'ajoute à vos autres revenus et suit la tranche d'imposition de votre foyer. "
              "C'est la règle de l'EI, et celle de l'EURL sauf option pour l'IS."));
        // All five values go into a single arg call, which replaces the markers in one pass.
        // Chained calls would search the inserted texts again, and the rates among them contain a
        // percent sign.
        card.paragraph(L("Impôt sur les sociétés (IS)"),
            L("La société paie %1 sur son bénéfice jusqu'à %2, puis %3 au-delà (PME qui en remplit les "
              "conditions). Vous payez ensuite personnellement sur ce que vous retirez : un salaire, ou des "
              "dividendes au prélèvement forfaitaire de %4 (%5).")
                .arg(rate(companyTax.reducedRateBP), euros(companyTax.reducedLimitCents),
                    rate(companyTax.normalRateBP), rate(companyTax.dividendFlatTaxBP),
                    StatusGuide::yearText(companyTax.start)));
        card.note(L("Pourquoi des entrepreneurs passent en SASU quand ils gagnent davantage : le bénéfice "
                    "laissé dans la société ne supporte que l'impôt sur les sociétés, souvent moins que la "
                    "tranche d'impôt sur le revenu du foyer, et l'on choisit ce que l'on se verse. Pour une "
                    "petite activité, la micro-entreprise reste plus simple et moins chère."));
        card.note(L("Une EI peut aussi opter pour l'IS."));
    }
    {
        GuideCard card = add(L("Protection sociale"), QStringLiteral("cross.case.fill"), Palette::red());
        card.paragraph(L("Travailleur indépendant"),
            L("L'entrepreneur individuel et le gérant d'EURL. Cotisations à l'URSSAF : sur le chiffre "
              "d'affaires en micro, sur le revenu au réel."));
        card.paragraph(L("Assimilé salarié"),
            L("Le président de SASU payé par un salaire cotise comme un salarié (maladie, retraite), mais "
              "sans assurance chômage. Payé seulement en dividendes, il ne paie pas de cotisations et "
              "n'acquiert pas de droits à la retraite."));
    }
    {
        GuideCard card = add(L("La TVA"), QStringLiteral("percent"), Palette::green());
        card.note(L("La TVA ne dépend pas du statut : EI ou société, la règle est la même."));
        // The mention quoted is picked for the same date as the thresholds, so the card shows the
        // wording that goes with the current rules rather than a fixed one.
        card.paragraph(L("Franchise en base"),
            L("En dessous du seuil de base (%1 pour les services, %2 pour la vente), vous ne facturez pas de "
              "TVA. Vos factures portent la mention « %3 ».")
                .arg(euros(thresholds.vatServices), euros(thresholds.vatSales),
                    vatExemptionMention(QString::fromUtf8(vatExemptionMentionUntil2026), now, calendar)));
        // Uses the higher pair of VAT thresholds, the Major fields; the paragraph above uses the
        // base pair. Crossing these has effect from that very day.
        card.paragraph(L("Au-delà du seuil"),
            L("Au-delà du seuil de base, la TVA est due à partir du 1er janvier suivant ; au-delà du seuil "
              "majoré (%1 pour les services, %2 pour la vente), dès le jour du dépassement.")
                .arg(euros(thresholds.vatServicesMajor), euros(thresholds.vatSalesMajor)));
    }
    {
        GuideCard card
            = add(L("Les mots à connaître"), QStringLiteral("text.book.closed.fill"), Palette::violet());
        // A list rather than a map, so the terms appear in the order written here, in any
        // language.
        const QList<std::pair<QString, QString>> glossary{
            {QStringLiteral("URSSAF"), L("L'organisme qui collecte les cotisations sociales.")},
            {L("Cotisations"),
                L("Ce que vous payez pour votre protection sociale : maladie, retraite, famille.")},
            {QStringLiteral("CFE"),
                L("Cotisation foncière des entreprises : un impôt local payé chaque année en décembre (pas "
                  "l'année de création).")},
            {L("Chiffre d'affaires"), L("Le total de vos ventes hors TVA, avant de retirer les dépenses.")},
            {L("Bénéfice"), L("Le chiffre d'affaires moins les dépenses.")},
            {L("Immobilisation"),
                L("Un bien durable acheté pour l'activité (ordinateur, mobilier…) : au-delà de 500 € HT, il "
                  "ne se déduit pas en une fois mais s'amortit.")},
            {L("Amortissement"),
                L("La part du prix d'une immobilisation déduite chaque année, sur sa durée d'utilisation.")},
            {QStringLiteral("2035"),
                L("La déclaration annuelle du bénéfice des activités libérales au régime réel.")},
            {QStringLiteral("2031"),
                L("La déclaration annuelle du bénéfice des activités commerciales (BIC) au régime réel.")},
            {QStringLiteral("FEC"),
                L("Le fichier des écritures comptables : toutes les écritures de l'exercice, dans le format "
                  "demandé par l'administration fiscale.")},
            {L("Exercice"),
                L("La période dont on arrête les comptes : douze mois en général, à la date de clôture "
                  "choisie.")},
            {QStringLiteral("SIREN / SIRET"),
                L("Le numéro de l'entreprise (9 chiffres) et celui de son établissement (14 chiffres).")},
            {L("Expert-comptable"),
                L("Le professionnel qui tient ou vérifie la comptabilité et conseille sur le statut.")},
        };
        for (const auto& [term, definition] : glossary) {
            QLabel* termLabel = text(term, 12.5, QFont::Bold, Palette::primary(), card.card());
            // A common width makes the definitions start in one column. A longer term wraps within
            // the 140 pixels, and the row keeps it level with the definition's first line.
            termLabel->setFixedWidth(140);
            card.row(termLabel, text(definition, 12.5, QFont::Normal, Palette::secondary(), card.card()));
        }
    }
    {
        GuideCard card = add(
            L("Quand l'activité grandit"), QStringLiteral("chart.line.uptrend.xyaxis"), Palette::indigo());
        const QStringList steps{
            L("La TVA : au-delà du seuil de franchise, vous la facturez et la reversez."),
            L("Le régime réel : après deux années de suite au-dessus du plafond du micro."),
            L("Éventuellement une société, après une simulation avec un expert-comptable."),
        };
        // The index starts at 0 and the numbers shown at 1, so the three steps read 1, 2, 3 in
        // list order.
        for (int i = 0; i < steps.size(); ++i)
            card.row(stepNumber(i + 1, card.card()),
                text(steps[i], 12.5, QFont::Normal, Palette::primary(), card.card()));
    }
    {
        // Built directly rather than through add: this closing card has no title, so it has no
        // header and leaves no entry in m_titles.
        GuideCard card(column, host, QString(), QString(), QColor());
        card.layout()->setSpacing(8);
        card.layout()->addWidget(text(L("Information générale, pas un conseil personnalisé. Chiffres de "
                                        "l'année en cours, à vérifier chaque année."),
            12, QFont::DemiBold, Palette::primary(), card.card()));
        // Kept because it is used several times: in the source notes below and as the source name
        // beside most of the links.
        const QString service = OfficialSites::host(OfficialSite::publicServiceInformation);
        // The year and the day in these source notes are fixed text, unlike the figures above,
        // which come from Rules. They have to be edited by hand when the tables are checked again.
        card.note(L("Barèmes 2026 relevés le 23/10/2026 (à vérifier sur %1 et %2).")
                      .arg(OfficialSites::host(OfficialSite::selfEmployedContributions),
                          OfficialSites::host(OfficialSite::taxProfessional)),
            11);
        card.note(L("Impôt sur les sociétés et dividendes : taux 2026 relevés le 03/11/2026 (%1, fiches "
                    "F23575 et A18796).")
                      .arg(service),
            11);
        card.note(L("Sociétés, réel des BIC et exercice comptable : règles relevées le 04/11/2026 (%1, "
                    "fiches F37777, F32919 et F32069 ; %2 ; BOFiP, BOI-BAREME-000044 et BOI-BIC-BASE-20).")
                      .arg(service, OfficialSites::host(OfficialSite::taxProfessional)),
            11);
        // The site and the path are kept apart so that OfficialSites remains the one place that
        // knows the hosts. The path is read as Latin-1, so it must hold plain address characters.
        struct Link {
            QString title;
            OfficialSite site;
            const char* path;
        };
        const QList<Link> links{
            {L("Micro-entreprise"), OfficialSite::publicServiceInformation, "/vosdroits/F32353"},
            {L("Franchise en base de TVA"), OfficialSite::publicServiceInformation, "/vosdroits/F21746"},
            {L("Mentions obligatoires des factures"), OfficialSite::publicServiceInformation,
                "/vosdroits/F31808"},
            {L("Impôt sur les sociétés"), OfficialSite::publicServiceInformation, "/vosdroits/F23575"},
            {L("EURL : ce qu'il faut savoir"), OfficialSite::publicServiceInformation, "/vosdroits/F37777"},
            {L("Réel simplifié et réel normal des BIC"), OfficialSite::publicServiceInformation,
                "/vosdroits/F32919"},
            {L("Date de clôture de l'exercice comptable"), OfficialSite::publicServiceInformation,
                "/vosdroits/F32069"},
            {L("Comparatif des structures unipersonnelles"), OfficialSite::businessCreation,
                "/encyclopedie/structures-juridiques/entreprendre-seul/"
                "comparatif-structures-unipersonnelles"},
        };
        // A layout of its own keeps the links 2 pixels apart, instead of the card's 8.
        auto* rows = new QVBoxLayout;
        rows->setSpacing(2);
        for (const Link& link : links) {
            // Any site other than businessCreation is labelled with the public service's host, so
            // a link to a third site needs a case of its own here.
            const QString source = link.site == OfficialSite::businessCreation
                ? QStringLiteral("Bpifrance Création")
                : service;
            auto* row = new LinkRow(link.title, source,
                OfficialSites::page(link.site, QString::fromLatin1(link.path)), card.card());
            // The rows share one object name, so they can be looked up together as a group, not
            // singly.
            row->setObjectName(QStringLiteral("guideLink"));
            rows->addWidget(row);
        }
        card.layout()->addLayout(rows);
    }
}

} // namespace tavolin
