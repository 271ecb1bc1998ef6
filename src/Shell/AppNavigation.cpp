/*
 * Holds the navigation state and signals only real changes: each setter goes through assign, whose
 * result decides whether a signal is emitted. The methods that open a record combine these
 * setters: they switch section, leave a one-time focus request, then emit recordOpened so that a
 * screen can claim the request through takeFocusRequest. The section has to come first, because
 * changing it drops a waiting request.
 */
#include "Shell/AppNavigation.h"

#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"

namespace tavolin {

AppNavigation::AppNavigation(
    const QStringList& launchArguments, const UserDefaults& defaults, QObject* parent)
    : QObject(parent)
{
    const bool introSeen = SettingKeys::introSeen.read(defaults);
    m_presentingIntro = !launchArguments.contains(QStringLiteral("-initCloudKitSchema")) && !introSeen
        && !launchArguments.contains(QStringLiteral("-demo"));
}

namespace {
// Returns true only if the value differed, so a setter can signal on the result; assigning true
// over true stays silent.
template <typename T> bool assign(T& stored, const T& value)
{
    if (stored == value) return false;
    stored = value;
    return true;
}
} // namespace

void AppNavigation::setSection(AppSection section)
{
    if (!assign(m_section, section)) return;
    // Cleared before the signal, so listeners no longer find a request meant for the section just
    // left. Asking for the section already shown returns earlier and keeps the request.
    m_focusRequest.reset();
    Q_EMIT sectionChanged(section);
}

void AppNavigation::setLegalForm(LegalForm form)
{
    if (assign(m_legalForm, form)) Q_EMIT companyFormChanged();
}

void AppNavigation::setAccountingBasis(AccountingBasis basis)
{
    if (assign(m_accountingBasis, basis)) Q_EMIT companyFormChanged();
}

void AppNavigation::setSelectedDocumentID(std::optional<QUuid> id)
{
    if (!assign(m_selectedDocumentID, id)) return;
    // openDocument sets the request to this same id just before, so it survives here. Selecting B
    // while A waits for the focus, or clearing the selection, drops it.
    if (m_focusRequest != id) m_focusRequest.reset();
    Q_EMIT selectedDocumentIDChanged();
}

void AppNavigation::setPendingNewDocument(std::optional<DocumentKind> kind)
{
    if (assign(m_pendingNewDocument, kind)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::setPendingNewTask(bool pending)
{
    if (assign(m_pendingNewTask, pending)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::setPendingNewMemo(bool pending)
{
    if (assign(m_pendingNewMemo, pending)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::setPendingNewContact(bool pending)
{
    if (assign(m_pendingNewContact, pending)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::setPendingNewExpense(bool pending)
{
    if (assign(m_pendingNewExpense, pending)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::setPendingPayablesFilter(bool pending)
{
    if (assign(m_pendingPayablesFilter, pending)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::setPendingSearch(const QString& terms)
{
    if (assign(m_pendingSearch, terms)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::setPendingCompanyField(std::optional<CompanyField> field)
{
    if (assign(m_pendingCompanyField, field)) Q_EMIT pendingRequestsChanged();
}

void AppNavigation::openCompanyField(CompanyField field)
{
    // The request first: a company screen already shown takes it at once, a new one when it appears.
    setPendingCompanyField(field);
    setSection(AppSection::settings);
}

void AppNavigation::openDocument(DocumentKind kind, const QUuid& id)
{
    // The section first, which makes its screen; the request before the selection, which that screen
    // may show at once.
    setSection(kind == DocumentKind::quote ? AppSection::quotes : AppSection::invoices);
    m_focusRequest = id;
    setSelectedDocumentID(id);
    // Emitted even when the section and the selection were already right and their setters stayed
    // silent, so reopening the same document still moves the focus.
    Q_EMIT recordOpened(id);
}

void AppNavigation::openClient(const QUuid& id, const QString& name)
{
    setSection(AppSection::clients);
    m_focusRequest = id;
    setPendingSearch(name);
    Q_EMIT recordOpened(id);
}

void AppNavigation::openRecord(AppSection section, const QUuid& id)
{
    setSection(section);
    m_focusRequest = id;
    Q_EMIT recordOpened(id);
}

bool AppNavigation::takeFocusRequest(const QUuid& id)
{
    // A request for another record is left waiting; a match is cleared, so a second call with the
    // same id returns false.
    if (m_focusRequest != id) return false;
    m_focusRequest.reset();
    return true;
}

void AppNavigation::setPresentingIntro(bool presenting)
{
    if (assign(m_presentingIntro, presenting)) Q_EMIT presentingIntroChanged(presenting);
}

} // namespace tavolin
