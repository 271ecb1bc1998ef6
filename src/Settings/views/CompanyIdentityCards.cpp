// The identity card (names, capital, identifiers, mentions, logo) and the contact card (address,
// contacts, bank details) of the company form.
#include "Accounting/Bank/views/BankCompanyRow.h"
#include "Foundation/IBAN.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Parties/views/CityFieldBox.h"
#include "Settings/CompanySettings.h"
#include "Settings/views/CompanyCards.h"
#include "Settings/views/CompanyForm.h"
#include "UI/ButtonStyles.h"
#include "UI/CountryField.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

using namespace CompanyCards;

namespace {

constexpr qreal capitalWidth = 180;
constexpr qreal suffixWidth = 120;
constexpr qreal apeWidth = 140;
constexpr qreal postalCodeWidth = 150;
constexpr qreal bicWidth = 180;
// In device-independent pixels. The image is scaled to fit this box multiplied by the screen's
// pixel ratio: at ratio 2 the box is 240 × 100 pixels, so a 400 × 100 logo becomes 240 × 60 and is
// shown at 120 × 30, centred in the fixed frame.
constexpr QSize logoFrame{120, 50};

// The logo's preview, its buttons, and what a refused file was.
QWidget* logoRow(CompanyForm& form)
{
    Company& company = form.company();
    // Has no parent yet. The card takes it over when fill() adds it to its rows, and what is added
    // to its layout here is deleted with it.
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    // Whether bytes are stored decides the wording of the first button and the presence of the
    // second; whether they decode as an image decides the preview alone.
    const std::optional<QByteArray> logo = company.logoData();
    if (logo) {
        const QImage image = QImage::fromData(*logo);
        // Bytes that do not decode leave the preview out, but the buttons still treat the logo as
        // present, so it can be replaced or removed.
        if (!image.isNull()) {
            auto* preview = new QLabel;
            preview->setObjectName(QStringLiteral("company-logoPreview"));
            const qreal ratio = preview->devicePixelRatioF();
            QPixmap pixmap = QPixmap::fromImage(
                image.scaled(logoFrame * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            // The pixmap holds physical pixels. Without its ratio the label would take them as
            // logical ones, and at ratio 2 the logo would be drawn twice too large and cut by the
            // frame.
            pixmap.setDevicePixelRatio(ratio);
            preview->setPixmap(pixmap);
            preview->setFixedSize(logoFrame);
            preview->setAlignment(Qt::AlignCenter);
            row->addWidget(preview);
        }
    }
    QPushButton* choose = tintedButton(QStringLiteral("company-logoData"),
        logo ? L("Changer le logo…") : L("Ajouter un logo…"), Palette::violet());
    // The form is the context object as well as the captured reference, so the connection ends
    // with the form and the handler cannot run on a destroyed one.
    QObject::connect(choose, &QPushButton::clicked, &form, [&form] { form.chooseLogoFile(); });
    row->addWidget(choose);
    if (logo) {
        QPushButton* remove
            = tintedButton(QStringLiteral("company-removeLogo"), L("Retirer"), Palette::red());
        // The company is changed first and edited() called after, so whatever follows the edit
        // reads the company already without its logo. The other handlers of these cards keep the
        // same order.
        QObject::connect(remove, &QPushButton::clicked, &form, [&form] {
            form.company().setLogoData(std::nullopt);
            form.edited();
        });
        row->addWidget(remove);
    }
    row->addStretch(1);
    column->addLayout(row);
    // An empty text means that no file was refused, and the line is then not built at all rather
    // than hidden.
    if (!form.logoError().isEmpty()) {
        QWidget* refusal = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), form.logoError(),
            Palette::orange(), 12, QFont::DemiBold);
        refusal->setObjectName(QStringLiteral("company-logoError"));
        column->addWidget(refusal);
    }
    return block;
}

// Its rows are a picture of the company at the time of fill(). Plain texts go through textField()
// with a getter and a setter, while the capital and the logo's removal have handlers that write to
// the company and call edited() themselves.
class IdentityCard final : public CompanyFormCard {
public:
    using CompanyFormCard::CompanyFormCard;
    // Gathers what changes the structure that fill() builds: company or sole trader, which logo,
    // and the refusal message. Typed texts such as the name are left out, since typing them
    // changes no row. The logo counts by its hash, so replacing one image with another is noticed
    // without carrying its bytes; no logo gives 0.
    QVariant shape() const override
    {
        const Company& company = m_form.company();
        const std::optional<QByteArray> logo = company.logoData();
        return QVariantList{
            isCompany(legalForm(company)), logo ? qulonglong(qHash(*logo)) : 0ULL, m_form.logoError()};
    }

protected:
    void fill() override
    {
        setSectionTitle(L("Identité"), QStringLiteral("person.text.rectangle.fill"), Palette::indigo());
        Company& company = m_form.company();
        // Chooses the first row: a company has its name and share capital, any other legal form
        // has the person's name and a suffix. Both branches bind the same name property under the
        // same field name, so a name typed under one form is still there under the other.
        const bool companyForm = isCompany(legalForm(company));

        auto* names = new AdaptiveStack(12, Qt::AlignVCenter);
        if (companyForm) {
            names->addWidget(
                box(L("Dénomination sociale"), QStringLiteral("building.2.fill"), Palette::indigo(),
                    m_form.textField(
                        QStringLiteral("name"), L("Nom de la société"), &Company::name, &Company::setName)));
            const QLocale& locale = AppLanguage::current().locale();
            auto* capital = new AmountField(plainAmountText(100000, locale), company.shareCapitalCents(),
                AmountField::Grouping::thousands);
            capital->setObjectName(QStringLiteral("company-shareCapitalCents"));
            capital->setFrame(false);
            // The amount is in whole cents both ways, with no conversion here: 1 234,56 € is
            // 123456. The field is not made by textField(), so this handler has to store the value
            // and report the edit.
            connect(capital, &AmountField::valueEdited, this, [this](qint64 cents) {
                m_form.company().setShareCapitalCents(cents);
                m_form.edited();
            });
            names->addWidget(new RegularWidth(capitalWidth,
                box(L("Capital social (€)"), QStringLiteral("eurosign.circle.fill"), Palette::green(),
                    capital)));
        } else {
            names->addWidget(
                box(L("Nom et prénom de l'entrepreneur"), QStringLiteral("person.fill"), Palette::indigo(),
                    m_form.textField(
                        QStringLiteral("name"), L("Prénom Nom"), &Company::name, &Company::setName)));
            names->addWidget(new RegularWidth(suffixWidth,
                box(L("Mention"), QStringLiteral("signature"), Palette::indigo(),
                    m_form.textField(QStringLiteral("legalSuffix"), QStringLiteral("EI"),
                        &Company::legalSuffix, &Company::setLegalSuffix))));
        }
        rows()->addWidget(names);

        rows()->addWidget(
            box(L("Nom commercial (facultatif ; avec des marques, c'est celle du document qui s'affiche)"),
                QStringLiteral("sparkles"), Palette::violet(),
                m_form.textField(QStringLiteral("tradeName"), L("Facultatif"), &Company::tradeName,
                    &Company::setTradeName)));

        auto* identifiers = new AdaptiveStack(12, Qt::AlignVCenter);
        // SIREN and SIRET are bound to separate properties. A SIRET is made of the 9 digits of the
        // SIREN and 5 more, but the card does not compute one from the other.
        identifiers->addWidget(box(QStringLiteral("SIREN"), QStringLiteral("number"), Palette::indigo(),
            m_form.textField(QStringLiteral("siren"), L("9 chiffres"), &Company::siren, &Company::setSiren)));
        identifiers->addWidget(
            box(QStringLiteral("SIRET"), QStringLiteral("number.circle"), Palette::indigo(),
                m_form.textField(
                    QStringLiteral("siret"), L("14 chiffres"), &Company::siret, &Company::setSiret)));
        identifiers->addWidget(new RegularWidth(apeWidth,
            box(L("Code APE"), QStringLiteral("tag"), Palette::indigo(),
                m_form.textField(QStringLiteral("apeCode"), QStringLiteral("62.01Z"), &Company::apeCode,
                    &Company::setApeCode))));
        rows()->addWidget(identifiers);

        auto* mentions = new AdaptiveStack(12, Qt::AlignVCenter);
        // The legal form gives the label, while the value is the same registrationMention property
        // whatever the form.
        mentions->addWidget(box(CompanySettings::registrationLabel(legalForm(company)),
            QStringLiteral("building.2.crop.circle"), Palette::indigo(),
            m_form.textField(QStringLiteral("registrationMention"), L("Ex. : RCS Compiègne"),
                &Company::registrationMention, &Company::setRegistrationMention)));
        mentions->addWidget(box(L("Assurance professionnelle (obligatoire pour certains métiers)"),
            QStringLiteral("shield.lefthalf.filled"), Palette::teal(),
            m_form.textField(QStringLiteral("insuranceMention"),
                L("Assureur, n° de contrat, couverture géographique"), &Company::insuranceMention,
                &Company::setInsuranceMention)));
        rows()->addWidget(mentions);

        rows()->addWidget(logoRow(m_form));
    }
};

// Holds on to the two widgets that depend on the IBAN, the warning and the bank row, so that
// refresh() can update them without building the card again.
class ContactCard final : public CompanyFormCard {
public:
    using CompanyFormCard::CompanyFormCard;
    QVariant shape() const override { return isCompany(legalForm(m_form.company())); }

