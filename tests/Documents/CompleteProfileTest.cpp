// A refusal for an incomplete company profile leads to the field to complete.
#include "Documents/views/DocumentDetailView.h"
#include "EngineFixture.h"
#include "Foundation/UserDefaults.h"
#include "Shell/AppNavigation.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QPushButton>

using namespace tavolin;
using namespace tavolin::testing;

// Runs the view on the fixture's store with animations off, since the test reads the button
// straight after each action without turning the event loop.
class CompleteProfile : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SpringValue::setAnimationsEnabled(false);
    }
};

TEST_F(CompleteProfile, TheRefusalOfAnIncompleteProfileOpensTheFieldItNames)
{
    AppLanguage::Override french(AppLanguage::french);
    // Taking out the VAT number makes the refusal name that field, which the click must then carry
    // to the settings.
    company->setVatNumber(QString());
    ASSERT_TRUE(context->save());
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    // Starting in another section proves that the later move to the settings comes from the click.
    navigation.setSection(AppSection::invoices);
    Document* document = draft(DocumentKind::invoice, day(2026, 4, 2));
    DocumentDetailView view(*document, *context, &navigation);
    view.show();
    EXPECT_FALSE(view.errorAction()->isVisibleTo(&view));

    view.confirmIssueAction();
    ASSERT_TRUE(view.errorMessage());
    EXPECT_TRUE(view.errorMessage()->contains(QStringLiteral("n° de TVA")));
    ASSERT_TRUE(view.errorAction()->isVisibleTo(&view));
    EXPECT_EQ(view.errorAction()->text(), QStringLiteral("Compléter le profil"));
    view.errorAction()->click();
    EXPECT_EQ(navigation.section(), AppSection::settings);
    EXPECT_EQ(navigation.pendingCompanyField(), CompanyField::vatNumber);

    // Another failure takes the button away.
    company->setVatNumber(QStringLiteral("FR12123456789"));
    // The VAT number is back, so the refusal now comes from the missing client, which no profile
    // field can cure.
    document->setClient(nullptr);
    view.confirmIssueAction();
    EXPECT_FALSE(view.errorAction()->isVisibleTo(&view));
}
