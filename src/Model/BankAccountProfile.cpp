/*
 * Builds a profile from a name and the company flag through its setters, or from a tag without
 * setting any property here.
 */
#include "Model/BankAccountProfile.h"

namespace tavolin {

BankAccountProfile::BankAccountProfile(const QString& accountName, bool isCompanyAccount)
    : Entity(staticKind)
{
    setAccountName(accountName);
    setIsCompanyAccount(isCompanyAccount);
}

BankAccountProfile::BankAccountProfile(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