    // Changes in place what follows the IBAN and leaves the fields alone, so the one being typed
    // in keeps its focus and cursor. The null tests cover a call made before fill() has created
    // the two widgets.
    void refresh() override
    {
        if (m_ibanWarning) m_ibanWarning->setVisible(IBAN::showsKeyWarning(m_form.company().iban()));
        if (m_bankRow) m_bankRow->setIban(m_form.company().iban());
    }

protected:
    void fill() override
    {
        setSectionTitle(L("Coordonnées"), QStringLiteral("mappin.and.ellipse"), Palette::red());
        Company& company = m_form.company();
        const LegalForm form = legalForm(company);

        // Groups the two address lines into one widget, because box() is given a single widget as
        // its content. The zero margins keep the inner layout from adding a second border inside
        // the box.
        auto* address = new QWidget;
        auto* addressLines = new QVBoxLayout(address);
        addressLines->setContentsMargins(0, 0, 0, 0);
        addressLines->addWidget(m_form.textField(
            QStringLiteral("addressLine1"), L("Adresse"), &Company::addressLine1, &Company::setAddressLine1));
        addressLines->addWidget(m_form.textField(QStringLiteral("addressLine2"), L("Complément"),
            &Company::addressLine2, &Company::setAddressLine2));
        address->setObjectName(QStringLiteral("company-address"));
        rows()->addWidget(box(CompanySettings::addressLabel(form), CompanySettings::addressSymbol(form),
            Palette::red(), address));

        // Kept by name because fill() raises it as its very last step. A widget added to the same
        // parent later is stacked above the earlier ones, so raising this row any sooner would
        // leave the rows below it on top.
        auto* place = new AdaptiveStack(12, Qt::AlignVCenter);
        // Starts from the stored postal code and country, then hears of later changes through the
        // two textEdited connections below. It is created before those fields so that they can be
        // connected to it, although the postal code comes first in the row.
        auto* city = new CityFieldBox(L("Ville"), company.city(), company.postalCode(), company.country());
        city->lineEdit()->setObjectName(QStringLiteral("company-city"));
        // The city is not a textField(), so its edits are stored and reported here.
        connect(city, &CityFieldBox::cityEdited, this, [this](const QString& text) {
            m_form.company().setCity(text);
            m_form.edited();
        });
        QLineEdit* postalCode = m_form.textField(
            QStringLiteral("postalCode"), QString(), &Company::postalCode, &Company::setPostalCode);
        // textEdited is emitted for the user's typing and not for setText(), so a postal code
        // written by the program does not reach the city box this way. The country's connection
        // below behaves alike.
        connect(postalCode, &QLineEdit::textEdited, city, &CityFieldBox::setPostalCode);
        place->addWidget(new RegularWidth(postalCodeWidth,
            box(L("Code postal"), QStringLiteral("envelope"), Palette::orange(), postalCode)));
        place->addWidget(city);
        QLineEdit* country
            = m_form.textField(QStringLiteral("country"), QString(), &Company::country, &Company::setCountry);
        // The country is passed as a function rather than a value, so each call reads what the
        // company holds at that moment and not what it held when the card was built.
        showCountryInInterfaceLanguage(*country, [this] { return m_form.company().country(); });
        connect(country, &QLineEdit::textEdited, city, &CityFieldBox::setCountry);
        place->addWidget(box(L("Pays"), QStringLiteral("globe.europe.africa"), Palette::blue(), country));
        rows()->addWidget(place);

        auto* contacts = new AdaptiveStack(12, Qt::AlignVCenter);
        contacts->addWidget(box(QStringLiteral("E-mail"), QStringLiteral("at"), Palette::blue(),
            m_form.textField(QStringLiteral("email"), QString(), &Company::email, &Company::setEmail)));
        contacts->addWidget(box(L("Téléphone"), QStringLiteral("phone.fill"), Palette::green(),
            m_form.textField(QStringLiteral("phone"), QString(), &Company::phone, &Company::setPhone)));
        contacts->addWidget(box(L("Site web"), QStringLiteral("safari"), Palette::teal(),
            m_form.textField(QStringLiteral("website"), QString(), &Company::website, &Company::setWebsite)));
        rows()->addWidget(contacts);

        auto* bank = new AdaptiveStack(12, Qt::AlignVCenter);
        bank->addWidget(
            box(L("IBAN (affiché sur les factures)"), QStringLiteral("building.columns"), Palette::indigo(),
                m_form.textField(
                    QStringLiteral("iban"), QStringLiteral("FR76…"), &Company::iban, &Company::setIban)));
        bank->addWidget(new RegularWidth(bicWidth,
            box(QStringLiteral("BIC"), QStringLiteral("building.columns.circle"), Palette::indigo(),
                m_form.textField(QStringLiteral("bic"), QString(), &Company::bic, &Company::setBic))));
        rows()->addWidget(bank);
        // The text never changes; whether it shows is decided by refresh() from the stored IBAN,
        // not here.
        m_ibanWarning = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
            L("IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas)."), Palette::orange(), 12,
            QFont::DemiBold);
        m_ibanWarning->setObjectName(QStringLiteral("company-ibanWarning"));
        rows()->addWidget(m_ibanWarning);
        // The bank that holds the invoices' account, and its details.
        m_bankRow = new CompanyBankRow(company.iban(), m_form.context());
        m_bankRow->setObjectName(QStringLiteral("company-bankRow"));
        rows()->addWidget(m_bankRow);

        rows()->addWidget(checkbox(QStringLiteral("showPaymentQR"),
            L("QR code de virement sur les factures (le client le scanne avec son application bancaire)"),
            company.showPaymentQR(), [this](bool on) {
                m_form.company().setShowPaymentQR(on);
                m_form.edited();
            }));
        // The town list opens over the rows below the place row.
        place->raise();
    }

private:
    // Both are null until fill() runs. They are plain references for refresh(): the widgets belong
    // to the card they are placed in.
    QWidget* m_ibanWarning = nullptr;
    CompanyBankRow* m_bankRow = nullptr;
};

} // namespace

// IdentityCard is local to this source, so this function is how other code gets one. The caller
// sees the base type and reaches shape() and refresh() through virtual calls.
CompanyFormCard* makeIdentityCard(CompanyForm& form)
{
    return new IdentityCard(form);
}

CompanyFormCard* makeContactCard(CompanyForm& form)
{
    return new ContactCard(form);
}

} // namespace tavolin
