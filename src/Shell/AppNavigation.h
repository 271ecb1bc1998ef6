// Where the user is: the section shown, the company's form and basis, the selected document, the
// record just opened from another screen, the waiting requests to open a new item, and whether the
// intro covers the window.
#pragma once

#include "Foundation/CompanyField.h"
#include "Foundation/DocumentKind.h"
#include "Shell/AppSection.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace tavolin {

class UserDefaults;

class AppNavigation final : public QObject {
    Q_OBJECT

public:
    // The intro is presented unless launched with "-demo" or "-initCloudKitSchema", or already seen
    // ("introSeen").
    AppNavigation(
        const QStringList& launchArguments, const UserDefaults& defaults, QObject* parent = nullptr);

    AppSection section() const { return m_section; }
    LegalForm legalForm() const { return m_legalForm; }
    AccountingBasis accountingBasis() const { return m_accountingBasis; }
    std::optional<QUuid> selectedDocumentID() const { return m_selectedDocumentID; }
    std::optional<DocumentKind> pendingNewDocument() const { return m_pendingNewDocument; }
    bool pendingNewTask() const { return m_pendingNewTask; }
    bool pendingNewMemo() const { return m_pendingNewMemo; }
    bool pendingNewContact() const { return m_pendingNewContact; }
    bool pendingNewExpense() const { return m_pendingNewExpense; }
    bool pendingPayablesFilter() const { return m_pendingPayablesFilter; }
    // The terms the list of the section shown is asked to search (the desktop's search); empty: none.
    QString pendingSearch() const { return m_pendingSearch; }
    // The field of the company profile that the company section is asked to bring forward.
    std::optional<CompanyField> pendingCompanyField() const { return m_pendingCompanyField; }
    bool presentingIntro() const { return m_presentingIntro; }

    // Each setter stores and signals only when the value differs.
    void setSection(AppSection section);
    void setLegalForm(LegalForm form);
    void setAccountingBasis(AccountingBasis basis);
    void setSelectedDocumentID(std::optional<QUuid> id);
    void setPendingNewDocument(std::optional<DocumentKind> kind);
    void setPendingNewTask(bool pending);
    void setPendingNewMemo(bool pending);
    void setPendingNewContact(bool pending);
    void setPendingNewExpense(bool pending);
    void setPendingPayablesFilter(bool pending);
    void setPendingSearch(const QString& terms);
    void setPendingCompanyField(std::optional<CompanyField> field);
    // Shows the company section with that field in view and focused: where a message that says
    // what the profile lacks sends the user.
    void openCompanyField(CompanyField field);
    void setPresentingIntro(bool presenting);

    // Shows the quotes or the invoices with the document selected and the focus in its screen: how
    // another screen or the desktop (a receipt, a card of the home screen, a search result, a
    // notification) opens a document, so that a keyboard user goes on from where it shows.
    void openDocument(DocumentKind kind, const QUuid& id);
    // Shows the clients searching `name`, the focus on the client's row.
    void openClient(const QUuid& id, const QString& name);
    // Shows `section` with the focus on the row of the record `id` (a task of the home screen).
    void openRecord(AppSection section, const QUuid& id);
    // Whether `id` is the record just opened that waits for the focus: true once, for the screen that
    // shows it and puts the focus on it. Another section or selection drops the request.
    bool takeFocusRequest(const QUuid& id);

Q_SIGNALS:
    void sectionChanged(tavolin::AppSection section);
    void companyFormChanged(); // legal form or accounting basis
    void selectedDocumentIDChanged();
    void pendingRequestsChanged();
    void presentingIntroChanged(bool presenting);
    // After openDocument, openClient or openRecord: the screen showing `id` takes the focus request
    // now, or once the record shows in it.
    void recordOpened(const QUuid& id);

private:
    AppSection m_section = AppSection::dashboard;
    LegalForm m_legalForm = LegalForm::ei;
    AccountingBasis m_accountingBasis = AccountingBasis::micro;
    std::optional<QUuid> m_selectedDocumentID;
    std::optional<DocumentKind> m_pendingNewDocument;
    bool m_pendingNewTask = false;
    bool m_pendingNewMemo = false;
    bool m_pendingNewContact = false;
    bool m_pendingNewExpense = false;
    bool m_pendingPayablesFilter = false;
    QString m_pendingSearch;
    std::optional<CompanyField> m_pendingCompanyField;
    bool m_presentingIntro = false;
    std::optional<QUuid> m_focusRequest;
};

} // namespace tavolin
